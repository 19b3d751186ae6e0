#include "filetools/CompareColumnsEngine.h"

#include "core/KeyedHash.h"
#include "data/TableData.h"
#include "filetools/ColumnCellReader.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Thrown from the sort's comparison to abandon a cancelled sort; never leaves this file.
class CompareSortCanceledException : public std::exception
{
public:
    const char* what() const noexcept override { return "Compare columns operation cancelled by user"; }
};

using Ref = CompareValueStore::Ref;

// Sorts [first, last) with less, counting comparisons for progress over [start, end].
template <typename It, typename Less>
bool sortCountingProgress(const ProgressCallback& progress, It first, It last, Less less, float start, float end)
{
    const auto n = std::distance(first, last);
    if (n <= 1)
        return reportProgress(progress, end);
    const double expectedDouble = std::floor(std::log2(double(n) + 1.0) * (double(n) * 1.4));
    const quint64 expected = std::max<quint64>(1, quint64(expectedDouble));
    quint64 comparisons = 0;
    try {
        std::sort(first, last, [&](const auto& a, const auto& b) {
            ++comparisons;
            if (progress && comparisons % 16384 == 0) {
                const double done = std::min(1.0, double(comparisons) / double(expected));
                if (!reportProgress(progress, start + (end - start) * float(done)))
                    throw CompareSortCanceledException();
            }
            return less(a, b);
        });
    } catch (const CompareSortCanceledException&) {
        return false;
    }
    return reportProgress(progress, end);
}

// Cells whose bytes are all ASCII (a NUL ends a cell's text, so it is left to the decoder).
bool isAsciiBytes(const char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) - 1u >= 0x7Fu)
            return false;
    return true;
}

bool isAsciiText(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() - 1u >= 0x7Fu)
            return false;
    return true;
}

// The white space QString::trimmed removes, among ASCII bytes.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// A hash of a key's UTF-16 units: the same whether the key is read as ASCII bytes or as text.
// The keys are the files' cells, so the units go, four to a word, through the hasher keyed by
// the process's random key (core/KeyedHash.h).
class KeyHash
{
public:
    void add(unsigned unit)
    {
        m_word |= std::uint64_t(unit & 0xFFFFu) << (16 * (m_units++ & 3));
        if ((m_units & 3) == 0) {
            m_hasher.addWord(m_word);
            m_word = 0;
        }
    }
    // The count of units ends the words, so that keys of different lengths stay apart.
    std::uint32_t finish()
    {
        if ((m_units & 3) != 0)
            m_hasher.addWord(m_word);
        m_hasher.addWord(m_units);
        const std::uint64_t hash = m_hasher.finish();
        return std::uint32_t(hash) ^ std::uint32_t(hash >> 32);
    }

private:
    KeyedHasher m_hasher;
    std::uint64_t m_word = 0;
    std::uint64_t m_units = 0;
};

std::uint32_t hashAscii(std::string_view bytes, bool case_sensitive)
{
    KeyHash hash;
    for (const char c : bytes)
        hash.add(static_cast<unsigned char>(case_sensitive ? c : lowerAscii(c)));
    return hash.finish();
}

std::uint32_t hashText(const QString& key)
{
    KeyHash hash;
    for (const QChar c : key)
        hash.add(c.unicode());
    return hash.finish();
}

// One cell as looked up: its display text as ASCII bytes, or its display and key as text.
struct CompareProbe
{
    std::string_view ascii;
    bool displayAscii = false;
    bool keyAscii = false;
    QString display;
    QString key;
    QByteArray utf8;
    std::uint32_t hash = 0;
};

} // namespace

// The distinct keys of one side: their display texts in a value store, and an open-addressing
// table of references into it (hashes are computed again from the texts when it grows).
class CompareColumnKeys
{
public:
    CompareColumnKeys(bool case_sensitive)
        : store(std::make_shared<CompareValueStore>()),
          m_caseSensitive(case_sensitive)
    {
    }

    std::shared_ptr<CompareValueStore> store;
    std::size_t bothCount = 0;

