/*
 * Makes a path absolute by its text alone, so the file itself need not exist: "a/../b.png" under
 * "/home" gives "/home/b.png".
 */
#include "pictures/FullPath.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The error code keeps a failure from throwing; an empty path reports it instead.
fs::path WorkingDirectory()
{
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? fs::path() : here;
}

// Read while the program starts, before anything could have removed it.
const fs::path StartDirectory = WorkingDirectory();

} // namespace

std::string FullPath(const std::string& path)
{
    const fs::path given(path);
    if (given.is_absolute())
        return given.lexically_normal().string();
    fs::path base = WorkingDirectory();
    if (base.empty())
        base = StartDirectory;
    // With no directory known at all, the path goes back as it was given.
    if (base.empty())
        return path;
    return (base / given).lexically_normal().string();
}
