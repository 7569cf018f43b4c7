#pragma once

#include <cmath>
#include <numbers>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Sound files made by the test, in a folder of its own that goes with it.
class TestSounds {
public:
    TestSounds()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("lagunov-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
    }
    ~TestSounds() { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // A 16-bit PCM sine; its peak is `level` of full scale (about -6 dBFS by default).
    std::string SineWav(const std::string& name, int ms, double frequency = 440, double level = 0.49,
                        int rate = 44100, int channels = 2)
    {
        const std::uint32_t frames = std::uint32_t(std::int64_t(rate) * ms / 1000);
        std::vector<std::int16_t> samples;
        for (std::uint32_t i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                samples.push_back(std::int16_t(32767 * level * std::sin(2 * std::numbers::pi * frequency * i / rate)));
        const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
        std::ofstream out(Path(name), std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(std::uint16_t(channels));
        u32(std::uint32_t(rate));
        u32(std::uint32_t(rate * channels * 2));
        u16(std::uint16_t(channels * 2));
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
        return Path(name);
    }

    static bool HaveLame() { return std::system("command -v lame >/dev/null 2>&1") == 0; }

    // Encodes a sine of `ms` with lame; "" when lame is not there.
    std::string SineMp3(const std::string& name, int ms, double frequency = 440, double level = 0.49)
    {
        if (!HaveLame())
            return {};
        const std::string wav = SineWav(name + ".source.wav", ms, frequency, level);
        const std::string mp3 = Path(name);
        const std::string command = "lame --quiet -b 128 '" + wav + "' '" + mp3 + "'";
        return std::system(command.c_str()) == 0 ? mp3 : std::string();
    }

    static bool HaveOggenc() { return std::system("command -v oggenc >/dev/null 2>&1") == 0; }

    // Encodes a mono 16-bit sine of `ms` with oggenc, as the voice's clips are made; "" when
    // oggenc is not there.
    std::string SineOgg(const std::string& name, int ms, double frequency = 440, double level = 0.49)
    {
        if (!HaveOggenc())
            return {};
        const std::string wav = SineWav(name + ".source.wav", ms, frequency, level, 22050, 1);
        const std::string ogg = Path(name);
        const std::string command = "oggenc -Q -o '" + ogg + "' '" + wav + "'";
        return std::system(command.c_str()) == 0 ? ogg : std::string();
    }

    // A 16-bit PCM header claiming `dataBytes` of samples, the file holding that many bytes,
    // all a hole but for the header: it takes no disk space.
    std::string SparseWav(const std::string& name, std::uint32_t dataBytes, std::uint32_t rate, int channels, int bits)
    {
        const std::uint16_t frameBytes = std::uint16_t(channels * bits / 8);
        {
            std::ofstream out(Path(name), std::ios::binary);
            auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
            auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
            out.write("RIFF", 4);
            u32(36 + dataBytes);
            out.write("WAVEfmt ", 8);
            u32(16);
            u16(1);
            u16(std::uint16_t(channels));
            u32(rate);
            u32(rate * frameBytes);
            u16(frameBytes);
            u16(std::uint16_t(bits));
            out.write("data", 4);
            u32(dataBytes);
        }
        std::filesystem::resize_file(Path(name), 44 + std::uintmax_t(dataBytes));
        return Path(name);
    }

    std::string Fifo(const std::string& name)
    {
        ::mkfifo(Path(name).c_str(), 0600);
        return Path(name);
    }

    std::string Link(const std::string& name, const std::string& target)
    {
        std::filesystem::create_symlink(target, Path(name));
        return Path(name);
    }

    std::string Bytes(const std::string& name, const std::string& content)
    {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }

private:
    std::filesystem::path folder;
    static inline int counter = 0;
};
