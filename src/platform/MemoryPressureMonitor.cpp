#include "platform/MemoryPressureMonitor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <charconv>
#include <cstdio>
#include <optional>

namespace lumadex {

MemoryPressureMonitor::~MemoryPressureMonitor() = default;

MemoryPressureMonitor* MemoryPressureMonitor::shared() {
    static QPointer<MemoryPressureMonitor> monitor;
    auto* app = QCoreApplication::instance();
    if (app == nullptr) {
        return nullptr;
    }
    if (monitor.isNull()) {
        monitor = new LinuxMemoryPressureMonitor(app);
    }
    return monitor.data();
}

QString message(MemoryPressureReadError error) {
    switch (error) {
    case MemoryPressureReadError::unreadable:
        return QStringLiteral("The memory pressure file cannot be read.");
    case MemoryPressureReadError::malformed:
        return QStringLiteral("The memory pressure file has an unexpected format.");
    }
    return {};
}

namespace {

// The value of "avg10=" on the line that starts with `prefix` ("some " or "full ").
std::optional<double> avg10On(std::string_view text, std::string_view prefix) {
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (line.starts_with(prefix)) {
            constexpr std::string_view key = "avg10=";
            const std::size_t at = line.find(key);
            if (at == std::string_view::npos) {
                return std::nullopt;
            }
            const char* first = line.data() + at + key.size();
            const char* last = line.data() + line.size();
            double value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            if (error != std::errc() || (end != last && *end != ' ') || !(value >= 0)) {
                return std::nullopt;
            }
            return value;
        }
        lineStart = lineEnd + 1;
    }
    return std::nullopt;
}

} // namespace

LinuxMemoryPressureMonitor::LinuxMemoryPressureMonitor(QObject* parent)
    : LinuxMemoryPressureMonitor(defaultPath(), defaultInterval, parent) {}

LinuxMemoryPressureMonitor::LinuxMemoryPressureMonitor(QString path,
                                                       std::chrono::milliseconds interval,
                                                       QObject* parent)
    : MemoryPressureMonitor(parent), path_(std::move(path)) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &LinuxMemoryPressureMonitor::poll);
    timer_.start();
}

std::expected<MemoryPressureReading, MemoryPressureReadError>
LinuxMemoryPressureMonitor::parse(std::string_view text) {
    const auto some = avg10On(text, "some ");
    if (!some) {
        return std::unexpected(MemoryPressureReadError::malformed);
    }
    // Kernels before 5.13 had no "full" line for memory in some configurations; treat a
    // missing one as no full stall.
    const bool hasFull = text.find("full ") != std::string_view::npos;
    const auto full = hasFull ? avg10On(text, "full ") : std::optional<double>(0.0);
    if (!full) {
        return std::unexpected(MemoryPressureReadError::malformed);
    }
    return MemoryPressureReading{*some, *full};
}

std::expected<MemoryPressureReading, MemoryPressureReadError>
LinuxMemoryPressureMonitor::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(MemoryPressureReadError::unreadable);
    }
    // The file is two short lines; a bounded read keeps a wrong path from loading much.
    const QByteArray bytes = file.read(4096);
    return parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

MemoryPressureMonitor::Level
LinuxMemoryPressureMonitor::levelFor(const MemoryPressureReading& reading) {
    if (reading.fullAvg10 >= criticalFullAvg10) {
        return Level::critical;
    }
    if (reading.someAvg10 >= warningSomeAvg10) {
        return Level::warning;
    }
    return Level::normal;
}

void LinuxMemoryPressureMonitor::poll() {
    const auto reading = read(path_);
    if (!reading) {
        std::fprintf(stderr,
                     "[LinuxMemoryPressureMonitor] %s (%s); memory pressure is not watched\n",
                     qPrintable(message(reading.error())), qPrintable(path_));
        timer_.stop();
        return;
    }
    const Level level = levelFor(*reading);
    const bool rose = static_cast<int>(level) > static_cast<int>(lastLevel_);
    lastLevel_ = level;
    if (rose) {
        emit memoryPressure(level);
    }
}

} // namespace lumadex
