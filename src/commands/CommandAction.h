#pragma once

#include <QAction>
#include <QString>

// The action of one command. Its untranslated menu text and its command's name are the
// properties "originalText" and "originalName" that the menus, the program control and the
// retranslation read; declared here, they are set without the dynamic property's lookup,
// copy and change event per action.
class CommandAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QString originalText READ originalText WRITE setOriginalText)
    Q_PROPERTY(QString originalName READ originalName WRITE setOriginalName)

public:
    CommandAction(const QString& text, QString originalText, QString originalName, QObject* parent);

    QString originalText() const { return m_originalText; }
    void setOriginalText(const QString& originalText) { m_originalText = originalText; }
    QString originalName() const { return m_originalName; }
    void setOriginalName(const QString& originalName) { m_originalName = originalName; }

private:
    QString m_originalText;
    QString m_originalName;
};
