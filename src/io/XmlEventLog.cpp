#include "io/XmlEventLog.h"

#include "core/HugePages.h"
#include "io/TableImport.h"

#include <algorithm>

// One size serves both kinds of block, as words for the log and as characters for the store: a
// text of 100 characters gets 4096, one of ten million 4194304.
XmlEventLog::XmlEventLog(qsizetype textSize)
    : m_blockSize(std::clamp(textSize, kSmallestBlock, kLargestBlock))
{
}

int XmlEventLog::nameId(QStringView name)
{
    // Names mostly come in the order they came before (the same elements, record after record):
    // the one that followed the last name is tried before the table.
    if (m_lastName >= 0) {
        // The guess is confirmed by comparing the text, so a wrong one costs a comparison and
        // falls through to the table. For a, b, a, b the second b is found this way, since the
        // first round noted that b follows a.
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
        // The key must view the stored copy and not the argument, whose characters belong to the
        // caller.
        m_nameIds.emplace(QStringView(m_names.back()), id);
    }
    if (m_lastName >= 0)
        m_nextName[std::size_t(m_lastName)] = id;
    m_lastName = id;
    return id;
}

std::uint32_t* XmlEventLog::appendWords(std::size_t count)
{
    // A record that does not fit goes whole into a new block and the rest of the old one stays
    // unused, since walk reads a record from a single block. Reserving the full room first keeps
    // the resize below from moving words already handed out.
    if (m_events.empty() || m_events.back().capacity() - m_events.back().size() < count) {
        m_events.emplace_back();
        m_events.back().reserve(std::max(std::size_t(m_blockSize), count));
        adviseHugePagesOfBuffer(m_events.back().data(), m_events.back().capacity() * sizeof(std::uint32_t));
    }
    std::vector<std::uint32_t>& block = m_events.back();
    const std::size_t at = block.size();
    block.resize(at + count);
    m_wordCount += qsizetype(count);
    return block.data() + at;
}

bool XmlEventLog::countValue(qsizetype characters)
{
    m_valueCharacters += characters;
    // Once set, the flag stays set; a total of exactly the limit still passes.
    m_overLimit = m_overLimit || m_valueCharacters > kImportTableLimit;
    return !m_overLimit;
}

XmlEventLog::ValueRef XmlEventLog::keep(QStringView value)
{
    if (!m_overLimit)
        return store(value);
    // The single character is stored once, and every later value shares its reference.
    if (!m_hasStand) {
        m_stand = store(u"-");
        m_hasStand = true;
    }
    return m_stand;
}

XmlEventLog::ValueRef XmlEventLog::store(QStringView value)
{
    if (m_values.empty() || m_values.back().capacity() - m_values.back().size() < value.size()) {
        m_values.emplace_back();
        // A value longer than a block gets a block of its own length, so no value is split and the
        // append never reallocates under existing views.
        m_values.back().reserve(std::max(m_blockSize, value.size()));
        adviseHugePagesOfBuffer(m_values.back().data(), std::size_t(m_values.back().capacity()) * sizeof(QChar));
    }
    QString& block = m_values.back();
    const ValueRef ref{std::uint32_t(m_values.size() - 1), std::uint32_t(block.size()), std::uint32_t(value.size())};
    block.append(value);
    return ref;
}

void XmlEventLog::appendNumber(QString& key, int number)
{
    // Each number takes two UTF-16 units, low half first, so numbers in a key cannot run together:
    // 70000 becomes 0x1170 and 0x0001.
    key.append(QChar(char16_t(number))).append(QChar(char16_t(std::uint32_t(number) >> 16)));
}

void XmlEventLog::appendValue(std::uint32_t* words, const ValueRef& ref)
{
    words[0] = ref.block;
    words[1] = ref.offset;
    words[2] = ref.length;
}

