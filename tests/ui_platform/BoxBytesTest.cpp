/*
 * Checks the functions that move Shift-JIS bytes into and out of Qt text boxes: setBoxBytes and
 * boxBytes for line edits and editable combo boxes, and setMemoBytes and memoBytes for plain text
 * edits. A box left untouched gives back exactly the bytes it was filled with, even where decoding
 * and encoding again would change them. Once edited, it gives back its text encoded, with
 * replacement marks dropped and the result cut at a whole character. Memos turn every kind of line
 * break into CR LF when filled.
 */
#include "ui/platform/BoxBytes.h"

#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Fill {
    const char* what;
    std::string bytes;
};

// Bytes an untouched box must give back exactly, though decoding and encoding
// again would change them.
const Fill fragileFills[] = {
    {"duplicate code point", "\xfa\x4a"},
    {"lone lead byte at the end", "abc\x82"},
    {"bytes that decode to nothing", "\xa0x\xfd"},
    {"plain text", "\x83\x5c\x83\x74\x83\x67"},
};

TEST(BoxBytes, UntouchedBoxesGiveBackTheirExactBytes) {
    QLineEdit edit;
    QComboBox combo;
    combo.setEditable(true);
    for (const Fill& fill : fragileFills) {
        SCOPED_TRACE(fill.what);
        // The same bytes go into both box kinds, so each case checks both.
        setBoxBytes(&edit, fill.bytes);
        setBoxBytes(&combo, fill.bytes);
        EXPECT_EQ(boxBytes(&edit), fill.bytes);
        EXPECT_EQ(boxBytes(&combo), fill.bytes);
    }
}

TEST(BoxBytes, UndecodableBytesShowAsReplacementMarks) {
    QLineEdit edit;
    setBoxBytes(&edit, "abc\x82");
    // The lone lead byte cannot be decoded and is shown as one replacement mark.
    EXPECT_EQ(edit.text(), QStringLiteral("abc") + QChar(QChar::ReplacementCharacter));
}

TEST(BoxBytes, EditedBoxGivesBackItsTextEncoded) {
    QLineEdit edit;
    setBoxBytes(&edit, "\xfa\x4a");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    // After any edit the bytes are encoded from the text, so the filled duplicate form comes back
    // in the form Cp932Test expects for Ⅰ, followed by the typed a.
    EXPECT_EQ(boxBytes(&edit), "\x87\x54"
                               "a");
}

TEST(BoxBytes, EditingBackToTheFilledTextGivesBackTheFilledBytes) {
    QLineEdit edit;
    setBoxBytes(&edit, "\xfa\x4a");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Typing and then deleting restores the filled text, and with it the filled bytes rather than
    // an encoding of the text.
    EXPECT_EQ(boxBytes(&edit), "\xfa\x4a");
}

TEST(BoxBytes, EditedBoxDropsTheMarksOfUndecodableBytes) {
    QLineEdit edit;
    setBoxBytes(&edit, "\xa0x\x82");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("y"));
    // The filled bytes show as a mark, x and a mark; after an edit the marks are dropped, so only
    // x and the typed y remain.
    EXPECT_EQ(boxBytes(&edit), "xy");
}

TEST(BoxBytes, EditedTextIsCutToTheRecordAtAWholeCharacter) {
    QLineEdit edit;
    // Each あ takes two bytes, so a plus 127 of them is 1 + 254 = 255 bytes, which fits whole.
    edit.setText(QStringLiteral("a") + QStringLiteral("あ").repeated(127)); // 255 bytes
    EXPECT_EQ(boxBytes(&edit).size(), 255u);
    // ab plus 127 of them would be 256 bytes; the last あ is dropped whole, leaving 254 bytes
    // rather than a split character.
    edit.setText(QStringLiteral("ab") + QStringLiteral("あ").repeated(127)); // 256 bytes
    EXPECT_EQ(boxBytes(&edit), "ab" + toCp932(QStringLiteral("あ").repeated(126)).value());
}

TEST(BoxBytes, ComboFillSelectsNothingAndSignalsNothing) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("春"), QStringLiteral("夏")});
    // Starts with no entry selected.
    combo.setCurrentIndex(-1);
    QSignalSpy indexChanges(&combo, &QComboBox::currentIndexChanged);
    QSignalSpy textChanges(&combo, &QComboBox::currentTextChanged);
    QSignalSpy editChanges(&combo, &QComboBox::editTextChanged);

    setBoxBytes(&combo, "\x89\xc4"); // 夏, an entry of the list

    EXPECT_EQ(combo.currentText(), QStringLiteral("夏"));
    EXPECT_EQ(combo.currentIndex(), -1);
    // Filling shows an entry's text but neither selects that entry nor emits any of the three
    // change signals.
    EXPECT_EQ(indexChanges.count() + textChanges.count() + editChanges.count(), 0);
}

struct Breaks {
    const char* what;
    std::string filled;
    std::string givenBack;
    int lines;
};

TEST(MemoBytes, LineBreaksBecomeCrLfOnFilling) {
    // Each break, in any form, becomes one CR LF; LF followed by CR counts as two breaks, so a, an
    // empty line and b make three lines.
    const Breaks cases[] = {
        {"LF", "a\nb", "a\r\nb", 2},
        {"CR", "a\rb", "a\r\nb", 2},
        {"CR LF stays one break", "a\r\nb", "a\r\nb", 2},
        {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb", 3},
        {"CR CR LF", "a\r\r\nb", "a\r\n\r\nb", 3},
        {"trailing break", "a\n", "a\r\n", 2},
        {"break after a lone lead byte", "\x82\nb", "\x82\r\nb", 2},
    };
    QPlainTextEdit memo;
    for (const Breaks& c : cases) {
        SCOPED_TRACE(c.what);
        setMemoBytes(&memo, c.filled);
        EXPECT_EQ(memo.document()->blockCount(), c.lines);
        EXPECT_EQ(memoBytes(&memo), c.givenBack);
    }
}

TEST(MemoBytes, UntouchedMemoKeepsItsFragileBytes) {
    QPlainTextEdit memo;
    setMemoBytes(&memo, "\xfa\x4a\n\xa0");
    // Only the break is rewritten; the fragile bytes around it come back unchanged.
    EXPECT_EQ(memoBytes(&memo), "\xfa\x4a\r\n\xa0");
}

TEST(MemoBytes, EditedMemoJoinsItsLinesWithCrLf) {
    QPlainTextEdit memo;
    setMemoBytes(&memo, "\xfa\x4a\nb");
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("c"));
    EXPECT_EQ(memoBytes(&memo), "\x87\x54\r\nb\r\nc");

    QTest::keyClick(&memo, Qt::Key_Backspace);
    // Backspace removes only the c, so the memo keeps a trailing CR LF.
    EXPECT_EQ(memoBytes(&memo), "\x87\x54\r\nb\r\n");
}

TEST(MemoBytes, EditedMemoIsCutToTheMemoRecordAtAWholeLineBreak) {
    std::string lines;
    // 1332 lines of a followed by CR LF make 3996 bytes.
    for (int line = 0; line < 1332; ++line) {
        lines += "a\r\n";
    }
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("a\n").repeated(1334), lines + "a\r\na"}, // 4002 bytes
        {QStringLiteral("xy") + QStringLiteral("a\n").repeated(1334),
         "xy" + lines + "a"}, // CR at byte 4000
    };
    for (const auto& [text, cut] : cases) {
        QPlainTextEdit memo;
        memo.setPlainText(text);
        EXPECT_EQ(memoBytes(&memo), cut);
    }
}

} // namespace
