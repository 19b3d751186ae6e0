/*
 * Builds a command's action: QAction takes the shown text and parent, the members take over the
 * three original strings.
 */
#include "commands/CommandAction.h"

#include <utility>

CommandAction::CommandAction(const QString& text, QString originalText, QString originalName,
                             QString originalCategory, QObject* parent)
    : QAction(text, parent),
      m_originalText(std::move(originalText)),
      m_originalName(std::move(originalName)),
      m_originalCategory(std::move(originalCategory))
{
}
