/*
 * Shows a TForm1 as a Qt window and carries changes both ways between them. The constructor builds
 * the widgets from the form's fields and wires signals to the form's handlers. Only then does it
 * call FormCreate, so the form can already write to the memo and refresh controls through the
 * FormView overrides. Edits and the combo box write back into the form's Windows-1252 strings as
 * the operator types, and ControlsChanged copies the form's fields out again. Walk progress comes
 * through a global sink, which the destructor clears. Archive progress goes to a ProgressWindow.
 */
#include "gui/MainWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/WalkProgress.h"
#include "gui/ProgressWindow.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr int kWidth = 515;
constexpr int kHeight = 512;
constexpr int kTimerIntervalMs = 1000;
constexpr int kDropDownLines = 30;
// The title of both the error box and the message box.
const char* const kBoxTitle = "Quorrin";

// TForm1 holds Windows-1252 text; Qt holds Unicode.
QString FromAnsi(const std::string& ansi)
{
    return QString::fromStdString(AnsiToUtf8(ansi));
}

std::string ToAnsi(const QString& text)
{
    return Utf8ToAnsi(text.toStdString());
}

// Sets the Qt object name and returns the same widget, so a widget can be created and named in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

MainWindow::MainWindow(const std::vector<std::string>& parameters, bool dryRun) : form_(this)
{
    BuildControls();
    Connect();
    resize(kWidth, kHeight);
    // Called before FormCreate so that every widget starts from the form's current fields, even if
    // creation changes nothing.
    ControlsChanged();
    timer1_->start(kTimerIntervalMs);
    // The sink is set before FormCreate because the export that window creation runs may walk
    // records and report progress here.
    SetWalkProgressSink([this](int done, int total) { ShowWalkProgress(done, total); });
    form_.DryRun = dryRun;
    // Comes last because it may run the whole export and call back into every FormView override,
    // and those need all the widgets built.
    form_.FormCreate(parameters);
}

MainWindow::~MainWindow()
{
    SetWalkProgressSink({});
}

void MainWindow::BuildControls()
{
    setObjectName("Form1");

    cbExport_ = Named(new QComboBox(this), "CBExport");
    cbExport_->setEditable(true);
    cbExport_->setMaxVisibleItems(kDropDownLines);
    for (const auto& item : form_.CBExportItems) cbExport_->addItem(FromAnsi(item));
    // Index -1 selects no item, so the edit text starts empty rather than showing the first entry.
    cbExport_->setCurrentIndex(-1);
    button1_ = Named(new QPushButton(QString::fromUtf8("Démarrer"), this), "Button1");
    button2_ = Named(new QPushButton("Version", this), "Button2");
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(cbExport_, 1);
    choiceRow->addWidget(button1_);
    choiceRow->addWidget(button2_);

    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(BuildServerBox());
    serverRow->addWidget(BuildMarnothBox());

    label1_ = Named(new QLabel(this), "Label1");
    label2_ = Named(new QLabel(this), "Label2");
    lbDateFormat_ = Named(new QLabel(this), "LbDateFormat");
    lbTimeFormat_ = Named(new QLabel(this), "LbTimeFormat");
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(lbDateFormat_);
    formatRow->addWidget(lbTimeFormat_);

    walkProgress_ = Named(new QProgressBar(this), "WalkProgress");
    walkProgress_->setFormat("%v / %m");
    walkProgress_->hide();

    timer1_ = Named(new QTimer(this), "Timer1");
    // A QDialog starts hidden; ProgressOpened shows it.
    progress_ = new ProgressWindow(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(serverRow);
    layout->addWidget(BuildMemoBox(), 1);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addWidget(walkProgress_);
    layout->addLayout(formatRow);
}

QGroupBox* MainWindow::BuildServerBox()
{
    boxServer_ = Named(new QGroupBox(this), "BoxServer");
    auto* layout = new QFormLayout(boxServer_);
    layout->addRow(AddEdit("paramServeur", form_.paramServeur, false));
    layout->addRow(AddEdit("paramUser", form_.paramUser, false));
    layout->addRow(AddEdit("paramPassword", form_.paramPassword, true));
    layout->addRow(AddEdit("paramRepert", form_.paramRepert, false));
    return boxServer_;
}

QGroupBox* MainWindow::BuildMarnothBox()
{
    auto* box = Named(new QGroupBox("Connexion Serveur Marnoth : ", this), "GroupBox1");
    auto* layout = new QFormLayout(box);
    layout->addRow(AddEdit("paramServeurMarnoth", form_.paramServeurMarnoth, false));
    layout->addRow(AddEdit("paramUserMarnoth", form_.paramUserMarnoth, false));
    layout->addRow(AddEdit("paramPasswordMarnoth", form_.paramPasswordMarnoth, true));
    layout->addRow(AddEdit("paramRepertMarnoth", form_.paramRepertMarnoth, false));
    return box;
}

QGroupBox* MainWindow::BuildMemoBox()
{
    auto* box = Named(new QGroupBox("Etat : ", this), "BoxMemo");
    memo_ = Named(new QPlainTextEdit(box), "Memo");
    memo_->setReadOnly(true);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(memo_);
    return box;
}

QLineEdit* MainWindow::AddEdit(const char* name, std::string& field, bool password)
{
    auto* edit = Named(new QLineEdit(this), name);
    edit->setPlaceholderText(name);
    if (password) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet("lineedit-password-character: 42");  // "*", as the operators know it
    }
    // Kept so that Connect can wire each edit to its field and ControlsChanged can refresh it. The
    // pointer points into form_, which lives as long as this window.
    edits_.emplace_back(edit, &field);
    return edit;
}

