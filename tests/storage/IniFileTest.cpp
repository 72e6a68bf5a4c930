/*
 * Tests an INI text class and the form placement kept through it, mostly as tables of cases run
 * under SCOPED_TRACE so that a failure names its case. Reading takes a key from the "Form" section
 * whatever the case of names, the blanks around names and values or the kind of line end. Writing
 * changes only the key's own line, or adds a line or a section in the line end the file already
 * uses. loadFormPosition and saveFormPosition keep Left, Top, Height and Width in that section of
 * a file on disk; their tests cover defaults, round trips that keep other content, and paths that
 * are no regular file.
 */
#include "storage/IniFile.h"
#include "storage/FormPosition.h"

#include "tests/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {
struct ReadCase {
    const char* name;
    const char* text;
    const char* key;
    // The most characters returned; npos sets no limit, and 6 turns "1234567" into "123456".
    std::size_t maxChars;
    const char* expected;
};

TEST(IniFile, ReadsValuesTheWayTheProfileCallsDo) {
    const auto all = std::string::npos;
    const ReadCase cases[] = {
        {"plain", "[Form]\nLeft=300\n", "Left", all, "300"},
        {"names in any case", "[FORM]\nlEfT=300\n", "Left", all, "300"},
        {"blanks around names and values", "  [ Form ]  \n\t Left \t=  300  \n", "Left", all,
         "300"},
        {"line ends CR LF", "[Form]\r\nLeft=300\r\nTop=5\r\n", "Left", all, "300"},
        {"line ends CR alone", "[Form]\rTop=5\rLeft=300\r", "Left", all, "300"},
        {"line ends mixed", "[Other]\rLeft=1\n[Form]\r\nTop=5\rLeft=300", "Left", all, "300"},
        {"no line end at the end", "[Form]\nLeft=300", "Left", all, "300"},
        {"key of another section", "[Other]\nLeft=5\n[Form]\nTop=1\n", "Left", all, ""},
        {"first section of that name", "[Form]\nLeft=1\n[Form]\nLeft=2\n", "Left", all, "1"},
        {"commented out", "[Form]\n;Left=5\n", "Left", all, ""},
        {"empty value", "[Form]\nLeft=\n", "Left", all, ""},
        {"cut to the caller's length", "[Form]\nLeft=1234567\n", "Left", 6, "123456"},
        {"no such section", "Left=5\n", "Left", all, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reads section "Form", so a key only in [Other], a commented-out key and a
        // missing section all give the same empty string as an empty value; of two [Form] sections
        // only the first counts.
        EXPECT_EQ(c.expected, IniFile(c.text).value("Form", c.key, c.maxChars));
    }
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* key;
    const char* after;
};

TEST(IniFile, WritingAKeyLeavesEveryOtherLineAsItWas) {
    // New lines take the file's first line end, so "[Form]\rLeft=1\r\n" gains "Top=20\r" and
    // "[Form]\r\nLeft=1\r" gains "Top=20\r\n"; a file without any line end gets "\n". A replaced
    // value keeps the key's spelling and the blanks before the value, but not those after it.
    const WriteCase cases[] = {
        {"value replaced in place",
         "; window\r\n[Form]\r\nLeft=1\r\nTop=2\r\n\r\n[Other]\r\nTop=9\r\n", "Top",
         "; window\r\n[Form]\r\nLeft=1\r\nTop=20\r\n\r\n[Other]\r\nTop=9\r\n"},
        {"key spelling and blanks kept", "[form]\n  TOP =  2  \n", "Top", "[form]\n  TOP =  20\n"},
        {"key added after the section's last line", "[Form]\nLeft=1\n\n[Other]\nx=y\n", "Top",
         "[Form]\nLeft=1\nTop=20\n\n[Other]\nx=y\n"},
        {"section added at the end", "; only a comment", "Top",
         "; only a comment\n[Form]\nTop=20\n"},
        {"section added in the file's line ends", "[Other]\r\nx=y\r\n", "Top",
         "[Other]\r\nx=y\r\n[Form]\r\nTop=20\r\n"},
        {"empty file", "", "Top", "[Form]\nTop=20\n"},
        {"lone CR line ends kept", "[Form]\rTop=2\rLeft=1\r", "Top", "[Form]\rTop=20\rLeft=1\r"},
        {"key added with the file's first line end", "[Form]\rLeft=1\r\n", "Top",
         "[Form]\rLeft=1\r\nTop=20\r"},
        {"file ending in a lone CR", "[Form]\r\nLeft=1\r", "Top", "[Form]\r\nLeft=1\rTop=20\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile file(c.before);
        file.setValue("Form", c.key, "20");
        EXPECT_EQ(c.after, file.text());
    }
}

struct PlacementCase {
    const char* text;
    FormPlacement expected;
};

TEST(FormPosition, MissingOrUnusableValuesGiveTheirDefaults) {
    // Defaults, in FormPlacement's order, are Left 10, Top 10, Height 440 and Width 680. The
    // expected numbers show each value cut to six characters before parsing, so "1234567" gives
    // 123456 and "-1234567" gives -12345. Apart from that cut, only a whole decimal number,
    // trimmed and with at most one sign, replaces its default.
    const PlacementCase cases[] = {
        {"", {10, 10, 440, 680}},
        {"[Form]\nLeft=300\n", {300, 10, 440, 680}},
        {"[Form]\nLeft=-20\nTop=+30\nHeight=500\nWidth=700\n", {-20, 30, 500, 700}},
        {"[Form]\nLeft=1234567\nTop=-1234567\n", {123456, -12345, 440, 680}},
        {"[Form]\nLeft=abc\nTop=12px\nHeight=\nWidth=+-5\n", {10, 10, 440, 680}},
        {"[Form]\nLeft=--5\nTop= 42 \nHeight=1e3\nWidth=0x10\n", {10, 42, 440, 680}},
        {"[Form]\rLeft=300\rTop=40\rHeight=500\rWidth=700\r", {300, 40, 500, 700}},
    };
    TempFolder folder;
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.text);
        writeFileBytes(folder.file("settings.ini"), c.text);
        EXPECT_EQ(c.expected, loadFormPosition(folder.file("settings.ini")));
    }
    EXPECT_EQ(FormPlacement(), loadFormPosition(folder.file("missing.ini")));
}

