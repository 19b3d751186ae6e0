#include "data/LoadProgress.h"

#include "data/AbstractDataContainer.h"

#include <algorithm>

LoadProgress::LoadProgress(AbstractDataContainer& store, bool active, qint64 stepBytes, int width,
                           int totalReports, int fileSizeMb)
    : m_store(store)
    , m_active(active)
    , m_stepUnits(std::max<qint64>(1, stepBytes / std::max(width, 1)))
    , m_totalReports(totalReports)
    , m_fileSizeMb(fileSizeMb)
{
}

template <class Emit>
void LoadProgress::handShake(Emit&& emitSignal)
{
    QMutex* mutex = m_store.progressMutex;
    QWaitCondition* condition = m_store.progressWaitCondition;
    if (!mutex || !condition) {
        emitSignal();
        return;
    }
    mutex->lock();
    emitSignal();
    // A bounded breath for the interface, never a wait for it: the interface thread may be busy
    // for seconds (building the window the table goes into) while the load runs. The display
    // follows the queued reports whenever the interface gets to them, in order. An interface
    // that left a breath unanswered is busy: the reports after it take none, twice as many
    // after each breath it leaves unanswered, until it answers one again.
    if (m_breathsToSkip > 0) {
        --m_breathsToSkip;
    } else if (condition->wait(mutex, 1)) {
        m_unansweredSkip = 1;
    } else {
        m_breathsToSkip = m_unansweredSkip;
        m_unansweredSkip = std::min(2 * m_unansweredSkip, kMostBreathsSkipped);
    }
    mutex->unlock();
}

void LoadProgress::start()
{
    if (m_active)
        handShake([this] { emit m_store.startProgressUpdateSignal(); });
}

void LoadProgress::beginPass(int first, int scale)
{
    m_first = first;
    m_scale = scale;
    m_next = -1;
}

void LoadProgress::report(qint64 position)
{
    handShake(
        [&] {
            m_next += m_stepUnits;
            const int step = int(position / m_stepUnits);
            emit m_store.loadProgressUpdateSignal(m_first + m_scale * step, m_totalReports, m_fileSizeMb);
        });
}
