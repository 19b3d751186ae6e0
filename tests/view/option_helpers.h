#pragma once

#include "view/OptionData.h"

#include <QStringList>

#include <vector>

namespace viewtest {

// One option per text, without info or response.
inline std::vector<OptionData> optionsOf(const QStringList& texts)
{
    std::vector<OptionData> options;
    for (const QString& text : texts)
        options.emplace_back(text, QString(), QString());
    return options;
}

} // namespace viewtest
