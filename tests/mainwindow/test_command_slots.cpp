// Every command of the registry reaches its window slot through its action.

#include "window_helpers.h"

#include "view/Launcher.h"

#include <QLabel>
#include <QMetaMethod>

class TestCommandSlots : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandHasItsSlotAndAction();
    void behaviorOnOutsideChangesIsAsked();
};

void TestCommandSlots::everyCommandHasItsSlotAndAction()
{
    windowtest::WindowFixture fixture;
    MainWindow* window = fixture.window;
    const Commands& commands = window->windowCommands();
    // The user's command-line commands come with the terminal console.
    const QStringList later = {"commandAddCliCommand()", "commandEditCliCommand()", "commandRunCliCommand()",
                               "commandRemoveCliCommand()", "commandDuplicateCliCommand()"};
    QStringList missing;
    QStringList unconnected;
    for (int position = 0; position < Commands::Count; ++position) {
        const QString signature = QString::fromLatin1(Commands::slotSignature(position));
        if (later.contains(signature))
            continue;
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

QTEST_MAIN(TestCommandSlots)
#include "test_command_slots.moc"
