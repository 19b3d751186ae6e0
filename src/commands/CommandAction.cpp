#include "commands/CommandAction.h"

#include <utility>

CommandAction::CommandAction(const QString& text, QString originalText, QString originalName, QObject* parent)
    : QAction(text, parent),
      m_originalText(std::move(originalText)),
      m_originalName(std::move(originalName))
{
}
