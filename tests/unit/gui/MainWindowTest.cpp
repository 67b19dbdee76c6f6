#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

#include "app/PartnerRoutes.h"
#include "gui/MainWindow.h"
#include "platform/Error.h"
#include "support/TempDir.h"
// This test program carries the version block, as the real executable does.
#include "platform/VersionBlock.h"

namespace quorrin::test {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("Windir", (temp.Path() / "windows").c_str(), 1);
        setenv("QUORRIN_DRIVE_C", (temp.Path() / "c").c_str(), 1);
        temp.Write("program/Quorrin.ini", "");
    }
    void TearDown() override
    {
        unsetenv("Windir");
        unsetenv("QUORRIN_DRIVE_C");
    }

    // A window started without parameter, whose partner procedures are replaced by procedure.
    std::unique_ptr<MainWindow> OpenWindow(std::function<void(TForm1&)> procedure = {})
    {
        auto window = std::make_unique<MainWindow>(std::vector<std::string>{});
        TForm1& form = window->Form();
        form.ProgramFolder = (temp.Path() / "program").string();
        form.PartnerProcedureRunner = [&form, procedure](const PartnerRoute&) {
            if (procedure) procedure(form);
        };
        window->show();
        return window;
    }

    template <typename Widget>
    static Widget* Control(const QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList MemoLines(const QWidget& window)
    {
        const QString text = Control<QPlainTextEdit>(window, "Memo")->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }

    static void StartExport(const QWidget& window, const QString& name)
    {
        Control<QComboBox>(window, "CBExport")->setEditText(name);
        Control<QPushButton>(window, "Button1")->click();
    }

    TempDir temp;
};

TEST_F(MainWindowTest, ShowsTheControlsOfTheMainWindow)
{
    auto window = OpenWindow();

    EXPECT_EQ(window->windowTitle(), "Form1");
    EXPECT_EQ(window->size(), QSize(515, 512));
    auto* choice = Control<QComboBox>(*window, "CBExport");
    EXPECT_TRUE(choice->isEditable());
    EXPECT_EQ(choice->maxVisibleItems(), 30);
    QStringList items;
    for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
    EXPECT_EQ(items, QStringList({"ParuVendu", "AutoScout24", "SitAutoPro", "TopAnnonces",
                                  "LeBonCoin", "InfoPress", "AnnoncesJaunes", "AutoReflex",
                                  "LArgus", "AxeCibles", "NeoWebCar", "Rad1", "VPN", "PVO"}));
    EXPECT_EQ(Control<QPushButton>(*window, "Button1")->text(), QString::fromUtf8("Démarrer"));
    EXPECT_EQ(Control<QPushButton>(*window, "Button2")->text(), "Version");
    EXPECT_EQ(Control<QGroupBox>(*window, "BoxMemo")->title(), "Etat : ");
    EXPECT_EQ(Control<QGroupBox>(*window, "GroupBox1")->title(), "Connexion Serveur Marnoth : ");
    EXPECT_TRUE(Control<QPlainTextEdit>(*window, "Memo")->isReadOnly());
    EXPECT_EQ(MemoLines(*window), QStringList{"Syntax : Quorrin \"option\""});
    auto* timer = Control<QTimer>(*window, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(Control<QLabel>(*window, "LbDateFormat")->text().isEmpty());
    EXPECT_FALSE(Control<QLabel>(*window, "LbTimeFormat")->text().isEmpty());

    for (const char* name : {"paramPassword", "paramPasswordMarnoth"}) {
        EXPECT_EQ(Control<QLineEdit>(*window, name)->echoMode(), QLineEdit::Password) << name;
    }
    for (const char* name : {"paramServeur", "paramUser", "paramRepert", "paramServeurMarnoth",
                             "paramUserMarnoth", "paramRepertMarnoth"}) {
        EXPECT_EQ(Control<QLineEdit>(*window, name)->echoMode(), QLineEdit::Normal) << name;
    }
}

TEST_F(MainWindowTest, VersionButtonListsTheVersionBlock)
{
    auto window = OpenWindow();
    Control<QPushButton>(*window, "Button2")->click();

    EXPECT_EQ(MemoLines(*window),
              QStringList({"FileDescription : ", "CompanyName : ", "FileVersion : 1.15.7.30",
                           "InternalName : ", "LegalCopyRight : ", "OriginalFileName : ",
                           "ProductName : ", "ProductVersion : 1.0.0.0"}));
}

TEST_F(MainWindowTest, UnknownPartnerChangesTheCaptionsAndKeepsTheChoice)
{
    auto window = OpenWindow();
    StartExport(*window, "Foo");

    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Export des données pour FOO"));
    EXPECT_EQ(Control<QGroupBox>(*window, "BoxServer")->title(), "Connexion FTP pour FOO : ");
    EXPECT_TRUE(Control<QPushButton>(*window, "Button1")->isVisible());
    EXPECT_TRUE(Control<QComboBox>(*window, "CBExport")->isVisible());
}

TEST_F(MainWindowTest, FinishedExportHidesTheChoiceAndClosesTheWindowAfterThirtyTicks)
{
    auto window = OpenWindow([](TForm1& form) {
        form.paramServeur = "ftp.partner.invalid";
        form.paramPassword = "secret";
        form.ControlsChanged();
        form.ExportDone = true;
    });
    StartExport(*window, "paruvendu");

    EXPECT_FALSE(Control<QPushButton>(*window, "Button1")->isVisible());
    EXPECT_FALSE(Control<QComboBox>(*window, "CBExport")->isVisible());
    EXPECT_EQ(Control<QLineEdit>(*window, "paramServeur")->text(), "ftp.partner.invalid");
    EXPECT_EQ(Control<QLineEdit>(*window, "paramPassword")->text(), "secret");

    for (int tick = 0; tick < 29; ++tick) window->Form().Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    window->Form().Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ErrorOfAPartnerProcedureShowsTheErrorBoxAndTheWindowStays)
{
    auto window = OpenWindow([](TForm1&) { throw Error("TXMLCursor.Load FileName[x] does not exists"); });
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    StartExport(*window, "pvo");

    EXPECT_EQ(shown, "TXMLCursor.Load FileName[x] does not exists");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Form().ExportDone);
}

}  // namespace
}  // namespace quorrin::test
