// Writes the game's five effects and its background music, as WAV files, into a folder:
//   synth DIR  ->  DIR/applause.wav cartoon.wav household.wav fanfare.wav horror.wav music.wav
// The music is one turn of its loop, ready for the MP3 encoder.
#include "Effects.h"
#include "Music.h"
#include "Wav.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: synth DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        synth::WriteWav(dir + "/applause.wav", synth::Applause());
        synth::WriteWav(dir + "/cartoon.wav", synth::Cartoon());
        synth::WriteWav(dir + "/household.wav", synth::Household());
        synth::WriteWav(dir + "/fanfare.wav", synth::Fanfare());
        synth::WriteWav(dir + "/horror.wav", synth::Horror());
        synth::WriteWav(dir + "/music.wav", synth::Music());
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
