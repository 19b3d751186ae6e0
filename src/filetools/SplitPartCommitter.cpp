/*
 * Passes written parts through a bounded queue to a few threads that sync, rename and close them.
 * Submitters block while 16 parts are open; finish waits for that count to reach zero, then ends
 * and joins the threads. One mutex guards the queue, the counters and the state changes.
 */
#include "filetools/SplitPartCommitter.h"

#include "core/TableFileWriter.h"

#include <utility>

SplitPartCommitter::SplitPartCommitter(std::size_t parts, SyncFunction sync)
    : m_sync(sync ? std::move(sync) : SyncFunction([](TableFileWriter& file) { return file.sync(); }))
    , m_state(parts, NotHandedIn)
{
}

SplitPartCommitter::~SplitPartCommitter() { finish(); }

void SplitPartCommitter::submit(std::size_t part, std::unique_ptr<TableFileWriter> file)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_open < mostOpen; });
    m_state[part] = Pending;
    ++m_open;
    m_queue.push_back(Job{part, std::move(file)});
    // A thread more while fewer wait than parts are queued.
    if (m_threads.size() < std::size_t(syncThreads) && m_threads.size() < m_open)
        m_threads.emplace_back(&SplitPartCommitter::run, this);
    // Submitters, workers and finish share this condition variable, so waking just one waiter
    // could miss the right one.
    m_changed.notify_all();
}

void SplitPartCommitter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_finishing; });
        if (m_queue.empty())
            return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // The job has left the queue, so the slow disk work needs no lock.
        lock.unlock();
        // The sync first: the part reaches its name only with all its bytes on the disk.
        bool ok = m_sync(*job.file);
        if (ok)
            ok = job.file->commit();
        else
            job.file->cancel();
        // Destroyed before m_open drops, so that count also bounds the open files.
        job.file.reset();
        lock.lock();
        m_state[job.part] = ok ? Committed : Failed;
        m_failedAny = m_failedAny || !ok;
        --m_open;
        m_changed.notify_all();
    }
}

void SplitPartCommitter::finish()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open == 0; });
        m_finishing = true;
        m_changed.notify_all();
    }
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared so that threads started by a later submit wait for work.
    m_finishing = false;
}

bool SplitPartCommitter::anyFailed() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_failedAny;
}
