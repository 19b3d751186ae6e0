#include "core/InputDialog.h"

InputDialog::InputDialog(QWidget* parent)
    : QInputDialog(parent)
{
}
