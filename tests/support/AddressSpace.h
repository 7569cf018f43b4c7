#pragma once

#include <fstream>
#include <string>

// The process's address space in bytes, as `ulimit -v` counts it (VmSize).
inline long AddressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7)) * 1024;
    return 0;
}
