#pragma once

#include <QString>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TableFileWriter;

// Makes the split's completely written parts durable away from the threads that write them:
// each handed-in part is synced and then renamed into place by one of a few threads that only
// wait on the disk, so the writing goes on with the next part meanwhile and the syncs of
// several parts overlap. A part counts as written only once both succeeded; one that fails
// leaves no file behind (its staging file is removed) and keeps its error text.
class SplitPartCommitter
{
public:
    // How a part is made durable before its rename; TableFileWriter::sync unless given.
    using SyncFunction = std::function<bool(TableFileWriter&)>;

    // parts: how many parts may be handed in (indices 0 to parts - 1).
    explicit SplitPartCommitter(std::size_t parts, SyncFunction sync = {});
    ~SplitPartCommitter(); // finish()
    SplitPartCommitter(const SplitPartCommitter&) = delete;
    SplitPartCommitter& operator=(const SplitPartCommitter&) = delete;

    // Takes part `part`, written and flushed; waits while too many parts are still open.
    void submit(std::size_t part, std::unique_ptr<TableFileWriter> file);
    // Waits until every part handed in is committed or has failed.
    void finish();
    // Whether a part handed in has failed so far (a sign to start no more).
    bool anyFailed() const;
    // After finish(): whether the part was synced and renamed into place; its error otherwise.
    bool committed(std::size_t part) const { return m_state[part] == Committed; }
    bool failed(std::size_t part) const { return m_state[part] == Failed; }

    // Threads that wait on syncs, and parts open at once (each holds a file handle).
    static constexpr int syncThreads = 4;
    static constexpr std::size_t mostOpen = 16;

private:
    enum State : unsigned char { NotHandedIn, Pending, Committed, Failed };
    struct Job
    {
        std::size_t part;
        std::unique_ptr<TableFileWriter> file;
    };
    void run();

    SyncFunction m_sync;
    std::vector<State> m_state;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    std::size_t m_open = 0; // handed in and not yet committed or failed
    bool m_failedAny = false;
    bool m_finishing = false;
    std::vector<std::thread> m_threads;
};
