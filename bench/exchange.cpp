// The exchange and printing operations of the benchmark driver:
//   qg_bench generate-json FILE ROWS  a JSON array of ROWS objects with 10 members (about 100
//                                     bytes each), deterministic
//   qg_bench json-import FILE OUT     the JSON file to a CSV table, as the import window does it
//                                     (read, decoded, converted); prints "load_seconds" (the
//                                     file read and decoded) and "convert_seconds" (the rest)
//   qg_bench generate-xml FILE MIB SHAPE  about MIB MiB of XML records, deterministic: SHAPE
//                                     "ordinary" gives records of 8 elements with text and 2
//                                     attributes, a number N records holding one element with
//                                     N attributes of one digit (the most a MiB can hold),
//                                     "densest" as many of those as a text of such records may
//                                     have (kXmlAttributeChecksPerCharacter); prints "attributes"
//   qg_bench xml-import FILE OUT      as json-import, for an XML file; also prints
//                                     "mib_per_second" (the file's MiB over "convert_seconds")
//   qg_bench xml-read-floor FILE      the floor under xml-import: the file read and decoded as
//                                     the import decodes it, then Qt's XML reader given the text
//                                     in the import's pieces reads every token once, with no
//                                     names, checks or table; prints "load_seconds", "seconds"
//                                     (the reading alone), "tokens" and "mib_per_second"
//   qg_bench json-export FILE OUT     the CSV table loaded through the table model, then
//                                     exported as JSON; prints "load_seconds" and "export_seconds"
//   qg_bench print-pdf FILE OUT       the first 100,000 rows of the CSV table in a table view,
//                                     printed to a PDF file as the print dialog does; prints
//                                     "load_seconds", "print_seconds" and the page count
#include "Offscreen.h"
#include "io/Conversion.h"
#include "io/SourceText.h"
#include "io/TableImport.h"
#include "io/XmlPacedReader.h"
#include "data/LoadRequest.h"
#include "model/TableModel.h"
#include "print/TablePrinter.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int benchGenerateJson(const char* path, long rows)
{
    static const char* const names[] = {"Ann", "Bo", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"};
    static const char* const cities[] = {"Oslo", "Lima", "Pune", "Accra", "Quito", "Perth", "Riga", "Nice"};
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QByteArray out = "[\n";
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFFF;
    };
    for (long r = 0; r < rows; ++r) {
        const std::uint32_t a = next();
        const std::uint32_t b = next();
        out += "{\"id\":" + QByteArray::number(qlonglong(r)) + ",\"nm\":\"" + names[a % 8] + "\",\"ct\":\"" +
               cities[b % 8] + "\",\"amt\":" + QByteArray::number(double(a % 100000) / 100.0, 'f', 2) +
               ",\"mo\":" + QByteArray::number(1 + a % 12) + ",\"fl\":" + (a & 1 ? "true" : "false") +
               ",\"cd\":" + QByteArray::number(b % 9973) + ",\"sc\":" + QByteArray::number(b % 1000) +
               ",\"ok\":" + (b & 2 ? "null" : "1") + ",\"nt\":\"" + names[(a >> 3) % 8] + "\"}" +
               (r + 1 < rows ? ",\n" : "\n");
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    out += "]\n";
    file.write(out);
    return file.error() == QFile::NoError ? 0 : 1;
}

int benchGenerateXml(const char* path, long mib, const char* shape)
{
    static const char* const names[] = {"Ann", "Bo", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"};
    static const char* const cities[] = {"Oslo", "Lima", "Pune", "Accra", "Quito", "Perth", "Riga", "Nice"};
    const bool wide = std::strcmp(shape, "ordinary") != 0;
    long attributes = wide ? std::atol(shape) : 0;
    if (std::strcmp(shape, "densest") == 0) {
        // A record "<i><c" " aK=\"d\""... "/></i>\n" against the comparisons its characters allow.
        const auto recordSize = [](long count) {
            long size = 12;
            for (long k = 0; k < count; ++k)
                size += 6 + long(QByteArray::number(qlonglong(k)).size());
            return size;
        };
        attributes = 2;
        while (double(attributes + 1) * double(attributes) / 2 <=
               kXmlAttributeChecksPerCharacter * double(recordSize(attributes + 1)))
            ++attributes;
    }
    if (wide && attributes < 1)
        return 2;
    std::printf("attributes %ld\n", attributes);
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const qint64 target = qint64(mib) << 20;
    qint64 written = 0;
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n";
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFFF;
    };
    for (long r = 0; written + out.size() < target; ++r) {
        const std::uint32_t a = next();
        const std::uint32_t b = next();
        if (wide) {
            out += "<i><c";
            for (long k = 0; k < attributes; ++k)
                out += " a" + QByteArray::number(qlonglong(k)) + "=\"" +
                       QByteArray::number((a + std::uint32_t(k) * b) % 10) + '"';
            out += "/></i>\n";
        } else {
            out += "<i id=\"" + QByteArray::number(qlonglong(r)) + "\"><nm>" + names[a % 8] + "</nm><ct>" +
                   cities[b % 8] + "</ct><amt cur=\"EUR\">" + QByteArray::number(double(a % 100000) / 100.0, 'f', 2) +
                   "</amt><mo>" + QByteArray::number(1 + a % 12) + "</mo><fl>" + (a & 1 ? "true" : "false") +
                   "</fl><cd>" + QByteArray::number(b % 9973) + "</cd><sc>" + QByteArray::number(b % 1000) +
                   "</sc><nt lang=\"en\">" + names[(a >> 3) % 8] + "</nt></i>\n";
        }
        if (out.size() > (1 << 20)) {
            written += file.write(out);
            out.clear();
        }
    }
    out += "</records>\n";
    file.write(out);
    return file.error() == QFile::NoError ? 0 : 1;
}

namespace {

// The file read and decoded as the import window reads a source; its size, -1 when unreadable.
qint64 readSourceText(const char* path, QString& text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray read = file.readAll();
    text = decodeSourceBytes(read);
    return read.size();
}

} // namespace

int benchImport(int argc, char** argv, ExchangeFormat format)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    ImportSource source;
    source.fileType = format;
    const qint64 bytes = readSourceText(argv[2], source.text);
    if (bytes < 0)
        return 1;
    std::printf("load_seconds %.3f\n", timer.nsecsElapsed() / 1e9);
    timer.restart();
    Conversion conversion;
    const bool ok = conversion.importSource(
        source, QString::fromLocal8Bit(argv[3]),
        ExtensionData(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 1, 0, 0), false);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("convert_seconds %.3f\n", seconds);
    if (format == ExchangeFormat::Xml)
        std::printf("mib_per_second %.1f\n", double(bytes) / 1048576.0 / std::max(seconds, 1e-6));
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(conversion.errorString()));
    return ok ? 0 : 1;
}

