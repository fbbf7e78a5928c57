#pragma once

// An Xvfb of a benchmark's own at 1920 x 1080, on a free display number.
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace lumadex::bench {

struct BenchXvfb {
    pid_t pid = -1;      // -1 when it did not start
    std::string display; // ":N"
};

// -noreset: clients come and go, and a server that reset when the last one left would be met
// mid-reset by the next.
inline BenchXvfb startBenchXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
               "-nolisten", "tcp", "-noreset", "+extension", "MIT-SHM", "+extension", "XTEST",
               "+extension", "DAMAGE", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        return {};
    }
    return {child, ":" + number};
}

} // namespace lumadex::bench
