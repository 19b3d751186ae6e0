#pragma once

#include "core/CharVec.h"
#include "core/FileParameters.h"
#include "core/QueryRecords.h"
#include "data/AsciiLiteralFinder.h"

#include <QRegularExpression>

#include <string_view>

class QTextCodec;
class TableData;

// Matches one cell of a table against a find query and builds its replacement, from and to
// the cell's stored bytes, with the answers of the table's own rules: a cell matches when
// TableData::doesTextMatch matches its decoded text, and its new bytes are those a write of the
// text TableData::replaceInText makes stores. The replacement is built in one pass over the
// cell. A literal query on a UTF-8 table, with an ASCII replacement, is answered on the bytes of
// a cell that is pure ASCII (AsciiLiteralFinder); other cells are decoded and matched as text.
// The query's expression is compiled here, once; nothing changes afterwards, so one replacer
// serves any number of threads at once. It asks the table for its word separators, which never
// change, and so must not outlive it.
class CellReplacer
{
public:
    CellReplacer(const TableData& data, FindReplaceQuery query);

    // Whether the cell with these stored bytes matches.
    bool matches(std::string_view stored) const { return replace(stored, nullptr); }
    // Whether it matches; then, with out, its new stored bytes in *out.
    bool replace(std::string_view stored, CharVec* out) const;

private:
    bool replaceText(std::string_view stored, CharVec* out) const;

    FindReplaceQuery m_query;
    QRegularExpression m_expression;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    // For its word separators.
    const TableData* m_data;
    AsciiLiteralFinder m_finder;
    bool m_onBytes = false;
    CharVec m_replacementBytes;
};
