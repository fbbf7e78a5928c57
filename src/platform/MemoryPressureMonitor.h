#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <expected>
#include <string_view>

namespace lumadex {

// Tells its listeners, on the GUI thread, when the system runs short of memory, so that caches
// and undo logs can shrink. Both levels ask for the same thing; critical only says it is worse.
class MemoryPressureMonitor : public QObject {
    Q_OBJECT
public:
    enum class Level { normal, warning, critical };

    using QObject::QObject;
    ~MemoryPressureMonitor() override;

    // The process's monitor, made on first use on the GUI thread and owned by the application
    // object; null before a QCoreApplication exists.
    static MemoryPressureMonitor* shared();

signals:
    // The pressure rose to `level` (warning or critical).
    void memoryPressure(lumadex::MemoryPressureMonitor::Level level);
};

// Stall figures of the kernel's pressure-stall information for memory: the share of the last
// ten seconds (in percent) in which some tasks, or all of them, waited for memory.
struct MemoryPressureReading {
    double someAvg10 = 0;
    double fullAvg10 = 0;
};

enum class MemoryPressureReadError { unreadable, malformed };
QString message(MemoryPressureReadError error);

// Polls /proc/pressure/memory on a timer and reports each rise of the pressure level. A kernel
// without pressure-stall information has no such file: the monitor then says so once on stderr
// and stays silent.
class LinuxMemoryPressureMonitor : public MemoryPressureMonitor {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultInterval{2000};
    // Share of time (percent over ten seconds) from which on the level counts as raised.
    static constexpr double warningSomeAvg10 = 10;
    static constexpr double criticalFullAvg10 = 10;

    explicit LinuxMemoryPressureMonitor(QObject* parent = nullptr);
    LinuxMemoryPressureMonitor(QString path, std::chrono::milliseconds interval,
                               QObject* parent = nullptr);

    static QString defaultPath() { return QStringLiteral("/proc/pressure/memory"); }

    // Parses the file's two lines ("some avg10=… avg60=… avg300=… total=…" and "full …").
    static std::expected<MemoryPressureReading, MemoryPressureReadError>
    parse(std::string_view text);
    static std::expected<MemoryPressureReading, MemoryPressureReadError> read(const QString& path);
    static Level levelFor(const MemoryPressureReading& reading);

    // Reads the file once and emits memoryPressure when the level is higher than at the last
    // reading; the timer calls it.
    void poll();
    Level lastLevel() const { return lastLevel_; }

private:
    QString path_;
    QTimer timer_;
    Level lastLevel_ = Level::normal;
};

} // namespace lumadex
