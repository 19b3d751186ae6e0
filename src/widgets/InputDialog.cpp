/*
 * Passes the parent to QInputDialog and adds no behaviour.
 */
#include "widgets/InputDialog.h"

InputDialog::InputDialog(QWidget* parent)
    : QInputDialog(parent)
{
}
