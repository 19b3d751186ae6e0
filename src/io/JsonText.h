#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QIODevice;

// Text rules of the JSON the program writes.

// The text made valid between JSON quotes: a backslash that begins a valid escape (\" \\ \/
// \b \f \n \r \t or \u and four hex digits) is kept with its escape, any other backslash is
// doubled, a quote gets a backslash and characters below U+0020 become escapes. Text read raw
// by the reader (escapes undecoded) so goes back out unchanged.
QString escapeJsonString(QStringView text);
void appendEscapedJson(QString& out, QStringView text);
// The same escaping, appended as UTF-8.
void appendEscapedJsonUtf8(QByteArray& out, QStringView text);
// The text as UTF-8 (ASCII copied byte by byte).
void appendUtf8(QByteArray& out, QStringView text);

// Whether the whole text is a JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumberText(QStringView text);
bool isJsonNumberText(const char* text, qsizetype size);
// The escaping of escapeJsonString applied to UTF-8 text, appended.
void appendEscapedJsonBytes(QByteArray& out, const char* text, qsizetype size);

// How a cell's UTF-8 bytes go out as a JSON value: a JSON number and exactly true, false or null
// bare, other text quoted, escaped where it holds a quote, a backslash or a control character.
// Bytes that are not the text the table shows (a NUL, where the shown text ends, or invalid
// UTF-8) are Shown: the shown text goes out in their place.
enum class JsonValueForm { Bare, Quoted, Escaped, Shown };
JsonValueForm jsonValueForm(const char* text, qsizetype size);
// The most bytes writeJsonValue puts out for text of this size and form.
inline qsizetype jsonValueRoom(JsonValueForm form, qsizetype size)
{
    return form == JsonValueForm::Escaped ? 6 * size + 2 : size + 2;
}
// Writes the value at out, which has jsonValueRoom(form, size) bytes of room; returns the end.
// The form is jsonValueForm's, and not Shown.
char* writeJsonValue(char* out, const char* text, qsizetype size, JsonValueForm form);

// The indented or compact layout of the program's JSON output, shared by the document tree's
// writer and the streaming export: "key" : value, four spaces per level, a line break (CR LF
// or LF) after every member and item when pretty, none after the root. Text goes out as
// UTF-8. With a device the bytes are handed over in blocks as they are produced.
class JsonOutput
{
public:
    JsonOutput(QByteArray& buffer, bool pretty, bool crlf);
    JsonOutput(QIODevice* device, bool pretty, bool crlf);
    ~JsonOutput();

    // A value of the given kind begins at depth; key is written when the parent is an object.
    void beginMember(int depth, const QString* key);
    // The same with a key that is escaped on the way out.
    void beginEscapedMember(int depth, QStringView key);
    void openContainer(bool object);
    // After the children: the closing bracket indented to the container's depth.
    void closeContainer(bool object, int depth);
    void separator(bool last);
    void raw(QStringView text);
    void quoted(QStringView text);
    void quotedEscaped(QStringView text);
    void latin1(const char* text);
    // UTF-8 text as it is, or quoted and escaped.
    void rawBytes(const char* text, qsizetype size);
    void quotedEscapedBytes(const char* text, qsizetype size);
    // A cell's UTF-8 bytes as their JSON value (jsonValueForm); false, with nothing written, for
    // bytes of the form Shown.
    bool valueBytes(const char* text, qsizetype size);
    // Bytes already laid out (a block of whole lines), handed to the device after what is
    // pending without being copied.
    void block(const QByteArray& bytes);

    // Hands the remaining bytes to the device; false once a write failed.
    bool flush();
    bool failed() const { return m_failed; }

private:
    void indent(int depth);
    void lineBreak();
    void maybeFlush();

    QByteArray m_own;
    QByteArray& m_out;
    QIODevice* m_device = nullptr;
    bool m_pretty;
    bool m_crlf;
    bool m_failed = false;
};
