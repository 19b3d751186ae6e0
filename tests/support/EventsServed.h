#pragma once

#include <QObject>
#include <QTimer>

namespace support {

// Whether this thread's event loop ran since this was made: a zero timer started now fires only
// from an event loop, such as the one a caller waits in while its work runs on a worker.
class EventsServed
{
public:
    EventsServed()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_served = true; });
        m_timer.start(0);
    }
    EventsServed(const EventsServed&) = delete;
    EventsServed& operator=(const EventsServed&) = delete;

    bool served() const { return m_served; }

private:
    QTimer m_timer;
    bool m_served = false;
};

} // namespace support
