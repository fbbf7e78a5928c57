#pragma once
// What a benchmark needs to measure cold runs and peak memory honestly: give freed memory back
// to the system (so the next buffers are fresh pages, as in a new process), and read the
// process's peak resident size after resetting it.

#include <cstdint>

namespace lumadex::bench {

// Returns the heap's free memory to the system: the next allocation faults in fresh pages.
void releaseFreeMemory();

// Resets the kernel's peak resident size to the current one (false where the kernel refuses).
bool resetPeakResident();

// The current and the peak resident size in bytes (0 when unknown).
std::int64_t residentBytes();
std::int64_t peakResidentBytes();

// The CPU time of the whole process (every thread) in seconds: on a loaded machine, with the
// process pinned to one core, this is the time the work takes on that core without the waits
// for other programs.
double processCpuSeconds();

// Makes OpenCV run on the calling thread only, so a benchmark pinned to one core with taskset
// reports the work a single core does.
void singleThreadedFilters();

} // namespace lumadex::bench
