#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the web address of a JSON or XML source.
class OpenUrlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenUrlDialog(QWidget* parent = nullptr);

    QString address() const;
    QLineEdit* addressEdit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};
