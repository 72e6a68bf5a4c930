/*
 * Checks the error box helpers. errorBoxTitle makes the title from the program path, errorBoxText
 * adds a closing full stop, and showErrorBox sends an error request with OK through
 * MessageBoxSeam, where the test records it.
 */
#include "ui/platform/ErrorBox.h"

#include "ui/platform/MessageBoxSeam.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBox, TitleIsTheProgramNameUpToItsFirstFullStop) {
    // The title is the file name cut at its first full stop. A name written all in capitals keeps
    // only its first letter as a capital, while lower-case and mixed-case names stay as they are.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/opt/vardel/Vrdel010.exe"), QStringLiteral("Vrdel010")},
        {QStringLiteral("/opt/VARDEL"), QStringLiteral("Vardel")},
        {QStringLiteral("/opt/vardel.app.bin"), QStringLiteral("vardel")},
        {QStringLiteral("Ärmel.exe"), QStringLiteral("Ärmel")},
        {QStringLiteral("/opt/ÄRMEL.EXE"), QStringLiteral("Ärmel")},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(errorBoxTitle(path), title) << path.toStdString();
    }
}

TEST(ErrorBox, FullStopFollowsAMessageEndingAfterTheFullStopInTheTable) {
    // A full stop is added only when the last character comes after "." in character order: ")"
    // and "-" come before it and get none, while "/", "9" and letters come after it. An empty
    // message stays empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ファイル x.jpg は開けません"),
         QStringLiteral("ファイル x.jpg は開けません.")},
        {QStringLiteral("I/O エラー (2)"), QStringLiteral("I/O エラー (2)")},
        {QStringLiteral("Stream read error"), QStringLiteral("Stream read error.")},
        {QStringLiteral("Done."), QStringLiteral("Done.")},
        {QStringLiteral("a-"), QStringLiteral("a-")},
        {QStringLiteral("a/"), QStringLiteral("a/.")},
        {QStringLiteral("9"), QStringLiteral("9.")},
        {QString(), QString()},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(errorBoxText(message), text) << message.toStdString();
    }
}

TEST(ErrorBox, IsACentredErrorBoxWithOkThroughTheSeam) {
    std::vector<MessageRequest> shown;
    MessageBoxSeam::setHandler([&shown](const MessageRequest& request) {
        shown.push_back(request);
        return mrOk;
    });
    showErrorBox(QStringLiteral("リストのインデックスが範囲を超えています (-1)"));
    MessageBoxSeam::clear();

    ASSERT_EQ(shown.size(), 1u);
    // The title follows the running test program's own name.
    EXPECT_EQ(shown.front().title, QStringLiteral("ui_platform_tests"));
    EXPECT_EQ(shown.front().text, QStringLiteral("リストのインデックスが範囲を超えています (-1)"));
    EXPECT_EQ(shown.front().type, MsgType::error);
    EXPECT_EQ(shown.front().buttons, MsgButtons(MsgButton::ok));
    // Negative x and y are the coordinates the test takes for a centred box.
    EXPECT_LT(shown.front().x, 0);
    EXPECT_LT(shown.front().y, 0);
}

} // namespace
