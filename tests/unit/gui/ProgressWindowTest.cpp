#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/MainWindow.h"

namespace quorrin::test {
namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(std::vector<std::string>{});
        window->show();
    }

    QWidget* Progress() const { return window->findChild<QWidget*>("ProgressForm"); }
    QString Label() const { return Progress()->findChild<QLabel*>()->text(); }

    std::unique_ptr<MainWindow> window;
};

TEST_F(ProgressWindowTest, ShowsTheFileBeingPackedAndHowFarTheWorkIs)
{
    window->ProgressOpened();
    ASSERT_NE(Progress(), nullptr);
    EXPECT_TRUE(Progress()->isVisible());
    EXPECT_EQ(Label(), "wait ...");

    window->ProgressFileBegins("c:\\windows\\TEMP\\Quorrin\\Tarvelo.csv");
    window->ProgressAdvanced(3, 4);
    EXPECT_EQ(Label(), "c:\\windows\\TEMP\\Quorrin\\Tarvelo.csv");
    EXPECT_EQ(Progress()->findChild<QProgressBar*>()->value(), 3);
    EXPECT_EQ(Progress()->findChild<QProgressBar*>()->maximum(), 4);

    window->ProgressClosed();
    EXPECT_FALSE(Progress()->isVisible());
    EXPECT_FALSE(window->ProgressCancelRequested());
}

TEST_F(ProgressWindowTest, CancelHidesTheWindowAndIsForgottenAtTheNextOpening)
{
    window->ProgressOpened();
    Progress()->findChild<QPushButton*>()->click();

    EXPECT_TRUE(window->ProgressCancelRequested());
    EXPECT_FALSE(Progress()->isVisible());

    window->ProgressOpened();
    EXPECT_FALSE(window->ProgressCancelRequested());
}

}  // namespace
}  // namespace quorrin::test
