#pragma once

#include "core/TableFileWriter.h"

#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

// A PDF that a QPrinter writes reaches its file through TableFileWriter. The printer's PDF
// engine writes the named file in place and does not report a failed write, so it writes a
// private temporary file instead, which replaces the target only when it holds a whole PDF.
class PrinterFileOutput
{
public:
    PrinterFileOutput();
    ~PrinterFileOutput(); // cancel()
    PrinterFileOutput(const PrinterFileOutput&) = delete;
    PrinterFileOutput& operator=(const PrinterFileOutput&) = delete;

    // Opens the target's writer, so that a folder that refuses the file fails before a page is
    // drawn, and points the printer at the temporary file.
    bool begin(QPrinter& printer, const QString& targetPath);
    // After the painter ended: the temporary file, when whole, replaces the target. The printer
    // names the target again either way.
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

    // Whether the file ends in a PDF trailer whose "startxref" offset points at the
    // cross-reference table: bytes lost anywhere before the table move it from that offset.
    static bool isWholePdf(const QString& path);

private:
    void release();

    TableFileWriter m_writer;
    std::unique_ptr<QTemporaryFile> m_temp;
    QString m_tempPath;
    QPrinter* m_printer = nullptr;
    QString m_target;
    QString m_error;
};
