#pragma once

#include <QByteArray>
#include <QObject>

class Application;
class MainWindow;
class QAction;
class QSocketNotifier;

// For the tests of the real program: with QUILLGRID_CONTROL set to "1", each line on standard
// input does what a user would do to a window (windows numbered as QUILLGRID_TRACE numbers
// them) and is answered, after the events already posted, with one line on standard output,
// "done <line>" or "failed <line>":
//   "exit N"             File > Exit in window N
//   "close-button N"     the close button of window N's title bar
//   "window-close N"     the window system's close of window N (Alt+F4, the taskbar)
//   "tabs N"             also prints "tabs N <count>", the tables open in window N
//   "active"             also prints "active <class>", the class of the active window
//   "slow-messages MS"   the program takes MS more milliseconds over each message of a later start
//   "command N NAME"     the command NAME of window N, as its menu entry runs it: the click on
//                        the menu activates the window first
//   "click TEXT [#K]"    a click on the shown, enabled button with that text ('&' left out; the
//                        tool tip of a button that shows an icon alone), with "#K" the K-th of
//                        them in reading order, looked for in the modal box or dialog alone
//                        while one is up, else in the tool windows and boxes first; the click
//                        activates the button's window
//   "windows"            also prints "shown <title>" for each window on screen, and for a
//                        message box "box <first line of its text>", for a tool window
//                        "label <first line>" of each label it shows
//   "type TEXT"          TEXT typed on the keyboard, a key press and release for each character
//   "key KEY"            one key with its modifiers ("Return", "Ctrl+A"); the window's shortcuts
//                        are the window system's to match, not this line's ("command" runs them)
// The keys go where a keyboard's go: to the active window, which hands them to its popup, its
// modal box or its focus widget. "command", "click", "type" and "key" act once the answer is
// out, from the event loop.
// Nothing is read without the variable.
class ProgramControl : public QObject
{
    Q_OBJECT

public:
    // Starts reading standard input when the variable asks for it; otherwise does nothing.
    static void installIfRequested(Application* app);

private slots:
    void onInputReadable();
    void onMessageReceived();

private:
    explicit ProgramControl(Application* app);
    // Answers the whole lines read so far.
    void runBufferedLines();
    bool run(const QByteArray& line);
    MainWindow* windowNumbered(const QByteArray& number) const;
    static QAction* commandAction(MainWindow* window, const QString& name);
    // "command N NAME": false when window N has no enabled command of that name.
    bool runCommand(const QByteArray& number, const QByteArray& name, const QByteArray& line);
    // "type TEXT" and, with oneKey, "key KEY": false when no window has the keyboard or the key
    // is not known.
    bool runKeys(bool oneKey, const QString& argument, const QByteArray& line);

    Application* m_app;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_buffer;
    int m_messageDelayMs = 0;
};
