/*
 * Joins a painted switch and an optional label in one row. The checked state is kept in the switch
 * alone, so reads and writes go through to it and its toggled signal is passed on. The colours are
 * held here as properties and handed to the switch as brushes, one for each state.
 */
#include "widgets/ToggleButton.h"

#include "widgets/ToggleButtonBase.h"

#include <QHBoxLayout>
#include <QLabel>

ToggleButton::ToggleButton(QWidget* parent)
    : ToggleButton(QString(), parent)
{
}

ToggleButton::ToggleButton(QString text, QWidget* parent)
    : QWidget(parent), m_text(std::move(text))
{
    m_switch = new ToggleButtonBase(m_trackRadius, m_thumbRadius, this);

    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_switch, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Without text there is no label and no stretch. With it, the stretch of 255 against 1 and 1
    // takes nearly all the spare width, which keeps the label close to the switch.
    if (!m_text.isEmpty()) {
        m_label = new QLabel(m_text, this);
        m_layout->addWidget(m_label, 1, Qt::AlignLeft | Qt::AlignVCenter);
        m_layout->addStretch(255);
    }
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(3);

    connect(m_switch, &ToggleButtonBase::toggled, this, &ToggleButton::toggled);
}

bool ToggleButton::isChecked() const
{
    return m_switch->isChecked();
}

void ToggleButton::setChecked(bool checked)
{
    // QAbstractButton::setChecked is not virtual: called through a pointer of that type, it would
    // change the state and leave the thumb where it was.
    m_switch->setChecked(checked);
}

void ToggleButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_label)
        m_label->setText(m_text);
}

void ToggleButton::setAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(m_switch, alignment);
}

void ToggleButton::setTrackTrueColor(const QColor& color)
{
    if (color == m_trackTrueColor)
        return;
    m_trackTrueColor = color;
    // The brush is filed under the state it belongs to, so a colour for the other state waits
    // there until the switch changes.
    m_switch->setTrackBrush(true, QBrush(color));
    emit trackTrueColorChanged();
    update();
}

void ToggleButton::setTrackFalseColor(const QColor& color)
{
    if (color == m_trackFalseColor)
        return;
    m_trackFalseColor = color;
    m_switch->setTrackBrush(false, QBrush(color));
    emit trackFalseColorChanged();
    update();
}

void ToggleButton::setThumbTrueColor(const QColor& color)
{
    if (color == m_thumbTrueColor)
        return;
    m_thumbTrueColor = color;
    m_switch->setThumbBrush(true, QBrush(color));
    emit thumbTrueColorChanged();
    update();
}

void ToggleButton::setThumbFalseColor(const QColor& color)
{
    if (color == m_thumbFalseColor)
        return;
    m_thumbFalseColor = color;
    m_switch->setThumbBrush(false, QBrush(color));
    emit thumbFalseColorChanged();
    update();
}
