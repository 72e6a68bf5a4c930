/*
 * Tests MessageDialog, built from a MessageRequest, and the messageDlgPos entry point. The checks
 * cover which buttons appear, their order, captions and access keys, and the answers that Enter,
 * Esc, clicks and closing produce. They also cover where the box stands, its title and icon for
 * each type, and how its label breaks and wraps text. Most tests build the dialog directly and
 * read result(). The keyboard tests first make the dialog the active window so key clicks reach
 * the focus widget. The last test clears MessageBoxSeam so messageDlgPos shows a real modal box,
 * closed by a timer inside its loop.
 */
#include "ui/platform/MessageDialog.h"

#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageDlgPos.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

MessageRequest requestFor(MsgButtons buttons, MsgType type = MsgType::confirmation) {
    // Fields in order: title from messageTitle so it matches the type, text, type, buttons,
    // position 100, 50, and empty words so the usual captions are used.
    return {messageTitle(type), QStringLiteral("本当に削除しますか？"), type, buttons, 100, 50, {}};
}

// The dialog's buttons from left to right.
std::vector<QPushButton*> buttonsOf(const MessageDialog& dialog) {
    // findChildren order is not layout order, so the buttons are sorted by x.
    QList<QPushButton*> found = dialog.findChildren<QPushButton*>();
    std::sort(found.begin(), found.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    return {found.begin(), found.end()};
}

// Keys go where the user's keys go: to the focus of the active window.
void showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Without waiting for activation, key clicks could reach no focus widget of this dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

struct ButtonCase {
    MsgButtons asked;
    QStringList captions;
    int enter;  // the answer of the default button
    int escape; // the answer of Esc
};

// Buttons appear in the fixed order Yes, No, OK, Cancel, whatever the order of the flags. Enter
// answers OK when OK is shown, otherwise Yes. Esc answers Cancel when shown, otherwise No, and
// with OK alone it answers OK.
const ButtonCase buttonCases[] = {
    {MsgButton::ok, {QStringLiteral("OK")}, mrOk, mrOk},
    {MsgButton::ok | MsgButton::cancel,
     {QStringLiteral("OK"), QStringLiteral("キャンセル")},
     mrOk,
     mrCancel},
    {MsgButton::no | MsgButton::yes,
     {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")},
     mrYes,
     mrNo},
    {MsgButton::cancel | MsgButton::no | MsgButton::yes,
     {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"), QStringLiteral("キャンセル")},
     mrYes,
     mrCancel},
    {MsgButton::cancel | MsgButton::ok | MsgButton::no | MsgButton::yes,
     {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"), QStringLiteral("OK"),
      QStringLiteral("キャンセル")},
     mrOk,
     mrCancel},
};

TEST(MessageDialog, ShowsOnlyTheAskedButtonsInFixedOrderCentredAndEquallyWide) {
    for (const ButtonCase& c : buttonCases) {
        SCOPED_TRACE(c.captions.join(QLatin1Char(' ')).toStdString());
        MessageDialog dialog(requestFor(c.asked));
        dialog.show();
        QStringList captions;
        for (QPushButton* button : buttonsOf(dialog)) {
            captions << button->text();
            // Every button must be as wide as the leftmost one.
            EXPECT_EQ(button->width(), buttonsOf(dialog).front()->width());
        }
        EXPECT_EQ(captions, c.captions);
        const int leftGap = buttonsOf(dialog).front()->x();
        // geometry().right() is x + width - 1, hence the extra 1 to get the gap on the right.
        const int rightGap = dialog.width() - buttonsOf(dialog).back()->geometry().right() - 1;
        // A one-pixel difference is allowed for odd leftover space.
        EXPECT_LE(std::abs(leftGap - rightGap), 1);
    }
}

TEST(MessageDialog, EnterPressesTheDefaultButtonAndEscTheCancelOne) {
    for (const ButtonCase& c : buttonCases) {
        SCOPED_TRACE(c.captions.join(QLatin1Char(' ')).toStdString());
        for (const auto& [key, answer] :
             {std::pair(Qt::Key_Return, c.enter), std::pair(Qt::Key_Escape, c.escape)}) {
            // A fresh dialog for each key, since the first key already answers.
            MessageDialog dialog(requestFor(c.asked));
            showActive(dialog);
            // Sending to focusWidget rather than the dialog follows the path a user's key takes.
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(dialog.result(), answer) << QKeySequence(key).toString().toStdString();
        }
    }
}

TEST(MessageDialog, EachButtonAnswersItsOwnValue) {
    MessageDialog dialog(
        requestFor(MsgButton::yes | MsgButton::no | MsgButton::ok | MsgButton::cancel));
    // One dialog serves all four clicks; each click overwrites result(), so it is read right after
    // each one.
    dialog.show();
    std::vector<int> answers;
    for (QPushButton* button : buttonsOf(dialog)) {
        QTest::mouseClick(button, Qt::LeftButton);
        answers.push_back(dialog.result());
    }
    EXPECT_EQ(answers, (std::vector<int>{mrYes, mrNo, mrOk, mrCancel}));
}

// A box whose answers need words of their own says them on its buttons, keeps
// the usual caption where it has none, and Enter presses the chosen default.
TEST(MessageDialog, ButtonsSayTheirOwnWordsAndEnterPressesTheChosenDefault) {
    MessageRequest request =
        requestFor(MsgButton::yes | MsgButton::no | MsgButton::ok | MsgButton::cancel);
    // Designated initializers must follow the member order of the words type. An empty cancel
    // keeps the usual caption, and defaultButton yes makes Enter answer mrYes instead of the mrOk
    // that four buttons otherwise give.
    request.words = {.yes = QStringLiteral("保存する(&S)"),
                     .no = QStringLiteral("置き換える(&R)"),
                     .ok = QStringLiteral("保存しない(&D)"),
                     .cancel = {},
                     .defaultButton = MsgButton::yes};
    MessageDialog dialog(request);
    showActive(dialog);
    QStringList captions;
    for (const QPushButton* button : buttonsOf(dialog))
        captions << button->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("保存する(&S)"), QStringLiteral("置き換える(&R)"),
                           QStringLiteral("保存しない(&D)"), QStringLiteral("キャンセル")}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), mrYes);
}

