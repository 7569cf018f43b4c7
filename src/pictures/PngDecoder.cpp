#include "pictures/PngDecoder.h"

#include "pictures/PictureLimits.h"
#include "toolkit/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

const char* const PngInvalidFileHeaderText =
    "The file being readed is not a valid \"Portable Network Graphics\" image because it "
    "contains an invalid header. This file may be corruped, try obtaining it again.";

namespace {

constexpr std::size_t SignatureSize = 8;
constexpr png_alloc_size_t MaxAncillaryChunkBytes = 4u << 20;
constexpr png_uint_32 MaxAncillaryChunks = 32;

// libpng reports errors through a callback that must not return and must not throw through
// libpng's C frames: it records the message and jumps back to the phase that called libpng.
struct Reader {
    PictureStream* stream = nullptr;
    std::span<const unsigned char> block; // what is left of the stream's last block
    char message[160] = {};

    // Copies up to length bytes; fewer only at the end of the stream.
    std::size_t Read(unsigned char* out, std::size_t length)
    {
        std::size_t done = 0;
        while (done < length) {
            if (block.empty()) {
                block = stream->Next();
                if (block.empty())
                    break;
            }
            const std::size_t n = std::min(length - done, block.size());
            std::memcpy(out + done, block.data(), n);
            block = block.subspan(n);
            done += n;
        }
        return done;
    }
};

[[noreturn]] void Error(png_structp png, png_const_charp message)
{
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::strncpy(reader->message, message, sizeof reader->message - 1);
    png_longjmp(png, 1);
}

void Warning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep out, std::size_t length)
{
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->Read(out, length) < length)
        png_error(png, reader->stream->ReachedBound() ? "the file goes on past any picture of its size"
                                                      : "the file ends early");
}

struct Decoder {
    Reader reader;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    std::size_t rowBytes = 0;
    unsigned fileBytesPerPixel = 0; // as the file stores its samples, rounded up

    explicit Decoder(PictureStream& stream)
    {
        reader.stream = &stream;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, Error, Warning);
        if (png)
            info = png_create_info_struct(png);
        if (!png || !info)
            throw tk::EPNGError("Not enough memory to read a PNG picture");
        png_set_read_fn(png, &reader, ReadData);
        png_set_sig_bytes(png, int(SignatureSize));
        // Every chunk's CRC already covers the image data; zlib's own checksum over the
        // inflated rows would only repeat the check, at a tenth of the decoding time.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        // No text chunk is ever shown, and each may inflate to megabytes, a thousand times over
        // within libpng's own limits: they are skipped unread. What other ancillary chunks may
        // inflate to or pile up is bounded too (a colour profile is the largest real one).
        static constexpr png_byte TextChunks[] = {'t', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0',
                                                  'i', 'T', 'X', 't', '\0'};
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, TextChunks, 3);
        png_set_chunk_malloc_max(png, MaxAncillaryChunkBytes);
        png_set_chunk_cache_max(png, MaxAncillaryChunks);
    }
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    [[noreturn]] void Fail() const
    {
        throw tk::EPNGError(std::string("The PNG picture is damaged: ") + reader.message);
    }
};

// The two phases below call into libpng under setjmp. They hold no objects with destructors,
// so a jump out of libpng back to them skips nothing.
bool ReadHeader(Decoder& d)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    png_read_info(d.png, d.info);
    int depth = 0;
    int colorType = 0;
    png_get_IHDR(d.png, d.info, &d.width, &d.height, &depth, &colorType, nullptr, nullptr, nullptr);
    const bool hasTrns = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
    d.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
    d.fileBytesPerPixel = (unsigned(png_get_channels(d.png, d.info)) * unsigned(depth) + 7) / 8;

    // Whatever the file holds comes out as 8-bit channels: R, G, B, A in memory when it has
    // alpha, for one SIMD pass of Qt's to premultiply; otherwise as an opaque QRgb.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(d.png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
        if (depth < 8)
            png_set_expand_gray_1_2_4_to_8(d.png);
        png_set_gray_to_rgb(d.png);
    }
    if (hasTrns)
        png_set_tRNS_to_alpha(d.png);
    if (depth == 16)
        png_set_scale_16(d.png);
    if (!d.hasAlpha) {
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(d.png);
            png_set_filler(d.png, 0xff, PNG_FILLER_AFTER);
        } else {
            png_set_filler(d.png, 0xff, PNG_FILLER_BEFORE);
        }
    }
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    d.rowBytes = png_get_rowbytes(d.png, d.info);
    return true;
}

bool ReadPixels(Decoder& d, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    png_read_image(d.png, rows);
    png_read_end(d.png, nullptr);
    return true;
}

bool IsOpaque(const QImage& rgba)
{
    std::uint32_t all = 0xffffffffu;
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(rgba.constBits());
    const std::size_t count = std::size_t(rgba.width()) * std::size_t(rgba.height());
    for (std::size_t i = 0; i < count; ++i)
        all &= pixel[i];
    const unsigned alpha = std::endian::native == std::endian::little ? all >> 24 : all & 0xff;
    return alpha == 0xff;
}

} // namespace

QImage DecodePng(PictureStream& stream)
{
    stream.Allow(MaxHeaderBytes);
    Decoder d(stream);
    unsigned char signature[SignatureSize];
    if (d.reader.Read(signature, SignatureSize) < SignatureSize || png_sig_cmp(signature, 0, SignatureSize) != 0)
        throw tk::EPNGInvalidFileHeader(PngInvalidFileHeaderText);
    if (!ReadHeader(d))
        d.Fail();
    CheckPictureSize(d.width, d.height);
    stream.Allow(MaxDataBytes(d.width, d.height, d.fileBytesPerPixel));
    if (d.rowBytes != std::size_t(d.width) * 4)
        throw tk::EPNGError("The PNG picture has a pixel layout the program cannot show");

    QImage picture(int(d.width), int(d.height), d.hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB32);
    if (picture.isNull())
        throw tk::EInvalidPicture("Not enough memory for a picture of " + std::to_string(d.width) +
                                  " x " + std::to_string(d.height) + " pixels");
    std::vector<png_bytep> rows(d.height);
    for (png_uint_32 y = 0; y < d.height; ++y)
        rows[y] = picture.scanLine(int(y));

    if (!ReadPixels(d, rows.data()))
        d.Fail();
    // Every pixel opaque: the picture paints as a plain copy instead of a blend.
    if (d.hasAlpha)
        picture.convertTo(IsOpaque(picture) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return picture;
}

QImage DecodePng(std::span<const unsigned char> data)
{
    MemoryPictureStream stream(data);
    return DecodePng(stream);
}
