/*
 * Builds message boxes, fills in their texts and buttons, and either waits for an answer or
 * returns at once. askQuestion, showMessage and showRichMessage keep the box on the stack and run
 * exec(), so it is gone when they return. showNotice allocates its box, shows it and leaves
 * deletion to the box itself. Texts go through setPlainTexts, except in showRichMessage, which
 * passes its markup on.
 */
#include "widgets/QuestionBox.h"

#include "widgets/MsgBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>

namespace {

// The texts as they are written: the main text in a plain label, the informative one escaped
// into the box's paragraph, its line ends kept.
void setPlainTexts(MsgBox& box, const QString& text, const QString& informative)
{
    box.setTextFormat(Qt::PlainText);
    // The qualified call goes past MsgBox::setText, which would replace a literal "<b>" with a tag
    // that a plain label shows as text.
    box.QMessageBox::setText(text);
    // Escaping comes before the line ends are replaced, or the inserted breaks would be escaped
    // too: "a<b", a newline and "c" become "a&lt;b<br>c".
    if (!informative.isEmpty())
        box.setInformativeText(informative.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
}

void showOk(MsgBox& box)
{
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

int askQuestion(QWidget* parent, const Question& question)
{
    MsgBox box(parent);
    setPlainTexts(box, question.text, question.informativeText);
    std::vector<QAbstractButton*> buttons;
    for (const QuestionButton& button : question.buttons)
        buttons.push_back(box.addButton(button.text, button.role));
    box.styleButtons();
    if (question.adjustButtons)
        question.adjustButtons(buttons);
    // An index outside the list, such as -1, sets no default here.
    if (question.defaultButton >= 0 && question.defaultButton < int(buttons.size()))
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[std::size_t(question.defaultButton)]));
    box.exec();
    // The pointers were stored in the order of question.buttons, so the position found is the
    // caller's own index.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return int(i);
    }
    return -1;
}

int askOverwrite(QWidget* parent)
{
    Question question;
    question.text =
        QCoreApplication::translate("QuestionBox", "A file already exists there. Do you want to overwrite it?");
    question.buttons = {{QCoreApplication::translate("QuestionBox", "&Overwrite"), QMessageBox::AcceptRole},
                        {QCoreApplication::translate("QuestionBox", "Do&n't Overwrite"), QMessageBox::DestructiveRole},
                        {QCoreApplication::translate("QuestionBox", "&Cancel"), QMessageBox::RejectRole}};
    // Enter leaves the existing file alone. Escape picks the only button with RejectRole, which
    // returns 2.
    question.defaultButton = 1;
    return askQuestion(parent, question);
}

void showMessage(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    setPlainTexts(box, text, QString());
    showOk(box);
}

void showRichMessage(QWidget* parent, const QString& html)
{
    MsgBox box(parent);
    box.setText(html);
    showOk(box);
}

MsgBox* showNotice(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                   const QString& informative)
{
    auto* box = new MsgBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // Deletion is deferred, so the box is not destroyed inside its own signal. The returned
    // pointer dangles after that; a caller that keeps it must track the box's lifetime.
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->setIcon(icon);
    box->setWindowTitle(title);
    // Outside text (paths, error strings) shows as it is written.
    setPlainTexts(*box, text, informative);
    box->addButton(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->styleButtons();
    box->show();
    return box;
}
