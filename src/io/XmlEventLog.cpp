#include "io/XmlEventLog.h"

#include "core/HugePages.h"

void XmlEventLog::reserveFor(qsizetype textSize)
{
    // The log takes at most about a word and a character for each character of the text (a
    // tag "<a/>" logs three words); room for that is only address space until it is written.
    // Past a bound it grows as it goes, so that a long text asks for no more than it uses.
    const qsizetype room = std::min<qsizetype>(textSize, kReserveLimit) + 16;
    m_events.reserve(std::size_t(room));
    adviseHugePagesOfBuffer(m_events.data(), m_events.capacity() * sizeof(std::uint32_t));
    m_values.reserve(room);
    adviseHugePagesOfBuffer(m_values.data(), std::size_t(m_values.capacity()) * sizeof(QChar));
}

int XmlEventLog::nameId(QStringView name)
{
    // Names mostly come in the order they came before (the same elements, record after record):
    // the one that followed the last name is tried before the table.
    if (m_lastName >= 0) {
        const int guess = m_nextName[std::size_t(m_lastName)];
        if (guess >= 0 && m_names[std::size_t(guess)] == name) {
            m_lastName = guess;
            return guess;
        }
    }
    int id;
    if (const auto known = m_nameIds.find(name); known != m_nameIds.end()) {
        id = known->second;
    } else {
        id = int(m_names.size());
        m_names.push_back(name.toString());
        m_nextName.push_back(-1);
        m_nameIds.emplace(QStringView(m_names.back()), id);
    }
    if (m_lastName >= 0)
        m_nextName[std::size_t(m_lastName)] = id;
    m_lastName = id;
    return id;
}

std::uint32_t XmlEventLog::store(QStringView value)
{
    const auto offset = std::uint32_t(m_values.size());
    m_values.append(value);
    Q_ASSERT(m_values.size() <= qsizetype(UINT32_MAX));
    return offset;
}

void XmlEventLog::startElement(QStringView name)
{
    m_events.push_back(std::uint32_t(nameId(name)) << 1);
    m_attributeCountAt = m_events.size();
    m_events.push_back(0);
    m_open.emplace_back();
}

void XmlEventLog::attribute(QStringView name, QStringView value, bool isDefault)
{
    if (name.isEmpty() || value.isEmpty())
        return;
    std::uint32_t offset;
    if (isDefault) {
        // A default is the same text on every element it is added to.
        const QString key = value.toString();
        const auto known = m_defaultOffsets.constFind(key);
        offset = known != m_defaultOffsets.cend() ? *known : store(value);
        if (known == m_defaultOffsets.cend())
            m_defaultOffsets.insert(key, offset);
    } else {
        offset = store(value);
    }
    ++m_events[m_attributeCountAt];
    ++m_valueCount;
    m_events.push_back(std::uint32_t(nameId(name)));
    m_events.push_back(offset);
    m_events.push_back(std::uint32_t(value.size()));
}

void XmlEventLog::text(QStringView piece)
{
    if (m_open.empty() || piece.isEmpty())
        return;
    OpenText& open = m_open.back();
    if (open.length == 0) {
        open.offset = store(piece);
        open.length = std::uint32_t(piece.size());
    } else if (!open.joined.isNull()) {
        open.joined.append(piece);
    } else if (qsizetype(open.offset) + open.length == m_values.size()) {
        store(piece);
        open.length += std::uint32_t(piece.size());
    } else {
        // Other values came between (a child's): join apart from the store, so that each piece
        // is copied a bounded number of times however the text is split.
        open.joined = value(open.offset, open.length).toString();
        open.joined.append(piece);
    }
}

void XmlEventLog::endElement()
{
    if (m_open.empty())
        return;
    OpenText& open = m_open.back();
    if (!open.joined.isNull()) {
        open.offset = store(open.joined);
        open.length = std::uint32_t(open.joined.size());
    }
    if (open.length == 0) {
        m_events.push_back(kEndBit);
    } else {
        ++m_valueCount;
        m_events.push_back(kEndWithText);
        m_events.push_back(open.offset);
        m_events.push_back(open.length);
    }
    m_open.pop_back();
}
