#pragma once

#include "pictures/PictureStream.h"

#include <memory>
#include <string>

// A picture file opened for reading as a stream. Opening never blocks and reads nothing:
// a FIFO, socket or device raises tk::EFOpenError before a byte is read, and so does a folder.
// Reads go block by block as the decoder asks; a read error ends the stream and is kept, for
// the loader to report as the file's open error.
class PictureFile : public PictureStream {
public:
    // Raises tk::EFOpenError "Cannot open file "<full path>". <reason>".
    explicit PictureFile(const std::string& path);
    ~PictureFile() override;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    std::span<const unsigned char> Next() override;

    // Raises the open error for a read that failed; does nothing when all reads went well.
    void CheckReads() const;

private:
    std::string path;
    int fd = -1;
    std::unique_ptr<unsigned char[]> buffer;
    std::size_t bufferSize = 0;
    int readError = 0;
};

// Raises the open error of a picture file: "Cannot open file "<full path>". <reason>", the
// reason being the system's text for the error, less trailing blanks and full stops.
[[noreturn]] void FailToOpenPicture(const std::string& path, const std::string& reason);
