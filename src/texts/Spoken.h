#pragma once

#include <string>
#include <string_view>
#include <vector>

// The voice's clips, one per spoken text of the table, under sound/voice/ with the key's dots
// as dashes: "chapter.4" is sound/voice/chapter-4.ogg.
std::string ClipFile(std::string_view key);

// What the end screen says of a won journey, clip by clip: the message, then the minutes
// ("jednu minutu a", or without "a" when the seconds are naught), then the seconds. 0:00 is
// spoken as "nula sekund".
std::vector<std::string> WonMessageClips(int elapsedSeconds);
