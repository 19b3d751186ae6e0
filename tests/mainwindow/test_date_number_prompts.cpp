/*
 * Runs commands by name against small one-column tables, answers their prompts step by step and
 * compares what the prompts and the table then show. Where cells are to change, the order is
 * fixed: open the table, select the rows below the first, note the undo count, run the command,
 * then answer. The window's reference time is read only after the command has run, because
 * expected texts are built from that same moment. The domain prompts change a window setting
 * instead of cells, so their test selects nothing.
 */
#include "prompt_fixture.h"
#include "view/OptionWidget.h"

#include <QUndoStack>
#include <QtTest>

// The date, time and number format prompts and the custom domain prompts driven through the
// launcher: the options and their second lines, the custom format's live example from the
// moment the command started, the breadcrumbs and one undo step per conversion.

using namespace prompttest;

namespace {

// "text|second line" of each shown option.
QStringList optionLines(const PromptDriver& prompt)
{
    // With no launcher open the result is an empty list, so a comparison with expected options
    // fails instead of following a null pointer.
    QStringList texts;
    OptionListWidget* list = prompt.launcher() ? prompt.launcher()->optionList() : nullptr;
    for (int i = 0; list && i < list->optionCount(); ++i)
        texts << list->rowOfOption(i)->text() + QLatin1Char('|') + list->rowOfOption(i)->info();
    return texts;
}

// Each "|" starts a new row: row 0 is "d" and the two dates are rows 1 and 2 of column 0, the
// block the test selects.
const QString kIsoTable = QStringLiteral("d|2020-04-10T08:57:02Z|2021-01-02T03:04:05Z");

} // namespace

