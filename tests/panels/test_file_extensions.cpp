/*
 * Checks a settings page that edits a list of file extensions with their delimiter, line ending,
 * encoding and parsing standard. The tests build a page from a list made by row(), act on its
 * combo boxes and buttons, and read the result from extensionDataListUpdatedSignal, whose argument
 * is the whole list and not just the changed row. The spy is set up after the page is built, so it
 * records what the test's own action causes. The table ends in a blank row for new entries, so it
 * holds one row more than the list. The tests share no state.
 */
#include "core/FileParameters.h"
#include "panels/FileExtensionsWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// The delimiter goes in twice because ExtensionData keeps the load delimiter and the save
// delimiter apart, and these tests want both equal. The three integers default to 0, the values a
// newly typed extension is published with.
ExtensionData row(const QString& extension, const QString& delimiter, int lineEnding = 0, int encoding = 0,
                  int parsing = 0)
{
    return ExtensionData(extension, delimiter, delimiter, lineEnding, encoding, parsing);
}

// Needs at least one recorded signal, since last() on an empty spy is invalid. Where an action
// could publish several times, this gives the final state and skips the steps between.
ExtensionDataVec lastList(const QSignalSpy& spy)
{
    return spy.last().at(0).value<ExtensionDataVec>();
}

} // namespace

