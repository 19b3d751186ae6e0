// Values of a theme file outside what a colour can take: the adjustment and the launcher's
// alpha are clamped, so the theme keeps valid colours and the style sheet its rules.

#include "settings/Theme.h"

#include <QtTest>

#include <climits>
#include <utility>
#include <vector>

namespace {

// A custom theme of one file: every key with its colour and adjustment texts.
Theme customThemeOf(const CustomThemeEntries& entries)
{
    Theme theme("Dark");
    theme.addCustomTheme(QStringLiteral("Bounds"), entries);
    theme.setTheme(QStringLiteral("Bounds"));
    return theme;
}

// The declarations of the first rule whose selector is exactly the given one.
QString firstDeclarationOf(const QString& sheet, const QString& selector)
{
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).trimmed() == selector)
            return match.captured(2).split(u';').value(0).trimmed();
    }
    return QString();
}

} // namespace

class TestThemeFileBounds : public QObject
{
    Q_OBJECT

private slots:
    // An adjustment past the bound darkens or lightens as far as a colour goes; the smallest
    // int used to be negated (undefined) and left the colour as it was.
    void adjustmentsAreClamped_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("adjustment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("smallest int darkens to black") << "808080"
                                                       << "-2147483648"
                                                       << "#000000";
        QTest::newRow("past the bound darkens to black") << "ffffff"
                                                         << "-1000000"
                                                         << "#000000";
        QTest::newRow("largest int lightens to white") << "404040"
                                                       << "2147483647"
                                                       << "#ffffff";
        QTest::newRow("in range, as before") << "808080"
                                             << "-150" << QColor("#808080").darker(150).name();
        QTest::newRow("no adjustment") << "808080"
                                       << "0"
                                       << "#808080";
    }
    void adjustmentsAreClamped()
    {
        QFETCH(QString, color);
        QFETCH(QString, adjustment);
        QFETCH(QString, expected);
        const Theme theme = customThemeOf({{QStringLiteral("Background1Color"), {color, adjustment}},
                                           {QStringLiteral("LauncherBackgroundAlpha"), {QStringLiteral("230")}}});
        QCOMPARE(theme.name, QStringLiteral("Bounds"));
        QCOMPARE(theme.Background1Color.name(), expected);
    }

    // The launcher's alpha is written as two hexadecimal digits into its background colour:
    // a value outside 0 to 255 is clamped, so the rule keeps a valid colour.
    void launcherAlphaIsClamped_data()
    {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<QString>("digits");
        // (A text of six digits or more takes a "#" as a colour would, and reads as 0.)
        QTest::newRow("above 255") << "300" << 255 << "ff";
        QTest::newRow("far above") << "99999" << 255 << "ff";
        QTest::newRow("negative") << "-1" << 0 << "00";
        QTest::newRow("far below") << "-99999" << 0 << "00";
        QTest::newRow("in range") << "200" << 200 << "c8";
    }
    void launcherAlphaIsClamped()
    {
        QFETCH(QString, alpha);
        QFETCH(int, clamped);
        QFETCH(QString, digits);
        const Theme theme = customThemeOf({{QStringLiteral("Background3Color"), {QStringLiteral("123456"), QString()}},
                                           {QStringLiteral("LauncherBackgroundAlpha"), {alpha}}});
        QCOMPARE(theme.LauncherBackgroundAlpha, clamped);
        const QString sheet = theme.styleSheet();
        const QString expected = QStringLiteral("background-color: #") + digits + QStringLiteral("123456");
        QCOMPARE(firstDeclarationOf(sheet, QStringLiteral("Launcher")), expected);
        QCOMPARE(firstDeclarationOf(sheet, QStringLiteral("PrevOptionWidget")), expected);
        QVERIFY(QColor::isValidColor(expected.mid(QStringLiteral("background-color: ").size())));
    }

    // Set directly, the member is clamped where the style sheet writes it.
    void styleSheetClampsTheAlpha()
    {
        Theme theme("Dark");
        const QString background3 = theme.Background3Color.name().mid(1);
        const std::vector<std::pair<int, const char*>> cases = {
            {INT_MAX, "ff"}, {256, "ff"}, {-1, "00"}, {INT_MIN, "00"}};
        for (const auto& [alpha, digits] : cases) {
            theme.LauncherBackgroundAlpha = alpha;
            QCOMPARE(firstDeclarationOf(theme.styleSheet(), QStringLiteral("Launcher")),
                     QStringLiteral("background-color: #") + QLatin1String(digits) + background3);
        }
    }
};

QTEST_MAIN(TestThemeFileBounds)
#include "test_theme_file_bounds.moc"
