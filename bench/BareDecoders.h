#pragma once

// The libraries' own decoding with nothing around it, as the yardstick for the program's loader:
// the file read as a stream by the library's own file source (jpeg_stdio_src, png_init_io) and
// decoded into a plain buffer of the library's natural output (RGB for libjpeg, RGBA for
// libpng). No checks beyond the libraries' own.
#include <string>
#include <vector>

std::vector<unsigned char> BareJpegDecode(const std::string& path);
std::vector<unsigned char> BarePngDecode(const std::string& path);