TEST(MessageDialog, AccessKeysPressTheirButtonWithOrWithoutAlt) {
    // Y and N press the buttons whose captions carry &Y and &N, with or without Alt.
    const std::pair<QKeyCombination, int> cases[] = {
        {Qt::Key_Y, mrYes},
        {Qt::Key_N, mrNo},
        {Qt::AltModifier | Qt::Key_Y, mrYes},
    };
    for (const auto& [key, answer] : cases) {
        MessageDialog dialog(requestFor(MsgButton::yes | MsgButton::no | MsgButton::cancel));
        showActive(dialog);
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        // A shortcut presses its button with a short animation first.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.result() != 0; }));
        EXPECT_EQ(dialog.result(), answer) << QKeySequence(key).toString().toStdString();
    }
}

TEST(MessageDialog, ClosingFromTheTitleBarAnswersCancelEvenWithoutACancelButton) {
    // Neither set has a Cancel button, yet closing must still answer mrCancel.
    for (MsgButtons buttons : {MsgButtons(MsgButton::ok), MsgButton::yes | MsgButton::no}) {
        MessageDialog dialog(requestFor(buttons));
        dialog.show();
        dialog.close();
        EXPECT_EQ(dialog.result(), mrCancel);
    }
}

TEST(MessageDialog, StandsAtItsPositionOrCentredWhereTheCoordinateIsNegative) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        int x, y;
        bool centredX, centredY;
    };
    // A negative coordinate centres only its own axis; zero counts as a position and is kept.
    const Case cases[] = {
        {100, 50, false, false}, {-1, 50, true, false}, {100, -30, false, true},
        {-5, -5, true, true},    {0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        MessageRequest request = requestFor(MsgButton::ok);
        request.x = c.x;
        request.y = c.y;
        MessageDialog dialog(request);
        dialog.show();
        const QRect outer = dialog.frameGeometry();
        // frameGeometry includes the window frame, so the given position is where the outer corner
        // lands. Centred means (screen width - outer width) / 2 from the screen's left edge, and
        // likewise for the height.
        EXPECT_EQ(outer.x(), c.centredX ? screen.x() + (screen.width() - outer.width()) / 2 : c.x);
        EXPECT_EQ(outer.y(),
                  c.centredY ? screen.y() + (screen.height() - outer.height()) / 2 : c.y);
    }
}

