lagunov_add_tests(app_tests
  app/StartUpTest.cpp
  app/MovesTest.cpp
  app/MenuBarTest.cpp
  app/CreditDialogTest.cpp
  app/KeyboardPlayTest.cpp
  app/AccessibilityTest.cpp
  app/EffectsTest.cpp
  app/ReadAloudTest.cpp
  app/MutedStartTest.cpp
  app/CommandLineTest.cpp
  app/ScalingTest.cpp
  app/ScaleChangeTest.cpp
  app/ApplicationIdentityTest.cpp
  app/LargeBlocksTest.cpp
  app/CannotGoOnTest.cpp
)
target_link_libraries(app_tests PRIVATE Qt6::Test PkgConfig::GLIB)

# The scaling tests again on a screen of device pixel ratio 2, as at 200 % desktop scaling.
add_executable(scaling_dpr2_tests app/ScalingTest.cpp support/QtMain.cpp)
target_include_directories(scaling_dpr2_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(scaling_dpr2_tests PRIVATE lagunov_app GTest::gtest Qt6::Test)
target_compile_definitions(scaling_dpr2_tests PRIVATE LAGUNOV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(scaling_dpr2_tests TEST_PREFIX "Dpr2." DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/support/offscreen-screen-dpr2.json")
