#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "app/FormView.h"
#include "app/TForm1.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace quorrin {

class ProgressWindow;

// The Qt main window: shows TForm1's controls and forwards the operator's actions to it.
// Widgets carry the form's control names as object names.
class MainWindow : public QWidget, public FormView {
public:
    // Builds the window and runs window creation (the export, with exactly one parameter)
    // before the window is first shown; dryRun makes it a trial run.
    explicit MainWindow(const std::vector<std::string>& parameters, bool dryRun = false);
    ~MainWindow() override;

    TForm1& Form() { return form_; }

    void MemoLineAdded(const std::string& line) override;
    void MemoCleared() override;
    void ControlsChanged() override;
    void ShowError(const std::string& message) override;
    void ShowMessage(const std::string& text) override;
    void PostClose() override;
    void ProgressOpened() override;
    void ProgressFileBegins(const std::string& fileName) override;
    void ProgressAdvanced(int position, int maximum) override;
    bool ProgressCancelRequested() override;
    void ProgressClosed() override;
    // Records done out of the records of the walk under way, beside the labels.
    void ShowWalkProgress(int done, int total);

private:
    void BuildControls();
    QGroupBox* BuildServerBox();
    QGroupBox* BuildMarnothBox();
    QGroupBox* BuildMemoBox();
    QLineEdit* AddEdit(const char* name, std::string& field, bool password);
    void Connect();

    TForm1 form_;
    QComboBox* cbExport_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QGroupBox* boxServer_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* lbDateFormat_ = nullptr;
    QLabel* lbTimeFormat_ = nullptr;
    QProgressBar* walkProgress_ = nullptr;
    QTimer* timer1_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    // Each connection edit with the TForm1 field it shows.
    std::vector<std::pair<QLineEdit*, std::string*>> edits_;
};

}  // namespace quorrin
