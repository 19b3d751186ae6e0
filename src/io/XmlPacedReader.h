#pragma once

#include <QString>
#include <QXmlStreamReader>

class ImportPasses;
class XmlMarkupScan;

// The characters the XML reader is given at a time.
inline constexpr qsizetype kXmlReadPiece = qsizetype(1) << 16;

// A QXmlStreamReader given the text a piece at a time, so that no call into it reads more than
// a piece before the progress is asked again (one text, comment or value may be very long). A
// scan given to it (XmlMarkupScan) sees each piece's constructs before the reader does. Once the
// document element is closed the rest is given at once: a reader whose text runs out after it
// takes the document as ended, and would not see what follows.
class PacedXmlReader
{
public:
    PacedXmlReader(const QString& text, ImportPasses& passes, XmlMarkupScan* scan = nullptr);

    // Reads the next token; false at the end of the text or at an error of the reader, once the
    // passes were stopped or when the scan refused what comes next.
    bool readNext();
    QXmlStreamReader::TokenType tokenType() const { return m_reader.tokenType(); }
    QXmlStreamReader& reader() { return m_reader; }
    const QXmlStreamReader& reader() const { return m_reader; }
    bool refused() const { return m_refused; }

private:
    // Gives the reader the text up to end (a piece when it is -1); false when the scan refused it.
    bool feed(qsizetype end = -1);

    const QString& m_text;
    ImportPasses& m_passes;
    XmlMarkupScan* m_scan;
    QXmlStreamReader m_reader;
    qsizetype m_fed = 0;
    int m_depth = 0;
    bool m_refused = false;
};
