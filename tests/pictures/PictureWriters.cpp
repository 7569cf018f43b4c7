/*
 * Encodes pictures as JPEG and PNG bytes in memory, and edits such bytes so that their headers,
 * chunks and checksums say what a caller wants. Both JPEG entry points feed one encoder through a
 * row callback; the PNG writer first collects a palette if it needs one, then packs its rows
 * itself and lets libpng append to a byte vector. The PNG editing functions address a chunk by the
 * offset of its length field, and renew the CRC after changing bytes it covers. No state is kept
 * between calls.
 */
#include "PictureWriters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace {

// Most significant byte first, the order PNG uses for its lengths, sizes and CRCs: 0x01020304 is
// stored as 1, 2, 3, 4. Four bytes must exist at `at`.
void PutBigEndian32(unsigned char* at, std::uint32_t value)
{
    at[0] = static_cast<unsigned char>(value >> 24);
    at[1] = static_cast<unsigned char>(value >> 16);
    at[2] = static_cast<unsigned char>(value >> 8);
    at[3] = static_cast<unsigned char>(value);
}

// Each byte shifted is widened to unsigned first: promoted to int instead, a top byte of 128 or
// more would be shifted into the sign bit.
std::uint32_t GetBigEndian32(const unsigned char* at)
{
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

// The io pointer is the vector WritePng registers with png_set_write_fn. libpng calls this many
// times for one picture, so the data is appended.
void PngWrite(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Has to exist though there is nothing to flush: given a null flush function, libpng falls back on
// its own, which takes the io pointer for a FILE*.
void PngFlush(png_structp) {}

// One row of samples in the file's layout, before packing.
Bytes PngRow(const QImage& picture, int y, const PngOptions& options,
             const std::map<QRgb, int>& palette)
{
    // Reading pixels as QRgb needs a 32-bit format, which WritePng ensures by converting to ARGB32
    // first.
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int width = picture.width();
    std::vector<unsigned> samples;
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        switch (options.colorType) {
        case PNG_COLOR_TYPE_GRAY: samples.push_back(qRed(p)); break;
        case PNG_COLOR_TYPE_GRAY_ALPHA: samples.insert(samples.end(), {unsigned(qRed(p)), unsigned(qAlpha(p))}); break;
        case PNG_COLOR_TYPE_RGB: samples.insert(samples.end(), {unsigned(qRed(p)), unsigned(qGreen(p)), unsigned(qBlue(p))}); break;
        case PNG_COLOR_TYPE_RGBA:
            samples.insert(samples.end(), {unsigned(qRed(p)), unsigned(qGreen(p)), unsigned(qBlue(p)), unsigned(qAlpha(p))});
            break;
        // at() throws for a colour that has no index; WritePng fills the map from the same
        // converted picture, so each pixel is found.
        case PNG_COLOR_TYPE_PALETTE: samples.push_back(unsigned(palette.at(p))); break;
        }
    }
    // From here on `samples` holds 8-bit values or palette indices, with one to four entries per
    // pixel. Both bytes of a 16-bit sample are equal, so byte order makes no difference.
    Bytes row;
    const int depth = options.bitDepth;
    if (depth == 16) {
        for (unsigned s : samples)
            row.insert(row.end(), {static_cast<unsigned char>(s), static_cast<unsigned char>(s)}); // s * 257
    } else if (depth == 8) {
        row.assign(samples.begin(), samples.end());
    } else {
        // Grey keeps its top bits; palette indices are small already.
        const bool grey = options.colorType == PNG_COLOR_TYPE_GRAY;
        // Rounded up to whole bytes: 10 samples at depth 2 take (20 + 7) / 8 = 3. The bytes start
        // at zero because the samples are ORed in, which also leaves the padding bits zero.
        row.assign((samples.size() * std::size_t(depth) + 7) / 8, 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const unsigned value = grey ? samples[i] >> (8 - depth) : samples[i];
            const std::size_t bit = i * std::size_t(depth);
            // The first sample goes into the highest bits. At depth 2, sample 5 starts at bit 10:
            // byte 1, shifted left by 8 - 2 - 2 = 4. A grey of 200 was cut to 200 >> 6 = 3 before
            // that.
            row[bit / 8] |= static_cast<unsigned char>(value << (8 - depth - bit % 8));
        }
    }
    return row;
}

} // namespace

