# Sources of src/screens, listed explicitly: what every screen has in common.
set(LAGUNOV_SCREENS_SOURCES
  src/screens/ReadAloud.cpp
  src/screens/ScreenLayout.cpp
)
