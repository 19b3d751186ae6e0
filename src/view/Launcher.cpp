#include "view/Launcher.h"

Launcher::Launcher(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

Launcher::~Launcher() = default;

void Launcher::closeLauncher()
{
    hide();
    emit launcherClosedSignal();
    deleteLater();
}

void Launcher::closeLauncherAggresively()
{
    emit launcherClosedSignal();
    delete this;
}

void Launcher::putFocusInPromptEditor() { setFocus(Qt::OtherFocusReason); }

PrevOptionWidget::PrevOptionWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void PrevOptionWidget::adjustHeight(int padding)
{
    setFixedHeight(fontMetrics().height() + padding);
}
