#pragma once

#include <QPushButton>

// The flat button over the corner between a table view's row and column headers. Its presses
// are handled by the table view's event filter (select all, Ctrl adds everything).
class TLCornerButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TLCornerButton(QWidget* parent = nullptr);
    ~TLCornerButton() override;
};
