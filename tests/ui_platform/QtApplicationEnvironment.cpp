/*
 * Registers a googletest global environment that creates the single QApplication the widget tests
 * need before any test runs and destroys it after the last one. It uses Qt's offscreen platform
 * unless QT_QPA_PLATFORM is already set to a non-empty value.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The widgets under test need one QApplication for the whole run.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }

    void TearDown() override { application_.reset(); }

private:
    // 17 characters plus the terminating null fill all 18 chars.
    char name_[18] = "ui_platform_tests";
    // argc and argv are members because QApplication requires them to stay valid for its whole
    // lifetime.
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QApplication> application_;
};

// Registration runs during static initialization, before main starts the tests; googletest takes
// ownership of the environment.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
