// The voice's clips as tools/sound/voice/clips.py lists them, written at build time to
// LAGUNOV_VOICE_CLIPS: key, file, syllables and spoken text, tab-separated, one clip a line.
#pragma once

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct VoiceClipEntry {
    std::string key;  // the table's key, or start and page.N for the clips that join rows
    std::string file; // under the source tree
    int syllables = 0;
    std::string text;
};

inline void PrintTo(const VoiceClipEntry& e, std::ostream* os)
{
    *os << e.file;
}

inline std::vector<VoiceClipEntry> VoiceClips()
{
    std::ifstream in(LAGUNOV_VOICE_CLIPS);
    if (!in)
        throw std::runtime_error("no voice clip list at " LAGUNOV_VOICE_CLIPS);
    std::vector<VoiceClipEntry> clips;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string key, file, syllables, text;
        if (!std::getline(fields, key, '\t') || !std::getline(fields, file, '\t') ||
            !std::getline(fields, syllables, '\t') || !std::getline(fields, text))
            throw std::runtime_error("voice clip list: bad line " + line);
        clips.push_back({key, file, std::stoi(syllables), text});
    }
    if (clips.empty())
        throw std::runtime_error("voice clip list is empty");
    return clips;
}

// "assets/sound/voice/time-minutes-and-1.ogg" -> "time_minutes_and_1"
inline std::string VoiceClipTestName(const VoiceClipEntry& e)
{
    std::string name = e.file.substr(e.file.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}
