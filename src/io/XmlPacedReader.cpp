/*
 * Drives the stream reader piece by piece: the constructor feeds the first piece, and readNext
 * feeds another when the parser runs dry, asking the passes before each step. A refusal by the
 * scan is kept in m_refused, so later calls to readNext fail at once.
 */
#include "io/XmlPacedReader.h"

#include "io/TableImport.h"
#include "io/XmlMarkupScan.h"

PacedXmlReader::PacedXmlReader(const QString& text, ImportPasses& passes, XmlMarkupScan* scan)
    : m_text(text),
      m_passes(passes),
      m_scan(scan)
{
    feed();
}

bool PacedXmlReader::feed(qsizetype end)
{
    if (end < 0) {
        // The first piece ends at 65536; if unit 65535 is a high surrogate, it ends at 65537.
        end = std::min(m_text.size(), m_fed + kXmlReadPiece);
        // A character of two code units is given whole.
        if (end < m_text.size() && m_text[end - 1].isHighSurrogate())
            ++end;
    }
    if (m_scan && !m_scan->scanTo(end)) {
        m_refused = true;
        return false;
    }
    m_reader.addData(m_text.mid(m_fed, end - m_fed));
    m_fed = end;
    return true;
}

bool PacedXmlReader::readNext()
{
    for (;;) {
        if (m_refused || !m_passes.advance(qsizetype(m_reader.characterOffset())))
            return false;
        if (m_reader.atEnd()) {
            // The reader asks for more where a piece ends; at the text's end that is an error.
            if (m_reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || m_fed >= m_text.size())
                return false;
            if (!feed())
                return false;
        } else if (m_depth == 0 && m_fed < m_text.size() && m_reader.tokenType() == QXmlStreamReader::EndElement) {
            if (!feed(m_text.size()))
                return false;
        }
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            ++m_depth;
        else if (token == QXmlStreamReader::EndElement)
            --m_depth;
        // Invalid means a piece that ran out inside a token or a real error; the next round tells
        // them apart.
        if (token != QXmlStreamReader::Invalid)
            return true;
    }
}
