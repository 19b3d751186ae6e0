#include "mainwindow/window_helpers.h"
#include "panels/FilePropertiesWidget.h"

#include <QtTest>

namespace {

// Fifty cells in one column.
QString fiftyCells()
{
    QStringList rows;
    for (int i = 0; i < 50; ++i)
        rows << QStringLiteral("a%1").arg(i);
    return rows.join(QLatin1Char('|'));
}

// Switches the program to the language; the returned guard switches it back to English, since
// the translators are the program's and the next test starts in English.
auto speak(MainWindow* window, LanguageType language)
{
    window->setLanguage(language);
    return std::unique_ptr<MainWindow, void (*)(MainWindow*)>(
        window, [](MainWindow* w) { w->setLanguage(LANGUAGE_ENGLISH); });
}

} // namespace

// Counts shown with their noun read as the interface language counts: Romanian puts "de" between
// a number from 20 on and its noun, Polish has a form for 2 to 4, and English, which has no
// catalogue, says "1 row" and "25 rows".
class TestCountedTexts : public QObject
{
    Q_OBJECT

private slots:
    void reshapePreview_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("colWise");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("preview");

        QTest::newRow("English, 25 rows") << int(LANGUAGE_ENGLISH) << true << "25" << "25 rows, 2 columns";
        QTest::newRow("English, 1 row") << int(LANGUAGE_ENGLISH) << false << "r1" << "1 row, 50 columns";
        QTest::newRow("Romanian, 25 rows") << int(LANGUAGE_ROMANIAN) << true << "25"
                                           << QString::fromUtf8("25 de rânduri, 2 coloane");
        QTest::newRow("Romanian, 1 row") << int(LANGUAGE_ROMANIAN) << false << "r1"
                                         << QString::fromUtf8("1 rând, 50 de coloane");
        QTest::newRow("Romanian, 17 columns") << int(LANGUAGE_ROMANIAN) << false << "17"
                                              << QString::fromUtf8("17 coloane, 3 rânduri");
        QTest::newRow("Polish, 22 rows") << int(LANGUAGE_POLISH) << true << "22"
                                         << QString::fromUtf8("22 wiersze, 3 kolumny");
    }

    // The reshape prompt previews the shape the typed answer gives, the typed count first.
    void reshapePreview()
    {
        QFETCH(int, language);
        QFETCH(bool, colWise);
        QFETCH(QString, answer);
        QFETCH(QString, preview);

        windowtest::GridFixture f(QStringLiteral("cells.csv"), fiftyCells());
        QVERIFY(f.view);
        const auto english = speak(f.window, LanguageType(language));
        f.view->tableModel()->setSelectionWithMainCell(Range(0, 0, IndexModel),
                                                       RangeVector({Range(0, 0, 49, 0, IndexModel)}));
        QVERIFY(f.run(colWise ? QStringLiteral("Reshape Selected Cells Column-Wise")
                              : QStringLiteral("Reshape Selected Cells Row-Wise")));
        Launcher* launcher = f.window->launcher();
        QVERIFY(launcher && launcher->feedbackLabel());
        QTest::keyClicks(launcher->promptEditor(), answer);
        QCOMPARE(launcher->feedbackLabel()->text(), preview);
    }

    // The file properties page shows the table's size.
    void fileDimensions()
    {
        windowtest::GridFixture f(QStringLiteral("cells.csv"), fiftyCells());
        QVERIFY(f.view);
        const auto english = speak(f.window, LANGUAGE_ROMANIAN);
        QVERIFY(f.run(QStringLiteral("Toggle Show Utilities Panel")));
        FilePropertiesWidget* page = f.window->filePropertiesWidget();
        QVERIFY(page);
        QCOMPARE(page->controls().dimensions->text(), QString::fromUtf8("50 de rânduri x 1 coloană"));
    }
};

QTEST_MAIN(TestCountedTexts)
#include "test_counted_texts.moc"
