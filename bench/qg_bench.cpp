// Benchmark driver: one operation per process, so that wall time and peak memory can be
// measured from outside.
//   qg_bench generate FILE ROWS       deterministic CSV (CR LF, header, 10 columns)
//   qg_bench load-memory FILE         load into memory
//   qg_bench index-readonly FILE      index read-only
//   qg_bench save FILE OUT            load into memory, then save to OUT
//   qg_bench sort-number FILE         load into memory, then sort stably by the amount column
//   qg_bench sort-text FILE           load into memory, then sort stably by the name column
//   qg_bench sort-column FILE N       load into memory, then sort stably by column N
//   qg_bench edit-undo FILE OUT       load through the table model, then on an undo stack: remove
//                                     column 3, undo, redo, undo; clear the name column and undo;
//                                     save to OUT. Prints the seconds of the commands alone.
//   qg_bench load-model FILE          load through the table model (the baseline of edit-undo)
#include "data/TableData.h"
#include "model/RemoveLinesCommand.h"
#include "model/SetModelDataCommand.h"
#include "model/TableModel.h"
#include "model/UndoPushProtocol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

int generate(const char* path, long rows)
{
    static const char* const first[] = {"Anna", "Ben", "Carla", "Dmitri", "Elif", "Farid", "Grace", "Hugo",
                                        "Ines", "Jonas", "Keiko", "Liam", "Maya", "Nils", "Olga", "Pablo"};
    static const char* const last[] = {"Berg", "Costa", "Dahl", "Evans", "Fischer", "Garcia", "Hansen",
                                       "Ito", "Jensen", "Kowalski", "Larsen", "Moreau", "Novak", "Olsen"};
    static const char* const words[] = {"alpha", "bravo", "delta", "echo", "golf", "hotel", "kilo", "lima",
                                        "oscar", "papa", "romeo", "sierra", "tango", "victor"};
    static const char* const cities[] = {"Oslo", "Lisbon", "Porto", "Vienna", "Prague", "Zurich", "Dublin",
                                         "Tallinn", "Riga", "Krakow"};
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return 1;
    std::mt19937_64 rng(20261212);
    std::fputs("id,name,date,amount,quantity,category,city,active,code,note\r\n", f);
    char line[512];
    for (long i = 1; i <= rows; ++i) {
        const auto r = rng();
        const int year = 2000 + int(r % 25);
        const int month = 1 + int((r >> 8) % 12);
        const int day = 1 + int((r >> 16) % 28);
        const double amount = double((r >> 24) % 10000000) / 100.0;
        const char* note;
        char noteBuf[96];
        if (i % 10 == 0) {
            std::snprintf(noteBuf, sizeof noteBuf, "\"%s, %s said \"\"%s\"\"\"", words[(r >> 40) % 14],
                          last[(r >> 44) % 14], words[(r >> 48) % 14]);
            note = noteBuf;
        } else {
            note = words[(r >> 40) % 14];
        }
        const int n = std::snprintf(line, sizeof line, "%ld,%s %s,%04d-%02d-%02d,%.2f,%d,%s,%s,%s,%c%c-%04d,%s\r\n",
                                    i, first[(r >> 4) % 16], last[(r >> 12) % 14], year, month, day, amount,
                                    int((r >> 52) % 500), words[(r >> 20) % 14], cities[(r >> 28) % 10],
                                    ((r >> 33) & 1) ? "true" : "false", char('A' + (r >> 34) % 26),
                                    char('A' + (r >> 36) % 26), int((r >> 56) % 10000), note);
        std::fwrite(line, 1, size_t(n), f);
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

bool loadTable(TableData& table, const char* path, int readOnlyMode)
{
    table.setLineEnding(0);
    table.load(QString::fromLocal8Bit(path), false, readOnlyMode, QStringLiteral(","), QStringLiteral(","), 0, 0,
               INT_MAX, false);
    return table.lastLoadOutcome() == LoadOutcome::Ok;
}

// Sorts by the column through the worker request, header row kept, and applies the order.
bool sortTable(TableData& table, int column)
{
    std::vector<int> order;
    table.getSortIndexes(&order, column, Axis::Column, SortType::Ascending, 1, MONTH_DAY_YEAR, true);
    if (order.size() != std::size_t(table.numRawRows()))
        return false;
    table.setRowOrder(&order);
    return true;
}

// The process's peak resident size as Linux reports it ("?" elsewhere).
std::string peakText()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return "?";
    char line[256];
    std::string out = "?";
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            out = line + 6;
            out.erase(0, out.find_first_not_of(" \t"));
            out.erase(out.find_last_not_of(" \n") + 1);
        }
    std::fclose(f);
    return out;
}

