#include "BenchMemory.h"

#include <opencv2/core.hpp>

#include <fstream>
#include <malloc.h>
#include <string>
#include <time.h>

namespace lumadex::bench {

namespace {

std::int64_t statusField(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

} // namespace

void releaseFreeMemory() {
    malloc_trim(0);
}

bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

std::int64_t residentBytes() {
    return statusField("VmRSS:");
}

std::int64_t peakResidentBytes() {
    return statusField("VmHWM:");
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void singleThreadedFilters() {
    cv::setNumThreads(0);
}

} // namespace lumadex::bench
