// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in fast motion, for the benchmark (scripts/bench.sh runs it on
// its display): the real window, driven like a pupil with mouse clicks and
// keys on the page on show.
//
// 1. How fast a check answers: on both drill pages, from a Check (by the
//    button or by Enter in the answer box, in turn) to the moment the
//    expected answers have been painted and handed to the display.
// 2. Whether a lesson leaves anything behind: random pupil actions (bits,
//    digits, Backspace, Enter, Check, Next, a page change, the end of a
//    pause), and the resident memory and the window's object count after
//    the first 1,000 and after all 100,000.
//
//     bench_lesson [actions] [checks per page]
#include "uMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace {

constexpr long DefaultActions = 100'000;
constexpr long EarlyActions = 1'000;
constexpr int DefaultChecks = 120;
constexpr double FrameMilliseconds = 1000.0 / 60;

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What is on show on one drill page, found by the layout's names.
struct Drill
{
    int page;
    std::vector<QCheckBox *> boxes;
    QLineEdit *answer;
    QPushButton *check;
    QPushButton *next;
    std::vector<QLabel *> results;
    QObject *pause;
};

template<typename T> T *Child(QWidget &window, const char *name)
{
    T *child = window.findChild<T *>(QString::fromLatin1(name));
    if (child == nullptr) {
        std::fprintf(stderr, "bench_lesson: no %s in the window\n", name);
        std::exit(1);
    }
    return child;
}

Drill FindDrill(QWidget &window, int page, int firstBox, const char *answer, const char *check, const char *next,
    std::vector<const char *> results, const char *pause)
{
    Drill drill {page, {}, Child<QLineEdit>(window, answer), Child<QPushButton>(window, check),
        Child<QPushButton>(window, next), {}, Child<QObject>(window, pause)};
    for (int box = firstBox; box < firstBox + 8; ++box)
        drill.boxes.push_back(Child<QCheckBox>(window, QStringLiteral("CheckBox%1").arg(box).toLatin1().constData()));
    for (const char *result : results)
        drill.results.push_back(Child<QLabel>(window, result));
    return drill;
}

// Counts the paints of the result labels.
class PaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void ShowPage(QTabWidget *pages, int page)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

