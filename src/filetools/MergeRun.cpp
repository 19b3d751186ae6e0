// The merge engine's run: loading the files, reading their keys, joining and ordering them.
// The output columns and rows are in MergeRunOutput.cpp, the spill file in MergeRunSpill.cpp.

#include "document/FileParameterLookup.h"
#include "filetools/MergeRun.h"
#include "filetools/MergeSourceLoad.h"

#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "filetools/MergeSourceCache.h"
#include "model/TableModel.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <thread>

namespace {

constexpr int kPreviewRowLimit = 500;

bool isAsciiSpace(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0d); }

} // namespace

// The cache is kept for a preview only, so m_cache being set also means that this is a preview.
// The progress callback is held by reference and must outlive the run.
MergeRun::MergeRun(const MergeFilesConfig& config, bool preview, const ProgressCallback& progress,
                   MergeSourceCache* cache)
    : m_config(config), m_preview(preview), m_progress(progress), m_cache(preview ? cache : nullptr)
{
}

MergeRun::~MergeRun() = default;

bool MergeRun::report(float proportion)
{
    return reportProgress(m_progress, proportion);
}

// The result is replaced as a whole, so nothing filled in earlier stays beside the message.
void MergeRun::fail(const QString& message)
{
    m_result = MergeFilesResult();
    m_result.error_message = message;
}

void MergeRun::cancel()
{
    m_result = MergeFilesResult();
    m_result.error_message = tr("Merge canceled.");
    m_result.canceled = true;
}

bool MergeRun::readsAsUtf8(std::string_view bytes, EncodingType encoding)
{
    if (encoding != EncodingType::UTF8)
        return false;
    // One test over the whole cell, which the compiler can do many bytes at a time.
    unsigned char other = 0;
    // Subtracting 1 as unsigned folds both tests into one comparison: 0x01 to 0x7f give 0 to 0x7e
    // and pass, 0x80 gives 0x7f and fails, and 0 wraps round to a huge number and fails too.
    for (const char c : bytes)
        other |= static_cast<unsigned char>(static_cast<unsigned char>(c) - 1u >= 0x7fu);
    return other == 0;
}

void MergeRun::displayUtf8(std::string_view bytes, EncodingType encoding, QTextCodec* codec, bool trim,
                           std::string& out)
{
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    // ASCII without NUL reads as itself in UTF-8; anything else goes through the decoder, as
    // the table shows it (which also ends a text at its first NUL).
    if (readsAsUtf8(bytes, encoding)) {
        // Only ASCII gets here, so dropping these six space characters at both ends gives what
        // QString::trimmed gives on the slower path below.
        if (trim) {
            while (size > 0 && isAsciiSpace(static_cast<unsigned char>(data[size - 1])))
                --size;
            while (size > 0 && isAsciiSpace(static_cast<unsigned char>(*data))) {
                ++data;
                --size;
            }
        }
        out.assign(data, size);
        return;
    }
    QString text = bytesToString(bytes.data(), qsizetype(bytes.size()), encoding, codec);
    if (trim)
        text = text.trimmed();
    const QByteArray utf8 = text.toUtf8();
    out.assign(utf8.constData(), std::size_t(utf8.size()));
}

// The steps depend on each other's members and must stay in this order: loading fills m_files and
// m_keys, selection fills m_selected, ordering rearranges it, and the columns are built before any
// row. Progress runs to 0.45 for loading, 0.555 for selection, 0.6 for ordering and 0.72 for
// columns, with the rows taking the rest.
MergeFilesResult MergeRun::run()
{
    if (!report(0.0f)) {
        cancel();
        return m_result;
    }
    if (m_config.sources.size() < 2) {
        fail(tr("Select at least two files to merge."));
        return m_result;
    }
    // Without key columns every row gets a made-up key found in one file only, so an intersection
    // of several files would be empty. The run's own copy of the request is changed, not the
    // caller's.
    if (m_config.key_columns.isEmpty()) {
        m_config.record_selection = MergeRecordSelection::Union;
        m_config.conflict_mode = MergeConflictMode::Combine;
    }
    // buildColumns looks names up here to keep the key columns from appearing a second time among
    // the others.
    for (const QString& name : std::as_const(m_config.key_columns))
        m_foldedKeyNames.insert(fold(name));

    if (!loadSources() || !selectKeys())
        return m_result;
    orderKeys();
    if (!report(0.6f)) {
        cancel();
        return m_result;
    }
    if (m_selected.empty()) {
        fail(tr("No rows were produced by this merge configuration."));
        return m_result;
    }
    if (!buildColumns())
        return m_result;
    findPreferredSource();
    // A preview goes straight to the in-memory table whatever the files' sizes; a full merge asks
    // shouldSpill with the sum gathered in loadSources.
    if (!m_preview && MergeFilesExecutor::shouldSpill(false, m_totalInputBytes))
        writeSpill();
    else
        writeModel();
    // This comes after the rows are written, because until then m_files holds bare pointers to
    // tables that the cache owns.
    if (m_cache)
        m_cache->dropUnused();
    return m_result;
}

