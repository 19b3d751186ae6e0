#pragma once

// The state of one merge while MergeFilesExecutor::execute runs; nothing of it outlives the
// call but the result.

#include "core/CharVec.h"
#include "core/FileParameters.h"
#include "core/HugePages.h"
#include "filetools/MergeFilesExecutor.h"
#include "filetools/MergeKeyTable.h"
#include "filetools/ProgressCallback.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class AbstractDataContainer;
class EditableDataContainer;
class QFileDevice;
class QTextCodec;
class TableModel;

// One source file that was loaded, in list order (its position here is its loaded index).
struct MergeLoadedSource
{
    MergeFilesSource source; // the request's entry, with the delimiter used
    int listIndex = 0;       // position in the request's sources, placeholders counted
    std::unique_ptr<TableModel> owned; // null when the table belongs to the preview cache
    TableModel* model = nullptr;
    AbstractDataContainer* cells = nullptr;
    EditableDataContainer* editable = nullptr; // cells read in place when set
    EncodingType encoding = EncodingType::UTF8;
    QTextCodec* codec = nullptr;
    int rows = 0;
    int cols = 0;
    QStringList headers;             // the last header row's texts
    QHash<QString, int> headerIndex; // folded name -> first column of that name
    std::vector<int> keyColumnIndexes;
    std::vector<int> rowOfKey; // key id -> row of the first data row with that key, or -1
    // The key identities of the data rows before they join the merge's keys: one run of bytes
    // with each row's end, and the parts of rows whose key parts hold U+001F. Made on the
    // file's reader thread and freed once the keys are in: pages of their own, which go back
    // to the system then instead of staying with that thread's allocator.
    HugePageVector<char> identities;
    HugePageVector<std::size_t> identityEnds;
    std::unordered_map<int, QStringList> ownParts;

    int rowFor(int key) const
    {
        return key >= 0 && std::size_t(key) < rowOfKey.size() ? rowOfKey[std::size_t(key)] : -1;
    }
};

// Bytes kept for the result rows being assembled (cells that had to be converted), in chunks
// that never move, so that views of them stay valid until clear().
class MergeCellArena
{
public:
    std::string_view keep(std::string_view bytes);
    // Forgets the kept bytes; the first chunk is reused.
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_used = 0;
    std::size_t m_size = 0;
};

// One column of the result; origins are (loaded index, column) pairs.
struct MergeOutputColumn
{
    QString name;
    bool resolved = false;
    std::vector<std::pair<int, int>> origins;
};

// Its messages share the engine's translation context.
class MergeRun
{
    Q_DECLARE_TR_FUNCTIONS(MergeFilesExecutor)

public:
    MergeRun(const MergeFilesConfig& config, bool preview, const ProgressCallback& progress,
             MergeSourceCache* cache);
    ~MergeRun();

    MergeFilesResult run();

    // Whether bytes in encoding read as themselves in UTF-8: ASCII without NUL in a UTF-8 file.
    static bool readsAsUtf8(std::string_view bytes, EncodingType encoding);
    // The UTF-8 form of a cell's display text (bytes in the file's encoding, decoded as the
    // table shows them), trimmed when asked.
    static void displayUtf8(std::string_view bytes, EncodingType encoding, QTextCodec* codec, bool trim,
                            std::string& out);
    // Column names compare trimmed and case-folded.
    static QString fold(const QString& text) { return text.trimmed().toCaseFolded(); }

private:
    bool report(float proportion);
    void fail(const QString& message);
    void cancel();

    // Steps of the merge; each answers false when the call ends (the result then says why).
    bool loadSources();
    // Reads the file into its table and works out the key of every data row; safe to run on
    // another thread (it touches nothing but the file's record).
    void prepareSource(MergeLoadedSource& file);
    void readKeys(MergeLoadedSource& file);
    bool insertKeys(MergeLoadedSource& file, int count);
    // The stored bytes of a cell, read in place where the store allows.
    static std::string_view cellBytes(const MergeLoadedSource& file, int row, int col, CharVec& scratch);
    // The cell's text as the table shows it.
    static QString cellText(const MergeLoadedSource& file, int row, int col, CharVec& scratch)
    {
        const std::string_view bytes = cellBytes(file, row, col, scratch);
        return bytesToString(bytes.data(), qsizetype(bytes.size()), file.encoding, file.codec);
    }
    bool selectKeys();
    void orderKeys();
    bool buildColumns();
    void findPreferredSource();
    bool writeModel();
    bool writeSpill();

    // Whether key a sorts before key b: part by part, case-insensitively.
    bool compareKeys(int a, int b) const;
    // Groups the columns that come from one file unchanged, so that a result row reads each
    // file's row once.
    void planAssembly();
    // One result row into out, a view per output column: of the bytes where a source stores
    // them, of the key table, or of m_arena (cells converted to UTF-8, resolved conflicts).
    void assembleRow(int key, std::string_view* out);
    // Asks for the source rows of result row k and of rows a little ahead of it early: the
    // rows of a file that is not in key order lie all over its store.
    void prefetchRows(std::size_t k) const;
    std::string_view keepText(const QString& text);
    // The rows of the files that result row key was made from, and the end of their use: once
    // the result holds them, the files' own copies are dropped, so that the sources shrink as
    // the result grows (files this run loaded itself only; each row serves one key).
    void noteRowsRead(int key);
    void dropRowsRead();
    QString cellTextForKey(const MergeLoadedSource& file, int key, int column) const;

    MergeFilesConfig m_config; // the effective request
    bool m_preview;
    const ProgressCallback& m_progress;
    MergeSourceCache* m_cache;
    MergeFilesResult m_result;
    bool m_truncated = false;
    qint64 m_totalInputBytes = 0;

    QSet<QString> m_foldedKeyNames;
    std::vector<MergeLoadedSource> m_files;
    MergeKeyTable m_keys;
    std::vector<int> m_selected; // key ids of the result rows, in order
    std::vector<char> m_asciiKey; // per key: ASCII parts without U+001F inside a part
    std::vector<MergeOutputColumn> m_columns;
    int m_preferredSource = -1;

    // Per loaded file: its unresolved columns, as columns of the file and of the result.
    struct FileColumns
    {
        std::vector<int> source;
        std::vector<int> output;
    };
    std::vector<FileColumns> m_fileColumns;
    std::vector<int> m_resolvedColumns;
    std::vector<std::vector<int>> m_rowsRead; // per loaded file

    // Scratch of row assembly.
    MergeCellArena m_arena;
    CharVec m_scratch;
    std::vector<std::string_view> m_views;
    std::vector<MergeCandidate> m_candidates;
};
