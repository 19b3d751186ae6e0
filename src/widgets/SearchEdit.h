#pragma once

#include <QLineEdit>

// The search field of the side panels: Escape empties it (and, when already empty, goes on to
// the window). The style sheet draws
// the search glass on its left.
class SearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