    // The value with the probe's key, or noRef. The probe walks the one-byte fingerprints and
    // reads a stored value only where its fingerprint matches.
    Ref find(const CompareProbe& probe) const
    {
        if (m_slots.empty())
            return CompareValueStore::noRef;
        const std::uint8_t want = fingerprint(probe.hash);
        const std::size_t size = m_slots.size();
        for (std::size_t i = slotOf(probe.hash, size);; i = i + 1 == size ? 0 : i + 1) {
            const std::uint8_t seen = m_fingerprints[i];
            if (seen == 0)
                return CompareValueStore::noRef;
            if (seen == want && equals(m_slots[i], probe))
                return m_slots[i];
        }
    }

    // Adds the probe's value (its key must not be held yet); false when the store is full.
    // rows_read and rows_total size the table when it grows.
    bool insert(const CompareProbe& probe, std::size_t rows_read, std::size_t rows_total)
    {
        if ((m_used + 1) * 8 > m_slots.size() * 7)
            grow(rows_read, rows_total);
        const std::string_view bytes =
            probe.displayAscii ? probe.ascii : std::string_view(probe.utf8.constData(), std::size_t(probe.utf8.size()));
        const Ref ref = store->append(bytes, probe.displayAscii, probe.keyAscii);
        if (ref == CompareValueStore::noRef)
            return false;
        place(m_slots, m_fingerprints, ref, probe.hash);
        ++m_used;
        return true;
    }

    void markInBoth(Ref ref)
    {
        if (!store->inBoth(ref)) {
            store->markInBoth(ref);
            ++bothCount;
        }
    }

    // Frees the lookup table; the values stay.
    void releaseIndex()
    {
        std::vector<Ref>().swap(m_slots);
        std::vector<std::uint8_t>().swap(m_fingerprints);
    }

    // Whether a before b, case-insensitively, as QString::compare orders them.
    bool less(Ref a, Ref b) const
    {
        if (store->isAscii(a) && store->isAscii(b)) {
            const std::string_view x = store->bytes(a);
            const std::string_view y = store->bytes(b);
            const std::size_t n = std::min(x.size(), y.size());
            for (std::size_t i = 0; i < n; ++i) {
                const char p = lowerAscii(x[i]);
                const char q = lowerAscii(y[i]);
                if (p != q)
                    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
            }
            return x.size() < y.size();
        }
        return QString::compare(store->text(a), store->text(b), Qt::CaseInsensitive) < 0;
    }

private:
    // Open addressing with linear probing, at most 7/8 full; a fingerprint of 0 marks a free slot.
    std::vector<Ref> m_slots;
    std::vector<std::uint8_t> m_fingerprints;
    std::size_t m_used = 0;
    bool m_caseSensitive;

    static std::size_t slotOf(std::uint32_t hash, std::size_t size)
    {
        return std::size_t((std::uint64_t(hash) * size) >> 32);
    }
    static std::uint8_t fingerprint(std::uint32_t hash)
    {
        const auto low = std::uint8_t(hash);
        return low ? low : 1;
    }
    static void place(std::vector<Ref>& table, std::vector<std::uint8_t>& fingerprints, Ref ref, std::uint32_t hash)
    {
        std::size_t i = slotOf(hash, table.size());
        while (fingerprints[i] != 0)
            i = i + 1 == table.size() ? 0 : i + 1;
        table[i] = ref;
        fingerprints[i] = fingerprint(hash);
    }

    QString keyOf(Ref ref) const
    {
        QString text = store->text(ref);
        return m_caseSensitive ? text : std::move(text).toLower();
    }

    std::uint32_t hashOf(Ref ref) const
    {
        if (store->isAscii(ref))
            return hashAscii(store->bytes(ref), m_caseSensitive);
        return hashText(keyOf(ref));
    }

