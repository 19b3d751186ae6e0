#pragma once

#include "mainwindow/MainWindow.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// A driver's main window (1280 x 800, shown) with FILE opened in it and loaded.
struct LoadedWindow
{
    MainWindow* window = nullptr;
    // The active table; null (said on stderr, named after the driver) when the file did not
    // open within ten minutes.
    TableView* view = nullptr;
    // From the window shown to the table loaded.
    double loadSeconds = 0;
};

inline LoadedWindow openLoadedWindow(const char* file, const char* driver)
{
    LoadedWindow opened;
    opened.window = new MainWindow(Settings(), Commands(), ExtensionDataVec(), MainWindowConfig());
    opened.window->resize(1280, 800);
    opened.window->show();
    QElapsedTimer clock;
    clock.start();
    opened.window->openFiles({QString::fromLocal8Bit(file)});
    TableView* view = opened.window->activeTable();
    // The wait sleeps until an event comes (the load's end is one), so that it takes no
    // processor from the load; a timer wakes it each second to look at the clock.
    QTimer tick;
    tick.start(1000);
    while ((!view || view->isLoading()) && clock.elapsed() < 600000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view = opened.window->activeTable();
    }
    tick.stop();
    // The window may have put a new view in place of the one that showed the load.
    QApplication::processEvents();
    view = opened.window->activeTable();
    if (!view || view->isLoading() || !view->tableModel()) {
        std::fprintf(stderr, "%s: the file did not open\n", driver);
        return opened;
    }
    opened.view = view;
    opened.loadSeconds = double(clock.nsecsElapsed()) / 1e9;
    return opened;
}

// Handles the events a step has posted and has widget painted once: by those events when they
// paint it (the window's own paint after a change), else by a repaint. A repaint after the
// events' own paint would paint the same frame a second time.
inline void handleEventsAndPaint(QWidget* widget)
{
    struct PaintSeen : QObject
    {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } seen;
    widget->installEventFilter(&seen);
    QApplication::processEvents();
    widget->removeEventFilter(&seen);
    if (!seen.painted)
        widget->repaint();
}
