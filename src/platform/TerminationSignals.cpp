#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumadex {

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};

// [0] is read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

// What each signal did before, put back at the end.
std::array<struct sigaction, handledSignals.size()> previousActions{};

// Only async-signal-safe work here: one byte into the pipe, errno left as it was.
extern "C" void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        std::perror("[TerminationSignals] socketpair");
        return;
    }
    // A burst of signals must never block the handler.
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        struct sigaction& previous = previousActions[i];
        ::sigaction(handledSignals[i], nullptr, &previous);
        // A signal the starter chose to ignore (nohup, a background job) stays ignored.
        if (previous.sa_handler != SIG_IGN) {
            ::sigaction(handledSignals[i], &action, nullptr);
        }
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // Back to what the signals did before: after this one ends the process as it would have.
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    }
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::readSignals() {
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1) {
        emit received(static_cast<unsigned char>(byte));
    }
}

} // namespace lumadex
