lagunov_add_rules_tests(journey_tests lagunov_journey_rules
  journey/JourneyRulesTest.cpp
  journey/CountdownTest.cpp
)
lagunov_add_tests(journey_screen_tests
  journey/JourneyRoadTest.cpp
  journey/ScreensRenderTest.cpp
)
target_link_libraries(journey_screen_tests PRIVATE Qt6::Test)
