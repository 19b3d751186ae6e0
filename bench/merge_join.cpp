// Merge benchmark driver: one operation per process, as bench/run.sh times the others.
//   qg_merge_bench generate A B ROWS   two CSV files sharing the key column "id" (K0000001 ...),
//                                      one row per key in each: A in key order, B shuffled
//   qg_merge_bench merge-join A B OUT  every record of both joined on "id" in key order, the
//                                      engine called as the merge window's worker calls it;
//                                      the result written to OUT (the spilled file moved there,
//                                      or the result table saved). Prints merge_seconds and
//                                      write_seconds.
#include "Figures.h"
#include "filetools/MergeFilesWorker.h"
#include "model/TableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Writes both files in one pass each, so memory grows only with the shuffled key list, not with
// the text. Keys are padded to seven digits, which keeps text order equal to numeric order up to
// 9,999,999 rows; at 10,000,000, K10000000 sorts as text before K9999999 and A is no longer in
// text key order.
int generate(const char* pathA, const char* pathB, long rows)
{
    // The moduli below (16, 14, 14 and 10) are the lengths of these four lists; a list that
    // shrinks without its modulus would be read past its end.
    static const char* const first[] = {"Anna", "Ben", "Carla", "Dmitri", "Elif", "Farid", "Grace", "Hugo",
                                        "Ines", "Jonas", "Keiko", "Liam", "Maya", "Nils", "Olga", "Pablo"};
    static const char* const last[] = {"Berg", "Costa", "Dahl", "Evans", "Fischer", "Garcia", "Hansen",
                                       "Ito", "Jensen", "Kowalski", "Larsen", "Moreau", "Novak", "Olsen"};
    static const char* const words[] = {"alpha", "bravo", "delta", "echo", "golf", "hotel", "kilo", "lima",
                                        "oscar", "papa", "romeo", "sierra", "tango", "victor"};
    static const char* const cities[] = {"Oslo", "Lisbon", "Porto", "Vienna", "Prague", "Zurich", "Dublin",
                                         "Tallinn", "Riga", "Krakow"};
    FILE* a = std::fopen(pathA, "wb");
    FILE* b = std::fopen(pathB, "wb");
    if (!a || !b)
        return 1;
    // The fixed seed repeats the same data on each run with the same library. Shuffle, A's rows
    // and B's rows draw from this one generator in turn, so an added or dropped draw changes all
    // values after it.
    std::mt19937_64 rng(20270101);
    std::fputs("id,name,date,amount,quantity,category,city,active,code,note\n", a);
    std::fputs("id,email,phone,joined,balance,score,region,status,tier,comment\n", b);
    // Holds 1 to rows once each; shuffling it gives B the same keys as A, with no duplicates and
    // none missing.
    std::vector<long> order(static_cast<std::size_t>(rows));
    std::iota(order.begin(), order.end(), 1L);
    std::shuffle(order.begin(), order.end(), rng);
    char line[512];
    for (long i = 1; i <= rows; ++i) {
        // One 64-bit draw fills the whole row, each field taking its own shift and remainder. For
        // r = 37 and i = 1: 37 % 16 = 5 gives Farid, 37 >> 4 = 2 gives Dahl, and the higher shifts
        // give 0, so the row starts K0000001,Farid Dahl,2000-01-01,0.00,0,alpha,Oslo. Days stop at
        // 28 so that each month has them.
        const auto r = rng();
        const int n = std::snprintf(line, sizeof line, "K%07ld,%s %s,%04d-%02d-%02d,%.2f,%d,%s,%s,%s,%c%c-%04d,%s\n",
                                    i, first[r % 16], last[(r >> 4) % 14], 2000 + int((r >> 8) % 25),
                                    1 + int((r >> 13) % 12), 1 + int((r >> 17) % 28),
                                    double((r >> 22) % 10000000) / 100.0, int((r >> 46) % 500),
                                    words[(r >> 30) % 14], cities[(r >> 34) % 10], ((r >> 38) & 1) ? "true" : "false",
                                    char('A' + (r >> 39) % 26), char('A' + (r >> 44) % 26), int((r >> 50) % 10000),
                                    words[(r >> 54) % 14]);
        std::fwrite(line, 1, std::size_t(n), a);
    }
    for (long key : order) {
        const auto r = rng();
        // The last field holds a comma and is therefore quoted; without the quotes the row would
        // have eleven fields under a header of ten.
        const int n = std::snprintf(line, sizeof line,
                                    "K%07ld,%s.%s@example.org,+47 %08d,%04d-%02d-%02d,%.2f,%d,%s,%s,%c,\"%s, %s\"\n", key,
                                    first[r % 16], last[(r >> 4) % 14], int((r >> 8) % 100000000),
                                    2000 + int((r >> 35) % 25), 1 + int((r >> 40) % 12), 1 + int((r >> 44) % 28),
                                    double((r >> 20) % 1000000) / 100.0, int((r >> 49) % 1000), cities[(r >> 52) % 10],
                                    words[(r >> 56) % 14], char('A' + (r >> 60) % 4), words[(r >> 2) % 14],
                                    words[(r >> 6) % 14]);
        std::fwrite(line, 1, std::size_t(n), b);
    }
    // Text still buffered is written by fclose, so a failure there has to count as a failed run.
    return std::fclose(a) == 0 && std::fclose(b) == 0 ? 0 : 1;
}

