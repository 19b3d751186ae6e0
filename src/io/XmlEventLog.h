#pragma once

#include "core/KeyedHash.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The elements of an XML text as its reader gave them, in document order, kept so that the text
// is read only once however often its elements are walked: each start tag with its name and the
// attributes that have a value, and each end tag with the element's own text (its non-white
// pieces joined). Names are kept once each and referred to by number; values are kept in a
// store, the attributes a document type adds once for each set of them however many elements
// they are added to.
// Both the log and the store fill blocks that are never moved, so the log grows without copying
// what it holds and a view of a value stays valid. Once the values logged pass
// kImportTableLimit, a value is kept as a single character: no table of them can be written, and
// a value that had characters still has some, so the names made from the log stay the same.
class XmlEventLog
{
public:
    struct Attribute
    {
        int name;
        QStringView value;
    };

    // Blocks sized for a text of that many characters.
    explicit XmlEventLog(qsizetype textSize);

    // Recording, in the reader's order.
    void startElement(QStringView name, QStringView qualifiedName, const QXmlStreamAttributes& attributes);
    // A piece of the open element's text.
    void text(QStringView piece);
    void endElement();

    const QString& name(int id) const { return m_names[std::size_t(id)]; }
    // The log's size, in the units that walk reports as its position.
    qsizetype size() const { return m_wordCount; }
    // The values logged (attributes and texts).
    qsizetype valueCount() const { return m_valueCount; }

    // Calls onStart(name, attributes) for each start tag and onEnd(text) for each end tag, in
    // order, and keepGoing(position) now and then; stops, returning false, as soon as one of them
    // returns false.
    template <class OnStart, class OnEnd, class KeepGoing>
    bool walk(OnStart&& onStart, OnEnd&& onEnd, KeepGoing&& keepGoing) const
    {
        std::vector<Attribute> attributes;
        qsizetype before = 0;
        qsizetype next = 0;
        for (const std::vector<std::uint32_t>& block : m_events) {
            for (std::size_t i = 0; i < block.size();) {
                if (before + qsizetype(i) >= next) {
                    if (!keepGoing(before + qsizetype(i)))
                        return false;
                    next = before + qsizetype(i) + kPositionStep;
                }
                const std::uint32_t head = block[i];
                if ((head & kEndBit) == 0) {
                    const std::uint32_t count = block[i + 1] & ~kWithDefaults;
                    const bool withDefaults = (block[i + 1] & kWithDefaults) != 0;
                    i += 2;
                    attributes.clear();
                    for (std::uint32_t a = 0; a < count; ++a, i += 4)
                        attributes.push_back(Attribute{int(block[i]), value(&block[i + 1])});
                    if (withDefaults) {
                        for (const auto& [name, ref] : m_defaultSets[block[i]])
                            attributes.push_back(Attribute{name, view(ref)});
                        ++i;
                    }
                    if (!onStart(int(head >> 1), static_cast<const std::vector<Attribute>&>(attributes)))
                        return false;
                } else if (head == kEndWithText) {
                    if (!onEnd(value(&block[i + 1])))
                        return false;
                    i += 4;
                } else {
                    if (!onEnd(QStringView()))
                        return false;
                    ++i;
                }
            }
            before += qsizetype(block.size());
        }
        return true;
    }

private:
    static constexpr std::uint32_t kEndBit = 1;
    static constexpr std::uint32_t kEndWithText = 3;
    static constexpr std::uint32_t kWithDefaults = std::uint32_t(1) << 31;
    static constexpr qsizetype kPositionStep = 1 << 14;
    // The largest block: a block is as large as the text, within these bounds.
    static constexpr qsizetype kLargestBlock = qsizetype(1) << 22;
    static constexpr qsizetype kSmallestBlock = 4096;

    // A value in the store: its block, its offset there and its length.
    struct ValueRef
    {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    struct ViewHash
    {
        std::size_t operator()(QStringView text) const noexcept { return std::size_t(keyedHash(text)); }
    };

    struct OpenText
    {
        ValueRef text;
        // The text so far, once a piece does not follow the last in the store.
        QString joined;
        bool joining = false;
    };

    int nameId(QStringView name);
    // Room for count more words in the log's last block, a new block when they do not fit.
    std::uint32_t* appendWords(std::size_t count);
    // Counts a value of that many characters; false once the values passed the limit.
    bool countValue(qsizetype characters);
    // Stores a value (the single character once the values passed the limit).
    ValueRef keep(QStringView value);
    ValueRef store(QStringView value);
    void appendValue(std::uint32_t* words, const ValueRef& ref);
    static void appendNumber(QString& key, int number);
    // The number of the set of attributes the document type added to the element just started
    // (those of attributes), made when new.
    std::uint32_t defaultSet(const QXmlStreamAttributes& attributes);
    // The value whose block, offset and length the words hold.
    QStringView value(const std::uint32_t* words) const { return view(ValueRef{words[0], words[1], words[2]}); }
    QStringView view(const ValueRef& ref) const
    {
        return QStringView(m_values[ref.block]).mid(qsizetype(ref.offset), qsizetype(ref.length));
    }

    const qsizetype m_blockSize;
    // Start: name << 1, the count of the attributes written in the tag (with kWithDefaults when
    // the document type added some), then name, block, offset and length of each, then the
    // number of the added ones' set. End: kEndWithText, block, offset and length; or kEndBit
    // alone for an element without text. A record stays within one block.
    std::vector<std::vector<std::uint32_t>> m_events;
    qsizetype m_wordCount = 0;
    // Blocks of values, each filled within the room it was made with.
    std::vector<QString> m_values;
    qsizetype m_valueCount = 0;
    qint64 m_valueCharacters = 0;
    bool m_overLimit = false;
    ValueRef m_stand;
    bool m_hasStand = false;
    std::vector<QString> m_names;
    // Views of m_names' texts, which do not move when the vector does.
    std::unordered_map<QStringView, int, ViewHash> m_nameIds;
    // The name that came after each the last time, and the last name.
    std::vector<int> m_nextName;
    int m_lastName = -1;
    // The attributes a document type adds, which follow those written in the tag: the same set
    // for every element of one name given the same attributes, so each set is kept once.
    QHash<QString, ValueRef> m_defaults;
    std::vector<std::vector<std::pair<int, ValueRef>>> m_defaultSets;
    QHash<QString, std::uint32_t> m_defaultSetIds;
    QString m_setKey;
    std::vector<OpenText> m_open;
};
