// Benchmark driver: one operation per process, so that wall time and peak memory can be
// measured from outside.
//   qg_bench generate FILE ROWS [COPIES]  deterministic CSV (CR LF, header, 10 columns; with
//                                     COPIES, each record's 10 cells that many times over)
//   qg_bench load-memory FILE         load into memory
//   qg_bench index-readonly FILE      index read-only
//   qg_bench save FILE OUT            load into memory, then save to OUT; prints the processor
//                                     seconds of the save beside its seconds
//   qg_bench sort-number FILE         load into memory, then sort stably by the amount column
//   qg_bench sort-text FILE           load into memory, then sort stably by the name column
//   qg_bench sort-column FILE N       load into memory, then sort stably by column N
//   qg_bench sort-save FILE OUT [N]   sort-number (or by column N), then save to OUT (the rows in
//                                     the new order); prints the seconds of the sort and the save,
//                                     and the processor seconds of the save
//   qg_bench generate-line FILE MB FIELDS  one line of about MB megabytes in FIELDS fields (1: a
//                                     single huge cell)
//   qg_bench generate-cell FILE MB MATCHES  one cell of about MB megabytes holding "foo" MATCHES
//                                     times, evenly spaced among other letters
//   qg_bench model-load FILE [threaded]  load through the table model (synchronously, as
//                                     load-memory does, or on the load thread)
//   qg_bench filter FILE              model-load, then a column filter on the model's worker
//                                     keeping the names that contain "ar" (prints the rows kept)
//   qg_bench sort-undo FILE           load through the table model, then a sort command by the
//                                     amount column and its undo; prints the seconds of both
//                                     beside those of the data layer's sort alone
#include "Figures.h"
#include "Offscreen.h"
#include "core/FilterPattern.h"
#include "core/ProcessMemory.h"
#include "data/TableData.h"
#include "io/ImportSource.h"
#include "model/undo/SortCommand.h"
//   qg_bench open-window FILE         the main window on FILE (offscreen) until its first
//                                     painted frame of the loaded table
//   qg_bench open-window-floor FILE   a plain Qt main window and table view on a model of FILE's
//                                     shape (no load) until its first frame (bench/window_floor.cpp)
//   qg_bench save-floor FILE OUT      FILE's bytes from memory to OUT, made durable as the save
//                                     makes them (bench/floors.cpp)
//   qg_bench read-floor FILE          FILE read into fresh memory as the load reads it
//   qg_bench prompt-preview FILE      the main window on FILE; keystrokes in the series and random-number
//                                     prompts over a whole column, then over 1,000 rows (bench/prompt_preview.cpp)
//   qg_bench find-all FILE            the main window on FILE; Find All of "-" in the selected date column
//                                     until the results list is filled (bench/find_all.cpp)
//   qg_bench replace-all FILE FIND REPLACE  the main window on FILE; the find bar's Replace All
//                                     over the whole table, then its undo (bench/replace_all.cpp)
//   qg_bench huge-cell FILE           the main window on a one-cell file until its first frame,
//                                     then making the cell current again (bench/huge_cell.cpp)
//   qg_bench view-first-frame FILE    the table view's first frame (bench/view.cpp)
//   qg_bench view-scroll FILE         the table view's frames after random jumps
//   qg_bench stats FILE               model-load, then the statistics of all columns (bench/analysis.cpp)
//   qg_bench unique-values FILE [COL] model-load, then the unique values of the quantity column (or COL)
//   qg_bench pivot FILE               model-load, then the Pivot Table tab: amount by category and city
//   qg_bench edit-undo FILE OUT       load through the table model, then on an undo stack: remove
//                                     column 3, undo, redo, undo; clear the name column and undo;
//                                     save to OUT. Prints the seconds of the commands alone.
#include "model/TableModel.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QUndoStack>


#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <sys/resource.h>

namespace {

int generate(const char* path, long rows, int copies)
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
    static const char* const columns[] = {"id",       "name", "date",   "amount", "quantity",
                                          "category", "city", "active", "code",   "note"};
    for (int c = 1; c <= copies; ++c) {
        for (int k = 0; k < 10; ++k) {
            if (c > 1 || k > 0)
                std::fputc(',', f);
            std::fputs(columns[k], f);
            if (c > 1)
                std::fprintf(f, "_%d", c);
        }
    }
    std::fputs("\r\n", f);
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
        const int n =
            std::snprintf(line, sizeof line, "%ld,%s %s,%04d-%02d-%02d,%.2f,%d,%s,%s,%s,%c%c-%04d,%s", i,
                          first[(r >> 4) % 16], last[(r >> 12) % 14], year, month, day, amount, int((r >> 52) % 500),
                          words[(r >> 20) % 14], cities[(r >> 28) % 10], ((r >> 33) & 1) ? "true" : "false",
                          char('A' + (r >> 34) % 26), char('A' + (r >> 36) % 26), int((r >> 56) % 10000), note);
        for (int c = 1; c <= copies; ++c) {
            std::fwrite(line, 1, size_t(n), f);
            std::fputs(c == copies ? "\r\n" : ",", f);
        }
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

// Writes one record of `count` pieces (writePiece(f, i) writes piece i), ended by CR LF.
template <class WritePiece>
int writeRecord(const char* path, long count, const WritePiece& writePiece)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return 1;
    for (long i = 0; i < count; ++i)
        writePiece(f, i);
    std::fputs("\r\n", f);
    return std::fclose(f) == 0 ? 0 : 1;
}