namespace {

// Rows come from rowAt, one at a time, so a picture of any size can be written without being held.
Bytes WriteJpegRows(int width, int height, const JpegOptions& options, const std::function<const QRgb*(int)>& rowAt)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler ends the program on a libjpeg error, so no error path follows here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 libjpeg allocates the memory itself and enlarges it as needed;
    // this function has to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    switch (options.colour) {
    case JpegOptions::Colour::YCbCr: info.input_components = 3; info.in_color_space = JCS_RGB; break;
    case JpegOptions::Colour::Grey: info.input_components = 1; info.in_color_space = JCS_GRAYSCALE; break;
    case JpegOptions::Colour::AdobeCmyk: info.input_components = 4; info.in_color_space = JCS_CMYK; break;
    }
    // Needs the input colour space set above, from which it chooses the file's colour space and
    // num_components. The scan scripts and the JFIF switch below build on its results, so they
    // must come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    // Declared outside the branches because scan_info only points into it, and libjpeg still reads
    // the script while compressing.
    std::vector<jpeg_scan_info> scans;
    if (options.scanPerCoefficient) {
        // One DC scan for all components together, coefficients 0 to 0 without successive
        // approximation. AC scans may hold only one component each, hence the loops per component.
        // This option wins over fewestScans, and that one over progressive.
        jpeg_scan_info dc{info.num_components, {}, 0, 0, 0, 0};
        for (int c = 0; c < info.num_components; ++c)
            dc.component_index[c] = c;
        scans.push_back(dc);
        // Coefficients 1 to 63, each alone in a scan; CMYK, with four components, comes to 1 + 4 *
        // 63 = 253 scans.
        for (int c = 0; c < info.num_components; ++c)
            for (int k = 1; k < 64; ++k)
                scans.push_back({1, {c}, k, k, 0, 0});
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    } else if (options.fewestScans) {
        jpeg_scan_info dc{info.num_components, {}, 0, 0, 0, 0};
        for (int c = 0; c < info.num_components; ++c)
            dc.component_index[c] = c;
        scans.push_back(dc);
        // The whole AC range in one scan per component: 2 scans in all for grey, 4 for YCbCr, 5
        // for CMYK.
        for (int c = 0; c < info.num_components; ++c)
            scans.push_back({1, {c}, 1, 63, 0, 0});
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    } else if (options.progressive) {
        jpeg_simple_progression(&info);
    }
    if (options.exif)
        info.write_JFIF_header = FALSE;
    jpeg_start_compress(&info, TRUE);
    if (options.exif) {
        // "Exif\0\0" and a little-endian TIFF header with an empty first directory.
        const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Markers of one's own may only be written between jpeg_start_compress and the first
        // scanline. The 20 bytes are 6 of identifier, 8 of TIFF header, a 2-byte entry count and a
        // 4-byte link to the next directory.
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif, sizeof exif);
    }
    // Four bytes per pixel is the widest layout, CMYK; YCbCr uses the first three quarters and
    // grey the first quarter.
    Bytes row(std::size_t(width) * 4);
    // jpeg_write_scanlines advances next_scanline, so rowAt is asked for rows 0 to height - 1 in
    // order.
    while (info.next_scanline < info.image_height) {
        const QRgb* pixels = rowAt(int(info.next_scanline));
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            switch (options.colour) {
            case JpegOptions::Colour::YCbCr:
                row[std::size_t(x) * 3 + 0] = static_cast<unsigned char>(qRed(p));
                row[std::size_t(x) * 3 + 1] = static_cast<unsigned char>(qGreen(p));
                row[std::size_t(x) * 3 + 2] = static_cast<unsigned char>(qBlue(p));
                break;
            case JpegOptions::Colour::Grey: row[std::size_t(x)] = static_cast<unsigned char>(qRed(p)); break;
            case JpegOptions::Colour::AdobeCmyk:
                // Adobe stores inverted ink: with no black ink, the stored values are R, G, B.
                row[std::size_t(x) * 4 + 0] = static_cast<unsigned char>(qRed(p));
                row[std::size_t(x) * 4 + 1] = static_cast<unsigned char>(qGreen(p));
                row[std::size_t(x) * 4 + 2] = static_cast<unsigned char>(qBlue(p));
                row[std::size_t(x) * 4 + 3] = 255;
                break;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Only finishing stores the final address and length in `buffer` and `size`, so the copy must
    // come after it. Destroying the compressor leaves that buffer allocated.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

Bytes WriteJpeg(const QImage& source, const JpegOptions& options)
{
    // RGB32 gives the 32-bit pixels that rowAt has to return. The callback may hold the picture by
    // reference, as it is used only during the call.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    return WriteJpegRows(picture.width(), picture.height(), options, [&picture](int y) {
        return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    });
}

