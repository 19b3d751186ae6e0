#pragma once

#include <QAction>
#include <QString>

// The action of one command. Its untranslated menu text, its command's name and category are
// the properties "originalText", "originalName" and "originalCategory" (the first two read by
// the menus, the program control and the retranslation); declared here, they are set without
// the dynamic property's lookup, copy and change event per action.
class CommandAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QString originalText READ originalText WRITE setOriginalText)
    Q_PROPERTY(QString originalName READ originalName WRITE setOriginalName)
    Q_PROPERTY(QString originalCategory READ originalCategory WRITE setOriginalCategory)

public:
    CommandAction(const QString& text, QString originalText, QString originalName, QString originalCategory,
                  QObject* parent);

    QString originalText() const { return m_originalText; }
    void setOriginalText(const QString& originalText) { m_originalText = originalText; }
    QString originalName() const { return m_originalName; }
    void setOriginalName(const QString& originalName) { m_originalName = originalName; }
    QString originalCategory() const { return m_originalCategory; }
    void setOriginalCategory(const QString& originalCategory) { m_originalCategory = originalCategory; }

private:
    QString m_originalText;
    QString m_originalName;
    QString m_originalCategory;
};
