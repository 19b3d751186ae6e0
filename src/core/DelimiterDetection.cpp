/*
 * Guesses a text file's delimiter by counting bytes, and finds the line ending of its first record
 * with a small scanner that knows about quotes. The two detectors share no state: one counts raw
 * bytes of a single sample, the other pulls chunks through a SampleReader and compares whole code
 * units. A SampleReader opens its file on construction, so isOpen has to be checked before the
 * first read. Failures are not reported separately; they end in the fallback "," or in nullopt.
 */
#include "core/DelimiterDetection.h"

#include "core/GzipUtils.h"

#include <QFile>

#include <zlib.h>

#include <array>

namespace {

constexpr qint64 kSampleSize = 10000;
constexpr std::array<char, 6> kCandidates{',', '\t', '|', ';', '^', '\x1f'};

constexpr qint64 kLineEndingSampleSize = qint64(1) << 20;
constexpr qint64 kLineEndingChunkSize = qint64(1) << 16;

// Every other encoding, plain UTF16 and UTF32 included, is read with the low byte first.
bool isBigEndian(EncodingType encoding)
{
    return encoding == EncodingType::UTF16BE || encoding == EncodingType::UTF16_BE_DETECTED
           || encoding == EncodingType::UTF32BE || encoding == EncodingType::UTF32_BE_DETECTED;
}

// Reads the next bytes of a file into buffer, through gzip for a ".gz" path; 0 at the end,
// -1 on an error.
class SampleReader
{
public:
    explicit SampleReader(const QString& path) : m_file(path)
    {
        // Just one of the two handles is opened, and a non-null m_gz later tells read and the
        // destructor which one.
        if (isGzipPath(path)) {
            m_gz = gzopen(QFile::encodeName(path).constData(), "rb");
            m_ok = m_gz != nullptr;
        } else {
            m_ok = m_file.open(QIODevice::ReadOnly);
        }
    }
    ~SampleReader()
    {
        if (m_gz)
            gzclose(m_gz);
    }
    // A copy would close the same gzFile twice.
    SampleReader(const SampleReader&) = delete;
    SampleReader& operator=(const SampleReader&) = delete;

    bool isOpen() const { return m_ok; }
    qint64 read(char* buffer, qint64 size)
    {
        // gzread also returns 0 at the end and -1 on an error, so callers treat both sources
        // alike.
        if (m_gz)
            return gzread(m_gz, buffer, unsigned(size));
        return m_file.read(buffer, size);
    }

private:
    QFile m_file;
    gzFile m_gz = nullptr;
    bool m_ok = false;
};

} // namespace

QString detectDelimiter(QString path)
{
    const QString fallback = QStringLiteral(",");
    if (path.isEmpty())
        return fallback;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray sample = file.read(kSampleSize); // empty on a read error
    file.close();

    std::array<qsizetype, kCandidates.size()> counts{};
    for (char byte : sample) {
        for (std::size_t i = 0; i < kCandidates.size(); ++i) {
            if (byte == kCandidates[i]) {
                ++counts[i];
                break;
            }
        }
    }
    // A strictly larger count is needed to displace an earlier candidate.
    std::size_t best = 0;
    // Counts of 3, 0, 5, 5, 0, 0 give "|": its 5 beats the 3 of ",", and the 5 of ";" is only a
    // tie. With no candidate in the sample, index 0 stays and the result is ",".
    for (std::size_t i = 1; i < counts.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return QString(QLatin1Char(kCandidates[best]));
}

QString delimiterForExtension(QString extension)
{
    if (extension == QLatin1String("tsv") || extension == QLatin1String("tab"))
        return QStringLiteral("\t");
    if (extension == QLatin1String("dsv"))
        return QStringLiteral(";");
    if (extension == QLatin1String("psv"))
        return QStringLiteral("|");
    return QStringLiteral(",");
}

std::optional<LineEndingType> detectLineEnding(const QString& path, EncodingType encoding, char delimiter,
                                               ParsingStandard parsing_standard)
{
    if (path.isEmpty())
        return std::nullopt;
    SampleReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;

    const int width = encodingCodeUnitWidth(encoding);
    const bool big_endian = isBigEndian(encoding);
    // Builds one code unit from width bytes, highest byte first. LF is 0A 00 in little-endian
    // UTF-16 and 00 0A in big-endian, and both give 0x0A. Comparing whole units keeps a character
    // such as U+0A00 from passing for a line feed.
    const auto unitAt = [&](const QByteArray& bytes, qsizetype at) {
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            const quint32 byte = quint8(bytes.at(at + (big_endian ? i : width - 1 - i)));
            value = value << 8 | byte;
        }
        return value;
    };
    const quint32 quote = '"';
    // Through quint8, a delimiter byte from 0x80 up is not sign-extended and can equal a unit.
    const quint32 delimiter_unit = quint8(delimiter);
    const bool quoting = delimiter != 0 && delimiter != '"' && parsing_standard != ParsingStandard::DELIMITER_ONLY;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    QByteArray sample;
    qsizetype pos = 0;
    bool at_end = false;
    // Alternates between scanning the units at hand and reading one more chunk. pos and state
    // carry over, so nothing is scanned twice and a quoted field may span chunks.
    while (true) {
        // Whole units only; a CR needs the unit after it.
        while (pos + width <= sample.size()) {
            const quint32 unit = unitAt(sample, pos);
            if (state == State::Quoted) {
                if (unit == quote)
                    state = State::QuoteInQuoted;
                pos += width;
                continue;
            }
            // A second quote is an escaped one and the field goes on; any other unit shows that
            // the quote closed the field. That unit is not skipped but falls through to the checks
            // below, so in "a" followed by LF the LF is found.
            if (state == State::QuoteInQuoted) {
                if (unit == quote) {
                    state = State::Quoted;
                    pos += width;
                    continue;
                }
                state = State::Unquoted;
            }
            if (unit == '\n')
                return LineEndingType::LF;
            if (unit == 0x1E)
                return LineEndingType::RECORD_SEPARATOR;
            if (unit == '\r') {
                // The CR is the last whole unit so far. Leaving pos on it makes the next pass look
                // at it again with its successor in the sample, so a CR LF split between two
                // chunks is still recognised.
                if (pos + 2 * width > sample.size()) {
                    if (at_end)
                        return std::nullopt;
                    break;
                }
                if (unitAt(sample, pos + width) == '\n')
                    return LineEndingType::CRLF;
                return std::nullopt;
            }
            if (delimiter != 0 && unit == delimiter_unit)
                state = State::FieldStart;
            else if (state == State::FieldStart)
                state = quoting && unit == quote ? State::Quoted : State::Unquoted;
            pos += width;
        }
        if (at_end || sample.size() >= kLineEndingSampleSize)
            return std::nullopt;
        const qsizetype old_size = sample.size();
        sample.resize(old_size + kLineEndingChunkSize);
        const qint64 got = reader.read(sample.data() + old_size, kLineEndingChunkSize);
        if (got < 0)
            return std::nullopt;
        sample.resize(old_size + qsizetype(got));
        // An empty read does not return at once: the loop above runs once more, so a CR left
        // waiting is settled as a lone one.
        at_end = got == 0;
    }
}
