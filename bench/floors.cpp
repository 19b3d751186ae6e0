// The floors under save and load-memory: what moving the file's bytes alone takes, on the same
// file, in the same folder and on the same clock (QElapsedTimer) as the ops they floor, with no
// formatting and no parsing.
//   qg_bench save-floor FILE OUT   FILE's bytes, read into memory before the clock starts, written
//                                  to a new file beside OUT with write(2) in blocks of the save's
//                                  runs, write-back started for each finished stretch as the one
//                                  writer starts it, made durable with fdatasync(2) and renamed over
//                                  OUT, as the save replaces its file. A save of the loaded FILE
//                                  writes these same bytes: the load and the save keep them byte for
//                                  byte. Prints "seconds" (all of it), "write_seconds" (the writes)
//                                  and "sync_seconds" (the fdatasync).
//   qg_bench read-floor FILE       FILE read into fresh memory as the load reads it: on the load's
//                                  number of threads, each taking chunks of the load's size in turn
//                                  and reading them with pread(2) in the load's 1 MiB windows,
//                                  straight into one new mapping of whole 2 MiB pages advised to be
//                                  huge pages (the load's blocks are such pages), where the load
//                                  reads into a small buffer and copies from there. Prints "seconds"
//                                  (open to the last byte read) and "threads".
#include "Figures.h"
#include "core/HugePages.h"
#include "core/TableFileWriter.h"
#include "core/WorkThreads.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;
constexpr std::size_t kHugePage = 2 * kMiB;
// The save writes its rows in runs of about this many bytes (EditableDataContainerWriter.cpp).
constexpr std::size_t kSaveRunBytes = 2 * kMiB;
// The load's figures (EditableDataContainerLoader.cpp): a thread for every 8 MiB, about four
// chunks of 4 to 16 MiB a thread, read in windows of 1 MiB.
constexpr std::size_t kLoadBytesPerThread = 8 * kMiB;
constexpr std::size_t kLoadChunksPerThread = 4;
constexpr std::size_t kLoadLeastChunk = 4 * kMiB;
constexpr std::size_t kLoadMostChunk = 16 * kMiB;
constexpr std::size_t kLoadWindow = kMiB;

std::size_t wholeHugePages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Reads [from, from + bytes) of the file into memory; false on an error or a short file.
bool readRange(int fd, char* memory, std::size_t from, std::size_t bytes, std::size_t window)
{
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(fd, memory + done, std::min(window, bytes - done), off_t(from + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= std::size_t(n);
    }
    return true;
}

// The file's bytes in memory of its own, every page touched: the timed writes read memory only.
char* readWhole(const char* path, std::size_t* size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size <= 0) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    *size = std::size_t(info.st_size);
    auto* memory = static_cast<char*>(mapHugePages(wholeHugePages(*size)));
    const bool ok = memory && readRange(fd, memory, 0, *size, 64 * kMiB);
    ::close(fd);
    if (!ok && memory)
        unmapHugePages(memory, wholeHugePages(*size));
    return ok ? memory : nullptr;
}

int saveFloor(const char* source, const char* target)
{
    std::size_t size = 0;
    char* bytes = readWhole(source, &size);
    if (!bytes) {
        std::fprintf(stderr, "save-floor: cannot read %s\n", source);
        return 1;
    }
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t stretch = std::size_t(TableFileWriter::kWriteBackStretch);
    QElapsedTimer timer;
    timer.start();
    // A new file beside the target, as the writer stages one (O_EXCL, owner-only access).
    std::string staging = std::string(target) + ".XXXXXX";
    const int fd = ::mkstemp(staging.data());
    if (fd < 0) {
        std::fprintf(stderr, "save-floor: cannot create a file beside %s\n", target);
        return 1;
    }
    bool ok = true;
    std::size_t done = 0;
    std::size_t handedOver = 0;
    while (ok && done < size) {
        const std::size_t block = std::min(kSaveRunBytes, size - done);
        ok = writeAll(fd, bytes + done, block);
        done += block;
        // The finished whole pages of each stretch go to the disk without waiting.
        const std::size_t finished = done / std::size_t(page) * std::size_t(page);
        if (ok && finished - handedOver >= stretch) {
            ::sync_file_range(fd, off_t(handedOver), off_t(finished - handedOver), SYNC_FILE_RANGE_WRITE);
            handedOver = finished;
        }
    }
    const double written = timer.nsecsElapsed() / 1e9;
    ok = ok && ::fdatasync(fd) == 0;
    const double synced = timer.nsecsElapsed() / 1e9;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(staging.c_str(), target) == 0;
    const double seconds = timer.nsecsElapsed() / 1e9;
    unmapHugePages(bytes, wholeHugePages(size));
    if (!ok) {
        std::remove(staging.c_str());
        std::fprintf(stderr, "save-floor: writing %s failed\n", target);
        return 1;
    }
    printFigure("seconds", seconds);
    printFigure("write_seconds", written);
    printFigure("sync_seconds", synced - written);
    return 0;
}

int readFloor(const char* path)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size <= 0) {
        std::fprintf(stderr, "read-floor: cannot read %s\n", path);
        return 1;
    }
    const auto size = std::size_t(info.st_size);
    const int threads = workThreadCount(size, kLoadBytesPerThread);
    const std::size_t chunk = std::clamp(size / (std::size_t(threads) * kLoadChunksPerThread), kLoadLeastChunk,
                                         kLoadMostChunk);
    const std::size_t chunks = (size + chunk - 1) / chunk;
    auto* memory = static_cast<char*>(mapHugePages(wholeHugePages(size)));
    if (!memory) {
        std::fprintf(stderr, "read-floor: no memory for %s\n", path);
        return 1;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    runParts(threads, [&](int) {
        for (std::size_t k = next++; k < chunks && !failed; k = next++) {
            const std::size_t from = k * chunk;
            if (!readRange(fd, memory + from, from, std::min(chunk, size - from), kLoadWindow))
                failed = true;
        }
    });
    ::close(fd);
    const double seconds = timer.nsecsElapsed() / 1e9;
    unmapHugePages(memory, wholeHugePages(size));
    if (failed) {
        std::fprintf(stderr, "read-floor: reading %s failed\n", path);
        return 1;
    }
    printFigure("seconds", seconds);
    printFigure("threads", threads);
    return 0;
}

} // namespace

int benchFloors(int argc, char** argv)
{
    const std::string op = argv[1];
    if (op == "save-floor" && argc >= 4)
        return saveFloor(argv[2], argv[3]);
    if (op == "read-floor")
        return readFloor(argv[2]);
    std::fprintf(stderr, "usage: qg_bench save-floor FILE OUT | read-floor FILE\n");
    return 2;
}