Bytes WriteFlatJpeg(int width, int height, QRgb colour, const JpegOptions& options)
{
    // The same row is handed out for every y, so memory grows with the width and not with the
    // height.
    const std::vector<QRgb> row(std::size_t(width), colour);
    return WriteJpegRows(width, height, options, [&row](int) { return row.data(); });
}

Bytes WritePng(const QImage& source, const PngOptions& options)
{
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    // Maps each colour to its index, in order of first appearance, row by row. `colours` and
    // `alphas` are filled in step, so one index fits all three.
    std::map<QRgb, int> palette;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    bool translucent = false;
    if (options.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // emplace changes nothing for a known colour. For red, blue, red the indices are
                // 0, 1 and 0 again, with two entries added.
                if (palette.emplace(p, int(colours.size())).second) {
                    colours.push_back({png_byte(qRed(p)), png_byte(qGreen(p)), png_byte(qBlue(p))});
                    alphas.push_back(png_byte(qAlpha(p)));
                    translucent = translucent || qAlpha(p) != 255;
                }
            }
        // Depth 1 has room for 2 colours and depth 4 for 16. Checked before libpng's structures
        // exist, so the exception leaves nothing behind to destroy.
        if (colours.size() > (1u << options.bitDepth))
            throw std::invalid_argument("too many colours for the palette");
    }

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), options.bitDepth,
                 options.colorType, options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (options.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, colours.data(), int(colours.size()));
        if (translucent)
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    // libpng is given only pointers, so `rows` and `rowPointers` must both live until
    // png_write_png returns.
    std::vector<Bytes> rows;
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < picture.height(); ++y)
        rows.push_back(PngRow(picture, y, options, palette));
    for (Bytes& row : rows)
        rowPointers.push_back(row.data());
    png_set_rows(png, info, rowPointers.data());
    // No transformation is asked for, because PngRow already packs the samples as the file stores
    // them. The rows are whole even for Adam7: libpng picks each pass out of them.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Returns the offset of the chunk's length field, with the type 4 and the data 8 bytes further on;
// throws if no chunk has the type.
std::size_t FindPngChunk(const Bytes& png, const char type[4])
{
    // The first chunk follows the 8-byte signature. A chunk takes 12 bytes besides its data
    // (length, type, CRC), so after IHDR with its 13 bytes the next one starts at 8 + 12 + 13 =
    // 33.
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        if (std::memcmp(png.data() + at + 4, type, 4) == 0)
            return at;
        at += 12 + GetBigEndian32(png.data() + at);
    }
    throw std::invalid_argument(std::string("no chunk ") + std::string(type, 4));
}

void FixPngCrc(Bytes& png, std::size_t chunk)
{
    const std::uint32_t length = GetBigEndian32(png.data() + chunk);
    // The CRC covers type and data but not the length. For IHDR at 8, that is 17 bytes from 12 on,
    // with the result stored at 29.
    const uLong crc = crc32(0, png.data() + chunk + 4, uInt(length + 4));
    PutBigEndian32(png.data() + chunk + 8 + length, std::uint32_t(crc));
}

void AppendPngChunk(Bytes& png, const char type[4], const Bytes& data)
{
    // Kept as an offset, since the resize may move the bytes. Empty data is fine: IEND comes to
    // just 12 bytes.
    const std::size_t at = png.size();
    png.resize(at + 12 + data.size());
    PutBigEndian32(png.data() + at, std::uint32_t(data.size()));
    std::memcpy(png.data() + at + 4, type, 4);
    std::copy(data.begin(), data.end(), png.begin() + std::ptrdiff_t(at + 8));
    FixPngCrc(png, at);
}

Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height)
{
    // Width and height are the first two fields of IHDR's data. Only they and the CRC change, so
    // the image data still has the rows of the old size.
    const std::size_t ihdr = FindPngChunk(png, "IHDR");
    PutBigEndian32(png.data() + ihdr + 8, width);
    PutBigEndian32(png.data() + ihdr + 12, height);
    FixPngCrc(png, ihdr);
    return png;
}

