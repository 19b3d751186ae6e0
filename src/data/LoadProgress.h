#pragma once

#include <QtGlobal>

class AbstractDataContainer;

// The progress of one load, as both stores report it through their signals:
// startProgressUpdateSignal once, then loadProgressUpdateSignal(current, total, filesize_mb) at
// most once per step of the file, checked at record starts. When the store has both
// progressMutex and progressWaitCondition, every signal is a hand-shake: the mutex is held
// around it and the loader waits up to 1 ms for the interface to wake it, the start report too,
// except while the interface is busy: after a wait it left unanswered, the next reports do not
// wait (1, 2, 4, ... up to 32 of them, until it answers one).
class LoadProgress
{
public:
    // Positions are in units of width bytes; an inactive reporter emits nothing.
    LoadProgress(AbstractDataContainer& store, bool active, qint64 stepBytes, int width, int totalReports,
                 int fileSizeMb);

    bool isActive() const { return m_active; }
    // Emits startProgressUpdateSignal; the interface shows its display when it handles it.
    void start();
    // A pass over the file: step s of it is reported as first + scale * s.
    void beginPass(int first, int scale);
    // Reports when position has passed the next step (at most one report per call).
    void update(qint64 position)
    {
        if (m_active && position > m_next)
            report(position);
    }
    // Reports every step up to position, one after another: for a load whose position is
    // learnt in leaps (the parts of a file read side by side), the same reports as update()
    // gives at each record start.
    void advanceTo(qint64 position)
    {
        while (m_active && position > m_next)
            report(m_next + 1);
    }

private:
    void report(qint64 position);
    template <class Emit>
    void handShake(Emit&& emitSignal);

    AbstractDataContainer& m_store;
    const bool m_active;
    const qint64 m_stepUnits;
    const int m_totalReports;
    const int m_fileSizeMb;
    static constexpr int kMostBreathsSkipped = 32;

    int m_first = 0;
    int m_scale = 1;
    qint64 m_next = -1;
    // The reports still to make without waiting, and how many the next unanswered wait skips.
    int m_breathsToSkip = 0;
    int m_unansweredSkip = 1;
};