bool MergeRun::loadSources()
{
    // Every entry is checked first, in list order; only then are the files read.
    const int count = int(m_config.sources.size());
    for (int i = 0; i < count; ++i) {
        const MergeFilesSource& entry = m_config.sources[std::size_t(i)];
        // An empty path is a placeholder in the list. It is skipped but still counted, so with
        // sources "a", "", "b" the loaded files have list indexes 0 and 2 while their positions in
        // m_files are 0 and 1.
        if (entry.filepath.isEmpty())
            continue;
        const QFileInfo info(entry.filepath);
        if (!info.exists() || !info.isFile()) {
            fail(tr("File not found: %1").arg(entry.filepath));
            return false;
        }
        // A file that exists but cannot be read must not pass as an empty one.
        QFile probe(entry.filepath);
        if (!probe.open(QIODevice::ReadOnly)) {
            fail(tr("Cannot read file: %1").arg(entry.filepath));
            return false;
        }
        if (info.size() > 0)
            m_totalInputBytes = MergeFilesExecutor::saturatingAdd(m_totalInputBytes, info.size());
        MergeLoadedSource file;
        file.source = entry;
        file.listIndex = i;
        m_files.push_back(std::move(file));
    }

    // A real merge reads its files side by side, each on a thread of its own that hands the
    // table over to this thread; the preview reads its short files here, through its cache.
    if (!m_preview && m_files.size() > 1) {
        // A QObject can be pushed to another thread only from the one it lives in, so each reader
        // hands over its own table as its last act. m_cache is null in a full merge, so
        // prepareSource has always made file.owned by then. The readers hold references into
        // m_files, which must not grow while they run.
        QThread* home = QThread::currentThread();
        std::vector<std::thread> readers;
        readers.reserve(m_files.size());
        for (MergeLoadedSource& file : m_files)
            readers.emplace_back([this, &file, home] {
                prepareSource(file);
                file.owned->moveToThread(home);
            });
        // Nothing below may look at a file's record before its reader has ended.
        for (std::thread& reader : readers)
            reader.join();
    }
    for (MergeLoadedSource& file : m_files) {
        // This prepares every file of a preview, and the file of a full merge that has only one.
        if (!file.model)
            prepareSource(file);
    }
    // These sums are upper bounds, since rows with the same identity end up sharing one key.
    std::size_t keyCount = 0;
    std::size_t keyBytes = 0;
    for (const MergeLoadedSource& file : m_files) {
        keyCount += file.identityEnds.size();
        keyBytes += file.identities.size();
    }
    m_keys.reserve(keyCount, keyBytes);
    // Keys go in on this thread, one file after another in list order, whichever reader finished
    // first. This keeps the key ids in order of appearance, which the row order relies on for keys
    // that compare equal.
    for (MergeLoadedSource& file : m_files) {
        if (!insertKeys(file, count)) {
            m_files.clear();
            return false;
        }
        if (!report(0.45f * float(file.listIndex + 1) / float(count))) {
            cancel();
            m_files.clear();
            return false;
        }
    }
    // Every key is in: what remains is reading keys by id.
    m_keys.releaseLookup();
    if (!report(0.45f)) {
        cancel();
        return false;
    }
    // run() counted placeholders among the sources, so the count is checked again for the files
    // really loaded.
    if (m_files.size() < 2) {
        fail(tr("Merge requires at least two valid files."));
        return false;
    }
    return true;
}

