#pragma once

#include <QGroupBox>

// The group of the current file's preview. Its title names the file shown, the name elided in
// the middle where the group is narrower than the whole title; its least width is that of the
// title with the name cut to "…", so that a long name gives way rather than widening the window.
class MergePreviewGroupBox : public QGroupBox
{
public:
    explicit MergePreviewGroupBox(QWidget* parent = nullptr);

    // The title `pattern`, with the name for its %1 (none without a file), then `suffix`.
    void setFileTitle(const QString& pattern, const QString& name, const QString& suffix);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The whole width the box needs for a title of that text, as its style lays the title out.
    int widthForTitle(const QString& title) const;
    QString titleWithName(const QString& name) const;
    void showTitle();

    QString m_pattern;
    QString m_name;
    QString m_suffix;
};
