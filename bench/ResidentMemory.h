// Resident memory of the running process, for the start-up figures of both benchmark programs.
#pragma once
#include <fstream>
#include <string>

// Resident memory of this process, in MB (0 where /proc cannot be read).
inline double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