TEST(FormPosition, SavedPlacementReadsBackAndKeepsTheRestOfTheFile) {
    TempFolder folder;
    const std::string path = folder.file("settings.ini");
    saveFormPosition(path, {1, 2, 3, 4});
    // A new file gets one section with the four keys in this order and "\n" line ends.
    EXPECT_EQ("[Form]\nLeft=1\nTop=2\nHeight=3\nWidth=4\n", readFileBytes(path));

    writeFileBytes(path, "; mine\r\n[Other]\r\nkey=value\r\n[Form]\r\nTop=7\r\n");
    saveFormPosition(path, {-5, 600, 480, 800});
    // Top is replaced where it stood; the other three follow the section's last line, in the CR LF
    // line ends the file already used.
    EXPECT_EQ("; mine\r\n[Other]\r\nkey=value\r\n[Form]\r\nTop=600\r\nLeft=-5\r\nHeight=480\r\n"
              "Width=800\r\n",
              readFileBytes(path));
    EXPECT_EQ((FormPlacement{-5, 600, 480, 800}), loadFormPosition(path));

    saveFormPosition(folder.file("missing/settings.ini"), {1, 2, 3, 4}); // ignored silently

    writeFileBytes(path, "[Form]\rLeft=1\rTop=2\r");
    saveFormPosition(path, {5, 6, 7, 8});
    EXPECT_EQ("[Form]\rLeft=5\rTop=6\rHeight=7\rWidth=8\r", readFileBytes(path))
        << "one section, in the file's own line ends";
}

struct SpecialFileCase {
    const char* name;
    std::function<void(const std::string&)> make;
};

TEST(FormPosition, ASettingsFileThatIsNoRegularFileIsNeitherWaitedOnNorReplaced) {
    // Opening the FIFO for reading would block until a writer came, and the link names itself, so
    // resolving it never ends.
    const SpecialFileCase cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600)); }},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"link loop",
         [](const std::string& path) { std::filesystem::create_symlink("settings.ini", path); }},
    };
    for (const SpecialFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("settings.ini");
        c.make(path);
        // symlink_status looks at the path itself, not at what a link points to, so a link that
        // was replaced would be noticed.
        const auto kind = std::filesystem::symlink_status(path).type();

        const auto placement = answerOfChild([&] {
            saveFormPosition(path, {1, 2, 3, 4});
            return loadFormPosition(path) == FormPlacement() ? "defaults" : "read";
        });
        // An empty answer from answerOfChild is reported as the file having been waited on.
        EXPECT_EQ("defaults", placement.value_or("waited on the settings file"));
        EXPECT_EQ(kind, std::filesystem::symlink_status(path).type()) << "left as it was";
    }
}
} // namespace
