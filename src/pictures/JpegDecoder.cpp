#include "pictures/JpegDecoder.h"

#include "pictures/PictureLimits.h"
#include "toolkit/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// libjpeg reports errors by calling error_exit, which must not return and must not throw
// through libjpeg's C frames: it jumps back to the phase that called libjpeg, and the C++ side
// throws only once libjpeg's frames are gone.
struct ErrorManager {
    jpeg_error_mgr base; // first, so libjpeg's pointer converts back
    std::jmp_buf jump;
    int code = 0;
    bool tooManyScans = false;
    bool tooMuchWork = false;
};

// A progressive file has a handful of scans; a hostile one can hold thousands in a few bytes,
// each passing over the whole picture.
constexpr int MaxScans = 100;

// libjpeg reads through this from the stream, block by block, as jpeg_stdio_src reads a FILE.
struct StreamSource {
    jpeg_source_mgr base{}; // first, so libjpeg's pointer converts back
    PictureStream* stream = nullptr;
    bool startOfFile = true;
};

const JOCTET FakeEndOfImage[2] = {0xff, JPEG_EOI};

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<StreamSource*>(info->src);
    const std::span<const unsigned char> block = source->stream->Next();
    if (block.empty()) {
        if (source->startOfFile)
            ERREXIT(info, JERR_INPUT_EMPTY);
        // Counts as damage (see EmitMessage): the picture is never returned half decoded.
        WARNMS(info, JWRN_JPEG_EOF);
        source->base.next_input_byte = FakeEndOfImage;
        source->base.bytes_in_buffer = sizeof FakeEndOfImage;
    } else {
        source->base.next_input_byte = block.data();
        source->base.bytes_in_buffer = block.size();
    }
    source->startOfFile = false;
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr& source = *info->src;
    while (std::size_t(count) > source.bytes_in_buffer) {
        count -= long(source.bytes_in_buffer);
        FillInputBuffer(info);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= std::size_t(count);
}

void TermSource(j_decompress_ptr) {}

[[noreturn]] void ErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->code = errors->base.msg_code;
    std::longjmp(errors->jump, 1);
}

// Warnings after which libjpeg goes on with grey or garbled blocks in place of lost data.
bool LosesPictureData(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
        return true;
    default:
        return false;
    }
}

void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0 && LosesPictureData(info->err->msg_code))
        ErrorExit(info);
}

void WatchScans(j_common_ptr common)
{
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* errors = reinterpret_cast<ErrorManager*>(common->err);
    const std::uint64_t work =
        std::uint64_t(info->image_width) * info->image_height * std::uint64_t(info->input_scan_number);
    errors->tooManyScans = info->input_scan_number > MaxScans;
    errors->tooMuchWork = work > MaxDecodingWork;
    if (errors->tooManyScans || errors->tooMuchWork)
        std::longjmp(errors->jump, 1);
}

bool IsCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors;
    jpeg_progress_mgr progress{};
    StreamSource source;

    explicit Decoder(PictureStream& stream)
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = ErrorExit;
        errors.base.emit_message = EmitMessage;
        progress.progress_monitor = WatchScans;
        source.stream = &stream;
        source.base.init_source = InitSource;
        source.base.fill_input_buffer = FillInputBuffer;
        source.base.skip_input_data = SkipInputData;
        source.base.resync_to_restart = jpeg_resync_to_restart;
        source.base.term_source = TermSource;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    [[noreturn]] void Fail() const
    {
        if (errors.tooManyScans)
            throw tk::EInvalidPicture("The JPEG picture has more than " + std::to_string(MaxScans) + " scans");
        if (errors.tooMuchWork)
            throw tk::EInvalidPicture("The JPEG picture has too many scans for its size (" +
                                      std::to_string(info.input_scan_number) + " or more of " +
                                      std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
                                      " pixels)");
        throw tk::EJPEG("JPEG error #" + std::to_string(errors.code));
    }
};

// The two phases below call into libjpeg under setjmp. They hold no objects with destructors,
// so a jump out of libjpeg back to them skips nothing.
bool ReadHeader(Decoder& decoder)
{
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.jump))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &decoder.progress;
    info.src = &decoder.source.base;
    jpeg_read_header(&info, TRUE);
    info.out_color_space = IsCmyk(info.jpeg_color_space) ? JCS_CMYK : JCS_EXT_BGRX;
    return true;
}

// Adobe's CMYK JPEGs store inverted ink amounts; others store them plainly.
void CmykToRgb32(const unsigned char* cmyk, QRgb* out, unsigned width, bool inverted)
{
    for (unsigned x = 0; x < width; ++x, cmyk += 4) {
        const unsigned c = inverted ? cmyk[0] : 255u - cmyk[0];
        const unsigned m = inverted ? cmyk[1] : 255u - cmyk[1];
        const unsigned y = inverted ? cmyk[2] : 255u - cmyk[2];
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        out[x] = qRgb(int(c * k / 255), int(m * k / 255), int(y * k / 255));
    }
}

bool Decompress(Decoder& decoder, QImage& picture, unsigned char* cmykRow)
{
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.jump))
        return false;
    jpeg_start_decompress(&info);
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        if (cmykRow) {
            JSAMPROW row = cmykRow;
            jpeg_read_scanlines(&info, &row, 1);
            CmykToRgb32(cmykRow, reinterpret_cast<QRgb*>(picture.scanLine(int(y))), info.output_width,
                        inverted);
        } else {
            // libjpeg writes straight into the picture's rows, several at a time where it can.
            JSAMPROW rows[16];
            const JDIMENSION count = std::min<JDIMENSION>(
                {JDIMENSION(info.rec_outbuf_height), JDIMENSION(16), info.output_height - y});
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = picture.scanLine(int(y + i));
            jpeg_read_scanlines(&info, rows, count);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(PictureStream& stream)
{
    stream.Allow(MaxHeaderBytes);
    Decoder decoder(stream);
    if (!ReadHeader(decoder))
        decoder.Fail();
    CheckPictureSize(decoder.info.image_width, decoder.info.image_height);
    stream.Allow(MaxDataBytes(decoder.info.image_width, decoder.info.image_height,
                              unsigned(decoder.info.num_components)));

    QImage picture(int(decoder.info.image_width), int(decoder.info.image_height), QImage::Format_RGB32);
    if (picture.isNull())
        throw tk::EInvalidPicture("Not enough memory for a picture of " +
                                  std::to_string(decoder.info.image_width) + " x " +
                                  std::to_string(decoder.info.image_height) + " pixels");
    std::vector<unsigned char> cmykRow;
    if (decoder.info.out_color_space == JCS_CMYK)
        cmykRow.resize(std::size_t(decoder.info.image_width) * 4);

    if (!Decompress(decoder, picture, cmykRow.empty() ? nullptr : cmykRow.data()))
        decoder.Fail();
    return picture;
}

QImage DecodeJpeg(std::span<const unsigned char> data)
{
    MemoryPictureStream stream(data);
    return DecodeJpeg(stream);
}
