/*
 * With sounds off it returns before touching the player, its FileName included.
 */
#include "audio/PlayEffect.h"

#include "audio/MediaPlayer.h"

void PlayEffect(TMediaPlayer& player, const std::string& file, bool soundsOn)
{
    if (!soundsOn)
        return;
    player.FileName = file;
    player.Open();
    player.Play();
}
