/*
 * A small always-on-top dialog, owned by the main window, that shows the current file and a
 * progress bar while an archive is written. Open resets the cancel flag, the text and the bar,
 * then shows the dialog. Cancel sets the flag and hides the window. The flag stays set until the
 * next Open, so a caller that polls CancelRequested still sees it after the window has gone.
 */
#include "gui/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorrin {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 100;
constexpr int kContentWidth = 280;

}  // namespace

ProgressWindow::ProgressWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this))
{
    setObjectName("ProgressForm");
    setWindowTitle("Quorrin");
    setFixedSize(kWidth, kHeight);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFixedWidth(kContentWidth);
    bar_->setFixedWidth(kContentWidth);
    bar_->setTextVisible(false);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelRequested_ = true;
        hide();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addWidget(bar_, 0, Qt::AlignHCenter);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

void ProgressWindow::Open()
{
    cancelRequested_ = false;
    label_->setText("wait ...");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    show();
}

void ProgressWindow::FileBegins(const QString& fileName)
{
    label_->setText(fileName);
}

void ProgressWindow::Advance(int position, int maximum)
{
    // A maximum of 0 or less becomes 1, because a 0..0 range makes QProgressBar show a busy
    // indicator instead of a position.
    bar_->setRange(0, maximum > 0 ? maximum : 1);
    bar_->setValue(position);
}

}  // namespace quorrin
