/*
 * Compares filter and find/replace records field by field and registers their types with Qt before
 * main runs, so that they can be looked up by name.
 */
#include "core/QueryRecords.h"

#include <QtGlobal>

bool FilterData::operator==(const FilterData& other) const
{
    // kind and option5 are left out as well, so filters that differ only there count as equal.
    return location == other.location && pattern == other.pattern && caseSensitive == other.caseSensitive
           && option2 == other.option2 && option3 == other.option3 && isRegex == other.isRegex;
}

bool FindReplaceQuery::operator==(const FindReplaceQuery& other) const
{
    return mode == other.mode && findText == other.findText && replaceText == other.replaceText
           && fileFilter == other.fileFilter && caseSensitive == other.caseSensitive
           && wholeWord == other.wholeWord && wholeCell == other.wholeCell && regex == other.regex
           && inSelection == other.inSelection && highlightMatches == other.highlightMatches;
}

void registerQueryRecordMetaTypes()
{
    qRegisterMetaType<FilterData>("FilterData");
    qRegisterMetaType<std::vector<FilterData>>("std::vector<FilterData>");
    qRegisterMetaType<FindReplaceQuery>("FindReplaceQuery");
}
// Qt calls this during static initialisation, so no start-up code has to do it.
Q_CONSTRUCTOR_FUNCTION(registerQueryRecordMetaTypes)