// One record of about mb MiB split into `fields` fields of letters, ended by CR LF.
int generateLine(const char* path, long mb, long fields)
{
    if (mb < 1 || fields < 1)
        return 1;
    const long total = mb * 1048576L;
    const long perField = std::max(1L, total / fields - 1);
    std::string field(std::size_t(perField), 'x');
    for (long i = 0; i < perField; ++i)
        field[std::size_t(i)] = char('a' + i % 26);
    return writeRecord(path, fields, [&field](FILE* f, long i) {
        if (i)
            std::fputc(',', f);
        std::fwrite(field.data(), 1, field.size(), f);
    });
}

bool loadTable(TableData& table, const char* path, ReadOnlyMode readOnlyMode)
{
    QElapsedTimer timer;
    timer.start();
    table.setLineEnding(0);
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(path);
    request.mode = readOnlyMode;
    table.load(request);
    printFigure("load_seconds", timer.nsecsElapsed() / 1e9);
    return table.lastLoadOutcome() == LoadOutcome::Ok;
}

// Runs the op after the load and prints its seconds; false when it failed.
template <typename Op>
bool timedOp(Op&& op)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = op();
    printFigure("op_seconds", timer.nsecsElapsed() / 1e9);
    return ok;
}

// The processor seconds this process used so far, all threads together: beside the seconds of a
// save, the work it did, which depends less than its duration on what else the machine runs.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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

// Loads through the model and waits for loadFinishedSignal. A threaded load of 24 MiB or more
// includes the loader's pause for the progress display.
bool loadModel(TableModel& model, const char* path, bool threaded)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&model, &TableModel::loadFinishedSignal, &loop, [&] {
        finished = true;
        loop.quit();
    });
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(path);
    request.threaded = threaded;
    model.loadFile(request);
    if (!finished)
        loop.exec();
    printFigure("load_seconds", timer.nsecsElapsed() / 1e9);
    return model.tableData().lastLoadOutcome() == LoadOutcome::Ok && model.rowCountRaw() > 0;
}

// The column filter on the name column (1) that keeps the cells containing "ar", run on the
// model's worker; it returns once the worker's finished signal has ended its wait.
bool filterNames(TableModel& model)
{
    FilterData filter;
    filter.location = Range(1, RangeKind::Column, IndexRaw);
    filter.pattern = QStringLiteral("*ar*");
    filter.caseSensitive = true;
    compileFilterPattern(filter);
    model.num_header_rows = 1;
    model.setFilters({filter}, true, true);
    std::printf("rows kept: %d of %d\n", model.rowCountModel() - 1, model.rowCountRaw() - 1);
    return model.rowCountModel() < model.rowCountRaw();
}

int runModelOp(int argc, char** argv, const std::string& op)
{
    // The model needs a GUI application for its fonts; no window is shown.
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    TableModel model;
    const bool threaded = op == "model-load" && argc >= 4 && std::strcmp(argv[3], "threaded") == 0;
    if (!loadModel(model, argv[2], threaded))
        return 1;
    if (op == "filter")
        return timedOp([&] { return filterNames(model); }) ? 0 : 1;
    return 0;
}

