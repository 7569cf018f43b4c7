lagunov_add_tests(app_tests
  app/StartUpTest.cpp
  app/MovesTest.cpp
  app/MenuBarTest.cpp
  app/CreditDialogTest.cpp
  app/EffectsTest.cpp
  app/MutedStartTest.cpp
  app/CommandLineTest.cpp
)
target_link_libraries(app_tests PRIVATE Qt6::Test)
