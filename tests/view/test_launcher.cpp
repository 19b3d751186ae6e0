/*
 * Drives the launcher with synthetic keys and clicks and checks the signals it sends, the
 * selection it holds and its own lifetime. Text typed in the prompt editor narrows the option
 * list, arrow keys sent to that same editor move the selection, and Return or a click turns the
 * selection into an answer. Answering or closing makes a standalone launcher delete itself, so
 * those tests hold it by QPointer and let the event loop run until the pointer is null. Long lists
 * get their row labels in the background, and the later tests type into such a list and destroy it
 * before the fill is done.
 */
#include "option_helpers.h"

#include "settings/Theme.h"
#include "view/Launcher.h"
#include "view/OptionListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using viewtest::optionsOf;

namespace {

// The number makes each label distinct, so with 10000 options typing "9999" leaves a single match,
// the last one.
std::vector<OptionData> manyOptions(int count)
{
    std::vector<OptionData> options;
    options.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        options.emplace_back(QStringLiteral("Column %1").arg(i), QStringLiteral("info %1").arg(i), QString());
    return options;
}

// A window that takes Escape while a launcher is open, as the main window does.
class EscapeTakingWindow : public QWidget
{
public:
    // Counts the Escape presses that reach the window. Accepting the event ends its way up the
    // parents and is what tells the launcher that somebody else took the key.
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            ++escapes;
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void returnAnswers_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("answer");
        const QStringList formats{"Upper Case", "Lower Case", "Title Case"};
        QTest::newRow("no match answers empty") << formats << "zzz" << 0 << "";
        // All three options match "case" whatever the letter case, so one step down lands on the
        // second, and the answer is that option instead of "case".
        QTest::newRow("selected option, not the typed text") << formats << "case" << 1 << "Lower Case";
        QTest::newRow("first option untouched") << formats << "" << 0 << "Upper Case";
        // Five steps in a list of three: the selection stays on the last option and does not wrap
        // to the first.
        QTest::newRow("down stops at the last") << formats << "" << 5 << "Title Case";
        QTest::newRow("no options: the editor's text") << QStringList{} << "typed text" << 0 << "typed text";
    }

