/*
 * Checks a page on which keyboard shortcuts are edited: how typed text is normalized, when an edit
 * takes effect and how the rows are searched. An edited row is applied after a pause of
 * kApplyDelayMs; the page then stores the shortcut, updates the command's QAction if it has one
 * and emits shortcutUpdatedSignal. The tests therefore wait with QTRY_COMPARE for expected
 * signals, and for a full pause plus 100 ms where no further signal may come.
 */
#include "panels/ShortcutsWidget.h"
#include "support/FakeTranslator.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

class TestShortcutsPage : public QObject
{
    Q_OBJECT

private slots:
    void normalizing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalized");
        // Spaces around keys and plus signs go, but the capitals stay as typed. Normalizing
        // settles spacing and validity, not case.
        QTest::newRow("spaces and capitals") << " Ctrl + Shift +T "
                                             << "Ctrl+Shift+T";
        QTest::newRow("two chords") << "ctrl+k,ctrl+u"
                                    << "ctrl+k, ctrl+u";
        QTest::newRow("two alternatives") << "ctrl+shift+t|ctrl+a"
                                          << "ctrl+shift+t | ctrl+a";
        // A text with no usable alternative gives an empty string. A lone letter, a lone modifier
        // and Enter alone are refused, while function and editing keys such as f12 and pgup may
        // stand alone.
        QTest::newRow("single letter") << "a"
                                       << "";
        QTest::newRow("single modifier") << "ctrl"
                                         << "";
        QTest::newRow("enter alone") << "enter"
                                     << "";
        QTest::newRow("f36") << "f36"
                             << "";
        QTest::newRow("f12") << "f12"
                             << "f12";
        QTest::newRow("pgup") << "pgup"
                              << "pgup";
        QTest::newRow("delete") << "delete"
                                << "delete";
        QTest::newRow("del") << "DEL"
                             << "DEL";
        // Two modifiers pass without a further key, although one modifier is refused above.
        QTest::newRow("two modifiers") << "ctrl+shift"
                                       << "ctrl+shift";
        QTest::newRow("one alternative dropped") << "ctrl+a|b"
                                                 << "ctrl+a";
        // Commas separate chords and bars separate alternatives. The lone "u" is invalid and takes
        // its whole alternative with it, so "ctrl+k" is not kept as a shorter shortcut.
        QTest::newRow("second chord invalid") << "ctrl+k,u|alt+x"
                                              << "alt+x";
        // Split at the bars this gives five parts, of which only "ctrl+a" has any keys. The rest
        // vanish without leaving a separator.
        QTest::newRow("empty parts") << "| , |ctrl+a||"
                                     << "ctrl+a";
        QTest::newRow("blank chord drops alternative") << "ctrl+a, ,ctrl+b|alt+y"
                                                       << "alt+y";
        QTest::newRow("nothing") << "   "
                                 << "";
    }

    void normalizing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normalized);
        QCOMPARE(ShortcutsWidget::normalizeShortcutText(typed), normalized);
    }

    void typedTextIsAppliedOnceAfterThePause()
    {
        Commands commands;
        QAction action;
        const QString name = QStringLiteral("Clear Cell Contents");
        // Set before the page is built from these commands. The action is declared ahead of the
        // page and so outlives the page that updates it.
        commands.commands[size_t(commands.nameToIndex.at(name))].action = &action;
        ShortcutsWidget page(Settings(), commands);
        const int row = page.rowOfCommand(name);
        QVERIFY(row >= 0);
        QLineEdit* edit = page.shortcutEdit(row);
        QCOMPARE(edit->text(), QStringLiteral("del|backspace"));
        QSignalSpy spy(&page, &ShortcutsWidget::shortcutUpdatedSignal);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Ctrl + K , ctrl+U"));
        QTest::qWait(ShortcutsWidget::kApplyDelayMs / 2);
        // Half the pause has passed since the last key, so nothing may have been announced yet.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        // Another full pause shows that writing the normalized text back into the edit does not
        // start a second round.
        QTest::qWait(ShortcutsWidget::kApplyDelayMs + 100);
        QCOMPARE(spy.count(), 1);
        const Command announced = spy.at(0).at(0).value<Command>();
        QCOMPARE(announced.name, name);
        QCOMPARE(announced.shortcut, QStringLiteral("Ctrl+K, ctrl+U"));
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+K, ctrl+U"));
        // One alternative with two chords becomes a single QKeySequence, not two shortcuts.
        QCOMPARE(action.shortcuts().size(), 1);
        QCOMPARE(action.shortcuts().at(0), QKeySequence(QStringLiteral("ctrl+k, ctrl+u")));

        // A text that gives nothing: the command loses its shortcut, the text stays visible.
        spy.clear();
        edit->setText(QStringLiteral("q"));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Command>().shortcut, QString());
        // The stored value is "(none)", while the signal carries an empty string. The marker
        // records that a command with a default has had its shortcut taken away.
        QCOMPARE(page.commands().at(name).shortcut, QStringLiteral("(none)"));
        QCOMPARE(edit->text(), QStringLiteral("q"));
        QVERIFY(action.shortcuts().isEmpty());

        // Default puts the default keys back.
        spy.clear();
        page.defaultButton(row)->click();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Command>().shortcut, QStringLiteral("del | backspace"));
        // The bar separates alternatives, so "del | backspace" gives the action two key sequences.
        QCOMPARE(action.shortcuts().size(), 2);
    }

    void clearingAShortcut()
    {
        Commands commands;
        ShortcutsWidget page(Settings(), commands);
        int withoutDefault = -1;
        // Stops at the first command without a default shortcut. The index also serves as the
        // table row below, so rows and commands have to stay in the same order.
        for (int i = 0; i < int(commands.commands.size()) && withoutDefault < 0; ++i)
            if (commands.commands[size_t(i)].defaultShortcut.isEmpty())
                withoutDefault = i;
        QVERIFY(withoutDefault >= 0);
        const int withDefault = page.rowOfCommand(QStringLiteral("Go Down One Screen"));
        QSignalSpy spy(&page, &ShortcutsWidget::shortcutUpdatedSignal);
        page.shortcutEdit(withDefault)->clear();
        page.shortcutEdit(withoutDefault)->setText(QStringLiteral("ctrl+alt+9"));
        // Both rows were edited within the same pause. Each needs its own signal; the later edit
        // must not swallow the earlier one.
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(page.commands().commands[size_t(withDefault)].shortcut, QStringLiteral("(none)"));
        // The "(none)" marker is for storage and must not show up in the edit.
        QCOMPARE(page.shortcutEdit(withDefault)->text(), QString());
        spy.clear();
        page.shortcutEdit(withoutDefault)->clear();
        QTRY_COMPARE(spy.count(), 1);
        // With no default to suppress, clearing stores an empty string instead of "(none)".
        QCOMPARE(page.commands().commands[size_t(withoutDefault)].shortcut, QString());
        QCOMPARE(spy.at(0).at(0).value<Command>().shortcut, QString());
    }

    void restoreAnnouncesChangedRowsOnly()
    {
        // The braces matter: with parentheses, two empty temporaries like these would be parsed as
        // a function declaration instead of an object.
        ShortcutsWidget page{Settings(), Commands()};
        const int a = page.rowOfCommand(QStringLiteral("Go Down One Screen"));
        const int b = page.rowOfCommand(QStringLiteral("Clear Cell Contents"));
        QSignalSpy spy(&page, &ShortcutsWidget::shortcutUpdatedSignal);
        page.shortcutEdit(a)->setText(QStringLiteral("ctrl+1"));
        page.shortcutEdit(b)->setText(QStringLiteral("ctrl+2"));
        QTRY_COMPARE(spy.count(), 2);
        spy.clear();
        page.restoreDefaultsButton()->click();
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(ShortcutsWidget::kApplyDelayMs + 100);
        // Two rows differed from their defaults, so two signals are due. The extra wait would
        // reveal rows that were announced without a change.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(page.commands().commands[size_t(a)].shortcut, QStringLiteral("pgdown"));
    }

    void searchFiltersByName()
    {
        ShortcutsWidget page{Settings(), Commands()};
        const int row = page.rowOfCommand(QStringLiteral("Go Down One Screen"));
        // Matches "Go Down One Screen" although case and spaces differ. The matched part is marked
        // in bold in the name label.
        page.searchEdit()->setText(QStringLiteral("godownone"));
        QVERIFY(!page.table()->isRowHidden(row));
        QVERIFY(page.nameLabel(row)->text().contains(QStringLiteral("<b>")));
        // Shortcut texts play no part: "pgdown" is no command name.
        page.searchEdit()->setText(QStringLiteral("pgdownzz"));
        QVERIFY(page.table()->isRowHidden(row));
        page.searchEdit()->clear();
        for (int r = 0; r < page.table()->rowCount(); ++r)
            QVERIFY(!page.table()->isRowHidden(r));
        QVERIFY(!page.nameLabel(row)->text().contains(QStringLiteral("<b>")));
    }

    // A translated name is listed and searched without the mnemonic it carries for the menus.
    void translatedNamesWithoutMnemonics()
    {
        // Has to exist before the page is built, since the page lists names in their translated
        // form. Each key joins context and source text with a bar.
        FakeTranslator translated({{QStringLiteral("Commands|New File"), QStringLiteral("&Neue Datei")},
                                   {QStringLiteral("Commands|Save File"), QStringLiteral("ファイルを保存(&S)")}});
        ShortcutsWidget page{Settings(), Commands()};
        // Rows are still looked up by the untranslated name, so translation does not affect the
        // identity of a command.
        const int german = page.rowOfCommand(QStringLiteral("New File"));
        const int japanese = page.rowOfCommand(QStringLiteral("Save File"));
        QCOMPARE(page.nameLabel(german)->text(), QStringLiteral("<span>Neue Datei</span>"));
        // The mnemonic in brackets goes as a whole, "(&S)" included, whereas in "&Neue Datei" just
        // the ampersand is dropped.
        QCOMPARE(page.nameLabel(japanese)->text(), QStringLiteral("<span>ファイルを保存</span>"));
        page.searchEdit()->setText(QStringLiteral("neuedatei"));
        QVERIFY(!page.table()->isRowHidden(german));
        QVERIFY(page.table()->isRowHidden(japanese));
    }

    void newDataArmsNoTimer()
    {
        Commands commands;
        ShortcutsWidget page(Settings(), commands);
        QSignalSpy spy(&page, &ShortcutsWidget::shortcutUpdatedSignal);
        const QString name = QStringLiteral("Go Down One Screen");
        commands.at(name).shortcut = QStringLiteral("ctrl+9");
        page.setPreferenceData(Settings(), commands);
        QCOMPARE(page.shortcutEdit(page.rowOfCommand(name))->text(), QStringLiteral("ctrl+9"));
        // Setting an edit's text counts as typing in the tests above, but loading new data must
        // not. Otherwise each load would announce shortcuts that the caller has just supplied.
        QTest::qWait(ShortcutsWidget::kApplyDelayMs + 100);
        QCOMPARE(spy.count(), 0);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file rather than in a header.
QTEST_MAIN(TestShortcutsPage)
#include "test_shortcuts_page.moc"
