/*
 * Creates one QGuiApplication before the first test and destroys it after the last, so text and
 * SVG drawing can run.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Text and SVG drawing need one QGuiApplication for the whole run.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The arguments are members because QGuiApplication keeps referring to argc and argv for
        // its whole life.
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    void TearDown() override { application_.reset(); }

private:
    char name_[8] = "picture";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