// The undo commands on a loaded table; the time of the commands alone goes to stdout.
int editUndo(const char* path, const char* out)
{
    TableModel model;
    if (!out) {
        model.loadFile(QString::fromLocal8Bit(path), false, false, QStringLiteral(","), QStringLiteral(","), UTF8,
                       RFC_4180, INT_MAX);
        return model.rowCountRaw() > 1 ? 0 : 1;
    }
    model.loadFile(QString::fromLocal8Bit(path), false, false, QStringLiteral(","), QStringLiteral(","), UTF8,
                   RFC_4180, INT_MAX);
    if (model.rowCountRaw() < 2)
        return 1;
    QUndoStack stack;
    UndoPushProtocol pusher(&stack, &model);
    QElapsedTimer timer;
    timer.start();
    // Each step's time and the peak so far go to stderr.
    qint64 last = 0;
    const auto step = [&](const char* name) {
        const qint64 now = timer.nsecsElapsed();
        std::fprintf(stderr, "%-18s %7.3f s  peak %s\n", name, double(now - last) / 1e9, peakText().c_str());
        last = now;
    };
    pusher.push(new RemoveColsCommand(&model, RangeVector(), std::vector<int>{3}, false));
    step("remove column");
    pusher.undo();
    step("undo");
    pusher.redo();
    step("redo");
    pusher.undo();
    step("undo");
    Range name(0, 1, model.rowCountRaw() - 1, 1, IndexRaw);
    pusher.push(new SetModelDataCommand(&model, RangeVector({name}), false, true));
    step("clear name column");
    pusher.undo();
    step("undo");
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("commands_seconds %.3f\n", seconds);
    std::fflush(stdout);
    return model.saveFileAs(QString::fromLocal8Bit(out), false, false) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], std::atol(argv[3]));
    const bool editUndoOp = argc >= 4 && std::strcmp(argv[1], "edit-undo") == 0;
    if (editUndoOp || (argc >= 3 && std::strcmp(argv[1], "load-model") == 0)) {
        // The model lives in a widgets library; no window is shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return editUndo(argv[2], editUndoOp ? argv[3] : nullptr);
    }
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qg_bench generate FILE ROWS | load-memory FILE | index-readonly FILE | "
                             "save FILE OUT | sort-number FILE | sort-text FILE | sort-column FILE N | "
                             "edit-undo FILE OUT\n");
        return 2;
    }
    const std::string op = argv[1];
    TableData table;
    if (op == "load-memory")
        return loadTable(table, argv[2], 0) ? 0 : 1;
    if (op == "index-readonly")
        return loadTable(table, argv[2], 1) ? 0 : 1;
    if (op == "save" && argc >= 4) {
        if (!loadTable(table, argv[2], 0))
            return 1;
        return table.saveAs(QString::fromLocal8Bit(argv[3]), false, false) ? 0 : 1;
    }
    if (op == "sort-number" || op == "sort-text")
        return loadTable(table, argv[2], 0) && sortTable(table, op == "sort-number" ? 3 : 1) ? 0 : 1;
    if (op == "sort-column" && argc >= 4)
        return loadTable(table, argv[2], 0) && sortTable(table, std::atoi(argv[3])) ? 0 : 1;
    std::fprintf(stderr, "unknown operation\n");
    return 2;
}
