lagunov_add_rules_tests(journey_tests
  journey/JourneyRulesTest.cpp
  journey/CountdownTest.cpp
)
