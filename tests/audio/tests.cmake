lagunov_add_tests(audio_tests
  audio/MediaPlayerTest.cpp
  audio/MusicLoopTest.cpp
  audio/PlayEffectTest.cpp
  audio/RealMixerTest.cpp
  audio/SoundFileTest.cpp
)
