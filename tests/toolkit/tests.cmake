lagunov_add_rules_tests(toolkit_rules_tests lagunov_toolkit_rules
  toolkit/TimerTest.cpp
  toolkit/ErrorReportTest.cpp
)
lagunov_add_tests(toolkit_tests
  toolkit/FormTest.cpp
  toolkit/ImageScaleTest.cpp
  toolkit/ClockTest.cpp
  toolkit/SystemErrorTest.cpp
  toolkit/StyleTest.cpp
)