    bool equals(Ref ref, const CompareProbe& probe) const
    {
        if (store->isKeyAscii(ref) != probe.keyAscii)
            return false;
        if (probe.displayAscii && store->isAscii(ref)) {
            const std::string_view stored = store->bytes(ref);
            if (stored.size() != probe.ascii.size())
                return false;
            if (m_caseSensitive)
                return stored == probe.ascii;
            for (std::size_t i = 0; i < stored.size(); ++i)
                if (lowerAscii(stored[i]) != lowerAscii(probe.ascii[i]))
                    return false;
            return true;
        }
        if (probe.displayAscii) {
            const QString key = QString::fromLatin1(probe.ascii.data(), qsizetype(probe.ascii.size()));
            return keyOf(ref) == (m_caseSensitive ? key : key.toLower());
        }
        return keyOf(ref) == probe.key;
    }

    // A larger table: for twice the keys, or, once a few thousand rows gave mostly new keys,
    // for as many as that rate gives the whole column (a column of distinct values then grows
    // once more, not by doubling); never for more than the keys held plus the rows left.
    void grow(std::size_t rows_read, std::size_t rows_total)
    {
        const std::size_t left = rows_total > rows_read ? rows_total - rows_read : 0;
        std::size_t wanted = m_used * 2;
        if (rows_read >= 4096 && m_used * 2 > rows_read)
            wanted = std::max(wanted, std::size_t(double(m_used) * double(rows_total) / double(rows_read) * 1.1));
        const std::size_t target = std::max(m_used + 1, std::min(wanted, m_used + left));
        const std::size_t size = std::max<std::size_t>(16, target * 8 / 7 + 2);
        std::vector<Ref> grown(size, CompareValueStore::noRef);
        std::vector<std::uint8_t> grownPrints(size, 0);
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_fingerprints[i] != 0)
                place(grown, grownPrints, m_slots[i], hashOf(m_slots[i]));
        m_slots.swap(grown);
        m_fingerprints.swap(grownPrints);
    }
};

QString normalizeCompareValue(const QString& value, bool case_sensitive, bool trim)
{
    QString key = trim ? value.trimmed() : value;
    if (!case_sensitive)
        key = std::move(key).toLower();
    return key;
}

bool loadColumnValues(const ProgressCallback& progress, const CompareColumnsSource& source, bool case_sensitive,
                      bool trim_whitespace, CompareColumnKeys& keys, CompareColumnKeys* other, float start, float end,
                      QString* error)
{
    const TableData* table = source.table();
    if (!table || source.column < 0)
        return true;
    ColumnCellReader reader(*table, source.column);
    if (!reader.isValid())
        return true;
    const int rows = reader.modelRowCount();
    const int first = std::max(source.header_rows, 0);
    if (first >= rows) {
        reportProgress(progress, end);
        return true;
    }
    const int count = rows - first;
    const bool utf8 = table->format().encoding == EncodingType::UTF8;
    CompareProbe probe;
    bool full = false;
    const bool read = reader.forEach(first, [&](int row, const CharVec& bytes) {
        bool found = false;
        if (!bytes.empty()) {
            if (utf8 && isAsciiBytes(bytes.data(), bytes.size())) {
                // Read in place: no text is made for an ASCII cell.
                std::string_view view(bytes.data(), bytes.size());
                if (trim_whitespace) {
                    while (!view.empty() && isAsciiSpace(view.front()))
                        view.remove_prefix(1);
                    while (!view.empty() && isAsciiSpace(view.back()))
                        view.remove_suffix(1);
                }
                probe.ascii = view;
                probe.displayAscii = probe.keyAscii = true;
                found = !view.empty();
                if (found)
                    probe.hash = hashAscii(view, case_sensitive);
            } else {
                const QString value = reader.text(bytes);
                probe.display = trim_whitespace ? value.trimmed() : value;
                probe.key = case_sensitive ? probe.display : probe.display.toLower();
                found = !probe.key.isEmpty();
                if (found) {
                    probe.displayAscii = isAsciiText(probe.display);
                    probe.keyAscii = probe.displayAscii || isAsciiText(probe.key);
                    probe.utf8 = probe.display.toUtf8();
                    probe.ascii = std::string_view(probe.utf8.constData(), std::size_t(probe.utf8.size()));
                    probe.hash = hashText(probe.key);
                }
            }
        }
        if (found) {
            const Ref shared = other ? other->find(probe) : CompareValueStore::noRef;
            if (shared != CompareValueStore::noRef)
                other->markInBoth(shared);
            else if (keys.find(probe) == CompareValueStore::noRef &&
                     !keys.insert(probe, std::size_t(row - first + 1), std::size_t(count))) {
                full = true;
                return false;
            }
        }
        const int done = row - first;
        if (done % 512 == 0 || row == rows - 1)
            return reportProgress(progress, start + (end - start) * float(done + 1) / float(count));
        return true;
    });
    if (full && error)
        *error = QObject::tr("The columns hold too much text to compare.");
    return read;
}

