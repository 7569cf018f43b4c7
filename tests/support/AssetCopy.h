#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh copy of the game's asset tree made the working directory for one test, so the test
// may remove or damage files. The previous working directory comes back afterwards.
class AssetCopy {
public:
    AssetCopy()
    {
        namespace fs = std::filesystem;
        const char* source = std::getenv("LAGUNOV_SOURCE_DIR");
        const fs::path assets = fs::path(source ? source : ".") / "assets";
        char name[] = "/tmp/lagunov-assets-XXXXXX";
        root = mkdtemp(name);
        fs::copy(assets, root, fs::copy_options::recursive);
        previous = fs::current_path();
        fs::current_path(root);
    }
    ~AssetCopy()
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    void Remove(const std::string& relative) { std::filesystem::remove(root / relative); }
    std::string FullPath(const std::string& relative) const { return (root / relative).string(); }

private:
    std::filesystem::path root;
    std::filesystem::path previous;
};
