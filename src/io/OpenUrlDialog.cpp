/*
 * Shows a line edit above Cancel and OK buttons and hands back what was typed. The buttons only
 * end the dialog, so its result, not address, tells whether the user agreed: the text can still be
 * read after Cancel, and it comes back untrimmed and unchecked.
 */
#include "io/OpenUrlDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OpenUrlDialog::OpenUrlDialog(QWidget* parent)
    : QDialog(parent),
      m_edit(new QLineEdit(this))
{
    m_edit->setFixedWidth(400);
    m_edit->setPlaceholderText(tr("URL"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    for (QPushButton* button : {cancel, ok}) {
        button->setFlat(true);
        button->setFixedSize(80, 25);
    }
    // Return pressed in the edit triggers the default button and so accepts.
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
}

QString OpenUrlDialog::address() const
{
    return m_edit->text();
}
