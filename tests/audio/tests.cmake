lagunov_add_tests(audio_tests
  audio/MediaPlayerTest.cpp
  audio/MusicLoopTest.cpp
  audio/PlayEffectTest.cpp
  audio/ResourceLimitsTest.cpp
  audio/RealMixerTest.cpp
  audio/SoundFileTest.cpp
  audio/UnansweringServerTest.cpp
  audio/WaveBoundsTest.cpp
)
# Listens to the mixer itself, through the library the program loads at run time.
target_link_libraries(audio_tests PRIVATE PkgConfig::SDL2_MIXER)