void MainWindow::Connect()
{
    // An editable combo reports both typed text and a choice from the list through
    // editTextChanged, so the form gets either one as Windows-1252.
    connect(cbExport_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { form_.CBExportText = ToAnsi(text); });
    connect(button1_, &QPushButton::clicked, this, [this] { form_.Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { form_.Button2Click(); });
    connect(timer1_, &QTimer::timeout, this, [this] { form_.Timer1Timer(); });
    for (auto& [edit, field] : edits_) {
        // textEdited fires only for the operator's own edits and not for setText in
        // ControlsChanged, so refreshing an edit never writes back into the form.
        connect(edit, &QLineEdit::textEdited, this,
                [field = field](const QString& text) { *field = ToAnsi(text); });
    }
}

void MainWindow::MemoLineAdded(const std::string& line)
{
    // A journalled document keeps its CR LF line ends; the memo shows them as line breaks.
    memo_->appendPlainText(FromAnsi(ReplaceAll(line, "\r\n", "\n")));
}

void MainWindow::MemoCleared()
{
    memo_->clear();
}

void MainWindow::ControlsChanged()
{
    setWindowTitle(FromAnsi(form_.Caption));
    boxServer_->setTitle(FromAnsi(form_.BoxServerCaption));
    cbExport_->setVisible(form_.CBExportVisible);
    button1_->setVisible(form_.Button1Visible);
    label1_->setText(FromAnsi(form_.Label1));
    label2_->setText(FromAnsi(form_.Label2));
    lbDateFormat_->setText(FromAnsi(form_.LbDateFormat));
    lbTimeFormat_->setText(FromAnsi(form_.LbTimeFormat));
    for (auto& [edit, field] : edits_) {
        const QString text = FromAnsi(*field);
        // The text is set only when it differs, so the cursor and selection of an edit the
        // operator is typing in are left alone.
        if (edit->text() != text) edit->setText(text);
    }
}

void MainWindow::ShowError(const std::string& message)
{
    // During window creation the window is not yet visible, so the box gets no parent and still
    // appears on its own.
    QMessageBox::critical(isVisible() ? this : nullptr, kBoxTitle, FromAnsi(message));
}

void MainWindow::ShowMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, FromAnsi(text), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void MainWindow::PostClose()
{
    // Queued, so the close is carried out later by the event loop and not inside the form's call,
    // which lets the form finish what it is doing first.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::ShowWalkProgress(int done, int total)
{
    walkProgress_->setMaximum(total);
    walkProgress_->setValue(done);
    // The bar is shown only while the walk has records to count; a total of 0 hides it.
    walkProgress_->setVisible(total > 0);
}

void MainWindow::ProgressOpened()
{
    progress_->Open();
}

void MainWindow::ProgressFileBegins(const std::string& fileName)
{
    progress_->FileBegins(FromAnsi(fileName));
}

void MainWindow::ProgressAdvanced(int position, int maximum)
{
    progress_->Advance(position, maximum);
}

bool MainWindow::ProgressCancelRequested()
{
    return progress_->CancelRequested();
}

void MainWindow::ProgressClosed()
{
    progress_->hide();
}

}  // namespace quorrin
