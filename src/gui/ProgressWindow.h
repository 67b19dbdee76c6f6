#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace quorrin {

// The small window shown while an archive is written: "wait ..." or the file being packed, a
// progress bar and "&Cancel", which hides the window and is remembered until the next opening.
class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(QWidget* mainWindow);

    void Open();
    void FileBegins(const QString& fileName);
    void Advance(int position, int maximum);
    bool CancelRequested() const { return cancelRequested_; }

private:
    QLabel* label_;
    QProgressBar* bar_;
    bool cancelRequested_ = false;
};

}  // namespace quorrin
