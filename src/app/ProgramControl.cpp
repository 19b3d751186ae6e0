#include "app/ProgramControl.h"

#include "app/Application.h"
#include "app/MainWindowHost.h"
#include "widgets/TitleBarButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

void answer(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The shown, enabled button with that text (or tool tip), the `ordinal`-th of them (from 1) in
// reading order within its window; the tool windows and boxes are searched before the main
// windows' frames, whose own buttons a tool window's may share a text with. While a modal box or
// dialog is up, only it takes clicks, as for the user.
QAbstractButton* shownButton(const QString& text, int ordinal)
{
    QWidget* modal = QApplication::activeModalWidget();
    QList<QWidget*> tops = modal ? QList<QWidget*>{modal} : QApplication::topLevelWidgets();
    std::stable_partition(tops.begin(), tops.end(),
                          [](const QWidget* top) { return !qobject_cast<const MainWindowWrapper*>(top); });
    for (QWidget* top : tops) {
        if (!top->isVisible())
            continue;
        QList<QAbstractButton*> matches;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // A button that shows an icon alone is known by its tool tip.
            const QString shown = button->text().isEmpty() ? button->toolTip() : button->text();
            if (button->isVisible() && button->isEnabled() && QString(shown).remove(QLatin1Char('&')) == text)
                matches.append(button);
        }
        if (matches.isEmpty())
            continue;
        const auto place = [](const QAbstractButton* button) { return button->mapToGlobal(QPoint(0, 0)); };
        std::stable_sort(matches.begin(), matches.end(), [&place](const QAbstractButton* a, const QAbstractButton* b) {
            const QPoint pa = place(a);
            const QPoint pb = place(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return ordinal <= matches.size() ? matches[ordinal - 1] : nullptr;
    }
    return nullptr;
}

// "TEXT" or "TEXT #K" of a click line: the button it names.
QAbstractButton* requestedButton(QString text)
{
    int ordinal = 1;
    static const QRegularExpression numbered(QStringLiteral(" #([1-9][0-9]?)$"));
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch()) {
        ordinal = match.captured(1).toInt();
        text.chop(match.capturedLength());
    }
    return shownButton(text, ordinal);
}

// The lines of "windows": each shown window's title, a box's first line, a tool window's labels
// (its status line among them, where it reports a failure of its own).
void listShownWindows()
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        answer("shown " + top->windowTitle().toUtf8());
        if (const auto* box = qobject_cast<const QMessageBox*>(top)) {
            answer("box " + box->text().section(QLatin1Char('\n'), 0, 0).toUtf8());
        } else if (!qobject_cast<const MainWindowWrapper*>(top)) {
            for (const QLabel* label : top->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().isEmpty() && label->window() == top)
                    answer("label " + label->text().section(QLatin1Char('\n'), 0, 0).toUtf8());
            }
        }
    }
}

// The window a keyboard types into: the active one, as the window system keeps it.
QWindow* keyboardWindow()
{
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    const QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

// A press and a release, each to the window that has the keyboard at that moment: the window
// hands them to its popup, its modal box or its focus widget, and blocks them while another
// window is modal, as for a key of the keyboard.
void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindow* window = keyboardWindow();
        if (!window)
            return;
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(window, &event);
    }
}

// The text a key types without Ctrl, Alt or Meta; the keys that type nothing give none.
QString keyText(QKeyCombination combination)
{
    if (combination.keyboardModifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return QString();
    switch (combination.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        break;
    }
    const int key = int(combination.key());
    if (key < 0x20 || key > 0x7e)
        return QString();
    const QChar c(key);
    return combination.keyboardModifiers() & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
}

} // namespace

void ProgramControl::installIfRequested(Application* app)
{
    if (qgetenv("QUILLGRID_CONTROL") != "1" || !app->isPrimary())
        return;
    new ProgramControl(app);
}

ProgramControl::ProgramControl(Application* app)
    : QObject(app)
    , m_app(app)
{
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramControl::onInputReadable);
    // Connected after the application's own handler, so the delay falls inside the handling.
    connect(app, &SingleApplication::receivedMessage, this, &ProgramControl::onMessageReceived);
}

void ProgramControl::onInputReadable()
{
    char chunk[512];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
        m_notifier->setEnabled(false);
        return;
    }
    m_buffer.append(chunk, qsizetype(got));
    // Answers once the program has caught up with its posted work (layouts, paints), so that
    // a test's next step does not race the start-up's last events: queued behind that work, not
    // by delivering it here, where posted work that opens a modal box (a finished import's
    // message) would keep these lines unanswered for as long as the box stays up.
    QMetaObject::invokeMethod(this, &ProgramControl::runBufferedLines, Qt::QueuedConnection);
}

