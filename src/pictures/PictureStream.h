#pragma once

#include <cstdint>
#include <span>

// A picture's bytes as the decoders take them: block after block, as they ask, never more
// than a bound. The decoders set a bound for the header, and another once the header has told
// them the picture's size, so a file that goes on past anything a picture of that size could need ends there, as if it
// ended, and fails with the decoder's own error.
class PictureStream {
public:
    virtual ~PictureStream() = default;

    // The next bytes; empty at the end of the data or at the bound.
    virtual std::span<const unsigned char> Next() = 0;

    // Sets the bound: this many bytes more from here on, and no more.
    void Allow(std::uint64_t bytes) { allowed = handedOut + bytes; }
    bool ReachedBound() const { return handedOut >= allowed; }

protected:
    // The part of a block within the bound, counted as handed out.
    std::span<const unsigned char> WithinBound(std::span<const unsigned char> block)
    {
        const std::uint64_t left = allowed - handedOut;
        if (block.size() > left)
            block = block.first(std::size_t(left));
        handedOut += block.size();
        return block;
    }
    // Room for the next block: how many bytes it may hold.
    std::uint64_t Room() const { return allowed - handedOut; }

private:
    std::uint64_t allowed = UINT64_MAX;
    std::uint64_t handedOut = 0;
};

// Bytes held in memory (the built-in pictures), handed out in one block.
class MemoryPictureStream : public PictureStream {
public:
    explicit MemoryPictureStream(std::span<const unsigned char> data) : data(data) {}
    std::span<const unsigned char> Next() override
    {
        const std::span<const unsigned char> block = WithinBound(data);
        data = data.subspan(block.size());
        return block;
    }

private:
    std::span<const unsigned char> data;
};
