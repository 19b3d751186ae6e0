/*
 * Builds the About popup: a logo chosen to suit the theme above a rich text label. setupUi() takes
 * the theme from the settings copied at construction, so a theme change while the popup is open
 * does not reach it. Links clicked in the label come back to onLinkActivated(), which opens them
 * outside the program.
 */
#include "app/AboutWidget.h"

#include "app/DocumentWindows.h"
#include "core/ProgramVersion.h"
#include "widgets/ColorUtils.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#ifndef QUILLGRID_WEBSITE_URL
#define QUILLGRID_WEBSITE_URL ""
#endif

namespace {

constexpr char kQtSourceUrl[] = "https://code.qt.io/cgit/qt/qtbase.git/";

} // namespace

QString makerWebsite()
{
    return QStringLiteral(QUILLGRID_WEBSITE_URL);
}

AboutWidget::AboutWidget(Settings settings, QWidget* parent)
    : QWidget(parent),
      settings(std::move(settings))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setWindowIcon(QIcon(QStringLiteral(":/icon/Icon.png")));
    setFixedSize(700, 420);
}

AboutWidget::~AboutWidget() = default;

// The file name ends in the contrast colour's name, so an image must exist for each name
// contrastTextColorName() can give.
QString AboutWidget::logoResource(const Theme& theme)
{
    return QStringLiteral(":/images/Quillgrid Logo- %1.png").arg(contrastTextColorName(theme.TextColor));
}

QString AboutWidget::aboutText(const Theme& theme)
{
    QString text = theme.htmlStyleSheet();
    // Escaped wherever it is inserted, as it lands in an HTML attribute as well as in visible
    // text.
    const QString website = makerWebsite();
    if (!website.isEmpty())
        text += tr("<a href=\"%1\">%1</a><br>").arg(website.toHtmlEscaped());
    text += tr("Version %1<br>").arg(QString::fromLatin1(kProgramVersion));
    text += QStringLiteral("<br>");
    text += tr("Acknowledgements:<br>");
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    text += tr("Qt v%1. Library files are included. <a href=\"%2\">Source code here</a>.<br>")
                .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(kQtSourceUrl));
    // The single-instance layer is the program's own; its link is the maker's site.
    if (!website.isEmpty())
        text += tr("SingleApplication. <a href=\"%1\">Link</a>.<br>").arg(website.toHtmlEscaped());
    else
        text += QStringLiteral("SingleApplication.<br>");
    text += QStringLiteral("<br>");
    return text;
}

void AboutWidget::setupUi()
{
    const Theme theme = settings.getTheme();

    logoLabel = new QLabel(this);
    logoLabel->setPixmap(QPixmap(logoResource(theme)));

    textLabel = new QLabel(this);
    textLabel->setFont(informationWindowFont(kAboutTextPointSize));
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setText(aboutText(theme));
    // QLabel emits linkActivated only while its openExternalLinks is off, which is the default.
    connect(textLabel, &QLabel::linkActivated, this, &AboutWidget::onLinkActivated);

    auto* inner = new QVBoxLayout;
    inner->addWidget(textLabel);
    inner->addStretch();
    // Constructed with this, it becomes the widget's layout; inner gets its parent from
    // addLayout().
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(logoLabel);
    outer->addSpacing(5);
    outer->addLayout(inner);
    outer->addStretch();
}

void AboutWidget::onLinkActivated(const QString& link)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}
