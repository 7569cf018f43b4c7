# Sources of src/toolkit, listed explicitly.
list(APPEND LAGUNOV_RULES_SOURCES
  src/toolkit/Application.cpp
)
list(APPEND LAGUNOV_SOURCES
  src/toolkit/QtDispatcher.cpp
)
