#pragma once

#include "audio/AudioBackend.h"
#include "audio/PlayToken.h"
#include "toolkit/Exceptions.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A sound device the test drives: it knows a few files by name and length, plays nothing, and
// reports a play's end only when told to. It records every operation, in order.
class FakeAudioBackend : public AudioBackend {
public:
    struct Track {
        std::string path;
        std::int64_t lengthMs = 0;
        std::int64_t positionMs = 0;
        bool playing = false;
        bool open = true;
        std::shared_ptr<PlayToken> play; // the current one
        std::vector<std::shared_ptr<PlayToken>> reports; // of every play, kept after a halt
        int holds = 0; // HoldAtEnd calls; the fake never goes on past an end, so they change nothing

        // The audio side reaches the end of the current play and reports it; the report is
        // handled once the test runs the events.
        void ReachEnd()
        {
            if (!playing)
                return;
            positionMs = lengthMs;
            playing = false;
            std::exchange(play, nullptr)->End();
        }
        // The end is heard and the sound says so, but its report is still on its way (the audio
        // thread between the two), until FireLateReport.
        void ReachEndSilently()
        {
            positionMs = lengthMs;
            playing = false;
            play = nullptr;
        }
        // The end report of play `n` (from 0), late: what a callback that raced a halt does. A
        // halt cut that play's token, as the real sounds' halts do, so it is voided there.
        void FireLateReport(std::size_t n) { reports.at(n)->End(); }
    };

    void AddFile(const std::string& path, std::int64_t lengthMs) { files[path] = lengthMs; }

    std::unique_ptr<AudioSound> Load(const std::string& path) override
    {
        log.push_back("open " + path);
        const auto file = files.find(path);
        if (file == files.end())
            throw tk::EMCIDeviceError("Cannot open sound file \"" + path + "\": No such file or directory");
        auto track = std::make_shared<Track>();
        track->path = path;
        track->lengthMs = file->second;
        tracks.push_back(track);
        return std::make_unique<Sound>(*this, track);
    }

    void DuckMusic(bool down) override
    {
        log.push_back(down ? "duck the music" : "the music back up");
        musicDucked = down;
    }

    // The most recently opened sound; it stays inspectable after it is closed.
    Track& Last() { return *tracks.back(); }
    std::size_t OpenCount() const
    {
        std::size_t count = 0;
        for (const auto& t : tracks)
            count += t->open ? 1 : 0;
        return count;
    }

    std::vector<std::string> log;
    bool refusePlays = false;
    bool musicDucked = false;

private:
    class Sound : public AudioSound {
    public:
        Sound(FakeAudioBackend& backend, std::shared_ptr<Track> track) : backend(backend), track(std::move(track)) {}
        ~Sound() override
        {
            Halt();
            track->open = false;
            backend.log.push_back("close " + track->path);
        }
        std::int64_t LengthMs() const override { return track->lengthMs; }
        std::int64_t PositionMs() const override { return track->positionMs; }
        bool Playing() const override { return track->playing; }
        bool Play(std::shared_ptr<PlayToken> token) override
        {
            backend.log.push_back("play " + track->path + " from " + std::to_string(track->positionMs));
            if (backend.refusePlays)
                return false;
            track->playing = true;
            track->play = token;
            track->reports.push_back(token);
            return true;
        }
        void Stop() override
        {
            backend.log.push_back("stop " + track->path);
            Halt();
        }
        void Rewind() override
        {
            backend.log.push_back("rewind " + track->path);
            Halt();
            track->positionMs = 0;
        }
        void HoldAtEnd() override { ++track->holds; }

    private:
        void Halt()
        {
            track->playing = false;
            if (auto cut = std::exchange(track->play, nullptr))
                cut->Cut();
        }
        FakeAudioBackend& backend;
        std::shared_ptr<Track> track;
    };

    std::map<std::string, std::int64_t> files;
    std::vector<std::shared_ptr<Track>> tracks;
};
