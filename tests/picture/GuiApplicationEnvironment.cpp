#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pictures are decoded in the running program, with its application object
// (the metafile decoders draw text).
class GuiApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    void TearDown() override { application_.reset(); }

private:
    char name_[13] = "picture_test";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
