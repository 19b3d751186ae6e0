#pragma once

#include <QLabel>

class QTextLayout;

// A label of plain text wrapped at word boundaries that breaks a word too long for its width
// anywhere, so that a long file name or path takes more lines instead of widening its layout.
// Its text stays as set.
class WrapAnywhereLabel : public QLabel
{
public:
    explicit WrapAnywhereLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of the width; returns the height they take.
    qreal layOut(QTextLayout& layout, qreal width) const;
};