int benchXmlReadFloor(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    QString text;
    const qint64 bytes = readSourceText(argv[2], text);
    if (bytes < 0)
        return 1;
    std::printf("load_seconds %.3f\n", timer.nsecsElapsed() / 1e9);
    timer.restart();
    QXmlStreamReader reader;
    qsizetype fed = 0;
    qint64 tokens = 0;
    for (;;) {
        if (reader.atEnd()) {
            if (fed >= text.size())
                break;
            const qsizetype piece = std::min(kXmlReadPiece, text.size() - fed);
            reader.addData(text.mid(fed, piece));
            fed += piece;
        }
        if (reader.readNext() != QXmlStreamReader::Invalid)
            ++tokens;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("seconds %.3f\ntokens %lld\nmib_per_second %.1f\n", seconds, tokens,
                double(bytes) / 1048576.0 / std::max(seconds, 1e-6));
    return reader.error() == QXmlStreamReader::NoError || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? 0
               : 1;
}

namespace {

bool loadForExchange(TableModel& model, const char* path, int rowLimit)
{
    // Not threaded: the load is complete when the call returns.
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(path);
    request.rowLimit = rowLimit;
    model.loadFile(request);
    return model.rowCountModel() > 1;
}

} // namespace

int benchJsonExport(int argc, char** argv)
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    TableModel model;
    if (!loadForExchange(model, argv[2], INT_MAX)) {
        std::fprintf(stderr, "json-export: the file did not load\n");
        return 1;
    }
    std::printf("load_seconds %.3f\n", timer.nsecsElapsed() / 1e9);
    timer.restart();
    Conversion conversion;
    const bool ok =
        conversion.exportTable(ExchangeFormat::Json, model, LineEndingType::LF, QString::fromLocal8Bit(argv[3]),
                           [](float) { return true; }); // looked at as the worker does
    std::printf("export_seconds %.3f\n", timer.nsecsElapsed() / 1e9);
    return ok ? 0 : 1;
}

int benchPrintPdf(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    TableView view;
    auto* model = new TableModel;
    view.setModel(model);
    view.setItemDelegate(new TableDelegate);
    view.resize(1200, 800);
    QElapsedTimer timer;
    timer.start();
    if (!loadForExchange(*model, argv[2], 100000)) {
        std::fprintf(stderr, "print-pdf: the file did not load\n");
        return 1;
    }
    std::printf("load_seconds %.3f\n", timer.nsecsElapsed() / 1e9);
    timer.restart();
    TablePrinter printer(&view, QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[3]));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    printer.showTitle = printer.showPageNumbers = printer.showRowGridlines = printer.showColumnGridlines = true;
    QPainter painter;
    if (!painter.begin(&printer))
        return 1;
    printer.print(&painter);
    painter.end();
    std::printf("print_seconds %.3f\npages %d\n", timer.nsecsElapsed() / 1e9, printer.pageCount());
    return 0;
}
