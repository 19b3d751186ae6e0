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
void LoadProgress::handShake(Emit&& emitSignal, bool pause)
{
    QMutex* mutex = m_store.progressMutex;
    QWaitCondition* condition = m_store.progressWaitCondition;
    if (!mutex || !condition) {
        emitSignal();
        return;
    }
    mutex->lock();
    emitSignal();
    // The start report gives the interface up to 500 ms to show its progress display; the view
    // wakes the condition once it has, so a responsive interface ends the pause early.
    condition->wait(mutex, pause ? 500 : 1);
    mutex->unlock();
}

void LoadProgress::start()
{
    if (m_active)
        handShake([this] { emit m_store.startProgressUpdateSignal(); }, true);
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
        },
        false);
}
