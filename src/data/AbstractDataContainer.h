#pragma once

#include "core/CharVec.h"
#include "core/FileParameters.h"
#include "core/WorkThreads.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <string>
#include <vector>

// The special code units of one encoding, for the loaders and serialisers of 2- and
// 4-byte files (and, with width 1, of single-byte files).
struct SpecialUnits {
    int width = 1;
    CharVec delimiter;
    CharVec saveDelimiter;
    CharVec cr;
    CharVec lf;
    CharVec rs;
    CharVec quote;
    CharVec doubledQuote;
};

// The cell store behind one open table file. Works on raw indices.
class QIODevice;
class TableFileWriter;

// How a load ended. Every load ends with loadFinishedSignal; the outcome is set before it.
enum class LoadOutcome { Ok, Failed, Cancelled };

// Which lines of the other axis a row or column operation takes. The list, where one is
// given, holds indices of that axis; AllButListed needs it sorted ascending. AllButHidden is
// TableData's own: it passes AllButListed with its hidden lines to the store, which treats it,
// like any value outside these, as taking nothing.
enum class LineSelection : int {
    Listed = 0,
    AllButListed = 1,
    All = 2,
    AllButHidden = 3,
};

// The store a load builds: the in-memory one or the on-disk read-only one; NotLoaded before any
// load. The numbers are those of load's readOnlyMode parameter.
enum class ReadOnlyMode : int {
    Editable = 0,
    ReadOnly = 1,
    NotLoaded = 2,
};

class AbstractDataContainer : public QObject
{
    Q_OBJECT

public:
    explicit AbstractDataContainer(QObject* parent = nullptr);
    ~AbstractDataContainer() override;

    bool isReadOnly = false;
    std::atomic<bool> abortLoad{false}; // written from another thread while a load runs
    bool limitedRead = false;
    int rowLimit = INT_MAX;
    SharedWith loadSharedWith = SharedWith::Nobody; // what runs beside the load's threads
    QString filePath_; // the table file (filePath() reads it)
    int bytesPerCodeUnit = 1; // the code-unit width of the format's encoding
    QMutex* progressMutex = nullptr;
    QWaitCondition* progressWaitCondition = nullptr;
    LoadOutcome loadOutcome = LoadOutcome::Ok;
    QString loadError; // why a load failed, for the caller to show