// QTest runs the private slots as test functions in the order of their declaration. A slot that
// has a twin ending in _data runs once per row of that twin.
class TestFileExtensions : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowTheList()
    {
        // The second row carries a backslash followed by the letter t, two characters, which the
        // page must recognise as its tab choice. Its integers 1, 2 and 1 are positions in the
        // choices, read back below as LF, UTF-16BE and Delimiter Only.
        FileExtensionsWidget page(Settings(), {row("csv", "(auto)"), row("tsv", "\\t", 1, 2, 1), row("x", "")});
        QTableWidget* table = page.table();
        // Three rows of data and the blank one make four.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(page.comboAt(0, FileExtensionsWidget::DelimiterColumn)->currentData().toString(), QStringLiteral("(auto)"));
        QCOMPARE(page.comboAt(1, FileExtensionsWidget::DelimiterColumn)->currentData().toString(), QStringLiteral("tab"));
        QCOMPARE(page.comboAt(1, FileExtensionsWidget::LineEndingColumn)->currentData().toString(), QStringLiteral("Mac/Linux (LF)"));
        QCOMPARE(page.comboAt(1, FileExtensionsWidget::EncodingColumn)->currentData().toString(), QStringLiteral("UTF-16BE"));
        QCOMPARE(page.comboAt(1, FileExtensionsWidget::ParsingColumn)->currentData().toString(), QStringLiteral("Delimiter Only"));
        QCOMPARE(page.comboAt(2, FileExtensionsWidget::DelimiterColumn)->currentData().toString(), QStringLiteral("(none)"));
        // The blank last row: empty extension, its buttons off.
        QCOMPARE(page.comboAt(3, FileExtensionsWidget::ExtensionColumn)->currentText(), QString());
        QVERIFY(!page.buttonAt(3, FileExtensionsWidget::DefaultColumn)->isEnabled());
        QVERIFY(!page.buttonAt(3, FileExtensionsWidget::ClearColumn)->isEnabled());
        QVERIFY(page.buttonAt(2, FileExtensionsWidget::ClearColumn)->isEnabled());
        QCOMPARE(page.comboAt(0, FileExtensionsWidget::EncodingColumn)->count(), 40);
    }

    void typingIntoTheBlankRowAddsARow()
    {
        // With an empty list the blank row is row 0, so the combo taken from it is the one that
        // receives a new extension.
        FileExtensionsWidget page(Settings(), {});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        QComboBox* extension = page.comboAt(0, FileExtensionsWidget::ExtensionColumn);
        page.show();
        // The first key turns the blank row into a data row and adds a new blank one. The
        // remaining keys go to the same line edit, so the page must add that row without
        // rebuilding this one, or the pointer would dangle.
        QTest::keyClicks(extension->lineEdit(), QStringLiteral("Dat"));
        QCOMPARE(page.table()->rowCount(), 2);
        // One signal per key: adding the blank row publishes nothing of its own. The capital D
        // arrives in lower case from the first key on.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).value<ExtensionDataVec>().at(0).extension, QStringLiteral("d"));
        QCOMPARE(spy.at(1).at(0).value<ExtensionDataVec>().at(0).extension, QStringLiteral("da"));
        QCOMPARE(lastList(spy), (ExtensionDataVec{row("dat", "(auto)")}));
        QVERIFY(page.buttonAt(0, FileExtensionsWidget::ClearColumn)->isEnabled());
        QVERIFY(!page.buttonAt(1, FileExtensionsWidget::ClearColumn)->isEnabled());
    }

    void delimiterChoicesArePublishedAsValues_data()
    {
        // The first column is the data of the combo item, the second is what the list must carry.
        // For named choices the two differ: the item "tab" is published as the tab character,
        // while "(auto)" goes out as it is.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("published");
        QTest::newRow("semicolon") << ";" << ";";
        QTest::newRow("tab") << "tab" << "\t";
        QTest::newRow("space") << "space" << " ";
        QTest::newRow("none") << "(none)" << "";
        QTest::newRow("auto") << "(auto)" << "(auto)";
    }

    void delimiterChoicesArePublishedAsValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, published);
        // Starts from the pipe, which is none of the tested choices. Selecting the current item
        // again would emit nothing, and the test would have no signal to read.
        FileExtensionsWidget page(Settings(), {row("csv", "|")});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        QComboBox* delimiter = page.comboAt(0, FileExtensionsWidget::DelimiterColumn);
        delimiter->setCurrentIndex(delimiter->findData(value));
        // Has to come before lastList, which needs a recorded signal.
        QVERIFY(!spy.isEmpty());
        QCOMPARE(lastList(spy).at(0).delimiter, published);
        // A choice in the single delimiter column sets the save delimiter as well as the load
        // delimiter.
        QCOMPARE(lastList(spy).at(0).saveDelimiter, published);
    }

    void aTypedLongDelimiterIsKeptTrimmed()
    {
        FileExtensionsWidget page(Settings(), {row("csv", ",")});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        // The spaces around the text go, but both letters stay: this page accepts a delimiter
        // longer than one character.
        page.comboAt(0, FileExtensionsWidget::DelimiterColumn)->setEditText(QStringLiteral(" ab "));
        QCOMPARE(lastList(spy).at(0).delimiter, QStringLiteral("ab"));
    }

    void unitSeparatorMakesTheRowAsciiSeparated()
    {
        FileExtensionsWidget page(Settings(), {row("asv", ",")});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        QComboBox* delimiter = page.comboAt(0, FileExtensionsWidget::DelimiterColumn);
        // One choice in the delimiter column must move three fields of the row. The last published
        // list is the one checked, as the coupled fields may be published step by step.
        delimiter->setCurrentIndex(delimiter->findData(QStringLiteral("Unit Separator")));
        const ExtensionData published = lastList(spy).at(0);
        QCOMPARE(published.delimiter, QString(QChar(0x1F)));
        QCOMPARE(published.lineEnding, int(LineEndingType::RECORD_SEPARATOR));
        QCOMPARE(published.parsingStandard, int(ParsingStandard::ASCII_SEPARATED_VALUES));
        // Choosing the parsing standard alone couples the other two as well.
        FileExtensionsWidget other(Settings(), {row("asv", ",")});
        QSignalSpy otherSpy(&other, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        QComboBox* parsing = other.comboAt(0, FileExtensionsWidget::ParsingColumn);
        parsing->setCurrentIndex(parsing->findData(QStringLiteral("ASCII Separated Values")));
        QCOMPARE(lastList(otherSpy).at(0).delimiter, QString(QChar(0x1F)));
        QCOMPARE(lastList(otherSpy).at(0).lineEnding, int(LineEndingType::RECORD_SEPARATOR));
    }

    void defaultAndRestore()
    {
        // The second row differs from its defaults in the delimiter and the three integers, so a
        // reset shows in each of them. The third has an extension for which the page knows no
        // defaults.
        FileExtensionsWidget page(Settings(), {row("CSV", ";", 1), row("psv", ",", 1, 11, 2), row("xyz", ";", 1)});
        // The page shows extensions normalised, so the first row reads "csv": set it back to capitals.
        QComboBox* first = page.comboAt(0, FileExtensionsWidget::ExtensionColumn);
        first->setEditText(QStringLiteral("CSV"));
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        // With the capitals in the box the button changes nothing and publishes nothing. The list
        // below still names the row "csv", so the published extension is lowered while the shown
        // text is not.
        page.buttonAt(0, FileExtensionsWidget::DefaultColumn)->click();
        QCOMPARE(spy.count(), 0);
        page.buttonAt(1, FileExtensionsWidget::DefaultColumn)->click();
        QVERIFY(!spy.isEmpty());
        QCOMPARE(lastList(spy).at(1), row("psv", "|", 0, 0, 0));
        QCOMPARE(lastList(spy).at(0), row("csv", ";", 1));
        spy.clear();
        // Renaming the row to an extension with defaults prepares the next step. Restoring then
        // replaces its semicolon with a tab and its line ending 1 with 0, while "xyz" keeps both
        // of its values.
        first->setEditText(QStringLiteral("tsv"));
        page.restoreDefaultsButton()->click();
        QCOMPARE(lastList(spy).at(0), row("tsv", "\t", 0));
        QCOMPARE(lastList(spy).at(2), row("xyz", ";", 1));
    }

    void clearRemovesTheRow()
    {
        FileExtensionsWidget page(Settings(), {row("csv", ",")});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        page.buttonAt(0, FileExtensionsWidget::ClearColumn)->click();
        // The blank row remains, and the removal is published once, as an empty list.
        QCOMPARE(page.table()->rowCount(), 1);
        QCOMPARE(spy.count(), 1);
        QVERIFY(lastList(spy).empty());
    }

    void newDataRebuildsSilently()
    {
        FileExtensionsWidget page(Settings(), {row("csv", ",")});
        QSignalSpy spy(&page, &FileExtensionsWidget::extensionDataListUpdatedSignal);
        // Loading data must not publish it, or the caller would get back as a change what it has
        // just handed over.
        page.setPreferenceData(Settings(), {row("a", ";"), row("b", "|")});
        QCOMPARE(page.table()->rowCount(), 3);
        QCOMPARE(page.comboAt(1, FileExtensionsWidget::ExtensionColumn)->currentText(), QStringLiteral("b"));
        QCOMPARE(spy.count(), 0);
        // The table has three rows but the list two, because the blank row does not belong to it.
        QCOMPARE(page.extensionDataList().size(), size_t(2));
    }

    void setDelimiterComboBoxFallsBackToText()
    {
        QComboBox combo;
        // The fallback writes into the edit field, which a combo box has only when it is editable.
        combo.setEditable(true);
        combo.addItem(QStringLiteral("Comma (,)"), QStringLiteral(","));
        combo.addItem(QStringLiteral("Tab"), QStringLiteral("tab"));
        // The tab character matches the item whose data is the word "tab". True means that an item
        // was selected, false that the value was put in as text, as with "#" below.
        QVERIFY(FileExtensionsWidget::setDelimiterComboBox(&combo, QStringLiteral("\t")));
        QCOMPARE(combo.currentIndex(), 1);
        QVERIFY(!FileExtensionsWidget::setDelimiterComboBox(&combo, QStringLiteral("#")));
        QCOMPARE(combo.currentText(), QStringLiteral("#"));
    }
};

// The test class is defined in this source file, so the moc output with its meta-object has to be
// included after it.
QTEST_MAIN(TestFileExtensions)
#include "test_file_extensions.moc"
