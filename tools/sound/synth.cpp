// Writes every sound that the manifest says synth makes, as a WAV file levelled to the
// manifest's loudness, into a folder:
//   synth MANIFEST DIR  ->  DIR/NAME.wav for each row made by synth:NAME
// The music is one turn of its loop, ready for the MP3 encoder.
#include "Effects.h"
#include "Manifest.h"
#include "Music.h"
#include "Wav.h"

#include <exception>
#include <functional>
#include <iostream>
#include <map>

namespace {

using Synthesis = std::function<void(const std::string& path, double lufs)>;

template <typename Make>
Synthesis Writes(Make make)
{
    return [make](const std::string& path, double lufs) { synth::WriteWav(path, make(lufs)); };
}

const std::map<std::string, Synthesis>& Syntheses()
{
    static const std::map<std::string, Synthesis> table{
        {"applause", Writes(synth::Applause)}, {"cartoon", Writes(synth::Cartoon)},
        {"household", Writes(synth::Household)}, {"fanfare", Writes(synth::Fanfare)},
        {"horror", Writes(synth::Horror)}, {"music", Writes(synth::Music)},
    };
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: synth MANIFEST DIR\n";
        return 2;
    }
    const std::string dir = argv[2];
    try {
        for (const synth::SoundRow& row : synth::ReadSoundManifest(argv[1])) {
            if (row.tool != "synth")
                continue;
            const auto found = Syntheses().find(row.name);
            if (found == Syntheses().end())
                throw std::runtime_error("no synthesis named " + row.name + " for " + row.file);
            found->second(dir + "/" + row.name + ".wav", row.lufs);
        }
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