void XmlEventLog::startElement(QStringView name, QStringView qualifiedName, const QXmlStreamAttributes& attributes)
{
    const auto kept = [](const QXmlStreamAttribute& a) { return !a.name().isEmpty() && !a.value().isEmpty(); };
    std::size_t written = 0;
    std::size_t added = 0;
    // Counted beforehand because the record's size must be known when its words are taken: two
    // written attributes and some defaults need 2 + 4 * 2 + 1 = 11 words.
    for (const QXmlStreamAttribute& a : attributes) {
        if (kept(a))
            ++(a.isDefault() ? added : written);
    }
    const int id = nameId(name);
    std::uint32_t* words = appendWords(2 + 4 * written + (added > 0 ? 1 : 0));
    // The shift leaves the lowest bit clear, which tells a start from an end: name 5 is stored as
    // 10, while the end marks are 1 and 3.
    words[0] = std::uint32_t(id) << 1;
    words[1] = std::uint32_t(written) | (added > 0 ? kWithDefaults : 0);
    words += 2;
    m_setKey.clear();
    // The key starts with the element's qualified name and gains each default's name in the loop
    // below; it must be complete before defaultSet looks it up.
    if (added > 0)
        appendNumber(m_setKey, nameId(qualifiedName));
    for (const QXmlStreamAttribute& a : attributes) {
        if (!kept(a))
            continue;
        // Defaults are counted for each element they are added to, although their characters are
        // stored once, because each would fill a cell of the table.
        const bool counted = countValue(a.value().size());
        ++m_valueCount;
        if (a.isDefault()) {
            appendNumber(m_setKey, nameId(a.qualifiedName()));
            continue;
        }
        words[0] = std::uint32_t(nameId(a.name()));
        appendValue(words + 1, counted ? store(a.value()) : keep(a.value()));
        words += 4;
    }
    // The loop has moved the pointer past the written attributes, to the one word left for the
    // set's number.
    if (added > 0)
        *words = defaultSet(attributes);
    m_open.emplace_back();
}

std::uint32_t XmlEventLog::defaultSet(const QXmlStreamAttributes& attributes)
{
    // A document type declares each default for an element name and an attribute name, once
    // (a later declaration of the pair is ignored), so the element's qualified name and those of
    // the added attributes tell the set apart without reading its values. The key was made with
    // the record.
    if (const auto known = m_defaultSetIds.constFind(m_setKey); known != m_defaultSetIds.cend())
        return *known;
    std::vector<std::pair<int, ValueRef>> set;
    for (const QXmlStreamAttribute& a : attributes) {
        if (!a.isDefault() || a.name().isEmpty() || a.value().isEmpty())
            continue;
        const QString value = a.value().toString();
        const auto known = m_defaults.constFind(value);
        // Equal values in different sets share one stored copy.
        const ValueRef ref = known != m_defaults.cend() ? *known : m_defaults.insert(value, store(value)).value();
        set.emplace_back(nameId(a.name()), ref);
    }
    const auto setId = std::uint32_t(m_defaultSets.size());
    m_defaultSets.push_back(std::move(set));
    m_defaultSetIds.insert(m_setKey, setId);
    return setId;
}

void XmlEventLog::text(QStringView piece)
{
    if (m_open.empty() || piece.isEmpty())
        return;
    OpenText& open = m_open.back();
    if (!countValue(piece.size())) {
        // Past the limit only whether the text is empty counts.
        open.joined = QString();
        open.joining = false;
        if (open.text.length == 0)
            open.text = keep(piece);
        return;
    }
    if (open.text.length == 0) {
        open.text = store(piece);
    } else if (open.joining) {
        open.joined.append(piece);
    } else if (open.text.block + 1 == m_values.size() &&
               qsizetype(open.text.offset) + open.text.length == m_values.back().size() &&
               m_values.back().capacity() - m_values.back().size() >= piece.size()) {
        // The value ends exactly where the last block ends and the piece fits, so it grows in
        // place: offset 10 and length 5 in a block of 15 take a piece of 3 and become length 8.
        m_values.back().append(piece);
        open.text.length += std::uint32_t(piece.size());
    } else {
        // Other values came between (a child's): join apart from the store, so that each piece
        // is copied a bounded number of times however the text is split.
        open.joined = view(open.text).toString();
        open.joined.append(piece);
        open.joining = true;
    }
}

void XmlEventLog::endElement()
{
    if (m_open.empty())
        return;
    OpenText& open = m_open.back();
    // The joined text goes into the store as one value. Its characters were counted piece by piece
    // in text, so they are not counted again here.
    if (open.joining)
        open.text = keep(open.joined);
    if (open.text.length == 0) {
        *appendWords(1) = kEndBit;
    } else {
        std::uint32_t* words = appendWords(4);
        words[0] = kEndWithText;
        appendValue(words + 1, open.text);
        ++m_valueCount;
    }
    m_open.pop_back();
}