// ---- sort-undo: the sort command and its undo against the data layer's sort ----
int sortUndo(int argc, char** argv)
{
    // The command's progress dialog is a widget; no screen is needed.
    useOffscreenPlatform();
    QApplication app(argc, argv);
    TableModel model;
    if (!loadModel(model, argv[2], false)) {
        std::fprintf(stderr, "sort-undo: the file did not load\n");
        return 1;
    }
    model.num_header_rows = 1;
    const SortState byAmount{0, 0, 3};

    // The data layer alone: the permutation, then the reorder, unsorted again afterwards;
    // timed before and after the command, the lower time counts.
    QElapsedTimer timer;
    const auto dataLayerSort = [&]() -> double {
        model.tableData().resetSortState();
        timer.restart();
        std::vector<int> order;
        model.tableData().getSortIndexes(&order, 3, Axis::Column, SortType::Ascending, 1, MONTH_DAY_YEAR, true);
        if (order.size() != std::size_t(model.rowCountRaw()))
            return std::fprintf(stderr, "sort-undo: no permutation (%zu)\n", order.size()), -1.0;
        model.tableData().setRowOrder(order, false, true);
        const double seconds = timer.nsecsElapsed() / 1e9;
        model.tableData().unsortRows(order, false, true, true);
        return seconds;
    };
    // The first sort of a process runs cold (pages, allocator); it is not counted.
    dataLayerSort();
    const double dataBefore = dataLayerSort();

    QUndoStack stack;
    UndoPushProtocol pusher(&stack, &model);
    timer.restart();
    if (!pusher.push(new SortCommand(&model, byAmount))) {
        std::fprintf(stderr, "sort-undo: the sort command was dropped\n");
        return 1;
    }
    const double redo = timer.nsecsElapsed() / 1e9;
    timer.restart();
    pusher.undo();
    const double undo = timer.nsecsElapsed() / 1e9;
    const double dataAfter = dataLayerSort();
    if (dataBefore < 0 || dataAfter < 0)
        return 1;
    const double dataSort = std::min(dataBefore, dataAfter);
    // The command with its redo and its undo, against the data layer's sort (before and after the
    // command, the lower time).
    printFigure("op_seconds", redo + undo);
    printFigure("redo_seconds", redo);
    printFigure("undo_seconds", undo);
    printFigure("data_sort_seconds", dataSort);
    printFigure("ratio", dataSort > 0 ? (redo + undo) / dataSort : 0.0);
    return 0;
}

// The undo commands on a loaded table; the time of the commands alone goes to stdout.
int editUndo(const char* path, const char* out)
{
    TableModel model;
    if (!loadModel(model, path, false) || model.rowCountRaw() < 2)
        return 1;
    QUndoStack stack;
    UndoPushProtocol pusher(&stack, &model);
    QElapsedTimer timer;
    timer.start();
    // Each step's time and the peak so far go to stderr.
    qint64 last = 0;
    const auto step = [&](const char* name) {
        const qint64 now = timer.nsecsElapsed();
        std::fprintf(stderr, "%-18s %7.3f s  peak %.1f MiB\n", name, double(now - last) / 1e9, peakResidentMiB());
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
    printFigure("commands_seconds", seconds);
    printFigure("op_seconds", seconds);
    timer.restart();
    const bool saved = model.saveFileAs(QString::fromLocal8Bit(out), false, false);
    printFigure("save_seconds", timer.nsecsElapsed() / 1e9);
    return saved ? 0 : 1;
}

// One record of a single cell of about mb MiB in which "foo" stands `matches` times, evenly
// spaced; the letters between never form it.
int generateCell(const char* path, long mb, long matches)
{
    if (mb < 1 || matches < 1)
        return 1;
    const long gap = std::max(0L, mb * 1048576L / matches - 3);
    std::string filler(std::size_t(gap), 'x');
    for (long i = 0; i < gap; ++i)
        filler[std::size_t(i)] = "barbazqux "[i % 10];
    return writeRecord(path, matches, [&filler](FILE* f, long) {
        std::fputs("foo", f);
        std::fwrite(filler.data(), 1, filler.size(), f);
    });
}

} // namespace

