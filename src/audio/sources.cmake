# Sources of src/audio, listed explicitly.
list(APPEND LAGUNOV_SOURCES
  src/audio/EndTimer.cpp
  src/audio/MediaPlayer.cpp
  src/audio/MixerDevice.cpp
  src/audio/MixerRoutes.cpp
  src/audio/Mp3Decoder.cpp
  src/audio/Mp3Frames.cpp
  src/audio/MusicStream.cpp
  src/audio/OggVorbis.cpp
  src/audio/PendingSound.cpp
  src/audio/PlayEffect.cpp
  src/audio/PlayState.cpp
  src/audio/PlayToken.cpp
  src/audio/QuietAlsa.cpp
  src/audio/SdlAudioBackend.cpp
  src/audio/SdlLibrary.cpp
  src/audio/SdlSounds.cpp
  src/audio/SilentAudioBackend.cpp
  src/audio/SilentPlay.cpp
  src/audio/SoundCheck.cpp
  src/audio/SoundFile.cpp
  src/audio/WaveHeader.cpp
)
