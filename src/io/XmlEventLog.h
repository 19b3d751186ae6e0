#pragma once

#include "core/KeyedHash.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <unordered_map>
#include <vector>

// The elements of an XML text as its reader gave them, in document order, kept so that the text
// is read only once however often its elements are walked: each start tag with its name and the
// attributes that have a value, and each end tag with the element's own text (its non-white
// pieces joined). Names are kept once each and referred to by number; values are kept in one
// store, a document type's default values once each however many elements they are added to,
// so the log takes memory in proportion to the text it was read from. Offsets in the store are
// 32 bits: the caller keeps the values' characters under kImportTableLimit, and the store holds
// at most twice that (an element's text split by its children is kept joined as well).
class XmlEventLog
{
public:
    struct Attribute
    {
        int name;
        QStringView value;
    };

    // Room for the log of a text of that many characters, so that it grows without copying
    // (only what is written takes memory).
    void reserveFor(qsizetype textSize);

    // Recording, in the reader's order.
    void startElement(QStringView name);
    // An attribute of the element just started; isDefault when the document type added it.
    void attribute(QStringView name, QStringView value, bool isDefault);
    // A piece of the open element's text.
    void text(QStringView piece);
    void endElement();

    // The values logged (attributes and texts).
    qsizetype valueCount() const { return m_valueCount; }
    const QString& name(int id) const { return m_names[std::size_t(id)]; }
    // The log's size, in the units that walk reports as its position.
    qsizetype size() const { return qsizetype(m_events.size()); }

    // Calls onStart(name, attributes) for each start tag and onEnd(text) for each end tag, in
    // order, and keepGoing(position) now and then; stops, returning false, as soon as one of them
    // returns false.
    template <class OnStart, class OnEnd, class KeepGoing>
    bool walk(OnStart&& onStart, OnEnd&& onEnd, KeepGoing&& keepGoing) const
    {
        std::vector<Attribute> attributes;
        std::size_t next = 0;
        for (std::size_t i = 0; i < m_events.size();) {
            if (i >= next) {
                if (!keepGoing(qsizetype(i)))
                    return false;
                next = i + kPositionStep;
            }
            const std::uint32_t head = m_events[i];
            if ((head & kEndBit) == 0) {
                const std::uint32_t count = m_events[i + 1];
                i += 2;
                attributes.clear();
                for (std::uint32_t a = 0; a < count; ++a, i += 3)
                    attributes.push_back(Attribute{int(m_events[i]), value(m_events[i + 1], m_events[i + 2])});
                if (!onStart(int(head >> 1), static_cast<const std::vector<Attribute>&>(attributes)))
                    return false;
            } else if (head == kEndWithText) {
                if (!onEnd(value(m_events[i + 1], m_events[i + 2])))
                    return false;
                i += 3;
            } else {
                if (!onEnd(QStringView()))
                    return false;
                ++i;
            }
        }
        return true;
    }

private:
    static constexpr std::uint32_t kEndBit = 1;
    static constexpr std::uint32_t kEndWithText = 3;
    static constexpr std::size_t kPositionStep = 1 << 14;
    static constexpr qsizetype kReserveLimit = qsizetype(1) << 26;

    struct ViewHash
    {
        std::size_t operator()(QStringView text) const noexcept { return std::size_t(keyedHash(text)); }
    };

    struct OpenText
    {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        // The text so far once a piece does not follow the last in the store.
        QString joined;
    };

    int nameId(QStringView name);
    // Stores a value; its offset in the store.
    std::uint32_t store(QStringView value);
    QStringView value(std::uint32_t offset, std::uint32_t length) const
    {
        return QStringView(m_values).mid(qsizetype(offset), qsizetype(length));
    }

    // Start: name << 1, the attribute count, then name, offset and length of each attribute.
    // End: kEndWithText, offset and length; or kEndBit alone for an element without text.
    std::vector<std::uint32_t> m_events;
    QString m_values;
    std::vector<QString> m_names;
    // Views of m_names' texts, which do not move when the vector does.
    std::unordered_map<QStringView, int, ViewHash> m_nameIds;
    // The name that came after each the last time, and the last name.
    std::vector<int> m_nextName;
    int m_lastName = -1;
    QHash<QString, std::uint32_t> m_defaultOffsets;
    std::vector<OpenText> m_open;
    std::size_t m_attributeCountAt = 0;
    qsizetype m_valueCount = 0;
};