void MergeRun::prepareSource(MergeLoadedSource& file)
{
    // This is a reference to the file's own record, so entry.delimiter reads as the resolved
    // delimiter once the next statement has run.
    const MergeFilesSource& entry = file.source;
    // An empty delimiter is found in the file as "(auto)" is.
    file.source.delimiter =
        resolveAutoDelimiter(entry.delimiter.isEmpty() ? QString(kAutoDelimiterText) : entry.delimiter, entry.filepath);
    const int headerRows = std::max(entry.header_rows, 0);
    const int limit = m_preview ? kPreviewRowLimit : INT_MAX;

    QString signature;
    if (m_cache) {
        // The signature is made from the path and each setting passed to the load. A new setting
        // that changes the loaded table belongs here as well, or the preview could be given a
        // table loaded under the old one.
        signature = mergeSourceSignature(entry.filepath, file.source.delimiter, int(entry.encoding),
                                         int(entry.parsing_standard), headerRows, limit);
        file.model = m_cache->find(signature);
    }
    if (!file.model) {
        file.owned = std::make_unique<TableModel>();
        TableModel* model = file.owned.get();
        model->setPreviewMode(m_preview);
        model->num_header_rows = headerRows;
        model->highlight_header_rows = headerRows > 0;
        // The delimiter comes as the parameters store it ("tab", "space", "(none)", ",").
        const QString delimiter = delimiterFromText(file.source.delimiter);
        model->loadFile(mergeSourceLoad(entry.filepath, delimiter, entry.encoding, entry.parsing_standard, limit));
        file.model = model;
        // The cache becomes the owner and file.model stays as a bare pointer to the table.
        if (m_cache)
            m_cache->store(signature, std::move(file.owned));
    }
    TableModel* model = file.model;
    // A table that reached the limit is taken as cut short. The flag is shared by all files, but
    // it is written only in a preview, which prepares its files one by one on a single thread.
    if (m_preview && model->rowCountModel() >= kPreviewRowLimit)
        m_truncated = true;
    file.cells = model->tableData().container();
    // This is null when the table is stored in another kind of container; the readers of cells
    // then take copies through getCell.
    file.editable = dynamic_cast<EditableDataContainer*>(file.cells);
    file.encoding = model->getEncoding();
    file.codec = model->tableData().textCodec();
    file.rows = model->rowCountModel();
    file.cols = model->columnCountModel();
    file.headers = model->getHeaderRowValues();
    // Walked backwards, so that the first column of a name is the one kept.
    for (int c = int(file.headers.size()) - 1; c >= 0; --c)
        file.headerIndex.insert(fold(file.headers[c]), c);
    // A key column that the file lacks is noted as -1, which readKeys turns into an empty part.
    for (const QString& name : std::as_const(m_config.key_columns))
        file.keyColumnIndexes.push_back(file.headerIndex.value(fold(name), -1));
    // This must come last, since it reads the cells, the encoding, the codec, the sizes and the
    // key column indexes set above.
    readKeys(file);
}

// The view points either into the table's store or into scratch, so it may last only until the
// next call with the same scratch.
std::string_view MergeRun::cellBytes(const MergeLoadedSource& file, int row, int col, CharVec& scratch)
{
    if (file.editable)
        return file.editable->cellView(row, col);
    scratch = file.cells->getCell(row, col, false);
    return scratch.view();
}

// Builds one identity per data row: a marker byte, then the trimmed key parts with a separator
// between them. Cells " A1 " and "x" give the marker, "A1", the separator and "x". Case is kept in
// these bytes. It works on the file's record alone, so several files can be read at once.
void MergeRun::readKeys(MergeLoadedSource& file)
{
    const int headerRows = std::max(file.source.header_rows, 0);
    const bool withKeys = !m_config.key_columns.isEmpty();
    std::string identity;
    std::string part;
    CharVec scratch;
    file.identities.clear();
    file.identityEnds.clear();
    file.identityEnds.reserve(std::size_t(std::max(file.rows - headerRows, 0)));
    for (int row = headerRows; row < file.rows; ++row) {
        const int d = row - headerRows;
        identity.clear();
        bool separatorInPart = false;
        bool blank = true;
        if (withKeys) {
            identity.push_back(MergeKeyTable::kRealMarker);
            for (std::size_t k = 0; k < file.keyColumnIndexes.size(); ++k) {
                if (k > 0)
                    identity.push_back(MergeKeyTable::kPartSeparator);
                // The separator is already in, so a missing column still holds its place: an empty
                // part before "x" does not look like "x" before an empty part.
                const int col = file.keyColumnIndexes[k];
                if (col < 0 || col >= file.cols)
                    continue;
                displayUtf8(cellBytes(file, row, col, scratch), file.encoding, file.codec, true, part);
                if (!part.empty()) {
                    blank = false;
                    separatorInPart = separatorInPart || part.find(MergeKeyTable::kPartSeparator) != std::string::npos;
                }
                identity.append(part);
            }
        }
        if (blank) {
            // A row without a key (or every row when there are no key columns) never matches.
            const QString madeUp = withKeys ? QStringLiteral("row-%1-%2").arg(file.listIndex).arg(d)
                                            : QStringLiteral("file-%1-row-%2").arg(file.listIndex).arg(d);
            // The marker differs from that of real keys, so a made-up identity cannot equal a real
            // one even where a cell holds the same text. The first data row of the third listed
            // file becomes "row-2-0", and the list index keeps rows of different files apart.
            identity.assign(1, MergeKeyTable::kMadeUpMarker);
            identity.append(madeUp.toUtf8().constData());
        } else if (separatorInPart) {
            // Joined bytes cannot be split back into parts when a part itself holds the separator,
            // so the parts are kept separately under the data row's number for insertKeys to pass
            // on.
            QStringList parts;
            for (int col : file.keyColumnIndexes)
                parts.append(col < 0 || col >= file.cols
                                 ? QString()
                                 : cellText(file, row, col, scratch)
                                       .trimmed());
            file.ownParts.emplace(d, parts);
        }
        file.identities.insert(file.identities.end(), identity.begin(), identity.end());
        // Each end is also the start of the next row's bytes: identities of 3 and 5 bytes give the
        // ends 3 and 8.
        file.identityEnds.push_back(file.identities.size());
    }
}

