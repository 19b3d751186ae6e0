#pragma once

#include "settings/Settings.h"

#include <QString>
#include <QWidget>

class QLabel;

// The About popup: logo, the maker's address, the version and the libraries the
// program uses. Closes when the user clicks outside it.
class AboutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWidget(Settings settings, QWidget* parent = nullptr);
    ~AboutWidget() override;

    // Builds the content; called once, right after construction.
    void setupUi();
    // The rich text of the About label for a theme.
    static QString aboutText(const Theme& theme);
    // ":images/Quillgrid Logo- Black.png" or "... White.png" for the theme's text colour.
    static QString logoResource(const Theme& theme);

    QLabel* logoLabel = nullptr;
    QLabel* textLabel = nullptr;

public slots:
    void onLinkActivated(const QString& link);

private:
    Settings settings;
};

// The maker's website as the build names it; empty when none is configured.
QString makerWebsite();
