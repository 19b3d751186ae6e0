// Every command of the registry reaches its window slot through its action.

#include "window_helpers.h"

#include "commands/CommandTable.h"
#include "mainwindow/workspace/SideBar.h"
#include "view/Launcher.h"
#include "view/OptionListWidget.h"
#include "view/OptionWidget.h"
#include "view/PaneView.h"
#include "widgets/Toast.h"

#include <QLabel>
#include <QMetaMethod>

#include <algorithm>
#include <iterator>

class TestCommandSlots : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandHasItsSlotAndAction();
    void slotFormsFollowTheCommandTable();
    void behaviorOnOutsideChangesIsAsked();
    void commandsThatActAreEnabledAndListed();
    void closeFolderClosesOneOfSeveral();
};

void TestCommandSlots::everyCommandHasItsSlotAndAction()
{
    windowtest::WindowFixture fixture;
    MainWindow* window = fixture.window;
    const Commands& commands = window->windowCommands();
    QStringList missing;
    QStringList unconnected;
    for (int position = 0; position < Commands::Count; ++position) {
        const QString signature = QString::fromLatin1(Commands::slotSignature(position));
        const int index = window->metaObject()->indexOfSlot(Commands::slotSignature(position));
        if (index < 0) {
            missing << signature;
            continue;
        }
        const Command& command = commands.memberAt(position);
        QVERIFY2(command.action, qPrintable(signature));
        // disconnect() reports whether a connection to the window existed (actions connect to
        // their slots by member pointer, which test_actions follows to each slot).
        if (!QObject::disconnect(command.action, &QAction::triggered, window, nullptr))
            unconnected << signature;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no slot: ") + missing.join(' ')));
    QVERIFY2(unconnected.isEmpty(), qPrintable(QStringLiteral("not connected: ") + unconnected.join(' ')));
}

// The window declares its command slots from the slot and form columns of the command table through
// a macro that moc expands: each form the table names is a public slot returning bool.
void TestCommandSlots::slotFormsFollowTheCommandTable()
{
    struct Form
    {
        const char* slot;
        bool withPath;
    };
#define QUILLGRID_LISTED_WITH_PATH_path true
#define QUILLGRID_LISTED_WITH_PATH_bare false
#define QUILLGRID_LISTED_FORM(position, member, slot, form, ...) Form{#slot, QUILLGRID_LISTED_WITH_PATH_##form},
    const Form forms[] = {QUILLGRID_COMMAND_TABLE(QUILLGRID_LISTED_FORM)};
#undef QUILLGRID_LISTED_FORM
#undef QUILLGRID_LISTED_WITH_PATH_bare
#undef QUILLGRID_LISTED_WITH_PATH_path
    QCOMPARE(int(std::size(forms)), int(Commands::Count));
    QVERIFY(std::any_of(std::begin(forms), std::end(forms), [](const Form& f) { return f.withPath; }));
    QVERIFY(std::any_of(std::begin(forms), std::end(forms), [](const Form& f) { return !f.withPath; }));

    const QMetaObject* meta = &MainWindow::staticMetaObject;
    QStringList wrong;
    for (const Form& form : forms) {
        const QByteArray name(form.slot);
        QList<QByteArray> signatures{name + "()"};
        if (form.withPath)
            signatures << name + "(QString)";
        for (const QByteArray& signature : signatures) {
            const int index = meta->indexOfSlot(signature);
            if (index < 0 || meta->method(index).access() != QMetaMethod::Public
                || meta->method(index).returnMetaType() != QMetaType::fromType<bool>())
                wrong << QString::fromLatin1(signature + " is not a public slot returning bool");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestCommandSlots::behaviorOnOutsideChangesIsAsked()
{
    windowtest::WindowFixture fixture;
    MainWindow* window = fixture.window;
    window->windowCommands().at(QStringLiteral("Set Behavior When File Is Changed Externally")).action->trigger();
    QVERIFY(window->launcher());
    QCOMPARE(window->launcher()->promptLabel()->text(), QStringLiteral("Behavior When File Is Changed Externally:"));
    emit window->launcher()->launcherResponseSignal(QStringLiteral("Ignore it (do nothing)."));
    QCOMPARE(window->windowSettings().getRefreshBehavior(38), IGNORE_CHANGE);
    window->commandSetBehaviorWhenFileIsChangedExternally();
    emit window->launcher()->launcherResponseSignal(QStringLiteral("Ask me what to do."));
    QCOMPARE(window->windowSettings().getRefreshBehavior(38), ASK_USER);
}

// Commands whose prompt or window opens from the palette are enabled and listed there; the CLI
// command slots are reached by name (the page's buttons and shortcuts).
void TestCommandSlots::commandsThatActAreEnabledAndListed()
{
    windowtest::WindowFixture f;
    const QString path = f.write(QStringLiteral("a.csv"), "x\n");
    QVERIFY(f.window->openFiles({path}));
    MainWindow* window = f.window;
    window->show();
    QVERIFY(window->onCommandLauncher());
    QStringList listed;
    for (int i = 0; i < window->launcher()->optionList()->optionCount(); ++i)
        listed << window->launcher()->optionList()->rowOfOption(i)->text();
    window->closeLauncher();
    for (const char* name : {"Duplicate File", "Split File", "Compare and Reconcile Columns", "Import from JSON or XML",
                             "Merge Files", "Rename File", "Preferences", "Terminal", "Add CLI Command",
                             "Edit CLI Command", "Duplicate CLI Command"}) {
        const Command& command = window->windowCommands().at(name);
        QVERIFY2(command.action->isEnabled(), name);
        QVERIFY2(listed.contains(window->makeCommandLauncherName(command)), name);
    }

    // The CLI shortcuts reach their slot by name.
    bool ran = true;
    QVERIFY(QMetaObject::invokeMethod(window, "commandRunCliCommand", Q_RETURN_ARG(bool, ran), Q_ARG(int, -1)));
    QVERIFY(!ran);
    // Add asks for a syntax (edit and duplicate are driven in test_cli_command_prompts).
    QVERIFY(QMetaObject::invokeMethod(window, "commandAddCliCommand", Q_RETURN_ARG(bool, ran)));
    QVERIFY(ran);
    QCOMPARE(window->launcher()->promptLabel()->text(), QStringLiteral("CLI Command Syntax:"));
    window->closeLauncher();
    // Pages of a site this build does not name open nothing.
    QVERIFY(!window->commandReportABug());
}

void TestCommandSlots::closeFolderClosesOneOfSeveral()
{
    windowtest::WindowFixture f;
    MainWindow* window = f.window;
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("one")));
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("two")));
    const QString one = QDir::cleanPath(f.dir.filePath(QStringLiteral("one")));
    const QString two = QDir::cleanPath(f.dir.filePath(QStringLiteral("two")));
    QVERIFY(window->openFolder(one));
    QVERIFY(window->openFolder(two));
    QVERIFY(window->windowCommands().at("Close Folder").action->isEnabled());

    // Two folders: the prompt lists them and closes the chosen one.
    QVERIFY(window->commandCloseFolder());
    QVERIFY(window->launcher());
    QCOMPARE(window->launcher()->promptLabel()->text(), QStringLiteral("Close Folder:"));
    QCOMPARE(window->launcher()->optionList()->optionCount(), 2);
    window->launcher()->returnOptionResponseString(two);
    QCOMPARE(window->sideBar()->folderPaths(), QStringList{one});

    // A folder that is not open closes nothing; the last one closes at once.
    QVERIFY(!window->commandCloseFolder(two));
    QVERIFY(window->commandCloseFolder());
    QVERIFY(window->sideBar()->folderPaths().isEmpty());
    QVERIFY(!window->windowCommands().at("Close Folder").action->isEnabled());
    QVERIFY(!window->commandCloseFolder());
}

QTEST_MAIN(TestCommandSlots)
#include "test_command_slots.moc"
