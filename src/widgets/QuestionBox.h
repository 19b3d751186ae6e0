#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

class MsgBox;
class QAbstractButton;
class QWidget;

// One question in a MsgBox: buttons added by text and role, the default button always set,
// the buttons styled before the box shows. Its texts are plain: outside text in them (a file
// name, a path) shows as it is written, never as markup.
struct QuestionButton
{
    QString text;
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
};

struct Question
{
    QString text;
    QString informativeText;
    std::vector<QuestionButton> buttons;
    int defaultButton = 0;
    // Runs after the buttons were styled, to change single sizes.
    std::function<void(const std::vector<QAbstractButton*>&)> adjustButtons;
};

// Runs the box modally; the index of the clicked button, -1 when it closed without one.
int askQuestion(QWidget* parent, const Question& question);

// "A file already exists there. Do you want to overwrite it?" with "&Overwrite" (0),
// "Do&n't Overwrite" (1, the default) and "&Cancel" (2); -1 when it closed without one.
int askOverwrite(QWidget* parent);

// A box with the plain text and one OK button.
void showMessage(QWidget* parent, const QString& text);
// A box with the program's own rich text (no outside text in it) and one OK button.
void showRichMessage(QWidget* parent, const QString& html);

// A box that reports and asks nothing: the title, the plain texts and one OK button. It shows
// and returns at once; it is parent's child, blocks no window and deletes itself when closed.
// No event loop runs under the caller, so its window may close (and the program end) while
// the box is shown, and the box goes with it.
MsgBox* showNotice(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                   const QString& informative = QString());
