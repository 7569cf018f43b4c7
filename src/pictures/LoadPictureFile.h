#pragma once

#include <QImage>

#include <string>

namespace tk {
class TImage;
}

// Reads a picture file into a new picture. The decoder is chosen by the text after the file
// name's last "." without regard to case: "jpg" and "jpeg" for JPEG, "png" for PNG; anything else
// raises tk::EInvalidGraphic. A file that cannot be opened, or that is no regular file (a FIFO,
// socket or device, refused before a byte is read), raises tk::EFOpenError naming its full
// path. The file is decoded as it is read, never further than its picture needs; the decoders
// raise their own errors for damaged content.
QImage ReadPictureFile(const std::string& path);

// Puts a picture file into a picture element: only once the file has been read and decoded
// whole is the element's picture replaced and repainted, so on any error it keeps its picture.
// Where the element is drawn at a device scale above 1, its 2× rendering serves when it reads
// (ReadPictureFileAt). The file is read here only: a later change of scale shows the picture
// read now, scaled, until the next load.
void LoadPictureFile(tk::TImage& element, const std::string& path);
