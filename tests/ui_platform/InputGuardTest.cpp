/*
 * Tests guardInput on line edits, editable combo boxes and plain text memos. Text that Shift JIS
 * cannot encode is refused with one tooltip reason, and text that would push a box past its byte
 * limit is refused with another reason naming that limit. Each rule is tried through the three
 * ways text arrives: key events, Ctrl+V from the clipboard and input method commits. The length
 * cases show the memo counting each line break as two bytes, CR LF, and a box already over its
 * limit may shrink but not grow. Boxes are filled through setBoxBytes and setMemoBytes, which take
 * std::string bytes.
 */
#include "ui/platform/InputGuard.h"

#include "ui/platform/BoxBytes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

// After each refused character entry, QToolTip::text must equal exactly this string.
const QString unencodableReason = QStringLiteral("この文字はシフトJISで表せないため入力できません");

// The length reason carries the box's limit, 255 or 4000 in these tests.
QString tooLongReason(int maxBytes) {
    return QStringLiteral("これ以上入力できません（最大 %1 バイト）").arg(maxBytes);
}

// The three ways text comes in: the keyboard, the clipboard and an input
// method's commit.
void type(QWidget* box, const QString& text) {
    // Key_unknown with a text sends the whole string as the text of one key click, without naming
    // a real key.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

void paste(QWidget* box, const QString& text) {
    // The clipboard is shared across the run, so each paste sets it right before Ctrl+V.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void commit(QWidget* box, const QString& text) {
    // A commit string with no preedit puts the text in at once, as a finished input method result.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

struct Way {
    const char* what;
    std::function<void(QWidget*, const QString&)> enter;
};

const Way ways[] = {{"typed", type}, {"pasted", paste}, {"committed", commit}};

// One guarded box of each kind, each filled with "ab" and its cursor at the
// end.
struct GuardedBoxes {
    QLineEdit edit;
    QComboBox combo;
    QPlainTextEdit memo;

    // The combo is made editable first so that combo.lineEdit() below returns a line edit rather
    // than null.
    GuardedBoxes() {
        combo.setEditable(true);
        // Limits used here: 255 bytes for the single-line boxes, 4000 for the memo.
        guardInput(&edit, 255);
        guardInput(&combo, 255);
        guardInput(&memo, 4000);
        setBoxBytes(&edit, "ab");
        setBoxBytes(&combo, "ab");
        setMemoBytes(&memo, "ab");
        // end(false) moves the cursor to the end without selecting, so entered text appends after
        // "ab".
        edit.end(false);
        combo.lineEdit()->end(false);
        memo.moveCursor(QTextCursor::End);
    }

    struct Box {
        const char* what;
        // The widget keys and pastes go to; for the combo box this is its line edit.
        QWidget* keys;
        std::function<QString()> text;
    };

    std::vector<Box> all() {
        return {{"line edit", &edit, [this] { return edit.text(); }},
                {"combo box", combo.lineEdit(), [this] { return combo.currentText(); }},
                {"memo", &memo, [this] { return memo.toPlainText(); }}};
    }
};

TEST(InputGuard, RefusesCharactersShiftJisCannotHoldAndSaysWhy) {
    for (const Way& way : ways) {
        // "x😀" checks that an entry is refused as a whole when any part of it cannot be encoded,
        // not just its bad character.
        for (const QString& refused : {QStringLiteral("𠮷"), QStringLiteral("x😀")}) {
            // Fresh boxes for each refused string, so every box starts again from "ab".
            GuardedBoxes boxes;
            for (const auto& box : boxes.all()) {
                SCOPED_TRACE(std::string(way.what) + " into the " + box.what);
                // Hiding first ensures the tooltip checked below came from this entry.
                QToolTip::hideText();
                way.enter(box.keys, refused);
                EXPECT_EQ(box.text(), QStringLiteral("ab"));
                EXPECT_EQ(QToolTip::text(), unencodableReason);
            }
        }
    }
}

TEST(InputGuard, LetsShiftJisTextIn) {
    for (const Way& way : ways) {
        GuardedBoxes boxes;
        for (const auto& box : boxes.all()) {
            SCOPED_TRACE(std::string(way.what) + " into the " + box.what);
            // 表 takes two bytes and ｱ takes one in Shift JIS; both must come in.
            way.enter(box.keys, QStringLiteral("表ｱ"));
            EXPECT_EQ(box.text(), QStringLiteral("ab表ｱ"));
        }
    }
}

struct LengthCase {
    int filledBytes; // of ASCII
    QString typed;
    bool accepted;
};

// Pastes the case's text where the box's cursor stands, at its end, and
// checks that it came in or was refused with the reason.
void pasteAtTheEnd(QWidget* box, const std::function<QString()>& text, const LengthCase& c,
                   int maxBytes) {
    SCOPED_TRACE(testing::Message() << c.typed.toStdString() << " after " << c.filledBytes);
    const QString before = text();
    QToolTip::hideText();
    paste(box, c.typed);
    // An accepted paste appends at the end; a refused one leaves the text as it was.
    EXPECT_EQ(text(), c.accepted ? before + c.typed : before);
    // An accepted paste must leave no tooltip at all.
    EXPECT_EQ(QToolTip::text(), c.accepted ? QString() : tooLongReason(maxBytes));
}

TEST(InputGuard, StopsABoxAtItsRecordLength) {
    // Worked against 255: 254 + "b" = 255 is accepted, 255 + "b" = 256 is refused. 253 + あ (2
    // bytes) = 255 is accepted, 254 + あ = 256 is refused. 254 + ｱ (1 byte) = 255 is accepted. 254
    // + "bc" = 256 is refused whole rather than cut to "b".
    const LengthCase cases[] = {
        {254, QStringLiteral("b"), true},  {255, QStringLiteral("b"), false},
        {253, QStringLiteral("あ"), true}, {254, QStringLiteral("あ"), false},
        {254, QStringLiteral("ｱ"), true},  {254, QStringLiteral("bc"), false},
    };
    for (const LengthCase& c : cases) {
        QLineEdit edit;
        guardInput(&edit, 255);
        // ASCII text, so setText fills exactly filledBytes bytes.
        edit.setText(QString(c.filledBytes, QLatin1Char('a')));
        pasteAtTheEnd(
            &edit, [&edit] { return edit.text(); }, c, 255);
    }
}

TEST(InputGuard, CountsTheMemosLineBreaksAsTwoBytes) {
    // Worked against 4000 with a line break counting 2: 3998 + "\n" = 4000 is accepted, 3999 +
    // "\n" = 4001 is refused. 3999 + "b" = 4000 is accepted, 4000 + "b" is refused. 3998 + あ =
    // 4000 is accepted, 3999 + あ = 4001 is refused.
    const LengthCase cases[] = {
        {3998, QStringLiteral("\n"), true}, {3999, QStringLiteral("\n"), false},
        {3999, QStringLiteral("b"), true},  {4000, QStringLiteral("b"), false},
        {3998, QStringLiteral("あ"), true}, {3999, QStringLiteral("あ"), false},
    };
    for (const LengthCase& c : cases) {
        QPlainTextEdit memo;
        guardInput(&memo, 4000);
        // filledBytes - 2 letters plus a break worth two bytes make filledBytes; for 3998 that is
        // 3996 letters and one break.
        setMemoBytes(&memo, std::string(c.filledBytes - 2, 'a') + "\n");
        memo.moveCursor(QTextCursor::End);
        pasteAtTheEnd(
            &memo, [&memo] { return memo.toPlainText(); }, c, 4000);
    }
}

TEST(InputGuard, MemoFilledBeyondItsLimitMayShrinkButNotGrow) {
    QPlainTextEdit memo;
    guardInput(&memo, 4000);
    // 3997 letters plus three breaks at two bytes each gives 4003.
    setMemoBytes(&memo, std::string(3997, 'a') + "\n\n\n"); // 4003 bytes as CR LF
    memo.moveCursor(QTextCursor::End);
    // Typing would grow an over-limit memo, so it is refused and the count stays 4003.
    type(&memo, QStringLiteral("b"));
    EXPECT_EQ(memoBytes(&memo).size(), 4003u);
    // Deleting one break shrinks the memo to 4001 bytes; that is still over 4000 but allowed
    // because the memo got smaller.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.toPlainText(), QString(3997, QLatin1Char('a')) + QStringLiteral("\n\n"));
}

TEST(InputGuard, RefusedMemoChangeKeepsTheCursorAndTheMemoGoesOn) {
    QPlainTextEdit memo;
    guardInput(&memo, 4000);
    memo.setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = memo.textCursor();
    // The cursor stands between "a" and "b".
    cursor.setPosition(1);
    memo.setTextCursor(cursor);

    paste(&memo, QStringLiteral("😀"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("abc"));
    // The refused paste must leave the cursor where it was.
    EXPECT_EQ(memo.textCursor().position(), 1);

    // Typing afterwards lands at position 1, showing the memo still takes input normally after a
    // refusal.
    QTest::keyClicks(&memo, QStringLiteral("x"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("axbc"));
}

TEST(InputGuard, MarksOfUndecodableBytesMayStayButNoNewOneComesIn) {
    GuardedBoxes boxes;
    // The trailing byte cannot be decoded and shows as the replacement character, as the expected
    // texts below show.
    setBoxBytes(&boxes.edit, "a\x82");
    setMemoBytes(&boxes.memo, "a\x82");
    boxes.edit.end(false);
    boxes.memo.moveCursor(QTextCursor::End);
    const QString mark(QChar::ReplacementCharacter);
    for (QWidget* box : {static_cast<QWidget*>(&boxes.edit), static_cast<QWidget*>(&boxes.memo)}) {
        // Plain text is accepted next to the existing mark.
        type(box, QStringLiteral("b"));
        // A new replacement character is refused even though one is already in the box.
        paste(box, mark);
    }
    EXPECT_EQ(boxes.edit.text(), QStringLiteral("a") + mark + QStringLiteral("b"));
    EXPECT_EQ(boxes.memo.toPlainText(), QStringLiteral("a") + mark + QStringLiteral("b"));
}

} // namespace
