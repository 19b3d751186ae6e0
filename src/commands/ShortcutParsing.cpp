#include "commands/Commands.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

// Key names that QKeySequence reads in lower case as these keys, in every language: the reader
// tries the installed language's names first, and no catalogue gives one key another key's
// English name.
struct KeyName
{
    QLatin1String name;
    Qt::Key key;
};

constexpr KeyName kKeyNames[] = {
    {QLatin1String("up"), Qt::Key_Up},
    {QLatin1String("down"), Qt::Key_Down},
    {QLatin1String("left"), Qt::Key_Left},
    {QLatin1String("right"), Qt::Key_Right},
    {QLatin1String("home"), Qt::Key_Home},
    {QLatin1String("end"), Qt::Key_End},
    {QLatin1String("pgup"), Qt::Key_PageUp},
    {QLatin1String("pgdown"), Qt::Key_PageDown},
    {QLatin1String("del"), Qt::Key_Delete},
    {QLatin1String("delete"), Qt::Key_Delete},
    {QLatin1String("ins"), Qt::Key_Insert},
    {QLatin1String("enter"), Qt::Key_Enter},
    {QLatin1String("return"), Qt::Key_Return},
    {QLatin1String("backspace"), Qt::Key_Backspace},
    {QLatin1String("tab"), Qt::Key_Tab},
    {QLatin1String("esc"), Qt::Key_Escape},
    {QLatin1String("space"), Qt::Key_Space},
};

struct ModifierName
{
    QLatin1String name;
    int modifier;
};

constexpr ModifierName kModifierNames[] = {
    {QLatin1String("ctrl"), Qt::CTRL},
    {QLatin1String("shift"), Qt::SHIFT},
    {QLatin1String("alt"), Qt::ALT},
    {QLatin1String("meta"), Qt::META},
};

constexpr int kMaxKeys = 4;

// One key with its modifiers ("ctrl+shift+f3"), or nothing when it is not of the plain form.
std::optional<int> decodePlainKey(QStringView text)
{
    int modifiers = 0;
    qsizetype plus = text.indexOf(QLatin1Char('+'));
    while (plus >= 0) {
        const QStringView name = text.first(plus);
        const ModifierName* found = nullptr;
        for (const ModifierName& modifier : kModifierNames) {
            if (name == modifier.name)
                found = &modifier;
        }
        if (!found)
            return std::nullopt;
        modifiers |= found->modifier;
        text = text.sliced(plus + 1);
        plus = text.indexOf(QLatin1Char('+'));
    }
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() == 1) {
        const char16_t c = text.front().unicode();
        if (c >= u'a' && c <= u'z')
            return modifiers | int(c - u'a' + u'A');
        if (c >= u'0' && c <= u'9')
            return modifiers | int(c);
        return std::nullopt;
    }
    if (text.size() <= 3 && text.front() == QLatin1Char('f') && text.at(1) >= QLatin1Char('1')
        && text.at(1) <= QLatin1Char('9')) {
        int number = text.at(1).unicode() - u'0';
        if (text.size() == 3) {
            if (text.at(2) < QLatin1Char('0') || text.at(2) > QLatin1Char('9'))
                return std::nullopt;
            number = number * 10 + (text.at(2).unicode() - u'0');
        }
        if (number > 35)
            return std::nullopt;
        return modifiers | (Qt::Key_F1 + number - 1);
    }
    for (const KeyName& key : kKeyNames) {
        if (text == key.name)
            return modifiers | int(key.key);
    }
    return std::nullopt;
}

// The plain forms, up to four keys split at ",", decoded without QKeySequence's reader, which
// builds and translates its name lists for every string; nothing for any other form.
std::optional<QKeySequence> decodePlainSequence(QStringView text)
{
    std::array<int, kMaxKeys> keys = {};
    int count = 0;
    while (true) {
        if (count == kMaxKeys)
            return std::nullopt;
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        const std::optional<int> key = decodePlainKey(comma < 0 ? text : text.first(comma));
        if (!key)
            return std::nullopt;
        keys[count++] = *key;
        if (comma < 0)
            break;
        text = text.sliced(comma + 1);
    }
    return QKeySequence(keys[0], keys[1], keys[2], keys[3]);
}

QKeySequence readSequence(const QString& text)
{
    if (std::optional<QKeySequence> plain = decodePlainSequence(text))
        return *plain;
    return QKeySequence(text, QKeySequence::NativeText);
}

} // namespace

QList<QKeySequence> Commands::parseShortcuts(const QString& specification)
{
    // Most commands have none; a blank alternative reads as no sequence.
    if (specification.isEmpty())
        return {};
    QStringList parts = specification.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (QString& part : parts)
        part = part.trimmed().toLower();

    static const QString enter = QStringLiteral("enter");
    static const QString ret = QStringLiteral("return");
    QList<QKeySequence> sequences;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        std::optional<QKeySequence> sequence = decodePlainSequence(part);
        if (!sequence) {
            sequence.emplace(part, QKeySequence::NativeText);
            if (sequence->toString(QKeySequence::PortableText).isEmpty())
                continue;
        }
        sequences.append(*sequence);
        // The keypad Enter and the main Return key stand for each other.
        QString twin;
        if (part.contains(enter))
            twin = QString(part).replace(enter, ret);
        else if (part.contains(ret))
            twin = QString(part).replace(ret, enter);
        if (!twin.isEmpty() && !parts.contains(twin))
            sequences.append(readSequence(twin));
    }
    return sequences;
}
