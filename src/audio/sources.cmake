# Sources of src/audio, listed explicitly.
set(LAGUNOV_AUDIO_SOURCES
  src/audio/EndTimer.cpp
  src/audio/MediaPlayer.cpp
  src/audio/Voice.cpp
  src/audio/MixerDevice.cpp
  src/audio/Mp3Frames.cpp
  src/audio/PendingSound.cpp
  src/audio/PlayEffect.cpp
  src/audio/PlayState.cpp
  src/audio/SdlAudioBackend.cpp
  src/audio/SdlLibrary.cpp
  src/audio/SdlSounds.cpp
  src/audio/SilentAudioBackend.cpp
  src/audio/SoundFile.cpp
  src/audio/WaveHeader.cpp
)
