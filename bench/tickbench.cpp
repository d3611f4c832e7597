// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

// Measures one configuration for a time, ten seconds unless given, and prints one line of
// figures (in a page, which has no command line, the words come from the page's
// zielfeldBench):
//   tickbench game [SECONDS]   the game window, speed bar at 1 ms, game running
//   tickbench view [SECONDS]   the game as "game", with its events view open beside it
//   tickbench class [SECONDS]  the same, the view in its layout for a class, zoomed
//   tickbench idle [SECONDS]   the game window at its default speed, game running
//   tickbench bare [SECONDS]   a bare window with a 1 ms timer and an empty handler
//   tickbench anchor [SECONDS] the least a program does to show what the game shows
//                              at 1 ms: 18 chickens put at random places each tick
//                              in a field the game's size, repainted whole
//   tickbench soak [SECONDS]   the game at 1 ms for ten minutes, its resident memory
//                              every 30 s (every twentieth of the time given)

#include "anchorfield.h"
#include "benchwords.h"
#include "eventhandler.h"
#include "eventview.h"
#include "imagecanvas.h"
#include "mainwindow.h"
#include "tapplication.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

int measuredMilliseconds = 10000;
int soakMilliseconds = 600000;

long residentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the game at 1 ms and prints its resident memory twenty times, then quits.
void soak(QApplication &application, const long &ticks)
{
    static QElapsedTimer clock;
    clock.start();
    auto *report = new QTimer(&application);
    QObject::connect(report, &QTimer::timeout, &application, [&application, &ticks] {
        std::printf("soak %4lld s   resident %6ld KiB   ticks %9ld\n", clock.elapsed() / 1000, residentKilobytes(), ticks);
        std::fflush(stdout);
        if (clock.elapsed() >= soakMilliseconds)
            application.quit();
    });
    report->start(soakMilliseconds / 20);
    std::printf("soak %4d s   resident %6ld KiB\n", 0, residentKilobytes());
    Form1->ScrollBar1->setPosition(1);
    Form1->Button1->click();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Counts the ticks of a timer.
class TickCounter : public QObject
{
public:
    long ticks = 0;
    void count() { ++ticks; }
};

// Counts the frames a widget paints.
class PaintCounter : public QObject
{
public:
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

// Lets the window settle, then starts the run and measures it for the fixed time.
void measure(QApplication &application, const char *name, const long &ticks, const int &frames,
             const std::function<void()> &start)
{
    QTimer::singleShot(1000, &application, [&application, name, &ticks, &frames, start] {
        const long ticksBefore = ticks;
        const int framesBefore = frames;
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        start();
        // For whoever measures the program from outside, as a page's browser is.
        std::fprintf(stderr, "%s measuring\n", name);
        const auto report = [&application, name, &ticks, &frames, ticksBefore, framesBefore, cpuBefore, clock] {
            const double seconds = double(clock.elapsed()) / 1000.0;
            std::printf("%-11s ticks/s %7.1f   CPU s/s %6.3f   frames/s %6.1f   peak memory %6ld KiB\n", name,
                        double(ticks - ticksBefore) / seconds, (cpuSeconds() - cpuBefore) / seconds,
                        (frames - framesBefore) / seconds, peakKilobytes());
            application.quit();
        };
        QTimer::singleShot(measuredMilliseconds, &application, report);
    });
}

// Turns the open events view to its layout for a class, as its button does; nothing where
// no view is open (in a page, whose panel has no such button).
void teach()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->isCheckable() && action->text() == QStringLiteral("P&räsentation"))
                action->setChecked(true);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArrayList words = argc > 1 ? QByteArrayList{argv[1], argc > 2 ? argv[2] : ""} : BenchWords::fromPage();
    const char *mode = words.at(0).constData();
    if (!words.at(1).isEmpty()) {
        const int seconds = words.at(1).toInt();
        if (seconds <= 0) {
            std::fprintf(stderr, "tickbench: the time is a whole number of seconds above 0\n");
            return 2;
        }
        measuredMilliseconds = soakMilliseconds = seconds * 1000;
    }
    TApplication application("tickbench");
    TickCounter ticked;
    const long &ticks = ticked.ticks;
    PaintCounter painted;

    if (std::strcmp(mode, "bare") == 0) {
        QWidget window;
        window.resize(972, 607);
        window.installEventFilter(&painted);
        MainWindow::show(&window);
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &ticked, &TickCounter::count);
        measure(application, mode, ticks, painted.frames, [&timer] { timer.start(1); });
        application.exec();
        return 0;
    }
    if (std::strcmp(mode, "anchor") == 0) {
        QWidget window;
        window.setFixedSize(972, 607);
        window.move(256, 189);
        AnchorField field(&window);
        MainWindow::show(&window);
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &ticked, [&ticked, &field] {
            field.jump();
            ticked.count();
        });
        measure(application, mode, ticks, field.frames, [&timer] { timer.start(1); });
        application.exec();
        return 0;
    }
    const bool forClass = std::strcmp(mode, "class") == 0;
    const bool withView = std::strcmp(mode, "view") == 0 || forClass;
    if (std::strcmp(mode, "game") != 0 && !withView && std::strcmp(mode, "idle") != 0 && std::strcmp(mode, "soak") != 0) {
        std::fprintf(stderr, "usage: tickbench game|view|class|idle|bare|anchor|soak [SECONDS]\n");
        return 2;
    }

    application.CreateForm(Form1);
    ImageCanvas::of(Form1->GroupBox1)->installEventFilter(&painted);
    QObject::connect(Form1->Timer1, &TTimer::OnTimer, &ticked, &TickCounter::count);
    MainWindow::show(Form1);
    EventView::offer(Form1, withView);
    if (std::strcmp(mode, "soak") == 0) {
        QTimer::singleShot(1000, &application, [&application, &ticks] { soak(application, ticks); });
        application.exec();
        return 0;
    }
    const bool fastest = std::strcmp(mode, "game") == 0 || withView;
    measure(application, forClass ? "game + class" : withView ? "game + view" : mode, ticks, painted.frames, [fastest, forClass] {
        if (forClass)
            teach();
        if (fastest)
            Form1->ScrollBar1->setPosition(1);
        Form1->Button1->click();
    });
    application.exec();
    return 0;
}