int mergeJoin(const char* pathA, const char* pathB, const char* out)
{
    MergeFilesConfig config;
    config.key_columns = {QStringLiteral("id")};
    config.record_selection = MergeRecordSelection::Union;
    config.row_order = MergeRowOrder::Ascending;
    for (const char* path : {pathA, pathB}) {
        MergeFilesSource source;
        source.filepath = QString::fromLocal8Bit(path);
        source.extension = QStringLiteral("csv");
        source.delimiter = QStringLiteral(",");
        config.sources.push_back(source);
    }
    // As the window's worker runs it, minus the hop to the worker's thread.
    MergeFilesWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    MergeFilesResult result;
    // A connection without a receiver object calls the lambda directly inside the emit, so no
    // event loop is needed and the result can be read once executeMerge returns.
    QObject::connect(&worker, &MergeFilesWorker::finishedSignal, [&result](MergeFilesResult r) { result = r; });
    QElapsedTimer clock;
    clock.start();
    worker.executeMerge(config);
    printFigure("merge_seconds", double(clock.nsecsElapsed()) / 1e9);
    if (!result.error_message.isEmpty()) {
        std::fprintf(stderr, "merge failed: %s\n", qPrintable(result.error_message));
        return 1;
    }
    clock.restart();
    const QString target = QString::fromLocal8Bit(out);
    // Neither QFile::rename nor QFile::copy overwrites an existing file, so an earlier output has
    // to go first.
    QFile::remove(target);
    bool written = false;
    // With neither a spilled file nor a model, written stays false and the run returns 1.
    if (!result.spill_filepath.isEmpty()) {
        written = QFile::rename(result.spill_filepath, target);
        if (!written) {
            written = QFile::copy(result.spill_filepath, target);
            QFile::remove(result.spill_filepath);
        }
    } else if (result.model) {
        written = result.model->saveFileAs(target, false, false);
    }
    printFigure("write_seconds", double(clock.nsecsElapsed()) / 1e9);
    printFigure("spilled", result.spill_filepath.isEmpty() ? 0 : 1);
    // The result table belongs to this function by now; for a spilled result without a model,
    // deleting null does nothing.
    delete result.model;
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    // Qt picks its platform while QApplication is constructed, so this has to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], argv[3], std::atol(argv[4]));
    if (argc == 5 && std::strcmp(argv[1], "merge-join") == 0)
        return mergeJoin(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: qg_merge_bench generate A B ROWS | merge-join A B OUT\n");
    return 2;
}
