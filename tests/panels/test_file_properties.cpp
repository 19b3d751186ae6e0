/*
 * Checks a page that shows the properties of a loaded table and offers controls for loading,
 * saving, renaming and layout. ViewFixture loads a small file into a real model and view, and
 * setTableView fills the page from them. An edit leaves the page as a signal, which the tests read
 * with spies, as no window is connected to act on it. Some actions open a modal dialog inside the
 * call, so the answers are queued in a ModalAnswerer first and checked with done() afterwards.
 */
#include "view/view_helpers.h"

#include "core/Context.h"
#include "panels/FilePropertiesWidget.h"
#include "support/ModalAnswerer.h"
#include "widgets/Resources.h"
#include "widgets/ToggleButton.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

using viewtest::ViewFixture;

namespace {

// The fixture loads with the comma; the reload test finds the semicolon itself.
QByteArray commaTable()
{
    // Three lines of six bytes including the line feed make the 18 bytes the size label is checked
    // against.
    return QByteArray("a,b,c\n1,2,3\n4,5,6\n");
}

QByteArray semicolonTable()
{
    return QByteArray("a;b;c\n1;2;3\n4;5;6\n");
}

// Every signal of the page, counted together.
struct AllSignals
{
    // Walks the meta-object instead of naming the signals, so a signal added to the page is
    // covered without a change here. Starting at methodOffset() leaves out the signals inherited
    // from QWidget and QObject, which would spoil a count of zero.
    explicit AllSignals(FilePropertiesWidget* page)
    {
        const QMetaObject* meta = page->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(std::make_unique<QSignalSpy>(page, method));
        }
    }
    int count() const
    {
        int total = 0;
        for (const auto& spy : spies)
            total += int(spy->count());
        return total;
    }
    // Held by pointer because a QSignalSpy can be neither copied nor moved, which a growing vector
    // would require of its elements.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// Sends the event straight to the widget, so the handlers run before this returns and the test
// does not depend on the window being active.
void focus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &event);
}

// Asks the page's own helper, because an editable combo box may hold either a chosen item or typed
// text. For a named item it gives the name: "Unit Separator", not the character.
QString value(QComboBox* combo)
{
    return FilePropertiesWidget::delimiterComboValue(combo);
}

} // namespace

class TestFileProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initCoreResources();
        // The expected texts have a comma between thousands and a point before decimals. Without a
        // fixed locale they would depend on the machine that runs the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // 1023 is the last size below the first unit. From there on the exact count follows in
        // brackets: 1536 / 1024 = 1.5 KB.
        QTest::newRow("bytes") << qint64(1023) << QStringLiteral("1,023 bytes");
        QTest::newRow("KB") << qint64(1536) << QStringLiteral("1.5 KB (1,536 bytes)");
        // Exactly 1024 x 1024 bytes already counts as 1.0 MB and not as 1024 KB.
        QTest::newRow("MB edge") << (qint64(1) << 20) << QStringLiteral("1.0 MB (1,048,576 bytes)");
        // The shift is done in 64 bits, since 3 x 2^30 = 3,221,225,472 does not fit a 32-bit int.
        QTest::newRow("GB") << 3 * (qint64(1) << 30) << QStringLiteral("3.0 GB (3,221,225,472 bytes)");
        QTest::newRow("TB") << 2 * (qint64(1) << 40) << QStringLiteral("2.0 TB (2,199,023,255,552 bytes)");
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        // QTEST compares with the column "text" of the current data row, so that column needs no
        // QFETCH.
        QTEST(FilePropertiesWidget::sizeText(bytes), "text");
    }

    // Each count takes its noun in the singular for one.
    void dimensionsTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << QByteArray("a\n") << QStringLiteral("1 row x 1 column");
        QTest::newRow("one column") << QByteArray("a\nb\n") << QStringLiteral("2 rows x 1 column");
        QTest::newRow("one row") << QByteArray("a,b\n") << QStringLiteral("1 row x 2 columns");
    }
    void dimensionsTexts()
    {
        QFETCH(QByteArray, bytes);
        ViewFixture f(bytes);
        FilePropertiesWidget page;
        // Setting the view is enough to fill the labels; no refresh is asked for.
        page.setTableView(f.view.get());
        QTEST(page.controls().dimensions->text(), "text");
    }

    void showsTheTableAndRefreshesSilently()
    {
        ViewFixture f(commaTable());
        FilePropertiesWidget page;
        // Set up before the view is, so the final count of zero covers the first filling of the
        // controls as well as the later refresh.
        AllSignals all(&page);
        page.setTableView(f.view.get());
        const FilePropertiesWidget::Controls& c = page.controls();
        QCOMPARE(c.fileName->text(), QStringLiteral("table.csv"));
        QCOMPARE(c.folder->text(), QFileInfo(f.path).absolutePath());
        QCOMPARE(c.size->text(), QStringLiteral("18 bytes"));
        QCOMPARE(c.dimensions->text(), QStringLiteral("3 rows x 3 columns"));
        QCOMPARE(value(c.loadDelimiter), QStringLiteral(","));
        QCOMPARE(c.saveEncoding->currentText(), QStringLiteral("UTF-8"));
        QCOMPARE(c.loadEncoding->count(), 38);
        QVERIFY(c.rename->isEnabled());

        // These calls change the view behind the page's back, as a menu command would.
        f.view->setNumHeaderRowsSlot(1);
        f.view->setFreezeHeaderRowsSlot(true);
        f.view->setMaxColWidth(321, false);
        // Copies the new values into spin boxes and check boxes, which emit when their value
        // changes. The page has to keep that to itself, or a refresh would look like an edit by
        // the user.
        page.updateFromModel();
        QCOMPARE(c.headerRows->value(), 1);
        QVERIFY(c.headerRowsFrozen->isChecked());
        QCOMPARE(c.maxColWidth->value(), 321);
        QCOMPARE(all.count(), 0);
    }

    void controlsLeaveAsSignals()
    {
        ViewFixture f(commaTable());
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        const FilePropertiesWidget::Controls& c = page.controls();
        QSignalSpy rows(&page, &FilePropertiesWidget::numHeaderRowsChangedSignal);
        QSignalSpy frozen(&page, &FilePropertiesWidget::headerColsFrozenChangedSignal);
        QSignalSpy encoding(&page, &FilePropertiesWidget::encodingSavedChangedSignal);
        QSignalSpy read_only(&page, &FilePropertiesWidget::readOnlyChangedSignal);
        c.headerRows->setValue(2);
        // The toggle's starting state is read, not assumed. Setting a check box to the state it
        // already has emits nothing, so the test always sets the opposite.
        const bool frozen_before = c.headerColsFrozen->isChecked();
        c.headerColsFrozen->setChecked(!frozen_before);
        c.saveEncoding->setCurrentIndex(1);
        c.readOnly->setChecked(true);
        // value() on a missing entry gives an empty result where at() would be out of range.
        // Without a signal the number would be 0, and the comparison with 2 fails cleanly.
        QCOMPARE(rows.value(0).value(0).toInt(), 2);
        QCOMPARE(frozen.value(0).value(0).toBool(), !frozen_before);
        QCOMPARE(encoding.value(0).value(0).value<EncodingType>(), EncodingType::UTF16BE);
        // The page puts the toggle back after emitting, and that step must not emit a second time.
        QCOMPARE(read_only.count(), 1);
        // Nobody set the model read-only: the toggle shows the model's flag again.
        QVERIFY(!c.readOnly->isChecked());
        // The page itself never changed the table.
        QCOMPARE(f.model->num_header_rows, 0);
    }

    void typedSaveDelimiter()
    {
        ViewFixture f(commaTable());
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        QComboBox* box = page.controls().saveDelimiter;
        QSignalSpy spy(&page, &FilePropertiesWidget::delimiterSaveChangedSignal);
        // On focus-in the page remembers the current delimiter, here the comma, as the value to
        // return to when a later text is refused.
        focus(box, QEvent::FocusIn);
        // A single character is accepted at once and published, without waiting for the focus to
        // leave.
        box->setEditText(QStringLiteral("x"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.value(0).value(0).toString(), QStringLiteral("x"));

        // Two characters: the message, and the delimiter of the focus-in comes back.
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        // The message opens within this call, which returns once the queued answer has closed it.
        box->setEditText(QStringLiteral("ab"));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().value(0).contains(QStringLiteral("limited to one ASCII character")));
        // The comma comes back and not the "x" accepted in between, because the value was
        // remembered at focus-in.
        QCOMPARE(value(box), QStringLiteral(","));
        // Neither the refused text nor the return to the comma is published, so the "x" stays the
        // one signal.
        QCOMPARE(spy.count(), 1);
    }

    void focusOutRestoresAnInvalidLoadDelimiter()
    {
        ViewFixture f(commaTable());
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        QComboBox* box = page.controls().loadDelimiter;
        focus(box, QEvent::FocusIn);
        {
            // Keeps the page from hearing of the edit, so that the invalid text is still in the
            // box when the focus leaves. The blocker ends with the scope, before the event is
            // sent.
            const QSignalBlocker blocker(box);
            box->setEditText(QStringLiteral("abc"));
        }
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        // Here the page checks the text, shows its message and restores the comma remembered at
        // focus-in.
        focus(box, QEvent::FocusOut);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(value(box), QStringLiteral(","));
    }

    void asciiSeparatedSaveCoupling()
    {
        ViewFixture f(QByteArray("a,b\n1,2\n"));
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        const FilePropertiesWidget::Controls& c = page.controls();
        // The line ending is read from the page, not written down, because the test is about
        // getting this same value back.
        const QString own_ending = c.saveLineEnding->currentData().toString();
        // If the file already had this ending, the coupling below would change nothing and prove
        // nothing.
        QVERIFY(own_ending != QStringLiteral("Record Separator"));
        QSignalSpy endings(&page, &FilePropertiesWidget::lineEndingSaveChangedSignal);

        // Choosing the delimiter moves the line ending and the parsing standard with it, and the
        // new line ending is also published for the window to apply.
        c.saveDelimiter->setCurrentIndex(c.saveDelimiter->findData(QStringLiteral("Unit Separator")));
        QCOMPARE(c.saveLineEnding->currentData().toString(), QStringLiteral("Record Separator"));
        QCOMPARE(c.saveParsing->currentData().toString(), QStringLiteral("ASCII Separated Values"));
        QCOMPARE(endings.last().value(0).value<LineEndingType>(), LineEndingType::RECORD_SEPARATOR);

        // Leaving through the delimiter brings back the file's own line ending and falls back to
        // RFC 4180.
        c.saveDelimiter->setCurrentIndex(c.saveDelimiter->findData(QStringLiteral(",")));
        QCOMPARE(c.saveLineEnding->currentData().toString(), own_ending);
        QCOMPARE(c.saveParsing->currentData().toString(), QStringLiteral("RFC 4180"));
        QCOMPARE(value(c.saveDelimiter), QStringLiteral(","));

        // Leaving through the parsing standard resets the other two.
        c.saveParsing->setCurrentIndex(c.saveParsing->findData(QStringLiteral("ASCII Separated Values")));
        QCOMPARE(value(c.saveDelimiter), QStringLiteral("Unit Separator"));
        // Any standard but the ASCII one would leave the coupling; this one differs from the RFC
        // 4180 fallback, so it is clearly the user's choice.
        c.saveParsing->setCurrentIndex(c.saveParsing->findData(QStringLiteral("All Quotes")));
        QCOMPARE(value(c.saveDelimiter), QStringLiteral(","));
        QCOMPARE(c.saveLineEnding->currentData().toString(), own_ending);
    }

    void reloadTakesTheLoadParameters()
    {
        ViewFixture f(semicolonTable());
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        const FilePropertiesWidget::Controls& c = page.controls();
        QSignalSpy spy(&page, &FilePropertiesWidget::reloadFileSignal);
        // The signal does not pass "(auto)" on: it carries the semicolon that was detected in this
        // file.
        c.loadDelimiter->setCurrentIndex(c.loadDelimiter->findData(QStringLiteral("(auto)")));
        // Index 1 is Delimiter Only, as the third argument of the signal shows.
        c.loadParsing->setCurrentIndex(1);
        c.reload->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.value(0).value(0).toString(), QStringLiteral(";"));
        QCOMPARE(spy.value(0).value(1).value<EncodingType>(), EncodingType::UTF8);
        QCOMPARE(spy.value(0).value(2).value<ParsingStandard>(), ParsingStandard::DELIMITER_ONLY);

        // The item name is turned into the real character before it leaves the page.
        c.loadDelimiter->setCurrentIndex(c.loadDelimiter->findData(QStringLiteral("tab")));
        c.reload->click();
        QCOMPARE(spy.value(1).value(0).toString(), QStringLiteral("\t"));

        // A delimiter of two characters is refused before anything reloads.
        {
            // The text goes in unnoticed, so the refusal has to come from the reload button and
            // not from the edit.
            const QSignalBlocker blocker(c.loadDelimiter);
            c.loadDelimiter->setEditText(QStringLiteral("ab"));
        }
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        c.reload->click();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Still the two reloads from above.
        QCOMPARE(spy.count(), 2);
    }

    void renameFlow()
    {
        ViewFixture f(commaTable());
        // Lies in the folder of the loaded table.csv, so typing the bare name in the dialog hits
        // an existing file.
        const QString other = QFileInfo(f.path).absolutePath() + QStringLiteral("/other.csv");
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
        file.close();
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        // One spy serves the three rounds below: the count stays 0 through the first two and
        // reaches 1 in the third.
        QSignalSpy spy(&page, &FilePropertiesWidget::renameFileSignal);
        QPushButton* rename = page.controls().rename;
        {
            // The same name ends the flow.
            support::ModalAnswerer answers;
            answers.text(QStringLiteral("table.csv"));
            rename->click();
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QCOMPARE(spy.count(), 0);
        }
        {
            // An empty name and an existing file declined both bring the dialog back.
            support::ModalAnswerer answers;
            // Five answers for one click: an empty name, OK on the message about it, the name of
            // the existing file, the refusal to overwrite it, and cancelling the dialog that came
            // back. The button texts include the ampersand of their shortcut.
            answers.text(QString()).button(QStringLiteral("OK")).text(QStringLiteral("other.csv"));
            answers.button(QStringLiteral("Do&n't Overwrite")).reject();
            rename->click();
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QCOMPARE(spy.count(), 0);
        }
        {
            // Overwrite asks the window to rename; the existing file is not removed beforehand.
            support::ModalAnswerer answers;
            answers.text(QStringLiteral("other.csv")).button(QStringLiteral("&Overwrite"));
            rename->click();
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QCOMPARE(spy.count(), 1);
            // The typed name is completed with the folder of the current file.
            QCOMPARE(spy.value(0).value(0).toString(), other);
            QVERIFY(QFileInfo::exists(other));
        }
    }

    void withoutAFileOnDisk()
    {
        ViewFixture f(commaTable());
        FilePropertiesWidget page;
        page.setTableView(f.view.get());
        // The context says that a table is open but not that it has a file on disk. This overrides
        // the fixture, whose file does exist.
        page.setContext(Context(FileOpen));
        const FilePropertiesWidget::Controls& c = page.controls();
        // What reads or moves the file is off, while saving stays possible. The list type is
        // spelled out because the controls are of different classes, from which no common type
        // could be deduced.
        for (QWidget* widget : std::initializer_list<QWidget*>{c.rename, c.move, c.reload, c.loadDelimiter,
                                                               c.loadEncoding, c.loadParsing})
            QVERIFY(!widget->isEnabled());
        for (QWidget* widget : std::initializer_list<QWidget*>{c.saveDelimiter, c.saveLineEnding, c.saveEncoding,
                                                               c.saveParsing, c.save})
            QVERIFY(widget->isEnabled());
        QCOMPARE(c.fileName->text(), QStringLiteral("(unsaved)"));
        QCOMPARE(c.dimensions->text(), QStringLiteral("-"));
        QVERIFY(page.isEnabled());
        // Without an open table the whole page is disabled, not just single controls.
        page.setContext(Context(0));
        QVERIFY(!page.isEnabled());
    }

    void aDestroyedViewShowsAnUntitledTable()
    {
        // Held by pointer so that the view can be destroyed while the page still exists.
        auto f = std::make_unique<ViewFixture>(commaTable());
        FilePropertiesWidget page;
        page.setTableView(f->view.get());
        // The page must notice this by itself: its view pointer becomes null and the labels change
        // without a call from here.
        f.reset();
        QVERIFY(!page.tableView());
        QCOMPARE(page.controls().fileName->text(), QStringLiteral("(untitled)"));
        QCOMPARE(page.controls().folder->text(), QStringLiteral("-"));
        // These calls normally read the view or the model. With neither left they have to return
        // without touching them, and the labels must stay as they are.
        page.retranslate();
        page.updateFromModel();
        page.controls().readOnly->setChecked(true);
        QCOMPARE(page.controls().size->text(), QStringLiteral("-"));
    }
};

QTEST_MAIN(TestFileProperties)
#include "test_file_properties.moc"