// Turns the file's identities into key ids shared by all files and notes for each id the row that
// holds it. It must run for one file at a time, as m_keys is common to them.
bool MergeRun::insertKeys(MergeLoadedSource& file, int count)
{
    const int headerRows = std::max(file.source.header_rows, 0);
    const int dataRows = int(file.identityEnds.size());
    const float share = 1.0f / float(count);
    std::vector<int>& rowOfKey = file.rowOfKey;
    std::size_t start = 0;
    for (int d = 0; d < dataRows; ++d) {
        if ((d & 255) == 0
            && !report(0.45f * (float(file.listIndex) * share + float(d) / float(std::max(dataRows, 1)) * share))) {
            cancel();
            return false;
        }
        const std::size_t end = file.identityEnds[std::size_t(d)];
        const std::string_view identity(file.identities.data() + start, end - start);
        start = end;
        const auto own = file.ownParts.find(d);
        const int key = m_keys.insert(identity, own == file.ownParts.end() ? nullptr : &own->second, nullptr);
        // Ids can jump past the end, as earlier files may have added many. Doubling keeps the
        // growth cheap: with 4 entries, id 4 makes room for max(5, 8) = 8. New entries are -1,
        // meaning no row.
        if (std::size_t(key) >= rowOfKey.size())
            rowOfKey.resize(std::max(std::size_t(key) + 1, rowOfKey.size() * 2), -1);
        // Within one file the first row with a key wins.
        if (rowOfKey[std::size_t(key)] < 0)
            rowOfKey[std::size_t(key)] = d + headerRows;
    }
    // The doubling may have left spare entries, so the list is cut to the keys known so far. Ids
    // that later files add lie beyond its end, where rowFor answers -1 as well.
    rowOfKey.resize(std::size_t(m_keys.size()), -1);
    // Swapping with an empty vector gives the memory back, where clear() would keep it.
    HugePageVector<char>().swap(file.identities);
    HugePageVector<std::size_t>().swap(file.identityEnds);
    file.ownParts.clear();
    return true;
}

// Fills m_selected with ids in rising order, which is the order of appearance and the final order
// when orderKeys has nothing to sort.
bool MergeRun::selectKeys()
{
    const int keyCount = m_keys.size();
    m_selected.clear();
    if (!m_config.key_columns.isEmpty() && m_config.record_selection == MergeRecordSelection::Intersection) {
        for (int key = 0; key < keyCount; ++key) {
            // The loop's share is 0.15 * 0.7 = 0.105, which leads from 0.45 to the 0.555 reported
            // at the end.
            if ((key & 255) == 0 && !report(0.45f + 0.15f * 0.7f * float(key) / float(std::max(keyCount, 1)))) {
                cancel();
                return false;
            }
            // A key missing from a single file is dropped. Made-up keys go too, since each belongs
            // to one file and at least two are loaded.
            const bool everywhere = std::all_of(m_files.begin(), m_files.end(),
                                                [key](const MergeLoadedSource& f) { return f.rowFor(key) >= 0; });
            if (everywhere)
                m_selected.push_back(key);
        }
    } else {
        m_selected.resize(std::size_t(keyCount));
        for (int key = 0; key < keyCount; ++key)
            m_selected[std::size_t(key)] = key;
    }
    if (!report(0.555f)) {
        cancel();
        return false;
    }
    return true;
}

