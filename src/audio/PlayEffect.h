#pragma once

#include <string>

class TMediaPlayer;

// The one way every sound effect is played: nothing with the sounds off; otherwise the file is
// opened on the player (cutting off whatever it was sounding) and played.
void PlayEffect(TMediaPlayer& player, const std::string& file, bool soundsOn);
