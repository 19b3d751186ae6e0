/*
 * Diverts a printer to a temporary file and hands the result to the target's writer once it passes
 * a check of its ending. A run is begin(), painting, then commit() or cancel(). The printer must
 * outlive that run, because release() gives it back its target name.
 */
#include "print/PrinterFileOutput.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>

PrinterFileOutput::PrinterFileOutput() = default;

PrinterFileOutput::~PrinterFileOutput() { cancel(); }

bool PrinterFileOutput::begin(QPrinter& printer, const QString& targetPath)
{
    // Runs before m_target changes, so that a printer still attached gets its own old name back.
    cancel();
    m_error.clear();
    m_target = targetPath;
    if (!m_writer.open(targetPath, true)) {
        m_error = m_writer.errorString();
        return false;
    }
    m_temp = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("quillgrid_pdf_XXXXXX.pdf")));
    if (!m_temp->open()) {
        m_error = QStringLiteral("Failed to create a temporary file: %1").arg(m_temp->errorString());
        m_temp.reset();
        m_writer.cancel();
        return false;
    }
    m_tempPath = m_temp->fileName();
    // Opening created the file and fixed its unique name; the printer then writes to it by that
    // name. The object is kept, as deleting it removes the file.
    m_temp->close();
    m_printer = &printer;
    printer.setOutputFileName(m_tempPath);
    return true;
}

bool PrinterFileOutput::commit()
{
    if (!m_printer)
        return false;
    bool ok = isWholePdf(m_tempPath);
    if (!ok)
        m_error = QStringLiteral("The PDF could not be written whole.");
    else if (!(ok = m_writer.copyFrom(m_tempPath) && m_writer.commit()))
        m_error = m_writer.errorString();
    release();
    return ok;
}

void PrinterFileOutput::cancel()
{
    m_writer.cancel();
    release();
}

void PrinterFileOutput::release()
{
    if (m_printer)
        m_printer->setOutputFileName(m_target);
    m_printer = nullptr;
    m_temp.reset();
    m_tempPath.clear();
}

bool PrinterFileOutput::isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const qint64 tailStart = std::max<qint64>(0, size - 1024);
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.read(size - tailStart);
    const qsizetype end = tail.lastIndexOf("%%EOF");
    const qsizetype start = tail.lastIndexOf("startxref");
    if (end < 0 || start < 0 || start > end || !tail.mid(end + 5).trimmed().isEmpty())
        return false;
    bool number = false;
    // In a file of 5000 bytes ending in "startxref 4200 %%EOF" the number between the markers is
    // 4200, and the four bytes there must read "xref".
    const qint64 offset = tail.mid(start + 9, end - start - 9).trimmed().toLongLong(&number);
    return number && offset >= 0 && offset + 4 <= size && file.seek(offset) && file.read(4) == "xref";
}
