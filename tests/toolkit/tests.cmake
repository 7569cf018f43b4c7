lagunov_add_rules_tests(toolkit_rules_tests
  toolkit/TimerTest.cpp
  toolkit/ErrorReportTest.cpp
)
lagunov_add_tests(toolkit_tests
  toolkit/FormTest.cpp
  toolkit/SystemErrorTest.cpp
)
