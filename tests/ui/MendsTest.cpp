/*
 * Checks that the main window stores what was typed into its input boxes into the card it was
 * typed for before a command moves the view, that commands on an empty view do nothing, and how
 * failed saves and damaged files are reported. Each test opens the window through the fixture,
 * most with three cards, and drives controls found by object name with QTest. It then reads the
 * catalogue, the controls, the files in the folder, or the message boxes the fixture collected,
 * which takeMessages hands over.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace {

using Mends = WindowFixture;

// Three commands that bring another card on view must each first write the typed name into the
// card that was shown.
TEST_F(Mends, CommandsThatShowAnotherCardKeepTheTypedEdit) {
    TForm1& form = openThreeCards();
    auto* editName = control<QLineEdit>(form, "editName");
    auto* TrackBar1 = control<QSlider>(form, "TrackBar1");
    editName->setText(QStringLiteral("track"));
    TrackBar1->setFocus();
    QTest::keyClick(TrackBar1, Qt::Key_Right);
    EXPECT_EQ(fromCp932(card(0).Name), QStringLiteral("track"));

    // The step right brought card 1 on view, so this name lands in card 1.
    editName->setText(QStringLiteral("new card"));
    QTest::mouseClick(control<QPushButton>(form, "btnAddNew"), Qt::LeftButton);
    EXPECT_EQ(fromCp932(card(1).Name), QStringLiteral("new card"));

    editName->setText(QStringLiteral("selector"));
    // The add left the new fourth card, index 3, on view, so the name typed before choosing a
    // display entry lands there.
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 0);
    EXPECT_EQ(fromCp932(card(3).Name), QStringLiteral("selector"));
}

TEST_F(Mends, BoxValuesLandOnlyInTheCardTheyCameFrom) {
    TForm1& form = openThreeCards();
    auto* editPrice = control<QLineEdit>(form, "editPrice");
    auto* pgMain = control<QTabWidget>(form, "pgMain");
    QTest::mouseClick(control<QToolButton>(form, "btnGoTail"),
                      Qt::LeftButton); // shows card 3 (kind A)
    editPrice->setText(QStringLiteral("300"));
    // Leaving the input page stores the price box into card index 2, the one on view.
    pgMain->setCurrentWidget(control<QWidget>(form, "TabDisply"));
    EXPECT_EQ(card(2).Price, "300");
    // A pick-up leaves one card; currentIndex 2 now points past the view.
    control<QComboBox>(form, "cmbCond0")->setEditText("B");
    // With kind B as the condition, the pick-up leaves a view of one card.
    QTest::mouseClick(control<QPushButton>(form, "btnPickUp"), Qt::LeftButton);
    ASSERT_EQ(form.catalogue().dispList.count(), 1);
    pgMain->setCurrentWidget(control<QWidget>(form, "TabInput"));
    // Back on the input page, the boxes and the 1 / 1 counter show the one card left in view, not
    // the stale index.
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QStringLiteral("カード2"));
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QStringLiteral("1 / 1"));
    editPrice->setText(QStringLiteral("500"));
    QTest::mouseClick(control<QToolButton>(form, "btnGoHead"), Qt::LeftButton);
    // The price typed now lands in card(1), the card the pick-up left on view, while card(2) keeps
    // the 300 from before.
    EXPECT_EQ(card(1).Price, "500");
    EXPECT_EQ(card(2).Price, "300");
}

TEST_F(Mends, TheStoreBackIgnoresACardThatLeftTheCatalogue) {
    TForm1& form = openThreeCards();
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 3); // only kind B on view
    // Control-clicking SpeedButton1 here empties the view, as the next check confirms.
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton,
                      Qt::ControlModifier);
    EXPECT_TRUE(form.catalogue().dispList.empty());
    // A name typed after that is stored back on the tab switch, and it must reach no card left in
    // the catalogue.
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("orphan"));
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabSetting"));
    for (const auto& card : form.catalogue().cardList)
        EXPECT_NE(fromCp932(card->Name), QStringLiteral("orphan"));
}

TEST_F(Mends, CommandsOnAnEmptyViewDoNothing) {
    // No default file is written here, so the window opens with no cards.
    TForm1& form = open();
    QTest::mouseClick(control<QToolButton>(form, "btnGoPrev"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form, "btnGoTail"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, "btnCopyCurrent"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, "btnReadImage"), Qt::LeftButton);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(form.catalogue().cardList.empty());
}

TEST_F(Mends, DeletingTheOnlyCardLeavesAnEmptyPageWithoutAnError) {
    Catalogue one = threeCards();
    // Deleting index 2 before index 1 keeps the second index valid and leaves only the first card.
    one.cardList.deleteAt(2);
    one.cardList.deleteAt(1);
    writeDefaultFile(one);
    TForm1& form = open();
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton,
                      Qt::ControlModifier);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(form.catalogue().cardList.empty());
    // With the only card gone the current index falls to -1 and every input control is cleared:
    // empty name and counter, slider at 0, picture hidden.
    EXPECT_EQ(form.catalogue().currentIndex, -1);
    EXPECT_EQ(control<QLineEdit>(form, "editName")->text(), QString());
    EXPECT_EQ(control<QLabel>(form, "pnlNodeCnt")->text(), QString());
    EXPECT_EQ(control<QSlider>(form, "TrackBar1")->value(), 0);
    EXPECT_FALSE(control<QLabel>(form, "Image1")->isVisible());
}

TEST_F(Mends, AFailedClosingSaveAsksAndByDefaultKeepsTheWindowOpen) {
    writeDefaultFile(threeCards());
    TForm1& form = open();
    std::filesystem::remove(dataFilePath());
    std::filesystem::create_directory(dataFilePath()); // the save cannot replace a folder
    // Closing saves the catalogue; with a folder in the file's place the save fails, giving an
    // error box followed by a question naming the path.
    form.close();
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_EQ(messages[1].type, MsgType::confirmation);
    EXPECT_TRUE(messages[1].text.contains(QString::fromStdString(dataFilePath())));
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("ファイルではなくフォルダーです")));
    // The question gives the cause in its own Japanese words and does not pass on the system's
    // English error text.
    EXPECT_FALSE(messages[1].text.contains(QStringLiteral("Is a directory")));
    // Answered by default, the question keeps the window open.
    EXPECT_TRUE(form.isVisible());

    // With the next two boxes answered OK and then No, closing again hides the window.
    answerNext({mrOk, mrNo});
    form.close();
    EXPECT_FALSE(form.isVisible());
    window_.reset();
}

TEST_F(Mends, ADamagedDefaultFileIsShownAsFarAsReadAndNamedInAnErrorBox) {
    writeDefaultFile(threeCards());
    // Cutting three bytes off the end makes the read stop before the file's end.
    std::filesystem::resize_file(dataFilePath(), std::filesystem::file_size(dataFilePath()) - 3);
    TForm1& form = open();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(dataFilePath())));
    // All three cards read before the damage are shown, and the input page stays current.
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_EQ(control<QTabWidget>(form, "pgMain")->currentWidget(),
              control<QWidget>(form, "TabInput"));
}

// Reads a file's raw bytes; a file that cannot be opened yields an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the entries in the folder whose names start with the aside copy's prefix; the folder must
// exist, since directory_iterator throws otherwise.
std::vector<std::filesystem::path> asidesIn(const std::string& folder) {
    std::vector<std::filesystem::path> asides;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("Vrdel010.damaged-"))
            asides.push_back(entry.path());
    return asides;
}

// Started twice on the same damaged file, the program keeps one copy aside
// and names it both times.
TEST_F(Mends, ADamagedDefaultFileIsKeptAsideOnceUnderTheNameItsBoxGives) {
    writeDefaultFile(threeCards());
    std::filesystem::resize_file(dataFilePath(), std::filesystem::file_size(dataFilePath()) - 3);
    // Kept to check that each aside copy holds exactly these bytes.
    const std::string damaged = bytesOf(dataFilePath());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        open();
        const auto messages = takeMessages();
        // Destroying the window before looking lets the second pass start the program afresh on
        // the same damaged file.
        window_.reset();

        const auto asides = asidesIn(folder());
        // Still exactly one copy after the second start.
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_EQ(bytesOf(asides[0]), damaged);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(asides[0].string())))
            << messages[0].text.toStdString();
    }
}

// A file the program does not own stays where it is, as it is.
TEST_F(Mends, ADamagedOtherFileIsNeitherCopiedNorChanged) {
    TForm1& form = openThreeCards();
    Catalogue other = threeCards();
    // This file lies in the program folder but is not its default file.
    const std::string path = folder() + "other.vrd";
    saveCatalogue(path, other);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 3);
    const std::string damaged = bytesOf(path);
    // Drains the messages of opening, so only the one about the damaged file is counted.
    takeMessages();

    form.openCatalogueFile(path);

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(path)));
    // The box says the file was not changed, and no aside copy may appear for it.
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("変更していません")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(asidesIn(folder()).empty());
    EXPECT_EQ(bytesOf(path), damaged);
}

} // namespace
