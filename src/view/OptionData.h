#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One option of a launcher prompt as the caller builds it.
struct OptionData
{
    OptionData() = default;
    OptionData(QString text, QString info, QString response)
        : text(std::move(text)), info(std::move(info)), response(std::move(response))
    {
    }

    // Shown, and what the typed text is matched against.
    QString text;
    // Short texts in rounded labels at the right (a setting's value, a shortcut).
    QString first_pill;
    QString second_pill;
    // A second line in a small font.
    QString info;
    // What the launcher reports when the option is chosen; empty: the text.
    QString response;
    // Carried along for the caller.
    QVariant value;
};

Q_DECLARE_METATYPE(OptionData)
