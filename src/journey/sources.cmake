# Sources of src/journey, listed explicitly: the rules, free of Qt, and the screens.
set(LAGUNOV_JOURNEY_RULES_SOURCES
  src/journey/Journey.cpp
)
set(LAGUNOV_JOURNEY_SOURCES
  src/journey/EndGameUnit.cpp
  src/journey/GameUnit.cpp
  src/journey/StartGameUnit.cpp
)
