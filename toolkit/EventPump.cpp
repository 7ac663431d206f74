#include "toolkit/EventPump.h"

#include "toolkit/Clock.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace app {

namespace {

// A wake-up alarm with nanosecond precision: a timerfd on the monotonic
// clock watched by the event dispatcher, so that a sleep for the next event
// also ends at the wait's end. Qt's own timers only count whole milliseconds.
class WakeUpAlarm {
public:
    WakeUpAlarm()
        : fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (fd >= 0) {
            notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
            QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] {
                std::uint64_t expirations = 0;
                [[maybe_unused]] auto n = ::read(fd, &expirations, sizeof expirations);
            });
        }
    }

    bool armAt(double clockSeconds)
    {
        if (fd < 0)
            return false;
        const long long ns = clock::monotonicNanosecondsAt(clockSeconds);
        itimerspec spec{};
        spec.it_value.tv_sec = ns / 1000000000LL;
        spec.it_value.tv_nsec = ns % 1000000000LL;
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1;  // zero would disarm the timer
        return timerfd_settime(fd, TFD_TIMER_ABSTIME, &spec, nullptr) == 0;
    }

private:
    int fd;
    QSocketNotifier* notifier = nullptr;
};

WakeUpAlarm& alarm()
{
    static WakeUpAlarm a;
    return a;
}

} // namespace

void pumpEvents(double wakeAt)
{
    if (alarm().armAt(wakeAt))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace app
