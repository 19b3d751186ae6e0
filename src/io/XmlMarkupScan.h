#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

// Counts, from the text alone and ahead of the XML reader, what the reader would otherwise read
// past any bound before the caller could look: the attributes of a start tag (the reader checks
// each one against all those before it once the tag is read), the attribute definitions of the
// document type declaration (checked against each other, and against every start tag), and the
// comparisons both make over the text, against its budget (attributeCheckBudget).
// Markup is skipped by its delimiters, quoted values by their quotes; a text that is not
// well-formed may be counted high, which its reader then refuses anyway.
class XmlMarkupScan
{
public:
    enum class Refusal { None, ElementAttributes, DeclaredAttributes, AttributeChecks };

    explicit XmlMarkupScan(QStringView text)
        : m_text(text),
          m_checkBudget(attributeCheckBudget(text.size()))
    {
    }

    // The attribute comparisons a text of that many characters may take
    // (kXmlAttributeChecksPerCharacter, kXmlAttributeCheckAllowance).
    static qint64 attributeCheckBudget(qsizetype textSize);

    // Scans every construct that begins before end, each to its own end; false when one passes
    // its limit (kXmlAttributeLimit, kXmlDeclaredAttributeLimit) or the budget of comparisons.
    bool scanTo(qsizetype end);
    // Adds comparisons made elsewhere (by the tags of entities where they are referenced);
    // false, refused at "at", when they pass the budget.
    bool addChecks(qint64 checks, qsizetype at);
    Refusal refusal() const { return m_refusal; }
    // Where the construct that passed its limit begins.
    qsizetype refusedAt() const { return m_refusedAt; }
    qint64 checkBudget() const { return m_checkBudget; }
    // The attribute definitions of the document type declaration scanned so far.
    qint64 declaredAttributes() const { return m_declared; }

    // The comparisons of the start tags in content (an entity's replacement text) under that
    // many definitions; -1 when one of them passes kXmlAttributeLimit.
    static qint64 tagChecks(QStringView content, qint64 declared);

private:
    // The end of the start tag at from, counting its attributes; -1 past the limit.
    static qsizetype scanStartTag(QStringView text, qsizetype from, qint64& attributes);
    // The comparisons the reader makes for a start tag of that many attributes.
    static qint64 startTagChecks(qint64 attributes, qint64 declared)
    {
        return attributes * (attributes - 1) / 2 + declared;
    }
    qsizetype scanDoctype(qsizetype from);
    // Adds to declared the attribute definitions of the declarations in text from "from" up to
    // a "]" (or the end); where it stopped, -1 once declared passes its limit.
    qsizetype scanDeclarations(QStringView text, qsizetype from, qint64& declared);
    // After the entity declaration whose name (or "%") follows from; a parameter entity's
    // definitions are noted for its references.
    qsizetype scanEntityDeclaration(QStringView text, qsizetype from);

    QStringView m_text;
    qsizetype m_pos = 0;
    qint64 m_declared = 0;
    qint64 m_checks = 0;
    const qint64 m_checkBudget;
    // Attribute definitions in each parameter entity's replacement text, added where it is
    // referenced.
    QHash<QString, qint64> m_parameterDefinitions;
    Refusal m_refusal = Refusal::None;
    qsizetype m_refusedAt = 0;
};
