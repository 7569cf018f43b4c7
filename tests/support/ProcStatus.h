#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// A figure of this process from /proc/self/status ("VmSize", "VmHWM", ...), in bytes; 0 when
// it is not there.
inline std::int64_t ProcStatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return 0;
}
