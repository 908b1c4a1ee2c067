#pragma once

#include <fstream>
#include <string>

namespace kelvor::test {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when missing.
inline long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// The highest resident memory of the process since the last reset, in kB.
inline long peakResidentKb() {
    return statusKb("VmHWM");
}

// Starts the peak anew at the memory resident now; false where the kernel cannot.
inline bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace kelvor::test