// Each test builds its own PromptFixture, so no table, setting or undo step carries over from one
// to the next. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class TestDateNumberPrompts : public QObject
{
    Q_OBJECT

private slots:
    void autoDetectedToEpoch()
    {
        PromptFixture f;
        TableView* view = f.open(kIsoTable);
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 2, 0);
        // The count is taken as a baseline, so the check at the end holds whatever the stack
        // contained after opening.
        const int steps = view->undoStack()->count();

        f.run(QStringLiteral("Convert Date/Time Format"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select Format to Convert From:"));
        QCOMPARE(f.prompt.description(), QStringLiteral("Hit enter for auto-detected format."));
        const QStringList options = optionLines(f.prompt);
        // QCOMPARE leaves the test on a mismatch, so the indexed reads below only run with seven
        // options present.
        QCOMPARE(options.size(), 7);
        QVERIFY2(options.first().startsWith(QStringLiteral("Auto-Detected Format|ISO 8601 Format")), qPrintable(options.first()));
        QCOMPARE(options.at(1), QStringLiteral("Custom Format|Example: MMM. d, yyyy h:m ap -> Apr. 10, 2020 8:57 AM"));

        // Enter at once takes the detected format and goes on without a custom step.
        f.prompt.enter();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select Format to Convert To:"));
        // A breadcrumb reads "prompt|answer". Pressing enter without typing still records the
        // option that was taken.
        QCOMPARE(f.prompt.breadcrumbs(), QStringList{QStringLiteral("Select Format to Convert From:|Auto-Detected Format")});
        QCOMPARE(optionLines(f.prompt).at(1), QStringLiteral("ISO 8601 Format|Example: 2020-04-10T08:57:02Z"));
        QVERIFY(f.prompt.answer(QStringLiteral("Unix Epoch Time (seconds)")));
        QVERIFY(!f.prompt.isOpen());
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
        // 2020-04-10 is day 18362 of the epoch: 18362 * 86400 + 32222 seconds for 08:57:02 gives
        // 1586509022. The header "d" lies outside the selection and stays.
        QCOMPARE(shownText(view), QStringLiteral("d|1586509022|1609556645"));
        QCOMPARE(view->undoStack()->count(), steps + 1);
    }

    // Takes the custom path on both sides of the conversion. The custom source step leaves a
    // breadcrumb of its own, which is why going back lands on the format entry and not on the list
    // of formats.
    void customFormatsAndStepBack()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("d|2020/04/10|2021/01/02"));
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 2, 0);

        f.run(QStringLiteral("Convert Date/Time Format"));
        const QDateTime now = f.window->referenceTime();
        // "Custom Format" is picked by typing; any text that is no option asks for a format too.
        QVERIFY(f.prompt.answer(QStringLiteral("Custom")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter Current Date Format:"));
        QVERIFY(f.prompt.description().startsWith(QStringLiteral("Guide (Example date/time is now, ")));
        QVERIFY(f.prompt.description().contains(QStringLiteral("Milliseconds: <b>z</b> or <b>zzz</b> (372)")));
        QVERIFY(f.prompt.description().contains(QStringLiteral("Escape character is \\.")));
        f.prompt.type(QStringLiteral("yyyy"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Example: ") + now.toString(QStringLiteral("yyyy")));
        // Double quotes mark literal text, so on the 10th the example reads "10day". The expected
        // value appends "day" outside toString, since Qt's own format strings quote with single
        // quotes.
        f.prompt.type(QStringLiteral("dd\"day\""));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Example: ") + now.toString(QStringLiteral("dd")) + QStringLiteral("day"));

        QVERIFY(f.prompt.answer(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select Format to Convert To:"));
        QCOMPARE(f.prompt.breadcrumbs(), QStringList{QStringLiteral("Enter Current Date Format:|yyyy/MM/dd")});
        // Stepping back reopens the custom source step.
        f.prompt.back();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter Current Date Format:"));
        QVERIFY(f.prompt.answer(QStringLiteral("yyyy/MM/dd")));

        QVERIFY(f.prompt.answer(QStringLiteral("Custom Format")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter New Date Format:"));
        // In the target guide z stands for fractional seconds with the sample 3, while the source
        // guide above lists milliseconds with 372.
        QVERIFY(f.prompt.description().contains(QStringLiteral("Fractional Seconds: <b>z</b> (3)")));
        QVERIFY(f.prompt.answer(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(shownText(view), QStringLiteral("d|10.04.2020|02.01.2021"));
    }

    void numberFormat()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("n|1234.5|42137.24"));
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 2, 0);
        const int steps = view->undoStack()->count();
        f.run(QStringLiteral("Convert Number Format"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select Format to Convert To:"));
        QCOMPARE(f.prompt.description(), QStringLiteral("(Assumes numbers are currently in the opposite format.)"));
        QCOMPARE(optionLines(f.prompt), (QStringList{"Dot Decimal|Example: 42137.24 or 42,137.24",
                                                      "Comma Decimal|Example: 42137,24 or 42.137,24"}));
        QVERIFY(f.prompt.answer(QStringLiteral("Comma")));
        // Only the decimal sign changes: 1234.5 becomes 1234,5 and no thousands separator is
        // added, although the option's example shows one as a possible form.
        QCOMPARE(shownText(view), QStringLiteral("n|1234,5|42137,24"));
        QCOMPARE(view->undoStack()->count(), steps + 1);
    }

    // The stamp is the moment the command started, written into every selected cell.
    void customStamp()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b|c"));
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 3, 0);
        const int steps = view->undoStack()->count();
        f.run(QStringLiteral("Place Current Date/Time Stamp (Now) in Selected Cells"));
        const QDateTime now = f.window->referenceTime();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select Current Date/Time Format:"));
        QCOMPARE(optionLines(f.prompt).at(2), QStringLiteral("ISO 8601 Format (date only)|Example: ") + now.toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(f.prompt.answer(QStringLiteral("Custom Format")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter Date/Time Format:"));
        QCOMPARE(f.prompt.breadcrumbs(), QStringList{QStringLiteral("Select Current Date/Time Format:|Custom Format")});
        f.prompt.type(QStringLiteral("HH:mm"));
        const QString stamp = now.toString(QStringLiteral("HH:mm"));
        // This feedback is the bare stamp, without the "Example: " prefix of the conversion
        // prompts.
        QCOMPARE(f.prompt.feedback(), stamp);
        // A wait past the minute would change a stamp taken at the answer.
        f.prompt.enter();
        // One arg() call replaces every %1, so all three cells are expected to hold the same
        // stamp.
        QCOMPARE(shownText(view), QStringLiteral("h|%1|%1|%1").arg(stamp));
        QCOMPARE(view->undoStack()->count(), steps + 1);
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
    }

    // A custom domain is stored as typed, spaces included; its step sits below a breadcrumb.
    void customDomains_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("customPrompt");
        // The setting id travels as a plain int, a type QTest can store without a metatype
        // declaration, and is cast back for the final lookup.
        QTest::addColumn<int>("setting");
        QTest::newRow("search") << "Set Search Engine" << "Enter Custom Search Engine Domain:" << int(SettingId::SearchEngine);
        QTest::newRow("map") << "Set Online Map" << "Enter Custom Map Domain:" << int(SettingId::OnlineMap);
    }
    void customDomains()
    {
        QFETCH(QString, command);
        QFETCH(QString, customPrompt);
        QFETCH(int, setting);
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h|a")));
        f.run(command);
        QVERIFY(f.prompt.answer(QStringLiteral("Enter Custom Domain")));
        QCOMPARE(f.prompt.prompt(), customPrompt);
        QCOMPARE(f.prompt.breadcrumbs().size(), 1);
        QVERIFY(f.prompt.description().contains(QStringLiteral("<b>/search?q=</b>")));
        QVERIFY(f.prompt.answer(QStringLiteral("  example.org/find?q=  ")));
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(f.window->windowSettings().getString(SettingId(setting)), QStringLiteral("  example.org/find?q=  "));
    }

    // The random prompts show the request as it will be read; the answer fills the selection.
    void randomNumbers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        const QString ints = QStringLiteral("Random Integers in Selected Cells");
        const QString decimals = QStringLiteral("Random Decimals (Floats) in Selected Cells");
        QTest::newRow("int default") << ints << "" << "0 - 100";
        // 5-1 is turned round to 1 - 5, which already covers 3, and 9-12 covers 10, so two ranges
        // remain.
        QTest::newRow("int reversed and covered") << ints << "5-1, 3, 9-12, 10" << "1 - 5, 9 - 12";
        QTest::newRow("int mixed") << ints << "1-5,7,9,11" << "1 - 5, 7, 9, 11";
        // Overlapping ranges join: 1-4 and 3-8 share 3 and 4 and become 1 - 8.
        QTest::newRow("int merged") << ints << "1-4, 3-8" << "1 - 8";
        QTest::newRow("decimal default") << decimals << "" << "0 - 1";
        // Ranges are put in ascending order, both inside and among themselves. The minus signs
        // belong to the numbers: -15.754 - -20.4 is read as the range from -20.4 to -15.754.
        QTest::newRow("decimal two ranges") << decimals << "1.2-5, -15.754 - -20.4" << "-20.4 - -15.754, 1.2 - 5";
    }
    void randomNumbers()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b|c"));
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 3, 0);
        const int steps = view->undoStack()->count();
        f.run(command);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the range or values to select from:"));
        // Both defaults, 0 - 100 and 0 - 1, begin with 0, so one check serves integers and
        // decimals.
        QVERIFY(f.prompt.description().startsWith(QStringLiteral("Guide:<br>Press enter for 0")));
        f.prompt.type(typed);
        // QTEST compares with the current row's "feedback" column directly, so that column needs
        // no QFETCH.
        QTEST(f.prompt.feedback(), "feedback");
        f.prompt.enter();
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(view->undoStack()->count(), steps + 1);
        TableModel* model = view->tableModel();
        // The drawn values can't be predicted, so the check is that each cell now parses as a
        // number. The starting texts a, b and c don't, so a cell left unfilled fails.
        for (int r = 1; r <= 3; ++r) {
            bool ok = false;
            model->data(model->index(r, 0)).toString().toDouble(&ok);
            QVERIFY(ok);
        }
    }
};

QTEST_MAIN(TestDateNumberPrompts)
#include "test_date_number_prompts.moc"
