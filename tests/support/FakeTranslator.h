#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

// Stands in for a loaded language file: translates the given "context|source" texts and
// stays installed for the lifetime of the object.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};
