// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a program to time its start-up; the program's own main runs
// unchanged, and the probe hooks in when the application object is made.
//
// It watches for the first paint of the window after the window's first
// activation (Zorvik draws its first tasks on that activation), and once
// that paint has been handed to the display it prints
//     drawn <CLOCK_MONOTONIC nanoseconds>
//     cpu_ms <CPU time of all threads until then>
// on standard output, for the bench runner, which took the clock just
// before it started the process. The CPU time is disturbed less than the
// elapsed time when the machine is busy. With no window manager (Xvfb)
// nobody activates a new window, so the probe asks for the activation when
// the window is shown, as a window manager does when it maps a window.
//
// With BENCH_IDLE set, it then lets the window settle for a second and
// prints the timers registered on the window and its descendants, and the
// CPU time and context switches of 5 s of idling.
#include "clock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int SettleMilliseconds = 1000;
constexpr int IdleMilliseconds = 5000;

double CpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Switches
{
    long voluntary = 0;
    long involuntary = 0;
};

// Context switches of every thread of the process: each wake-up of a
// sleeping thread is one voluntary switch.
Switches ContextSwitches()
{
    Switches total;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string key;
        long value = 0;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:" && status >> value)
                total.voluntary += value;
            else if (key == "nonvoluntary_ctxt_switches:" && status >> value)
                total.involuntary += value;
        }
    }
    return total;
}

class Probe : public QObject
{
public:
    explicit Probe(QObject *parent)
        : QObject(parent)
        , m_idle(std::getenv("BENCH_IDLE") != nullptr)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (m_stage == Stage::Waiting && widget->isWindow()) {
                m_stage = Stage::Shown;
                m_window = widget;
                // Qt keeps the request until the window is mapped.
                widget->activateWindow();
            }
            break;
        case QEvent::WindowActivate:
            if (m_stage == Stage::Shown && widget == m_window)
                m_stage = Stage::Activated;
            break;
        case QEvent::Paint:
            if (m_stage == Stage::Activated && widget->window() == m_window) {
                m_stage = Stage::Drawn;
                // Queued: it runs once the whole repaint has been flushed.
                QMetaObject::invokeMethod(this, &Probe::drawn, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    enum class Stage { Waiting, Shown, Activated, Drawn };

    void drawn()
    {
        std::printf("drawn %lld\n", static_cast<long long>(MonotonicNanoseconds()));
        std::printf("cpu_ms %.3f\n", CpuMilliseconds());
        std::fflush(stdout);
        if (m_idle)
            QTimer::singleShot(SettleMilliseconds, this, &Probe::startIdling);
        else
            QCoreApplication::exit(0);
    }

    void startIdling()
    {
        int timers = 0;
        std::string owners;
        const auto count = [&](QObject *object) {
            const auto registered = QAbstractEventDispatcher::instance()->registeredTimers(object);
            if (!registered.isEmpty()) {
                timers += registered.size();
                owners += ' ' + object->objectName().toStdString() + '(' + object->metaObject()->className() + ')';
            }
        };
        count(m_window);
        for (QObject *object : m_window->findChildren<QObject *>())
            count(object);
        std::printf("objects %lld\n", static_cast<long long>(m_window->findChildren<QObject *>().size() + 1));
        std::printf("timers %d%s\n", timers, owners.c_str());
        std::fflush(stdout);

        // The CPU time is taken last here and first at the end, so that
        // reading the switch counts is not part of it.
        m_switches = ContextSwitches();
        m_cpu = CpuMilliseconds();
        QTimer::singleShot(IdleMilliseconds, this, &Probe::stopIdling);
    }

    void stopIdling()
    {
        const double cpu = CpuMilliseconds() - m_cpu;
        const Switches switches = ContextSwitches();
        std::printf("idle_cpu_ms %.3f\n", cpu);
        std::printf("idle_voluntary %ld\n", switches.voluntary - m_switches.voluntary);
        std::printf("idle_involuntary %ld\n", switches.involuntary - m_switches.involuntary);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const bool m_idle;
    Stage m_stage = Stage::Waiting;
    QWidget *m_window = nullptr;
    double m_cpu = 0;
    Switches m_switches;
};

void InstallProbe()
{
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
