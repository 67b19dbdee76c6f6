#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace quorrin::test {
namespace {

// The one QApplication of the test program, on Qt's offscreen platform (no display needed),
// alive from before the first test to after the last: Qt must not outlive main.
class OffscreenApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[9] = "test_gui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

}  // namespace
}  // namespace quorrin::test