namespace {

// Part-by-part, case-insensitive comparison of two joined ASCII keys: a part that ends first
// sorts first, so the separator ranks below every character.
int compareAsciiParts(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca == cb)
            continue;
        // Parts "ab", "z" sort before "ab c", "a": at the third byte the separator ranks -1
        // against 32 for the space, so the shorter first part decides before the second parts are
        // looked at.
        const int ka = ca == 0x1f ? -1 : (ca >= 'A' && ca <= 'Z' ? ca + 32 : ca);
        const int kb = cb == 0x1f ? -1 : (cb >= 'A' && cb <= 'Z' ? cb + 32 : cb);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// Usable only within orderKeys, which fills m_asciiKey before sorting and frees it afterwards.
// Equal keys answer false both ways round.
bool MergeRun::compareKeys(int a, int b) const
{
    if (m_asciiKey[std::size_t(a)] && m_asciiKey[std::size_t(b)])
        return compareAsciiParts(m_keys.joinedParts(a), m_keys.joinedParts(b)) < 0;
    // Reached when either key has non-ASCII text or a separator inside a part; whole parts are
    // then compared as QStrings, at the cost of building both lists for each comparison.
    const QStringList pa = m_keys.parts(a);
    const QStringList pb = m_keys.parts(b);
    const qsizetype n = std::min(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int c = QString::compare(pa[i], pb[i], Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
    }
    return pa.size() < pb.size();
}

namespace {

// The first 8 bytes of a joined ASCII key as one number that orders as compareAsciiParts does
// as far as they go: a key's end ranks 0, the part separator 1, a byte its lower case + 2.
std::uint64_t asciiKeyPrefix(std::string_view joined)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        std::uint64_t rank = 0;
        if (i < joined.size()) {
            const unsigned char c = static_cast<unsigned char>(joined[i]);
            rank = c == 0x1f ? 1 : std::uint64_t(c >= 'A' && c <= 'Z' ? c + 32 : c) + 2;
        }
        // The first byte ends up highest, so comparing numbers compares bytes from the left. "B2"
        // gives the ranks 100 and 52, then six zeros. The keys must be ASCII: the highest rank is
        // then 127 + 2 = 129, which fits the 8 bits each rank has.
        prefix = (prefix << 8) | rank;
    }
    return prefix;
}

} // namespace

void MergeRun::orderKeys()
{
    if (m_config.key_columns.isEmpty() || m_config.row_order == MergeRowOrder::AsListed)
        return;
    const bool descending = m_config.row_order == MergeRowOrder::Descending;
    m_asciiKey.assign(std::size_t(m_keys.size()), 0);
    bool allAscii = true;
    // Flags are set for the selected keys only, as no others are compared. One key that is not
    // plain ASCII sends the whole list to the slower sort below.
    for (int key : m_selected) {
        const std::string_view joined = m_keys.joinedParts(key);
        const bool ascii = m_keys.hasSimpleParts(key) && std::all_of(joined.begin(), joined.end(), [](char c) {
                               return static_cast<unsigned char>(c) < 0x80;
                           });
        m_asciiKey[std::size_t(key)] = ascii;
        allAscii = allAscii && ascii;
    }
    if (allAscii) {
        // Sorted on a number made of each key's first bytes, the keys themselves compared
        // only where those are equal; keys that compare equal stay in order of appearance.
        struct Entry
        {
            std::uint64_t prefix;
            int key;
        };
        std::vector<Entry> entries;
        entries.reserve(m_selected.size());
        for (int key : m_selected)
            entries.push_back({asciiKeyPrefix(m_keys.joinedParts(key)), key});
        std::sort(entries.begin(), entries.end(), [this, descending](const Entry& a, const Entry& b) {
            if (a.prefix != b.prefix)
                return descending ? a.prefix > b.prefix : a.prefix < b.prefix;
            const int c = compareAsciiParts(m_keys.joinedParts(a.key), m_keys.joinedParts(b.key));
            if (c != 0)
                return descending ? c > 0 : c < 0;
            // std::sort does not keep equal elements in place, so the id settles ties. "abc" and
            // "ABC" stay in order of appearance in a descending sort too, because this test is not
            // reversed.
            return a.key < b.key;
        });
        for (std::size_t i = 0; i < entries.size(); ++i)
            m_selected[i] = entries[i].key;
    } else {
        const auto before = [this, descending](int a, int b) {
            if (descending ? compareKeys(b, a) : compareKeys(a, b))
                return true;
            // compareKeys tells only whether one key comes before the other, so a second call the
            // other way round is needed to tell an equal key from a later one. Only equal keys
            // fall back to the id.
            return !(descending ? compareKeys(a, b) : compareKeys(b, a)) && a < b;
        };
        std::sort(m_selected.begin(), m_selected.end(), before);
    }
    std::vector<char>().swap(m_asciiKey);
}
