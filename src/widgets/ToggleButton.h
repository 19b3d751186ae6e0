#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class ToggleButtonBase;

// An on/off switch with an optional label. The four colours come from the
// application style sheet; the state lives on the switch (switchButton()), and
// toggled(bool) relays every change of it, also changes made from code.
class ToggleButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor trackTrueColor READ trackTrueColor WRITE setTrackTrueColor NOTIFY trackTrueColorChanged)
    Q_PROPERTY(QColor trackFalseColor READ trackFalseColor WRITE setTrackFalseColor NOTIFY trackFalseColorChanged)
    Q_PROPERTY(QColor thumbTrueColor READ thumbTrueColor WRITE setThumbTrueColor NOTIFY thumbTrueColorChanged)
    Q_PROPERTY(QColor thumbFalseColor READ thumbFalseColor WRITE setThumbFalseColor NOTIFY thumbFalseColorChanged)

public:
    explicit ToggleButton(QWidget* parent = nullptr);
    explicit ToggleButton(QString text, QWidget* parent = nullptr);

    ToggleButtonBase* switchButton() const { return m_switch; }
    // The label; null for a button built without text.
    QLabel* label() const { return m_label; }
    QString text() const { return m_text; }

    // Forwards to the switch.
    bool isChecked() const;
    void setChecked(bool checked);

    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);

    QColor trackTrueColor() const { return m_trackTrueColor; }
    QColor trackFalseColor() const { return m_trackFalseColor; }
    QColor thumbTrueColor() const { return m_thumbTrueColor; }
    QColor thumbFalseColor() const { return m_thumbFalseColor; }
    void setTrackTrueColor(const QColor& color);
    void setTrackFalseColor(const QColor& color);
    void setThumbTrueColor(const QColor& color);
    void setThumbFalseColor(const QColor& color);

signals:
    void trackTrueColorChanged();
    void trackFalseColorChanged();
    void thumbTrueColorChanged();
    void thumbFalseColorChanged();
    void toggled(bool checked);

private:
    static constexpr int kTrackRadius = 6;
    static constexpr int kThumbRadius = 8;

    ToggleButtonBase* m_switch = nullptr;
    QLabel* m_label = nullptr;
    QString m_text;
    int m_trackRadius = kTrackRadius;
    int m_thumbRadius = kThumbRadius;
    QColor m_trackTrueColor;
    QColor m_trackFalseColor;
    QColor m_thumbTrueColor;
    QColor m_thumbFalseColor;
    QHBoxLayout* m_layout = nullptr;
};
