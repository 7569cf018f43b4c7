// Re-encodes a rendered PNG for the asset tree: 8-bit RGBA, optionally Adam7-interlaced,
// with no timestamps or text chunks, so regenerating gives byte-identical files.
// Also flattens to a binary PPM for cjpeg.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgba {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<unsigned char> pixels;
};

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File OpenFile(const char* path, const char* mode)
{
    File f(std::fopen(path, mode));
    if (!f)
        throw std::runtime_error(std::string("cannot open ") + path);
    return f;
}

Rgba ReadRgba(const char* path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        throw std::runtime_error(std::string(path) + ": " + image.message);
    image.format = PNG_FORMAT_RGBA;
    Rgba out;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string(path) + ": " + image.message);
    return out;
}

void WritePng(const Rgba& in, const char* path, bool interlaced)
{
    File f = OpenFile(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(std::string("cannot write ") + path);
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, 9);
    // Rows filtered by none, left or above only: the Paeth filter saves no bytes on these
    // drawings, and undoing it was a third of the time libpng takes to read them back.
    png_set_filter(png, 0, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, in.width, in.height, 8, PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_bytep> rows(in.height);
    for (png_uint_32 y = 0; y < in.height; ++y)
        rows[y] = const_cast<png_bytep>(in.pixels.data() + size_t(y) * in.width * 4);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

// JPEG pictures have no alpha: what is transparent in the drawing becomes white.
void WritePpm(const Rgba& in, const char* path)
{
    File f = OpenFile(path, "wb");
    std::fprintf(f.get(), "P6\n%u %u\n255\n", in.width, in.height);
    std::vector<unsigned char> row(size_t(in.width) * 3);
    for (png_uint_32 y = 0; y < in.height; ++y) {
        const unsigned char* src = in.pixels.data() + size_t(y) * in.width * 4;
        for (png_uint_32 x = 0; x < in.width; ++x) {
            const unsigned a = src[x * 4 + 3];
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<unsigned char>((src[x * 4 + c] * a + 255 * (255 - a) + 127) / 255);
        }
        std::fwrite(row.data(), 1, row.size(), f.get());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pngtool png|png-interlaced|ppm IN.png OUT\n");
        return 2;
    }
    try {
        const std::string mode = argv[1];
        const Rgba image = ReadRgba(argv[2]);
        if (mode == "png" || mode == "png-interlaced")
            WritePng(image, argv[3], mode == "png-interlaced");
        else if (mode == "ppm")
            WritePpm(image, argv[3]);
        else
            throw std::runtime_error("unknown mode " + mode);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pngtool: %s\n", e.what());
        return 1;
    }
    return 0;
}