void ProgramControl::runBufferedLines()
{
    qsizetype end = 0;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        // Answered before acting: an action may end the program.
        const bool known = run(line);
        if (!known)
            answer("failed " + line);
    }
}

void ProgramControl::onMessageReceived()
{
    if (m_messageDelayMs > 0)
        QThread::msleep(ulong(m_messageDelayMs));
}

bool ProgramControl::run(const QByteArray& line)
{
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& verb = words.front();
    if (verb == "windows" && words.size() == 1) {
        listShownWindows();
        answer("done " + line);
        return true;
    }
    if (verb == "click" && words.size() >= 2) {
        const QPointer<QAbstractButton> button = requestedButton(QString::fromUtf8(line.mid(verb.size() + 1)));
        if (!button)
            return false;
        answer("done " + line);
        // A click into a window activates it, as the window manager does. From the event loop:
        // a click may run a dialog of its own.
        button->window()->activateWindow();
        QTimer::singleShot(0, button, [button] { button->click(); });
        return true;
    }
    if (verb == "command" && words.size() >= 3)
        return runCommand(words[1], line.mid(verb.size() + words[1].size() + 2), line);
    if ((verb == "type" || verb == "key") && words.size() >= 2)
        return runKeys(verb == "key", QString::fromUtf8(line.mid(verb.size() + 1)), line);
    if (verb == "active" && words.size() == 1) {
        const QWidget* active = QApplication::activeWindow();
        answer("active " + QByteArray(active ? active->metaObject()->className() : "none"));
        answer("done " + line);
        return true;
    }
    bool ok = false;
    const int number = words.size() == 2 ? words[1].toInt(&ok) : 0;
    if (!ok)
        return false;
    if (verb == "slow-messages") {
        m_messageDelayMs = number;
        answer("done " + line);
        return true;
    }
    MainWindow* window = windowNumbered(words[1]);
    auto* frame = window ? qobject_cast<MainWindowWrapper*>(window->parentWidget()) : nullptr;
    if (!frame)
        return false;
    if (verb == "tabs") {
        answer("tabs " + words[1] + ' ' + QByteArray::number(qsizetype(window->getAllTableViews().size())));
    } else if (verb == "exit") {
        QAction* exit = commandAction(window, QStringLiteral("Exit"));
        if (!exit)
            return false;
        answer("done " + line);
        exit->trigger();
        return true;
    } else if (verb == "close-button") {
        TitleBarButton* close = nullptr;
        for (TitleBarButton* button : window->titleBar()->findChildren<TitleBarButton*>()) {
            if (button->buttonType() == TitleBarButtonType::Close)
                close = button;
        }
        if (!close)
            return false;
        answer("done " + line);
        close->click();
        return true;
    } else if (verb == "window-close") {
        // What the window system sends: a close event to the top-level window.
        if (!frame->windowHandle())
            return false;
        answer("done " + line);
        frame->windowHandle()->close();
        return true;
    } else {
        return false;
    }
    answer("done " + line);
    return true;
}

bool ProgramControl::runKeys(bool oneKey, const QString& argument, const QByteArray& line)
{
    if (!keyboardWindow())
        return false;
    QKeyCombination combination;
    if (oneKey) {
        const QKeySequence sequence(argument);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
            return false;
        combination = sequence[0];
    }
    answer("done " + line);
    // From the event loop: a key may run a dialog of its own.
    QTimer::singleShot(0, this, [oneKey, argument, combination] {
        if (oneKey) {
            sendKey(int(combination.key()), combination.keyboardModifiers(), keyText(combination));
            return;
        }
        for (const QChar c : argument) {
            const char16_t upper = c.toUpper().unicode();
            sendKey(upper >= 0x20 && upper <= 0x7e ? int(upper) : int(Qt::Key_unknown),
                    c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        }
    });
    return true;
}

MainWindow* ProgramControl::windowNumbered(const QByteArray& number) const
{
    bool ok = false;
    const int serial = number.toInt(&ok);
    for (MainWindow* candidate : m_app->mainWindows()) {
        if (ok && windowSerial(candidate) == serial)
            return candidate;
    }
    return nullptr;
}

QAction* ProgramControl::commandAction(MainWindow* window, const QString& name)
{
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->property("originalName").toString() == name)
            return action;
    }
    return nullptr;
}

bool ProgramControl::runCommand(const QByteArray& number, const QByteArray& name, const QByteArray& line)
{
    MainWindow* window = windowNumbered(number);
    const QPointer<QAction> action = window ? commandAction(window, QString::fromUtf8(name)) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    answer("done " + line);
    window->window()->activateWindow();
    QTimer::singleShot(0, action, [action] { action->trigger(); });
    return true;
}