bool sortValuesWithProgress(const ProgressCallback& progress, QStringList& values, float start, float end)
{
    return sortCountingProgress(
        progress, values.begin(), values.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }, start, end);
}

CompareColumnsResult compareColumns(const CompareColumnsConfig& config, const ProgressCallback& progress)
{
    CompareColumnsResult result;
    if (progress && !progress(0.0f)) {
        result.canceled = true;
        return result;
    }
    const auto fail = [&result](const char* message) {
        result.error_message = QObject::tr(message);
        return result;
    };
    if (!config.source_a.table())
        return fail(QT_TRANSLATE_NOOP("QObject", "No file selected for column A."));
    if (config.source_a.column < 0)
        return fail(QT_TRANSLATE_NOOP("QObject", "No column selected for A."));
    if (!config.source_b.table())
        return fail(QT_TRANSLATE_NOOP("QObject", "No file selected for column B."));
    if (config.source_b.column < 0)
        return fail(QT_TRANSLATE_NOOP("QObject", "No column selected for B."));

    // Each side's keys are built while its column is read, so the two load bands carry the
    // work and the key bands pass at once. B's values that A holds only mark A's.
    const bool cs = config.case_sensitive;
    const bool trim = config.trim_whitespace;
    CompareColumnKeys keysA(cs);
    CompareColumnKeys keysB(cs);
    QString error;
    if (!loadColumnValues(progress, config.source_a, cs, trim, keysA, nullptr, 0.0f, 0.4f, &error) ||
        !loadColumnValues(progress, config.source_b, cs, trim, keysB, &keysA, 0.4f, 0.8f, &error) ||
        !reportProgress(progress, 0.92f) || !reportProgress(progress, 0.96f)) {
        result.error_message = error;
        result.canceled = error.isEmpty();
        return result;
    }
    keysA.releaseIndex();
    keysB.releaseIndex();

    auto aOnly = std::make_shared<std::vector<Ref>>();
    auto inBoth = std::make_shared<std::vector<Ref>>();
    auto bOnly = std::make_shared<std::vector<Ref>>();
    aOnly->reserve(keysA.store->count() - keysA.bothCount);
    inBoth->reserve(keysA.bothCount);
    bOnly->reserve(keysB.store->count());
    keysA.store->forEach([&](Ref ref) { (keysA.store->inBoth(ref) ? inBoth : aOnly)->push_back(ref); });
    keysB.store->forEach([&](Ref ref) { bOnly->push_back(ref); });

    const auto lessA = [&keysA](Ref a, Ref b) { return keysA.less(a, b); };
    const auto lessB = [&keysB](Ref a, Ref b) { return keysB.less(a, b); };
    if (!sortCountingProgress(progress, aOnly->begin(), aOnly->end(), lessA, 0.96f, 0.98f) ||
        !sortCountingProgress(progress, inBoth->begin(), inBoth->end(), lessA, 0.98f, 0.99f) ||
        !sortCountingProgress(progress, bOnly->begin(), bOnly->end(), lessB, 0.99f, 1.0f)) {
        result.canceled = true;
        return result;
    }
    result.a_only = CompareValueList(keysA.store, std::move(aOnly));
    result.in_both = CompareValueList(keysA.store, std::move(inBoth));
    result.b_only = CompareValueList(keysB.store, std::move(bOnly));
    return result;
}