// A random answer: some bits and some digits, as a pupil would leave them.
void Answer(const Drill &drill, std::mt19937 &draw)
{
    for (QCheckBox *box : drill.boxes) {
        if (draw() % 2 == 0)
            QTest::mouseClick(box, Qt::LeftButton);
    }
    drill.answer->setFocus();
    QTest::keyClick(drill.answer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(drill.answer, Qt::Key_Backspace);
    const char *digits = "0123456789ABCDEF-";
    for (int typed = 0; typed < 2; ++typed)
        QTest::keyClick(drill.answer, digits[draw() % 17]);
}

void MeasureChecks(QTabWidget *pages, const Drill &drill, const char *name, int checks, std::mt19937 &draw)
{
    ShowPage(pages, drill.page);
    PaintWatch watch;
    for (QLabel *label : drill.results)
        label->installEventFilter(&watch);
    std::vector<double> times;
    for (int check = 0; check < checks; ++check) {
        QTest::mouseClick(drill.next, Qt::LeftButton);
        Answer(drill, draw);
        Settle();
        watch.paints = 0;
        const auto start = std::chrono::steady_clock::now();
        if (check % 2 == 0)
            QTest::mouseClick(drill.check, Qt::LeftButton);
        else
            QTest::keyClick(drill.answer, Qt::Key_Return);
        // The result labels are painted in one pass, which ends by handing
        // the window's new pixels to the display.
        while (watch.paints < static_cast<int>(drill.results.size()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    for (QLabel *label : drill.results)
        label->removeEventFilter(&watch);
    std::sort(times.begin(), times.end());
    std::printf("  %-8s %6d %10.3f %10.3f %10.3f\n", name, checks, times[times.size() / 2],
        times[times.size() * 9 / 10], times.back());
}

void RandomAction(QTabWidget *pages, const std::vector<Drill> &drills, std::mt19937 &draw)
{
    const int page = pages->currentIndex();
    if (page >= static_cast<int>(drills.size()) || draw() % 20 == 0) {
        ShowPage(pages, static_cast<int>(draw() % 3));
        return;
    }
    const Drill &drill = drills[static_cast<std::size_t>(page)];
    switch (draw() % 8) {
    case 0:
    case 1:
    case 2:
        QTest::mouseClick(drill.boxes[draw() % 8], Qt::LeftButton);
        break;
    case 3:
        QTest::keyClick(drill.answer, "0123456789ABCDEF"[draw() % 16]);
        break;
    case 4:
        QTest::keyClick(drill.answer, Qt::Key_Backspace);
        break;
    case 5:
        QTest::keyClick(drill.answer, Qt::Key_Return);
        break;
    case 6:
        QTest::mouseClick(draw() % 2 == 0 ? drill.check : drill.next, Qt::LeftButton);
        break;
    case 7:
        // The pause ends, as it would after 3 or 25 s.
        QMetaObject::invokeMethod(drill.pause, "timeout");
        break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const long actions = argc > 1 ? std::atol(argv[1]) : DefaultActions;
    const int checks = argc > 2 ? std::atoi(argv[2]) : DefaultChecks;
    if (actions < EarlyActions || checks < 1) {
        std::fprintf(stderr, "usage: bench_lesson [actions, at least %ld] [checks per page]\n", EarlyActions);
        return 2;
    }

    TForm1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "bench_lesson: the window was never activated\n");
        return 1;
    }
    auto *pages = Child<QTabWidget>(window, "PageControl1");
    const std::vector<Drill> drills {
        FindDrill(window, 0, 1, "edHEX", "Button2", "Button1", {"Label5", "Label6"}, "Timer1"),
        FindDrill(window, 1, 9, "edU2V", "bbCheck", "Button4", {"lbU2_OK", "lbDec_"}, "Timer2"),
    };
    std::mt19937 draw(20261214);

    std::printf("A check answers: from Check (button and Enter in turn) to the result painted (ms)\n");
    std::printf("  %-8s %6s %10s %10s %10s\n", "page", "checks", "median", "90 %", "max");
    MeasureChecks(pages, drills[0], "BIN HEX", checks, draw);
    MeasureChecks(pages, drills[1], "U2", checks, draw);
    std::printf("  (one frame is %.1f ms)\n\n", FrameMilliseconds);

    // Rows between the first thousand and the end show whether any growth
    // levels off or goes on.
    std::vector<long> rows {EarlyActions};
    for (const long row : {10'000L, 50'000L})
        if (row < actions)
            rows.push_back(row);
    if (actions > EarlyActions)
        rows.push_back(actions);
    std::printf("A lesson: random pupil actions on the page on show\n");
    std::printf("  %-16s %14s %14s\n", "after actions", "resident MiB", "window objects");
    double earlyMiB = 0;
    double lateMiB = 0;
    qsizetype earlyObjects = 0;
    qsizetype lateObjects = 0;
    qsizetype mostObjects = 0;
    std::size_t nextRow = 0;
    for (long action = 1; action <= actions; ++action) {
        RandomAction(pages, drills, draw);
        Settle();
        if (action % 1000 == 0)
            mostObjects = std::max(mostObjects, window.findChildren<QObject *>().size());
        if (nextRow < rows.size() && action == rows[nextRow]) {
            ++nextRow;
            lateMiB = ResidentMiB();
            lateObjects = window.findChildren<QObject *>().size();
            if (action == EarlyActions) {
                earlyMiB = lateMiB;
                earlyObjects = lateObjects;
            }
            std::printf("  %-16ld %14.2f %14lld\n", action, lateMiB, static_cast<long long>(lateObjects));
            std::fflush(stdout);
        }
    }
    const double growth = (lateMiB / earlyMiB - 1) * 100;
    std::printf("  growth of resident memory %+.2f %% (goal within 1 %%: %s); most objects seen %lld (%s)\n", growth,
        std::abs(growth) <= 1 ? "met" : "not met", static_cast<long long>(mostObjects),
        mostObjects == earlyObjects && lateObjects == earlyObjects ? "steady" : "not steady");
    return 0;
}
