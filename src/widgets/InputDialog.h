#pragma once

#include <QInputDialog>

// The program's input dialog; the application style sheet gives it its look.
class InputDialog : public QInputDialog
{
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);
};
