/*
 * Tests the message routines of MsgTool through MessageBoxSeam. The fixture shows a window at 100,
 * 50 and makes it the message owner. It also installs a handler that records each MessageRequest
 * and answers mrNo, so no real box appears. Each routine must ask for exactly one box with its
 * text, title, type and buttons, placed at a fixed offset from the owner's frame corner. TearDown
 * removes the handler and the owner so neither outlives the test. msgVersionError is also checked
 * for how it writes a version number into its text.
 */
#include "ui/platform/MsgTool.h"

#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageDlgPos.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A main window standing at 100, 50 and a handler that records every box and
// answers No.
class MsgToolTest : public testing::Test {
protected:
    void SetUp() override {
        window_.move(100, 50);
        window_.show();
        // Box positions are taken from this window's frame corner.
        setMessageOwner(&window_);
        // Answering mrNo lets the tests see that routines returning an answer pass the handler's
        // answer through.
        MessageBoxSeam::setHandler([this](const MessageRequest& request) {
            shown_.push_back(request);
            return mrNo;
        });
    }

    void TearDown() override {
        MessageBoxSeam::clear();
        setMessageOwner(nullptr);
    }

    QWidget window_;
    std::vector<MessageRequest> shown_;
};

struct Routine {
    const char* name;
    std::function<int()> show; // the box's answer, or -1 when it gives none
    QString text;
    MsgType type;
    MsgButtons buttons;
    int dx, dy;
};

const MsgButtons okCancel = MsgButton::ok | MsgButton::cancel;

// The routines that return nothing are wrapped to return -1, so all of them fit one table.
const Routine routines[] = {
    {"msgFirstCard",
     [] {
         msgFirstCard();
         return -1;
     },
     QStringLiteral("これが先頭のカードです"), MsgType::information, MsgButton::ok, 150, 120},
    {"msgLastCard",
     [] {
         msgLastCard();
         return -1;
     },
     QStringLiteral("これが最後のカードです"), MsgType::information, MsgButton::ok, 320, 120},
    {"msgNoData",
     [] {
         msgNoData();
         return -1;
     },
     QStringLiteral("対応するデータが存在しません\r\n"), MsgType::information, MsgButton::ok, 120,
     150},
    {"msgDeleteCard", msgDeleteCard,
     QStringLiteral("このカードを削除しますか？　削除後の復旧はできません"), MsgType::confirmation,
     okCancel, 250, 100},
    {"msgDeleteCardAgain", msgDeleteCardAgain,
     QStringLiteral("しつこいですが、本当に削除しますか？"), MsgType::confirmation, okCancel, 200,
     200},
    {"msgReassign", [] { return msgReassign(QStringLiteral("通し番号")); },
     QStringLiteral("通し番号 の付け替えを行いますか？"), MsgType::confirmation, okCancel, 200,
     200},
    {"msgYesNoCancel", [] { return msgYesNoCancel(QStringLiteral("保存しますか？\r\n")); },
     QStringLiteral("保存しますか？\r\n"), MsgType::confirmation,
     MsgButton::yes | MsgButton::no | MsgButton::cancel, 200, 200},
};

TEST_F(MsgToolTest, EachMessageShowsItsBoxAtItsOffsetFromTheMainWindow) {
    const QPoint corner = window_.frameGeometry().topLeft();
    // Offsets are measured from the frame corner, so it must stand where SetUp moved it.
    ASSERT_EQ(corner, QPoint(100, 50));
    for (const Routine& routine : routines) {
        SCOPED_TRACE(routine.name);
        shown_.clear();
        const int answer = routine.show();
        ASSERT_EQ(shown_.size(), 1u);
        const MessageRequest& box = shown_.front();
        EXPECT_EQ(box.text, routine.text);
        EXPECT_EQ(box.title, messageTitle(routine.type));
        EXPECT_EQ(box.type, routine.type);
        EXPECT_EQ(box.buttons, routine.buttons);
        EXPECT_EQ(box.x, 100 + routine.dx);
        EXPECT_EQ(box.y, 50 + routine.dy);
        // The answer is either -1 for routines without one or the handler's mrNo passed through
        // unchanged.
        EXPECT_TRUE(answer == -1 || answer == mrNo);
    }
}

TEST_F(MsgToolTest, OffsetsFollowTheMainWindowWhereverItIs) {
    window_.move(-400, 300);
    msgLastCard();
    ASSERT_EQ(shown_.size(), 1u);
    // The offset is added as it is: -400 + 320 gives -80, and 300 + 120 gives 420.
    EXPECT_EQ(shown_.front().x, -80); // the box then centres itself across the screen
    EXPECT_EQ(shown_.front().y, 420);
}

TEST_F(MsgToolTest, VersionErrorNamesTheFilesVersion) {
    // The shown version is the number divided by 100 with trailing zeros dropped: 20 becomes 0.2,
    // 100 becomes 1, and 123 becomes 1.23.
    const std::pair<int, QString> cases[] = {
        {20, QStringLiteral("0.2")},
        {25, QStringLiteral("0.25")},
        {100, QStringLiteral("1")},
        {123, QStringLiteral("1.23")},
    };
    for (const auto& [version, shown] : cases) {
        shown_.clear();
        msgVersionError(version);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_.front().text,
                  QStringLiteral("Ver.%1 で作成したファイルを読み込もうとしています ！！\r\n\r\n"
                                 "Ver.%1 で作成したファイルは Ver.0.10 では読み込めません")
                      .arg(shown));
    }
}

TEST_F(MsgToolTest, VersionErrorIsAnErrorBoxWithOk) {
    msgVersionError(20);
    ASSERT_EQ(shown_.size(), 1u);
    const MessageRequest& box = shown_.front();
    EXPECT_EQ(box.text, QStringLiteral("Ver.0.2 で作成したファイルを読み込もうとしています ！！"
                                       "\r\n\r\n"
                                       "Ver.0.2 で作成したファイルは Ver.0.10 では読み込めません"));
    EXPECT_EQ(box.title, QStringLiteral("エラー"));
    EXPECT_EQ(box.type, MsgType::error);
    EXPECT_EQ(box.buttons, MsgButtons(MsgButton::ok));
    // 250, 200 is the corner 100, 50 plus an offset of 150, 150.
    EXPECT_EQ(QPoint(box.x, box.y), QPoint(250, 200));
}

} // namespace
