/*
 * Turns text keys into clip paths, and a winning time into the ordered keys to speak.
 */
#include "texts/Spoken.h"

#include <algorithm>

std::string ClipFile(std::string_view key)
{
    std::string name(key);
    std::replace(name.begin(), name.end(), '.', '-');
    return "sound/voice/" + name + ".ogg";
}

std::vector<std::string> WonMessageClips(int elapsedSeconds)
{
    const int minutes = elapsedSeconds / 60;
    const int seconds = elapsedSeconds % 60;
    std::vector<std::string> clips{"end.won"};
    if (minutes > 0)
        clips.push_back((seconds > 0 ? "time.minutes-and." : "time.minutes.") + std::to_string(minutes));
    // 90 seconds gives end.won, time.minutes-and.1, time.seconds.30; 120 stops after
    // time.minutes.2.
    if (seconds > 0 || minutes == 0)
        clips.push_back("time.seconds." + std::to_string(seconds));
    return clips;
}
