/*
 * Tests how the program decides that the desktop is dark. The table-driven test feeds
 * isDarkColorScheme a portal answer and a window colour. The other test installs the desktop probe
 * and checks that isSystemDarkTheme keeps its answer while the application's style sheet changes.
 */
#include "app/DesktopColorScheme.h"
#include "core/PlatformTheme.h"
#include "settings/Theme.h"

#include <QApplication>
#include <QtTest>

// QTest stores column values in QVariant, so the optional has to be a registered metatype for
// addColumn and QFETCH to take it.
Q_DECLARE_METATYPE(std::optional<int>)

class TestDesktopColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<std::optional<int>>("portal");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");
        const QColor darkWindow(0x20, 0x20, 0x20);
        const QColor lightWindow(0xef, 0xef, 0xef);
        // A portal answer of 1 or 2 outranks the palette, so both rows pair it with the opposite
        // window colour.
        QTest::newRow("portal dark") << std::optional<int>(1) << lightWindow << true;
        QTest::newRow("portal light") << std::optional<int>(2) << darkWindow << false;
        QTest::newRow("no preference, dark palette") << std::optional<int>(0) << darkWindow << true;
        QTest::newRow("no preference, light palette") << std::optional<int>(0) << lightWindow << false;
        QTest::newRow("no portal, dark palette") << std::optional<int>() << darkWindow << true;
        // These two rows pin the limit: lightness 127 is dark, 128 is light.
        QTest::newRow("no portal, lightness 128") << std::optional<int>() << QColor(128, 128, 128) << false;
        QTest::newRow("no portal, lightness 127") << std::optional<int>() << QColor(127, 127, 127) << true;
        QTest::newRow("unknown portal answer") << std::optional<int>(7) << lightWindow << false;
        // An invalid QColor has lightness 0, so a bare lightness comparison would call it dark;
        // the expected answer is light.
        QTest::newRow("nothing known") << std::optional<int>() << QColor() << false;
    }

    void decision()
    {
        QFETCH(std::optional<int>, portal);
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QCOMPARE(isDarkColorScheme(portal, window), dark);
    }

    // The program's own style sheet must not change the answer, or a theme that
    // follows the desktop would chase its own colours.
    void styleSheetLeavesTheAnswerAlone()
    {
        installDesktopColorSchemeProbe();
        // The starting answer depends on the desktop running the test, so only its staying the
        // same is checked.
        const bool before = isSystemDarkTheme();
        qApp->setStyleSheet(Theme(QStringLiteral("Dark")).styleSheet());
        QCOMPARE(isSystemDarkTheme(), before);
        qApp->setStyleSheet(Theme(QStringLiteral("Light")).styleSheet());
        QCOMPARE(isSystemDarkTheme(), before);
        qApp->setStyleSheet(QString());
        setSystemDarkThemeProbe({});
    }
};

QTEST_MAIN(TestDesktopColorScheme)
#include "test_desktop_color_scheme.moc"
