#pragma once

#include <cstdint>
#include <string>

struct OpenedSoundFile;

// Whether a WAV is also decoded by SDL's own reader, which refuses what the mixer would: with
// the sound library loaded for it, or only if it is loaded already.
enum class WaveDecode { LoadingTheLibrary, IfLoaded };

// The checks a sound file passes before it plays, short of the mixer, and its length as far as
// they tell: a WAV by its header (and SDL's reader), an MP3 by walking its frames, an Ogg
// Vorbis by walking its pages. Throws tk::EMCIDeviceError as the backends do. The file itself
// stays open, at its start.
std::int64_t CheckedLengthMs(const std::string& path, OpenedSoundFile& opened, WaveDecode decode);
// The Ogg Vorbis part of it, which is all the mixer needs before it decodes one.
std::int64_t OggLengthMs(const std::string& path, OpenedSoundFile& opened);