int benchOpenWindow(int argc, char** argv);
int benchWindowFloor(int argc, char** argv);
int benchHugeCell(int argc, char** argv);
int benchColumnUpper(int argc, char** argv);
int benchView(int argc, char** argv);
int benchDedupeRows(int argc, char** argv);
int benchGenerateJson(const char* path, long rows);
int benchGenerateXml(const char* path, long mib, const char* shape);
int benchImport(int argc, char** argv, ExchangeFormat format);
int benchXmlReadFloor(int argc, char** argv);
int benchJsonExport(int argc, char** argv);
int benchPrintPdf(int argc, char** argv);
int benchAnalysis(int argc, char** argv);
int benchFileTools(int argc, char** argv);
int benchPromptPreview(int argc, char** argv);
int benchFindAll(int argc, char** argv);
int benchReplaceAll(int argc, char** argv);
int benchFloors(int argc, char** argv);

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "open-window") == 0)
        return benchOpenWindow(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "open-window-floor") == 0)
        return benchWindowFloor(argc, argv);
    if (argc >= 3 && (std::strcmp(argv[1], "save-floor") == 0 || std::strcmp(argv[1], "read-floor") == 0))
        return benchFloors(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "prompt-preview") == 0)
        return benchPromptPreview(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "find-all") == 0)
        return benchFindAll(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "replace-all") == 0)
        return benchReplaceAll(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "huge-cell") == 0)
        return benchHugeCell(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "column-upper") == 0)
        return benchColumnUpper(argc, argv);
    if (argc >= 3 && std::strncmp(argv[1], "view-", 5) == 0)
        return benchView(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "generate-line") == 0)
        return generateLine(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    if (argc >= 5 && std::strcmp(argv[1], "generate-cell") == 0)
        return generateCell(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    // JSON and XML import, JSON export and printing to PDF (bench/exchange.cpp).
    if (argc >= 4 && std::strcmp(argv[1], "generate-json") == 0)
        return benchGenerateJson(argv[2], std::atol(argv[3]));
    if (argc >= 4 && std::strcmp(argv[1], "json-import") == 0)
        return benchImport(argc, argv, ExchangeFormat::Json);
    if (argc >= 5 && std::strcmp(argv[1], "generate-xml") == 0)
        return benchGenerateXml(argv[2], std::atol(argv[3]), argv[4]);
    if (argc >= 4 && std::strcmp(argv[1], "xml-import") == 0)
        return benchImport(argc, argv, ExchangeFormat::Xml);
    if (argc >= 3 && std::strcmp(argv[1], "xml-read-floor") == 0)
        return benchXmlReadFloor(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "json-export") == 0)
        return benchJsonExport(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "print-pdf") == 0)
        return benchPrintPdf(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], std::atol(argv[3]), argc >= 5 ? std::max(1, std::atoi(argv[4])) : 1);
    if (argc >= 3 && (std::strcmp(argv[1], "model-load") == 0 || std::strcmp(argv[1], "filter") == 0))
        return runModelOp(argc, argv, argv[1]);
    if (argc >= 3 && std::strcmp(argv[1], "sort-undo") == 0)
        return sortUndo(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "dedupe-rows") == 0)
        return benchDedupeRows(argc, argv);
    if (argc >= 3 && (std::strcmp(argv[1], "stats") == 0 || std::strcmp(argv[1], "unique-values") == 0
                      || std::strcmp(argv[1], "pivot") == 0))
        return benchAnalysis(argc, argv);
    if (argc >= 3 && (std::strcmp(argv[1], "split-rows") == 0 || std::strcmp(argv[1], "compare-columns") == 0))
        return benchFileTools(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "edit-undo") == 0) {
        // The model lives in a widgets library; no window is shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return editUndo(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qg_bench generate FILE ROWS | load-memory FILE | index-readonly FILE | "
                             "save FILE OUT | sort-number FILE | sort-text FILE | sort-column FILE N | sort-save FILE OUT | "
                             "model-load FILE | filter FILE | "
                             "sort-undo FILE | edit-undo FILE OUT\n");
        return 2;
    }
    const std::string op = argv[1];
    TableData table;
    if (op == "load-memory")
        return loadTable(table, argv[2], ReadOnlyMode::Editable) ? 0 : 1;
    if (op == "index-readonly")
        return loadTable(table, argv[2], ReadOnlyMode::ReadOnly) ? 0 : 1;
    if (op == "save" && argc >= 4) {
        if (!loadTable(table, argv[2], ReadOnlyMode::Editable))
            return 1;
        const double cpu = cpuSeconds();
        const bool saved = timedOp([&] { return table.saveAs(QString::fromLocal8Bit(argv[3]), false, false); });
        printFigure("save_cpu_seconds", cpuSeconds() - cpu);
        return saved ? 0 : 1;
    }
    if (op == "sort-number" || op == "sort-text")
        return loadTable(table, argv[2], ReadOnlyMode::Editable)
                       && timedOp([&] { return sortTable(table, op == "sort-number" ? 3 : 1); })
                   ? 0
                   : 1;
    if (op == "sort-save" && argc >= 4) {
        // The sort and the save after it, each on the driver's clock beside the load.
        if (!loadTable(table, argv[2], ReadOnlyMode::Editable))
            return 1;
        QElapsedTimer timer;
        timer.start();
        if (!sortTable(table, argc >= 5 ? std::atoi(argv[4]) : 3))
            return 1;
        printFigure("sort_seconds", timer.nsecsElapsed() / 1e9);
        timer.restart();
        const double cpu = cpuSeconds();
        const bool saved = table.saveAs(QString::fromLocal8Bit(argv[3]), false, false);
        printFigure("save_seconds", timer.nsecsElapsed() / 1e9);
        printFigure("save_cpu_seconds", cpuSeconds() - cpu);
        return saved ? 0 : 1;
    }
    if (op == "sort-column" && argc >= 4)
        return loadTable(table, argv[2], ReadOnlyMode::Editable)
                       && timedOp([&] { return sortTable(table, std::atoi(argv[3])); })
                   ? 0
                   : 1;
    std::fprintf(stderr, "unknown operation\n");
    return 2;
}