TEST(MessageDialog, TitleAndIconFollowTheType) {
    const std::tuple<MsgType, QString, QStyle::StandardPixmap> cases[] = {
        {MsgType::information, QStringLiteral("情報"), QStyle::SP_MessageBoxInformation},
        {MsgType::confirmation, QStringLiteral("確認"), QStyle::SP_MessageBoxQuestion},
        {MsgType::error, QStringLiteral("エラー"), QStyle::SP_MessageBoxCritical},
        {MsgType::warning, QStringLiteral("警告"), QStyle::SP_MessageBoxWarning},
    };
    for (const auto& [type, title, icon] : cases) {
        SCOPED_TRACE(title.toStdString());
        MessageDialog dialog(requestFor(MsgButton::ok, type));
        EXPECT_EQ(dialog.windowTitle(), title);
        // The icon label is found by object name and compared pixel by pixel with the current
        // style's standard icon at the same size, so the check holds under any style.
        const QPixmap shown = dialog.findChild<QLabel*>(QStringLiteral("messageIcon"))->pixmap();
        const QPixmap expected = dialog.style()->standardIcon(icon).pixmap(shown.size());
        EXPECT_EQ(shown.toImage(), expected.toImage());
    }
}

// The lines the label lays its text out in at its own width and font.
int linesShown(const QLabel* label) {
    QString text = label->text();
    // QTextLayout forces a break at QChar::LineSeparator, so the label's newlines become
    // separators before layout.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    // Breaking anywhere is needed because Japanese text has no spaces to break at.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the label's content width, so the count matches what the label shows.
        line.setLineWidth(label->contentsRect().width());
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Whatever the font, the label is tall enough for every line it lays out.
bool nothingClipped(const QLabel* label) {
    return label->height() >= label->heightForWidth(label->width());
}

TEST(MessageDialog, CrLfStartsALineAndLongTextWrapsAtHalfTheScreen) {
    // The long text is expected to wrap within half the screen width.
    const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
    MessageRequest request = requestFor(MsgButton::ok);
    // Each CR LF is expected to become one "\n", giving three lines with an empty one in the
    // middle.
    request.text = QStringLiteral("一行目\r\n\r\n三行目");
    MessageDialog short_(request);
    const QLabel* text = short_.findChild<QLabel*>(QStringLiteral("messageText"));
    EXPECT_EQ(text->text(), QStringLiteral("一行目\n\n三行目"));
    EXPECT_EQ(linesShown(text), 3);
    EXPECT_TRUE(nothingClipped(text));

    // Sixty repeats make a line longer than half the screen, so it has to wrap into three or more
    // lines.
    request.text = QStringLiteral("長い文章です。").repeated(60);
    MessageDialog long_(request);
    const QLabel* wrapped = long_.findChild<QLabel*>(QStringLiteral("messageText"));
    EXPECT_LE(wrapped->width(), halfScreen);
    EXPECT_GE(linesShown(wrapped), 3);
    EXPECT_TRUE(nothingClipped(wrapped));
}

// Answered from a timer inside the dialog's own modal loop; the timer only
// records, the checks come after the loop has ended.
TEST(MessageDialog, WithoutAHandlerTheModalBoxAnswers) {
    // With the seam cleared there is no handler, so messageDlgPos shows the real modal box.
    MessageBoxSeam::clear();
    QString shownTitle;
    QTimer::singleShot(0, [&shownTitle] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shownTitle = box->windowTitle();
            box->close();
        }
    });
    const int answer = messageDlgPos(QStringLiteral("これが最後のカードです"), MsgType::information,
                                     MsgButton::ok, 100, 50);
    EXPECT_EQ(shownTitle, QStringLiteral("情報"));
    // Closing the box answers mrCancel even though it only has an OK button.
    EXPECT_EQ(answer, mrCancel);
}

} // namespace
