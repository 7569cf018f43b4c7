#pragma once

#include "audio/AudioBackend.h"
#include "audio/PlayToken.h"
#include "toolkit/Exceptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A sound device that records what is done with each sound as "<file>: <operation>", opens
// only files that exist (relative to the working directory), and ends a play when the test
// says so.
class RecordingAudioBackend : public AudioBackend {
public:
    class Sound : public AudioSound {
    public:
        Sound(RecordingAudioBackend& owner, std::string file) : owner(owner), file(std::move(file)) {}
        ~Sound() override
        {
            Halt();
            owner.Record(file + ": close");
            std::erase(owner.open, this);
        }
        std::int64_t LengthMs() const override { return 1000; }
        std::int64_t PositionMs() const override { return atEnd ? 1000 : 0; }
        bool Playing() const override { return playing; }
        bool Play(std::shared_ptr<PlayToken> token) override
        {
            owner.Record(file + ": play");
            atEnd = false;
            playing = true;
            play = std::move(token);
            return true;
        }
        void Stop() override
        {
            owner.Record(file + ": stop");
            Halt();
        }
        void Rewind() override
        {
            owner.Record(file + ": rewind");
            Halt();
            atEnd = false;
        }
        void End()
        {
            if (!playing)
                return;
            playing = false;
            atEnd = true;
            std::exchange(play, nullptr)->End();
        }
        void Halt()
        {
            playing = false;
            if (auto cut = std::exchange(play, nullptr))
                cut->Cut();
        }

        RecordingAudioBackend& owner;
        std::string file;
        bool playing = false;
        bool atEnd = false;
        std::shared_ptr<PlayToken> play;
    };

    std::unique_ptr<AudioSound> Load(const std::string& path) override
    {
        Record(path + ": open");
        if (!std::filesystem::exists(path))
            throw tk::EMCIDeviceError("Cannot open the sound file \"" + path + "\": it does not exist");
        auto sound = std::make_unique<Sound>(*this, path);
        open.push_back(sound.get());
        return sound;
    }

    // Kept as the real device keeps it: for every play of the music, until changed.
    void DuckMusic(bool down) override
    {
        Record(down ? "duck the music" : "the music back up");
        musicDucked = down;
    }

    // Ends every play of that file now, as the audio thread would report it.
    void EndPlays(const std::string& file)
    {
        for (Sound* s : std::vector<Sound*>(open))
            if (s->file == file)
                s->End();
    }

    bool IsPlaying(const std::string& file) const
    {
        for (const Sound* s : open)
            if (s->file == file && s->playing)
                return true;
        return false;
    }

    std::vector<std::string> Of(const std::string& file) const
    {
        std::vector<std::string> result;
        for (const auto& line : log)
            if (line.rfind(file + ": ", 0) == 0)
                result.push_back(line.substr(file.size() + 2));
        return result;
    }

    void Record(const std::string& line) { log.push_back(line); }

    std::vector<std::string> log;
    std::vector<Sound*> open;
    bool musicDucked = false;
};
