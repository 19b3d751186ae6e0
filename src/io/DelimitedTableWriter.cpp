/*
 * Encodes cells into bytes, gathers them in a memory block and hands that block to a staged file
 * writer when it is large enough. The order is open, writeRecord for each record, then commit or
 * cancel. The first failure sets m_failed, and later records are refused. For a gzip target the
 * records go to a plain temporary file, which commit compresses and copies to the target.
 */
#include "io/DelimitedTableWriter.h"

#include "core/ExtensionData.h"
#include "core/GzipUtils.h"
#include "core/TableFileWriter.h"
#include "data/AbstractDataContainer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

constexpr std::size_t kBlock = 1 << 20;

} // namespace

// The quoter is built from units, so units must stay declared before it: members are initialised
// in declaration order.
struct DelimitedTableWriter::Rule
{
    Rule(const FileFormat& format)
        : units(makeSpecialUnits(format.encoding, format.delimiter, format.saveDelimiter)),
          quoter(units, format.parsingStandard)
    {
    }
    SpecialUnits units;
    CellQuoter quoter;
};

DelimitedTableWriter::DelimitedTableWriter(const FileFormat& format)
    : m_format(format),
      m_codec(encodingCodec(format.encoding)),
      m_rule(std::make_unique<Rule>(format))
{
    m_format.byteOrderMark = CharVec();
}

DelimitedTableWriter::~DelimitedTableWriter()
{
    cancel();
}

// Fields not assigned here keep the defaults of FileFormat.
FileFormat DelimitedTableWriter::formatFor(const ExtensionData& parameters)
{
    FileFormat format;
    format.delimiter = delimiterByte(parameters.delimiter);
    format.saveDelimiter = delimiterByte(parameters.saveDelimiter);
    format.lineEnding = LineEndingType(parameters.lineEnding);
    format.encoding = EncodingType(parameters.encoding);
    format.parsingStandard = ParsingStandard(parameters.parsingStandard);
    return format;
}

bool DelimitedTableWriter::open(const QString& path)
{
    m_target = path;
    m_failed = false;
    m_error.clear();
    QString filePath = path;
    if (isGzipPath(path)) {
        // This object only creates a uniquely named file. Automatic removal is off so that the
        // file outlives this scope; from then on m_plainPath marks it for deletion by commit or
        // cancel.
        QTemporaryFile plain(QDir(QDir::tempPath()).filePath(QStringLiteral("quillgrid_gzip_save_XXXXXX.csv")));
        plain.setAutoRemove(false);
        if (!plain.open()) {
            m_error = QStringLiteral("Cannot create a temporary file.");
            m_failed = true;
            return false;
        }
        m_plainPath = plain.fileName();
        filePath = m_plainPath;
    }
    m_file = std::make_unique<TableFileWriter>();
    if (!m_file->open(filePath, true)) {
        m_error = m_file->errorString();
        m_failed = true;
        // With no writer held, writeRecord and commit return false at once. A plain temporary file
        // already created stays recorded for cancel or the destructor to remove.
        m_file.reset();
        return false;
    }
    // A first cell that begins with the bytes of a byte-order mark is quoted, as a save does.
    quoteLeadingMarkCellOf(*m_file, m_format, m_rule->units);
    m_block.clear();
    // The spare quarter, 262,144 bytes, takes the tail of the record that carries the block past
    // its limit, usually without a reallocation.
    m_block.reserve(kBlock + kBlock / 4);
    return true;
}

