#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Ends the event loop at the first paint of a grid's viewport once `ready` holds (always, when
// none is given), and keeps the time that paint ended. exit(), not quit(): quit() would close
// and tear down the window inside the loop, and the drivers end the process without that.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget* viewport, const QElapsedTimer& clock, std::function<bool()> ready = {})
        : m_viewport(viewport), m_clock(clock), m_ready(std::move(ready))
    {
        m_viewport->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_viewport && !m_painted && (!m_ready || m_ready())) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [this] {
                m_seconds = double(m_clock.nsecsElapsed()) / 1e9;
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
    bool painted() const { return m_painted; }
    double seconds() const { return m_seconds; }

private:
    QWidget* m_viewport;
    const QElapsedTimer& m_clock;
    std::function<bool()> m_ready;
    bool m_painted = false;
    double m_seconds = 0;
};
