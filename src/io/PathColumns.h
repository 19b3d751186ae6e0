#pragma once

#include "core/KeyedHash.h"
#include "io/ColumnRegister.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

// The column names of an import, made of the pieces of a path (a key or index with the "/"
// before it, an element's name and occurrence, an attribute's name): a piece is kept once, as an
// entry under the entry of the path before it. Looking a piece up costs its own length, however
// deep or long the path above it, and a whole name is built once per entry that names a column.
// The memory the entries and names take is counted as each is made and refused past
// kImportNameBytesLimit, before the one that would pass it is built.
class PathColumns
{
public:
    // The entry before a path's first piece.
    static constexpr int kTop = -1;
    // No entry: not made, or the limit is passed.
    static constexpr int kNone = -2;

    // The entry of piece under parent (an entry or kTop), made when new.
    int enter(int parent, QStringView piece);
    // The entry of piece under parent, or kNone when it was never made.
    int find(int parent, QStringView piece) const;
    // Whether the entry's whole name is empty (kTop's is).
    bool isEmptyName(int entry) const { return entry == kTop || m_entries[std::size_t(entry)].length == 0; }
    // The column of the entry's whole name, registered when new; -1 once the limit is passed.
    int addColumn(int entry);
    // The column the entry names, or -1.
    int column(int entry) const { return entry < 0 ? -1 : m_entries[std::size_t(entry)].column; }
    // Whether the names passed kImportNameBytesLimit; nothing more is made then.
    bool overLimit() const { return m_overLimit; }

    int size() const { return m_columns.size(); }
    const std::vector<QString>& names() const { return m_columns.names(); }

private:
    struct Entry
    {
        int parent;
        int column;
        qint64 length; // of the whole name
        QString piece;
    };

    // The parent's entry and the piece.
    struct Key
    {
        int parent;
        QStringView piece;

        bool operator==(const Key& other) const { return parent == other.parent && piece == other.piece; }
        // Keyed in full by the process's random key: QHash's hash of a pair hashes its parts
        // without the seed, so pieces chosen to collide under that hash would share its buckets.
        friend std::size_t qHash(const Key& key, std::size_t) noexcept
        {
            KeyedHasher hasher;
            hasher.addWord(std::uint64_t(std::uint32_t(key.parent)));
            hasher.addText(key.piece);
            return std::size_t(hasher.finish());
        }
    };

    // Counts bytes against the limit; false when they pass it.
    bool charge(qint64 bytes);

    std::vector<Entry> m_entries;
    QHash<Key, int> m_lookup;
    ColumnRegister m_columns;
    qint64 m_bytes = 0;
    bool m_overLimit = false;
    QString m_name;
    std::vector<int> m_chain;
};