void DelimitedTableWriter::appendCell(QStringView text)
{
    const char* bytes = "";
    std::size_t size = 0;
    // Declared out here because bytes may point into it until the append at the end.
    QByteArray utf8;
    if (text.isEmpty()) {
        // Only a rule that quotes every cell writes something for an empty one.
    } else if (m_format.encoding == EncodingType::UTF8 || !m_codec) {
        // Most cells are ASCII, copied byte for byte into a buffer kept from cell to cell.
        m_cellBytes.resize(std::size_t(text.size()));
        const char16_t* units = text.utf16();
        char* out = m_cellBytes.data();
        qsizetype k = 0;
        // Stops at the first unit outside ASCII. For "aé" that is k = 1, so the partial copy is
        // dropped and toUtf8 encodes the whole cell.
        for (; k < text.size() && units[k] < 0x80; ++k)
            out[k] = char(units[k]);
        if (k == text.size()) {
            bytes = m_cellBytes.data();
            size = m_cellBytes.size();
        } else {
            utf8 = text.toUtf8();
            bytes = utf8.constData();
            size = std::size_t(utf8.size());
        }
    } else {
        m_cellBytes = stringToBytes(text.toString(), m_format.encoding, m_codec);
        bytes = m_cellBytes.data();
        size = m_cellBytes.size();
    }
    // A zero save delimiter means no separation: cells are appended raw, without quoting, and
    // writeRecord puts nothing between them.
    if (m_format.saveDelimiter == 0)
        m_block.append(bytes, size);
    else
        m_rule->quoter.append(&m_block, bytes, size);
}

bool DelimitedTableWriter::writeRecord(const std::vector<QStringView>& cells)
{
    if (m_failed || !m_file)
        return false;
    // The delimiter goes before every cell but the first, so three cells get two. An empty list
    // still appends a record end.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0 && m_format.saveDelimiter != 0)
            m_block.append(m_rule->units.saveDelimiter);
        appendCell(cells[k]);
    }
    appendRecordEnd(&m_block, m_format.lineEnding, m_rule->units);
    return flushBlock(false);
}

bool DelimitedTableWriter::flushBlock(bool force)
{
    if (m_failed)
        return false;
    // Checked between records, so a block can exceed the limit but a record is never split over
    // two writes. Force sends whatever is left.
    if (m_block.size() >= kBlock || (force && !m_block.empty())) {
        if (!m_file->write(m_block.data(), qint64(m_block.size()))) {
            m_error = m_file->errorString();
            m_failed = true;
            return false;
        }
        m_block.clear();
    }
    return true;
}

bool DelimitedTableWriter::commit()
{
    if (!m_file)
        return false;
    bool ok = flushBlock(true) && m_file->commit();
    // flushBlock stores its own message; this covers a failed file commit, and must run before the
    // writer is released.
    if (!ok && m_error.isEmpty())
        m_error = m_file->errorString();
    m_file.reset();
    if (ok && !m_plainPath.isEmpty()) {
        // Compressed into a temporary file, then copied over the target through a staging file.
        QString error;
        // Opened only to create the file and get its name, then closed so that it can be written
        // by path. The object deletes it at the end of this scope.
        QTemporaryFile compressed(QDir(QDir::tempPath()).filePath(QStringLiteral("quillgrid_gzip_out_XXXXXX.gz")));
        ok = compressed.open();
        const QString compressedPath = compressed.fileName();
        compressed.close();
        ok = ok && gzipCompressFile(m_plainPath, compressedPath, &error);
        TableFileWriter target;
        // The chain stops at the first failure, so the target is not opened unless compression
        // succeeded.
        ok = ok && target.open(m_target, true) && target.copyFrom(compressedPath) && target.commit();
        if (!ok)
            m_error = error.isEmpty() ? QStringLiteral("Cannot write '%1'.").arg(m_target) : error;
    }
    if (!m_plainPath.isEmpty()) {
        QFile::remove(m_plainPath);
        m_plainPath.clear();
    }
    m_failed = !ok;
    return ok;
}

// Clears what it releases, so a repeated call, or the destructor after a commit, does nothing.
void DelimitedTableWriter::cancel()
{
    if (m_file) {
        m_file->cancel();
        m_file.reset();
    }
    if (!m_plainPath.isEmpty()) {
        QFile::remove(m_plainPath);
        m_plainPath.clear();
    }
}
