#include "app/ProgramControl.h"

#include "app/Application.h"
#include "app/MainWindowHost.h"
#include "widgets/TitleBarButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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

// The shown, enabled button with that text; the tool windows and boxes are searched before the
// main windows' frames, whose own buttons a tool window's may share a text with. While a modal
// box or dialog is up, only it takes clicks, as for the user.
QAbstractButton* shownButton(const QString& text)
{
    QWidget* modal = QApplication::activeModalWidget();
    QList<QWidget*> tops = modal ? QList<QWidget*>{modal} : QApplication::topLevelWidgets();
    std::stable_partition(tops.begin(), tops.end(),
                          [](const QWidget* top) { return !qobject_cast<const MainWindowWrapper*>(top); });
    for (QWidget* top : tops) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && button->text().remove(QLatin1Char('&')) == text)
                return button;
        }
    }
    return nullptr;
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
    // a test's next step does not race the start-up's last events.
    QCoreApplication::sendPostedEvents();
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
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            answer("shown " + top->windowTitle().toUtf8());
            if (const auto* box = qobject_cast<const QMessageBox*>(top))
                answer("box " + box->text().section(QLatin1Char('\n'), 0, 0).toUtf8());
        }
        answer("done " + line);
        return true;
    }
    if (verb == "click" && words.size() >= 2) {
        const QPointer<QAbstractButton> button = shownButton(QString::fromUtf8(line.mid(verb.size() + 1)));
        if (!button)
            return false;
        answer("done " + line);
        // From the event loop: a click may run a dialog of its own.
        QTimer::singleShot(0, button, [button] { button->click(); });
        return true;
    }
    if (verb == "command" && words.size() >= 3)
        return runCommand(words[1], line.mid(verb.size() + words[1].size() + 2), line);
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
    QTimer::singleShot(0, action, [action] { action->trigger(); });
    return true;
}
