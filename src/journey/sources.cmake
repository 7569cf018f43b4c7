# Sources of src/journey, listed explicitly.
list(APPEND LAGUNOV_RULES_SOURCES
  src/journey/Journey.cpp
)
list(APPEND LAGUNOV_SOURCES
  src/journey/EndGameUnit.cpp
  src/journey/GameUnit.cpp
  src/journey/StartGameUnit.cpp
)
