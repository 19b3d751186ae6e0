#include "settings/Theme.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initStyleSheetResource()
{
    Q_INIT_RESOURCE(settings_resources);
}

namespace {

// The application style sheet (StyleSheet.qss), one rule per line. Tokens stand for theme values:
//   @Role      the role's colour as "#rrggbb" (no alpha)
//   @hex:Role  the role's six hexadecimal digits alone (image names, translucent colours)
//   @alpha     LauncherBackgroundAlpha as two hexadecimal digits
//   @emanationAlpha  MainCellEmanationAlpha as a number
// Rule order matters: Qt applies rules of equal weight in text order.
const QString& styleSheetTemplate()
{
    static const QString text = [] {
        initStyleSheetResource();
        QFile file(QStringLiteral(":/settings/StyleSheet.qss"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The style sheet template is missing from the resources");
        return QString::fromUtf8(file.readAll()).trimmed();
    }();
    return text;
}

// An alpha outside 0 to 255 would write a colour that is no colour and void its rule.
QString twoHexDigits(int value)
{
    return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0'));
}

} // namespace

QString Theme::styleSheet() const
{
    static const QHash<QString, QColor Theme::*> roleMembers = [] {
        QHash<QString, QColor Theme::*> members;
        for (const ColorRole& role : colorRoles())
            members.insert(QString::fromLatin1(role.name), role.member);
        return members;
    }();
    static const QRegularExpression token(QStringLiteral("@(hex:)?([A-Za-z0-9]+)"));

    const QString source = styleSheetTemplate();
    QString out;
    out.reserve(source.size() + source.size() / 4);
    qsizetype last = 0;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out.append(QStringView(source).mid(last, match.capturedStart() - last));
        last = match.capturedEnd();

        const QString key = match.captured(2);
        if (key == QLatin1StringView("alpha")) {
            out.append(twoHexDigits(LauncherBackgroundAlpha));
        } else if (key == QLatin1StringView("emanationAlpha")) {
            out.append(QString::number(double(MainCellEmanationAlpha), 'g', 6));
        } else {
            const auto member = roleMembers.find(key);
            if (member == roleMembers.end()) {
                // The template names only existing roles; a typo must not ship.
                qFatal("Unknown role in the style sheet template: %s", qPrintable(key));
            }
            const QString colorName = (this->*member.value()).name();
            out.append(!match.captured(1).isEmpty() ? colorName.mid(1) : colorName);
        }
    }
    out.append(QStringView(source).mid(last));
    return out;
}