    // 1-5: reads
    virtual CharVec getCell(int row, int col, bool ignore_order) = 0;
    virtual bool hasContent(int row, int col, bool ignore_order) = 0;
    virtual int rowCount() = 0;
    virtual int colCount() = 0;
    virtual int rowLength(int row) = 0;
    // 6-9
    virtual std::vector<int> findEmptyRows(int start_col, LineSelection mode, const std::vector<int>* cols);
    virtual std::vector<int> findEmptyCols(int start_row, LineSelection mode, const std::vector<int>* rows);
    virtual int countTrailingEmptyRows();
    virtual int countTrailingEmptyCols();
    // 10-13
    virtual bool setCell(const int& row, const int& col, const CharVec& value);
    virtual bool setRowCount(int count);
    virtual bool setColCount(int count);
    virtual bool clear();
    // 14-21
    virtual void getRowData(std::vector<CharVec>* out, int row, bool ignore_order, LineSelection mode,
                            const std::vector<int>* cols);
    virtual void getColData(std::vector<CharVec>* out, int col, bool ignore_order, LineSelection mode,
                            const std::vector<int>* rows);
    virtual void setRowData(int row, std::vector<CharVec> cells);
    virtual void setColData(int col, std::vector<CharVec> cells);
    virtual void insertRow(int row, const std::vector<CharVec>& cells);
    virtual void insertCol(int col, const std::vector<CharVec>& cells);
    virtual void insertRowsFromData(int row, const std::vector<std::vector<CharVec>>& rows);
    virtual void insertColsFromData(int col, const std::vector<std::vector<CharVec>>& cols);
    // 22-27
    virtual bool insertRows(int row, int count);
    virtual bool insertCols(int col, int count);
    virtual bool removeRows(int row, int count);
    virtual bool removeCols(int col, int count);
    virtual void copyRow(int from, int to);
    virtual void copyCol(int from, int to);
    // 28-35
    virtual int physicalRow(int row);
    virtual int physicalCol(int col);
    virtual void setRowMapEntry(int row, int physical_row);
    virtual void setColMapEntry(int col, int physical_col);
    virtual void moveRowMapEntry(int from, int to);
    virtual void moveColMapEntry(int from, int to);
    virtual void setRowOrder(const std::vector<int>& order);
    virtual void setColOrder(const std::vector<int>& order);
    // 36-37: saveAs is shared by both stores
    virtual bool saveAs(QString filepath, bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                        const std::vector<int>* skip_cols);
    virtual bool save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                      const std::vector<int>* skip_cols) = 0;
    // Writes the table to path through one staged commit of TableFileWriter, without changing
    // filePath: save and saveAs end here, and so does the plain copy of a compressed save.
    bool saveTo(const QString& path, bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                const std::vector<int>* skip_cols);
    // The guard against saving over a file that a failed or cancelled load left unread. An empty
    // path lifts it.
    void refuseSavingOver(const QString& path) { m_unloadedPath = path; }
    bool refusesSaveTo(const QString& path) const;
    // 38-45
    virtual void setFilePath(QString path);
    virtual QString filePath();
    virtual void setDelimiters(char delimiter, char save_delimiter);
    virtual void setLineEnding(int line_ending);
    virtual void setEncoding(int encoding);
    virtual void setParsingStandard(int parsing_standard);
    virtual void setSaveWithTrailingDelimiters(bool value);
    virtual void setAbortLoad(bool value);
    // 46-49
    virtual void rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) = 0;
    virtual void rowToBytesWide(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) = 0;
    virtual void colToBytes(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) = 0;
    virtual void colToBytesWide(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) = 0;

    // Names used by other layers for the same reads.
    void readRow(std::vector<CharVec>* out, int row, int ignore_order, LineSelection mode, const std::vector<int>& cols)
    {
        getRowData(out, row, ignore_order != 0, mode, &cols);
    }
    void readCol(std::vector<CharVec>* out, int col, int ignore_order, LineSelection mode, const std::vector<int>& rows)
    {
        getColData(out, col, ignore_order != 0, mode, &rows);
    }
    CharVec cell(int row, int col, bool physical) { return getCell(row, col, physical); }

    // The file's format; the setters above change one part of it each. The byte-order mark is
    // what the last load found at the start of the file.
    const FileFormat& format() const { return m_format; }
    void setFormat(const FileFormat& format);

    // Byte-order mark handling (see detectByteOrderMark).
    int detectByteOrderMark(const char* firstBytes, std::size_t length);
    void setByteOrderMark(const CharVec& mark);
    // The special units of the current encoding and delimiters.
    SpecialUnits specialUnits() const;
    // Starts a save into writer: the byte-order mark goes first into buffer when the file keeps
    // one; otherwise the writer is told to quote a first cell that would read as a mark.
    void beginSave(TableFileWriter& writer, CharVec& buffer) const;

protected:
    // The whole table, byte-order mark first, into an open writer; false when a write failed or
    // there is no table to write.
    virtual bool writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                            const std::vector<int>* skip_cols) = 0;
    // A target that must be staged whatever the route.
    virtual bool mustStage(const QString& path) const { return false; }

    FileFormat m_format;
    QString m_unloadedPath; // see refuseSavingOver

    // The device a load reads the file through (a QFile on filePath by default, not yet open).
    // Tests substitute a failing device here.
    virtual std::unique_ptr<QIODevice> createInputDevice();

public slots:
    // 50
    virtual bool loadCSV() = 0;

signals:
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal(); // ends every load: ok, failed or cancelled (see loadOutcome)
};

