#pragma once
// Counts the instructions the calling thread retires in user space, through the kernel's
// performance counters: on a busy machine the wall-clock time of a step also holds the waits for
// other programs, its instruction count does not.

#include <cstdint>
#include <optional>

namespace lumadex::bench {

class InstructionCounter {
public:
    // Opens the counter for the calling thread; it counts nothing where the kernel refuses
    // (no counters in a virtual machine, perf_event_paranoid).
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool isAvailable() const { return fd_ >= 0; }
    // The count since the counter opened; none when unavailable.
    std::optional<std::uint64_t> read() const;

private:
    int fd_ = -1;
};

// The CPU time of the calling thread in seconds.
double threadCpuSeconds();

} // namespace lumadex::bench