    void returnAnswers()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, answer);
        QPointer<Launcher> launcher = new Launcher;
        launcher->setOptions(optionsOf(options));
        // The list widget exists only when there are options; without it Return falls back to the
        // editor's text.
        QCOMPARE(launcher->optionList() != nullptr, !options.isEmpty());
        QSignalSpy answered(launcher.data(), &Launcher::launcherResponseSignal);
        launcher->show();
        QTest::keyClicks(launcher->promptEditor(), typed);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Down);
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().at(0).toString(), answer);
        // Hidden and scheduled for deletion before the answer is reported.
        QVERIFY(launcher->isHidden());
        // The deletion is deferred, so the event loop has to turn before the pointer becomes null.
        QTRY_VERIFY(!launcher);
    }

    // Escape reports the closing in both cases; what differs is whether the launcher is deleted
    // afterwards.
    void escapeClosesUnlessTheWindowTakesIt()
    {
        QPointer<Launcher> alone = new Launcher;
        QSignalSpy closed(alone.data(), &Launcher::launcherClosedSignal);
        QTest::keyClick(alone->promptEditor(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!alone);

        EscapeTakingWindow window;
        window.setLayout(new QVBoxLayout);
        auto* launcher = new Launcher;
        window.layout()->addWidget(launcher);
        QSignalSpy closedInWindow(launcher, &Launcher::launcherClosedSignal);
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
        QCOMPARE(closedInWindow.count(), 1);
        QCOMPARE(window.escapes, 1);
        // Delivers pending deletions at once. A launcher that had scheduled its own would be gone
        // from the window's children on the next line, so finding one proves that it was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.findChildren<Launcher*>().size(), 1);
    }

    void arrowKeysAroundTheEditorsSelection()
    {
        Launcher launcher;
        launcher.setOptions(optionsOf({"abc one", "abc two"}));
        QLineEdit* editor = launcher.promptEditor();
        launcher.setPromptEditorText(QStringLiteral("abc"));
        // With a selection, an arrow key drops it and puts the cursor at the selection's edge:
        // Left on 0..3 goes to 0, and Right on the single character at 1 goes to 2. Without a
        // selection Left moves by one character, from 3 to 2.
        launcher.setPromptEditorSelection(0, 3);
        QTest::keyClick(editor, Qt::Key_Left);
        QCOMPARE(editor->cursorPosition(), 0);
        QVERIFY(!editor->hasSelectedText());
        editor->setCursorPosition(3);
        QTest::keyClick(editor, Qt::Key_Left);
        QCOMPARE(editor->cursorPosition(), 2);
        launcher.setPromptEditorSelection(1, 1);
        QTest::keyClick(editor, Qt::Key_Right);
        QCOMPARE(editor->cursorPosition(), 2);
        QVERIFY(!editor->hasSelectedText());
        // Both options match "abc", and the first is already selected, so Up has nowhere to go.
        // Page Down then reaches the last one.
        QTest::keyClick(editor, Qt::Key_Up);
        QCOMPARE(launcher.getSelectedOption(), QStringLiteral("abc one"));
        QTest::keyClick(editor, Qt::Key_PageDown);
        QCOMPARE(launcher.getSelectedOption(), QStringLiteral("abc two"));
        QSignalSpy back(&launcher, &Launcher::goBackSignal);
        QTest::keyClick(editor, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(back.count(), 1);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
    }

    // Each change postpones the report; one report follows, a second after the last.
    void delayedSelectionReportsOnce()
    {
        Launcher launcher;
        launcher.setOptions(optionsOf({"Dark", "Light", "Solarized", "Sepia"}));
        launcher.enableDelayedSelectionChangedSignal();
        QSignalSpy reported(&launcher, &Launcher::selectionChangedSignal);
        QElapsedTimer sinceLast;
        QTest::keyClick(launcher.promptEditor(), Qt::Key_Down);
        QTest::qWait(300);
        // Leaves "Solarized" and "Sepia", with the first selected, so the next Down selects
        // "Sepia". The two waits of 300 ms are shorter than the delay, so nothing may have been
        // reported by then.
        QTest::keyClicks(launcher.promptEditor(), QStringLiteral("s"));
        QTest::qWait(300);
        QTest::keyClick(launcher.promptEditor(), Qt::Key_Down);
        sinceLast.start();
        QCOMPARE(reported.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 3000);
        // The clock starts just after the last key was handled, so it can read slightly less than
        // the launcher's own delay; the 5 ms allow for that.
        QVERIFY2(sinceLast.elapsed() >= Launcher::kSelectionDelayMs - 5, qPrintable(QString::number(sinceLast.elapsed())));
        QCOMPARE(reported.first().at(0).toString(), QStringLiteral("Sepia"));
        // Gives a surplus second report time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(reported.count(), 1);
    }

    void immediateSelectionReportsEachChange()
    {
        Launcher launcher;
        launcher.setOptions(optionsOf({"Name", "Price", "Amount"}));
        launcher.enableSelectionChangedSignal();
        // Enabling twice must not connect twice: the single Down below still gives one report.
        launcher.enableSelectionChangedSignal();
        QSignalSpy reported(&launcher, &Launcher::selectionChangedSignal);
        QTest::keyClick(launcher.promptEditor(), Qt::Key_Down);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.last().at(0).toString(), QStringLiteral("Price"));
        QTest::keyClicks(launcher.promptEditor(), QStringLiteral("amo"));
        QCOMPARE(reported.last().at(0).toString(), QStringLiteral("Amount"));
        // The editor now holds "amozz", which matches nothing, and that is reported as an empty
        // string.
        QTest::keyClicks(launcher.promptEditor(), QStringLiteral("zz"));
        QCOMPARE(reported.last().at(0).toString(), QString());
    }

    void layoutPositionsAndHeight()
    {
        // Under the program's style sheet, whose answer field has no frame: a line of the
        // test's font fits the field's 25 px.
        qApp->setStyleSheet(Theme(QStringLiteral("Light")).styleSheet());
        // Restores the application-wide style sheet even when a failed check returns early, so the
        // other tests do not run under it.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Launcher bare;
        bare.setPromptText(QStringLiteral("Prompt:"));
        bare.adjustHeight(0);
        QCOMPARE(bare.height(), 108); // (20 + 25) * 0.85 + 70, truncated
        bare.setOptions({});
        QVERIFY(!bare.optionList());

        Launcher launcher;
        launcher.setHighlightedTextColor(QColor(Qt::red));
        launcher.setPromptDescription(QStringLiteral("Example: <b>a,b</b>"));
        launcher.showFeedbackLabel();
        launcher.setOptions(optionsOf({"x"}));
        QVBoxLayout* layout = launcher.promptLayout();
        // The description, feedback label and list are optional, yet each has a fixed place around
        // the editor, whatever order the setters ran in: here feedback was requested before the
        // options and still sits above them.
        QCOMPARE(layout->indexOf(launcher.descriptionArea()), 1);
        QCOMPARE(launcher.descriptionArea()->widget(), launcher.descriptionLabel());
        QCOMPARE(layout->indexOf(launcher.promptEditor()), 2);
        QCOMPARE(layout->indexOf(launcher.feedbackLabel()), 3);
        QCOMPARE(layout->indexOf(launcher.optionList()), 4);
        // Bold parts of the description get the highlight colour as an inline style, red here.
        QVERIFY(launcher.descriptionLabel()->text().contains(QStringLiteral("<b style=\"color:#ff0000;\">a,b")));
        QSignalSpy edited(&launcher, &Launcher::promptEditedSignal);
        QTest::keyClicks(launcher.promptEditor(), QStringLiteral("q"));
        QCOMPARE(edited.count(), 1);
        launcher.setFeedbackText(QStringLiteral("3 matches"));
        QCOMPARE(launcher.feedbackLabel()->text(), QStringLiteral("3 matches"));
    }

    void clickOnAnOptionAnswers()
    {
        QPointer<Launcher> launcher = new Launcher;
        launcher->setOptions(optionsOf({"a", "b"}));
        QSignalSpy answered(launcher.data(), &Launcher::launcherResponseSignal);
        QTest::mouseClick(launcher->optionList()->rowAt(1), Qt::LeftButton);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().at(0).toString(), QStringLiteral("b"));
        QTRY_VERIFY(!launcher);
    }

    // Typing goes on while ten thousand rows get their labels in the background.
    void longListDoesNotBlockInput()
    {
        Launcher launcher;
        launcher.resize(600, 350);
        launcher.setOptions(manyOptions(10000));
        OptionListWidget* list = launcher.optionList();
        launcher.show();
        QVERIFY(!list->isFilled());
        bool turned = false;
        // A zero timer fires once the event loop turns. If it fires while the list is still
        // unfilled, the fill gives control back between its portions of work.
        QTimer::singleShot(0, &launcher, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QVERIFY(!list->isFilled());
        QTest::keyClicks(launcher.promptEditor(), QStringLiteral("9999"));
        QVERIFY(!list->isFilled());
        QCOMPARE(list->rowAt(0)->text(), QStringLiteral("Column 9999"));
        // A row brought into view by typing has its labels built right away, ahead of the
        // background fill.
        QVERIFY(list->rowAt(0)->labelsBuilt());
        QCOMPARE(launcher.getSelectedOption(), QStringLiteral("Column 9999"));
        QTRY_VERIFY_WITH_TIMEOUT(list->isFilled(), 120000);
    }

    // The list outliving its launcher: deleted at once while it fills, from a timer.
    void destroyedWhileFilling()
    {
        QPointer<Launcher> launcher = new Launcher;
        launcher->setOptions(manyOptions(2000));
        QPointer<OptionListWidget> list = launcher->optionList();
        launcher->show();
        // Lets the fill begin but not finish; the check on the next line fails if 2000 rows were
        // ever done this soon.
        QTest::qWait(5);
        QVERIFY(list && !list->isFilled());
        QTimer::singleShot(0, this, [&] { launcher->closeLauncherAggresively(); });
        QTRY_VERIFY(!launcher);
        // The list goes together with its launcher, although its fill was still under way.
        QVERIFY(!list);
        QTest::qWait(20); // the fill's pending turns must find nothing to touch
    }

    void previousStepReportsAClick()
    {
        PrevOptionWidget step(QStringLiteral("Column:"), QStringLiteral("<b>Price</b>"));
        // Plain text keeps an earlier answer such as "<b>Price</b>" readable as typed instead of
        // rendering it as markup.
        QCOMPARE(step.responseLabel()->textFormat(), Qt::PlainText);
        QSignalSpy here(&step, &PrevOptionWidget::goHereSignal);
        QTest::mouseClick(&step, Qt::LeftButton);
        QCOMPARE(here.count(), 1);
        step.adjustHeight(20);
        const int labels = step.promptLabel()->sizeHint().height() + step.responseLabel()->sizeHint().height();
        // The given 20 px are added whole, and only the labels' height is scaled, then truncated:
        // labels of 41 px in sum would give 20 + 34 = 54.
        QCOMPARE(step.height(), 20 + int(labels * 0.85));
    }
};

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