// The byte-order mark of an encoding id (empty for 1, 6 and single-byte legacy encodings).
CharVec byteOrderMark(int encoding);
// Length of the encoding's mark when the bytes begin with it, else 0.
int bomLengthAt(const char* bytes, std::size_t length, int encoding);
bool matchesByteOrderMark(const CharVec& bytes, int encoding);
// Length of the mark that a load in this encoding takes from the start of the bytes, else 0.
int leadingMarkLength(const char* bytes, std::size_t length, int encoding);
// One code unit of the encoding holding the character c; empty for single-byte encodings.
CharVec encodeSpecialBytes(char c, int encoding);
SpecialUnits makeSpecialUnits(int encoding, char delimiter, char saveDelimiter);

long long findBytes(const CharVec& haystack, const CharVec& needle, long long start);
void replaceAll(CharVec& bytes, const CharVec& pattern, const CharVec& replacement);
void replaceAll(CharVec& bytes, char pattern, const CharVec& replacement);
void replaceAll(CharVec& bytes, const CharVec& pattern, char replacement);
bool bytesEqual(const CharVec& a, const CharVec& b);
CharVec toBytes(const std::string& text);

// Record format shared by both stores.
//
// Quoting when writing (saveDelimiter not 0): All Quotes quotes every cell; RFC 4180 quotes a
// cell holding the save delimiter, the quote, CR, LF or RS; Sparse Quotes one holding the save
// delimiter, CR, LF or RS, or beginning with the quote; Delimiter Only and ASCII Separated
// Values never quote. Units are tested at code-unit boundaries.
bool cellNeedsQuoting(const char* cell, std::size_t size, const SpecialUnits& units, int parsingStandard);
// Appends the cell, quoted (quotes doubled) when the rule asks for it.
void appendCellForSave(CharVec* out, const char* cell, std::size_t size, const SpecialUnits& units,
                       int parsingStandard);
// The same rule prepared once for many cells, as a save needs it: in single-byte files the bytes
// that force quoting are found through a table instead of unit compares.
class CellQuoter
{
public:
    CellQuoter(const SpecialUnits& units, int parsingStandard);
    bool needsQuoting(const char* cell, std::size_t size) const;
    // appendCellForSave with the prepared rule.
    void append(CharVec* out, const char* cell, std::size_t size) const;
    // The same into raw memory with room for maxWritten(size) bytes; returns the end of what was
    // written.
    char* write(char* dst, const char* cell, std::size_t size) const;
    std::size_t maxWritten(std::size_t size) const { return 2 * size + 2 * std::size_t(m_units.width); }
    // Whether the rule looks at single bytes (RFC 4180 and Sparse Quotes in 1-byte units); only
    // then does anyMarkedByte answer.
    bool testsBytes() const { return m_byteTable; }
    // Whether any byte of the run is the save delimiter, CR, LF, RS or the quote: when none is,
    // no cell within the run needs quoting.
    bool anyMarkedByte(const char* bytes, std::size_t size) const;

private:
    SpecialUnits m_units;
    int m_parsingStandard;
    bool m_byteTable;
    std::array<unsigned char, 256> m_forcesQuoting{};
};
// When a file's first bytes begin with the encoding's mark, puts them in `quoted` with their
// bare first cell quoted and returns true; false (nothing written) otherwise.
bool quoteLeadingMarkCell(std::string_view firstBytes, CharVec& quoted, int encoding, const SpecialUnits& units);
// For a file written without a mark: a first cell that begins with the mark's bytes would be
// taken for one on reload, so the formats that quote (RFC 4180, sparse quotes) have the writer
// quote it (quoteLeadingMarkCell); the others write it as it is.
void quoteLeadingMarkCellOf(TableFileWriter& writer, const FileFormat& format, const SpecialUnits& units);
// Appends the record end of a line ending: CR LF for 0, RS for 4 (single-byte only), else LF.
void appendRecordEnd(CharVec* out, int lineEnding, const SpecialUnits& units);
// Reading: removes the opening and closing quote units and reduces doubled quote units.
void stripQuotes(CharVec& cell, const SpecialUnits& units);

Q_DECLARE_METATYPE(std::vector<CharVec>)
Q_DECLARE_METATYPE(std::vector<std::vector<CharVec>>)
