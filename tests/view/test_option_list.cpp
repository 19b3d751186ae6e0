/*
 * Checks an option list that is filtered by typed text: which rows show and in what order, which
 * one is selected, what response is reported, and how matches are marked in the labels. Most tests
 * build an OptionListWidget from plain texts, call updateOptionList and read the rows by layout
 * position. Filtering reorders and hides rows and resets the selection, so positions taken before
 * a filter do not hold after it.
 */
#include "option_helpers.h"

#include "view/OptionListWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using viewtest::optionsOf;

namespace {

// The texts of the shown rows, in layout order.
QStringList shownTexts(const OptionListWidget& list)
{
    // Rejected rows stay in the layout after the shown ones, so the loop must end at shownCount().
    QStringList texts;
    for (int i = 0; i < list.shownCount(); ++i)
        texts.append(list.rowAt(i)->text());
    return texts;
}

// Short tags keep the expected strings readable. The order is text start, text end, highlight
// start, highlight end.
HighlightTags testTags()
{
    return {QStringLiteral("<t>"), QStringLiteral("</t>"), QStringLiteral("<h>"), QStringLiteral("</h>")};
}

} // namespace

class TestOptionList : public QObject
{
    Q_OBJECT

private slots:
    void filterOrdersByScore_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        const QStringList files{"Save File", "Sort Files", "Safe", "Open"};
        // "Safe" scores 94, the two others 88 each; equal scores keep the options' order.
        QTest::newRow("higher first, ties in option order") << files << "sf"
                                                            << QStringList{"Safe", "Save File", "Sort Files"};
        // The same two tied options as above in reverse order, which rules out an alphabetical tie
        // break.
        QTest::newRow("ties follow the options")
            << QStringList{"Sort Files", "Open", "Save File"} << "sf" << QStringList{"Sort Files", "Save File"};
        QTest::newRow("nothing matches") << files << "xyz" << QStringList{};
        QTest::newRow("case and spaces ignored") << files << "O P" << QStringList{"Open"};
    }

    void filterOrdersByScore()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        OptionListWidget list(optionsOf(options), Settings());
        list.updateOptionList(typed);
        QCOMPARE(shownTexts(list), shown);
        QCOMPARE(list.shownCount(), shown.size());
        // Rejected rows are hidden and follow every shown row.
        for (int i = 0; i < options.size(); ++i)
            QCOMPARE(list.rowAt(i)->isHidden(), i >= shown.size());
        // A filter selects the first shown row, or -1 if nothing matches. In that case
        // shown.value(0) is an empty string, which matches the empty response.
        QCOMPARE(list.selectedIndex(), shown.isEmpty() ? -1 : 0);
        QCOMPARE(list.getSelectedResponse(), shown.value(0));
    }

    void clearingRestoresTheOptionsAndTheFirstSelection()
    {
        OptionListWidget list(optionsOf({"Save File", "Sort Files", "Safe", "Open"}), Settings());
        list.updateOptionList(QStringLiteral("sf"));
        // The filtered order is Safe, Save File, Sort Files, so one step down from the first row
        // gives Save File.
        list.selectNext();
        QCOMPARE(list.getSelectedResponse(), QStringLiteral("Save File"));
        list.updateOptionList();
        QCOMPARE(shownTexts(list), (QStringList{"Save File", "Sort Files", "Safe", "Open"}));
        QCOMPARE(list.selectedIndex(), 0);
        QVERIFY(list.rowAt(0)->isSelected());
        QVERIFY(!list.rowAt(1)->isSelected());
        // Sort Files is at position 1 again and was matched by the filter, so its old match
        // positions must have been dropped.
        QVERIFY(list.rowAt(1)->matchPositions().empty());
    }

    void selectionStaysWithinTheShownRows()
    {
        std::vector<OptionData> options = optionsOf({"alpha", "beta", "gamma"});
        options[1].response = QStringLiteral("B");
        OptionListWidget list(options, Settings());
        // The spy is created after the list, so the initial selection of row 0 is not counted.
        QSignalSpy changed(&list, &OptionListWidget::selectionChangedSignal);
        // None of these calls may emit: there is no row before 0, row 0 is already selected, and
        // -1, 3 and 7 are out of range.
        list.selectPrevious();
        for (int index : {-1, 0, 3, 7})
            list.select(index);
        QCOMPARE(changed.count(), 0);
        list.selectNext();
        QCOMPARE(list.getSelectedResponse(), QStringLiteral("B"));
        list.selectNext();
        // Already on the last row, this step has no effect. Only the moves from 0 to 1 and from 1
        // to 2 are counted below.
        list.selectNext();
        QCOMPARE(list.selectedIndex(), 2);
        // An empty response reports the display text.
        QCOMPARE(list.getSelectedResponse(), QStringLiteral("gamma"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("gamma"));
        list.updateOptionList(QStringLiteral("a"));
        QCOMPARE(list.shownCount(), 3);
        // Only beta is left, and stepping on must not reach the hidden rows behind it.
        list.updateOptionList(QStringLiteral("bet"));
        list.selectNext();
        QCOMPARE(list.selectedIndex(), 0);
    }

    void clickReportsTheResponse()
    {
        std::vector<OptionData> options = optionsOf({"alpha", "beta"});
        options[0].response = QStringLiteral("first");
        OptionListWidget list(options, Settings());
        QSignalSpy clicked(&list, &OptionListWidget::itemClicked);
        // The right click is not reported, so three clicks give two signals. The second option has
        // no response of its own and reports its text.
        QTest::mouseClick(list.rowAt(0), Qt::RightButton);
        QTest::mouseClick(list.rowAt(0), Qt::LeftButton);
        QTest::mouseClick(list.rowAt(1), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("first"));
        QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("beta"));
    }

    void currentFileOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("expected");
        QTest::newRow("current file") << "(Current File)" << "old.csv" << "/data/new.csv";
        QTest::newRow("other text") << "Another File" << "old.csv" << "old.csv";
        // An empty info stays empty and is not filled in with the path.
        QTest::newRow("no info") << "(current file)" << "" << "";
    }

    void currentFileOption()
    {
        QFETCH(QString, text);
        QFETCH(QString, info);
        QFETCH(QString, expected);
        OptionListWidget list({OptionData(text, info, QString()), OptionData("b.csv", "/b.csv", QString())},
                              Settings());
        list.updateCurrentFileOption(QStringLiteral("/data/new.csv"));
        QCOMPARE(list.rowOfOption(0)->info(), expected);
        // A row may have no info label, so the label text is compared only where there is one.
        if (list.rowOfOption(0)->infoLabel())
            QCOMPARE(list.rowOfOption(0)->infoLabel()->text(), expected);
        QCOMPARE(list.rowOfOption(1)->info(), QStringLiteral("/b.csv"));
    }

    void richTextEscapesAroundTheRuns_data()
    {
        // Positions count characters of the raw text, not of the escaped one. Neighbouring
        // positions share one pair of tags: 0, 1 and 5 in "Save File" give the runs "Sa" and "F".
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("positions");
        QTest::addColumn<QString>("rich");
        QTest::newRow("plain") << "Save" << std::vector<int>{} << "<t>Save</t>";
        QTest::newRow("runs") << "Save File" << std::vector<int>{0, 1, 5} << "<t><h>Sa</h>ve <h>F</h>ile</t>";
        QTest::newRow("markup in the text") << "<img src=x>&b" << std::vector<int>{1, 2, 12}
                                             << "<t>&lt;<h>im</h>g src=x&gt;&amp;<h>b</h></t>";
        // The run starts on a character that needs escaping and lasts to the end of the text, so
        // the whole entity must lie inside the tags and the run must still be closed.
        QTest::newRow("run at the end") << "a<b" << std::vector<int>{1, 2} << "<t>a<h>&lt;b</h></t>";
    }

    void richTextEscapesAroundTheRuns()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<int>, positions);
        QFETCH(QString, rich);
        QCOMPARE(optionRichText(text, positions, testTags()), rich);
    }

    // Names from a table reach the labels as text: no markup of theirs is interpreted.
    void labelsShowTableTextsAsText()
    {
        OptionListWidget list(optionsOf({"<b>bold</b> <img src=\"/etc/passwd\">"}), Settings());
        list.setTextColor(Qt::black);
        list.setHighlightedTextColor(Qt::red);
        // Matching "img" puts the highlight right inside the cell's own tag, where escaping and
        // highlighting could get in each other's way.
        list.updateOptionList(QStringLiteral("img"));
        const QString rich = list.rowAt(0)->mainLabel()->text();
        QVERIFY(!rich.contains(QStringLiteral("<img")));
        QVERIFY(rich.contains(QStringLiteral("&lt;b&gt;bold")));
        // The only real bold tag is the highlight's, coloured with the red set above. The cell's
        // own <b> shows up escaped.
        QVERIFY(rich.contains(QStringLiteral("<b style=\"color:#ff0000;\">img</b>")));
    }

    void firstRowsAreBuiltAtOnceTheRestInChunks()
    {
        QStringList texts;
        for (int i = 0; i < 60; ++i)
            texts.append(QStringLiteral("option %1").arg(i));
        OptionListWidget list(optionsOf(texts), Settings());
        // No event loop has run since the list was built, so exactly the rows built at once are
        // ready: 0 to 19.
        QVERIFY(list.rowOfOption(19)->labelsBuilt());
        QVERIFY(!list.rowOfOption(20)->labelsBuilt());
        // A filter builds the first rows of its new order.
        list.updateOptionList(QStringLiteral("option 59"));
        QVERIFY(list.rowAt(0)->labelsBuilt());
        QCOMPARE(list.rowAt(0)->text(), QStringLiteral("option 59"));
        QVERIFY(!list.isFilled());
        // The remaining rows are built from the event loop, which this wait keeps running. Rows
        // the filter rejected are completed too.
        QTRY_VERIFY(list.isFilled());
        for (int i = 0; i < 60; ++i)
            QVERIFY(list.rowOfOption(i)->labelsBuilt());
    }

    void emptyListHidesItself()
    {
        OptionListWidget list(std::vector<OptionData>{}, Settings());
        QVERIFY(list.isHidden());
        QCOMPARE(list.getSelectedResponse(), QString());
        list.updateOptionList(QStringLiteral("a"));
        list.selectNext();
        // A list without options reports index 0 even after a filter and a step, unlike the -1 of
        // a filled list in which nothing matches.
        QCOMPARE(list.selectedIndex(), 0);
    }
};

// Supplies main() with the QApplication that widgets need, even in tests that never show the list.
QTEST_MAIN(TestOptionList)
#include "test_option_list.moc"