Bytes PngWithImageData(const Bytes& png, std::span<const unsigned char> inflated)
{
    // `size` goes in as the room available, the worst case by compressBound, and comes back as the
    // length used, to which the vector is then cut.
    uLongf size = compressBound(uLong(inflated.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, inflated.data(), uLong(inflated.size()));
    compressed.resize(size);

    const std::size_t ihdr = FindPngChunk(png, "IHDR");
    // IHDR is 12 + 13 = 25 bytes long, so this keeps the signature and IHDR. Whatever else the
    // source holds, such as a palette, is dropped.
    Bytes out(png.begin(), png.begin() + std::ptrdiff_t(ihdr + 25));
    AppendPngChunk(out, "IDAT", compressed);
    AppendPngChunk(out, "IEND", {});
    return out;
}

Bytes WithPngChunks(const Bytes& png, const char type[4], const Bytes& data, int count)
{
    const std::size_t idat = FindPngChunk(png, "IDAT");
    Bytes out(png.begin(), png.begin() + std::ptrdiff_t(idat));
    for (int i = 0; i < count; ++i)
        AppendPngChunk(out, type, data);
    out.insert(out.end(), png.begin() + std::ptrdiff_t(idat), png.end());
    return out;
}

Bytes CompressedPngText(std::size_t inflated, bool international)
{
    const Bytes text(inflated, ' ');
    uLongf size = compressBound(uLong(text.size()));
    Bytes compressed(size);
    compress2(compressed.data(), &size, text.data(), uLong(text.size()), 9);
    compressed.resize(size);
    // keyword, its NUL, then zTXt: method; iTXt: flag, method, language NUL, keyword NUL.
    Bytes data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    // The bytes before the zlib stream: 12 for iTXt, whose language and translated keyword are
    // empty, and 9 for zTXt.
    if (international)
        data.insert(data.end(), {1, 0, 0, 0});
    else
        data.push_back(0);
    data.insert(data.end(), compressed.begin(), compressed.end());
    return data;
}

Bytes WithJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height)
{
    // Segments start after the 2-byte start marker. The bound keeps every index used below, up to
    // at + 8, inside the file.
    for (std::size_t at = 2; at + 9 < jpeg.size();) {
        if (jpeg[at] != 0xff)
            throw std::invalid_argument("lost in the JPEG's segments");
        const unsigned marker = jpeg[at + 1];
        // The frame headers of baseline, extended sequential and progressive files. After marker,
        // length and a precision byte comes the height, and only then the width.
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            jpeg[at + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[at + 6] = static_cast<unsigned char>(height);
            jpeg[at + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[at + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
        // The stored length counts its own two bytes but not the marker's: a JFIF segment at 2
        // with length 16 leads to 2 + 2 + 16 = 20.
        at += 2 + (std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    throw std::invalid_argument("no frame header");
}

void WriteFile(const std::string& path, std::span<const unsigned char> bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Checked once, after writing: a stream that could not be opened is still in its failed state
    // here.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

QImage DetailedPicture(int width, int height, bool alpha)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    // A fixed seed and arithmetic modulo 2^32 give the same noise on each run.
    std::uint32_t noise = 12345;
    const double cx = width * 0.4;
    const double cy = height * 0.6;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top three bits, 0 to 7, become a grain of -4 to 3. The low bits of such a
            // generator repeat after short periods and would show as a pattern.
            const int grain = int(noise >> 29) - 4;
            // Rings around (cx, cy), about 30 pixels apart (2 pi / 0.21). They push red and green
            // in opposite directions, by up to 40, hence the clamping.
            const double ring = std::sin(std::hypot(x - cx, y - cy) * 0.21) * 40.0;
            const int r = std::clamp(int(255.0 * x / width + ring) + grain, 0, 255);
            const int g = std::clamp(int(200.0 * y / height - ring) + grain, 0, 255);
            const int b = std::clamp(int(128 + 90 * std::sin(x * 0.05) * std::cos(y * 0.07)) + grain, 0, 255);
            int a = 255;
            if (alpha) {
                // Opaque inside, fading to nothing over the outer 20 pixels.
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                // The distance to the nearest border sets the alpha: 0 on the border itself, 10 *
                // 255 / 20 = 127 ten pixels in, 255 from twenty on.
                a = edge >= 20 ? 255 : edge * 255 / 20;
            }
            row[x] = qRgba(r, g, b, a);
        }
    }
    return picture;
}
