/*
 * Runs long commands (PDF and CSV export, CSV import, statistics, opening a large catalogue) over
 * catalogues big enough to take several progress steps, with the progress box set to show at once.
 * A watcher set through setProgressWatcher records what the box showed into seen_ and, when asked,
 * presses its cancel button on the first step the box is visible. The tests then check the box's
 * title and text, and that a cancel leaves no file, no added card, no statistics window and the
 * open catalogue and its lock unchanged. Other tests let the work finish and check the whole
 * result.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/ProgramPaths.h"
#include "ui/common/WorkProgress.h"
#include "ui/datafiles/CatalogueLock.h"
#include "ui/exchange/CsvFiles.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/windows/ImportPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>

#include <filesystem>

namespace {

// openManyCards pads threeCards() up to this count, and the export test expects exactly this many
// cards back.
constexpr int manyCards = 3000;

// What a user saw of the progress boxes of one command.
struct SeenBox {
    QString title;
    QString text;
    bool shown = false;
    bool offeredCancel = false;
};

// A long command run over a catalogue large enough for several steps, with
// the progress box shown at once and the user's answer given at a chosen step.
class LongWork : public FileMenu {
protected:
    void SetUp() override {
        FileMenu::SetUp();
        // With no wait the box is up from the first step, so even a quick run shows it and can be
        // cancelled.
        setProgressShownAfter(std::chrono::milliseconds(0));
    }
    void TearDown() override {
        // Clears every hook a test may have set and restores the usual wait, so none of them
        // reaches the next test.
        setProgressWatcher({});
        setProgressShownAfter(progressUsualWait);
        ImportPreview::setAnswerer({});
        FileMenu::TearDown();
    }

    TForm1& openManyCards() {
        Catalogue many = threeCards();
        // The loop stops once the count reaches manyCards, giving exactly 3000 cards; each added
        // card gets a name made from "n" and the count.
        while (many.cardList.count() < manyCards)
            many.cardList.item(many.addNewCard())->Name =
                "n" + std::to_string(many.cardList.count());
        writeDefaultFile(many);
        return open();
    }

    // Presses キャンセル on the first step the box is up at; a box that
    // never shows is never answered.
    void cancelOnceShown() {
        // Called at each step; seen_ is overwritten every time so title and text come from the
        // last call, while shown stays true once any call saw the box up.
        setProgressWatcher([this](QProgressDialog& box, std::size_t) {
            auto* cancel = box.findChild<QPushButton*>();
            seen_ = {box.windowTitle(), box.labelText(), seen_.shown || box.isVisible(),
                     cancel != nullptr && cancel->isVisible()};
            // The wasCanceled check makes the click happen once, on the first visible step.
            if (box.isVisible() && cancel != nullptr && !box.wasCanceled())
                cancel->click();
        });
    }

    // Every entry of the folder whose name starts with the file's own.
    QStringList leftBehind(const QString& fileName) const {
        // The pattern also matches any name that begins with the file's own, so an empty list
        // means neither the file nor anything named after it was left.
        return QDir(QString::fromStdString(folder())).entryList({fileName + QLatin1Char('*')});
    }

    SeenBox seen_;
};

// item is the action triggered, fileName the file chosen in the dialog, title and text what the
// progress box must show.
struct ExportCase {
    const char* item;
    const char* fileName;
    QString title;
    QString text;
};

class LongExport : public LongWork, public testing::WithParamInterface<ExportCase> {};

TEST_P(LongExport, ShowsItsProgressAndCancelledLeavesNoFile) {
    const ExportCase& c = GetParam();
    openManyCards();
    cancelOnceShown();
    FileDialogSeam::setNextAnswer(QString::fromStdString(file(c.fileName)), 1);
    trigger(c.item);
    EXPECT_TRUE(seen_.shown) << c.item;
    EXPECT_TRUE(seen_.offeredCancel) << c.item;
    EXPECT_EQ(seen_.title, c.title);
    EXPECT_EQ(seen_.text, c.text);
    EXPECT_EQ(leftBehind(QString::fromLatin1(c.fileName)), QStringList()) << c.item;
    // A cancelled export must report nothing to the user.
    EXPECT_TRUE(takeMessages().empty()) << "a cancel is no failure: " << c.item;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LongExport,
    testing::Values(ExportCase{"mnuExportPdf", "list.pdf", QStringLiteral("一覧を PDF に書き出す"),
                               QStringLiteral("PDF を作成しています…")},
                    ExportCase{"ExportCsv1", "cards.csv", QStringLiteral("CSV 形式で書き出す"),
                               QStringLiteral("CSV ファイルを書き出しています…")}));

TEST_F(LongWork, AnExportLeftToFinishWritesTheWholeFile) {
    openManyCards();
    setProgressWatcher(
        [this](QProgressDialog& box, std::size_t) { seen_.shown |= box.isVisible(); });
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("cards.csv")), 1);
    trigger("ExportCsv1");
    EXPECT_TRUE(seen_.shown);
    CsvFileInput written(QString::fromStdString(file("cards.csv")));
    // Reading the file back with the CSV reader shows every card was written, not only those
    // before some step.
    EXPECT_EQ(readCardsFromCsv(written, {}).cards.size(), std::size_t{manyCards});
}

TEST_F(LongWork, ACancelledImportAddsNoCard) {
    TForm1& form = openManyCards();
    const std::string csv = file("import.csv");
    ASSERT_FALSE(
        saveCardsAsCsv(QString::fromStdString(csv), form.catalogue().cardList, CsvEncoding::utf8));
    bool previewed = false;
    // The answerer only records that the preview was reached; a cancel while reading must stop
    // before the preview and add no card.
    ImportPreview::setAnswerer([&previewed](ImportPreview&) { return previewed = true; });
    cancelOnceShown();
    FileDialogSeam::setNextAnswer(QString::fromStdString(csv));
    trigger("ImportCsv1");
    EXPECT_TRUE(seen_.shown);
    EXPECT_EQ(seen_.title, QStringLiteral("CSV から読み込む"));
    EXPECT_FALSE(previewed);
    EXPECT_EQ(form.catalogue().cardList.count(), manyCards);
}

TEST_F(LongWork, CancelledStatisticsShowNoWindowAndLeaveAnOpenOneAsItWas) {
    openManyCards();
    cancelOnceShown();
    trigger("Statistics1");
    EXPECT_TRUE(seen_.shown);
    EXPECT_EQ(seen_.title, QStringLiteral("集計"));
    EXPECT_FALSE(control<QWidget>(*window_, "statisticsWindow")->isVisible());

    // With the watcher cleared the second run is left to finish, and its scope label is kept in
    // counted.
    setProgressWatcher({});
    trigger("Statistics1");
    const QString counted = control<QLabel>(*window_, "statisticsScope")->text();
    EXPECT_TRUE(counted.contains(QString::number(manyCards))) << counted.toStdString();
    // Picking up kind A narrows the view, so a run that finished would count a different scope;
    // the label staying as counted shows the cancelled run left the open window untouched.
    control<QComboBox>(*window_, "cmbCond0")->setEditText(QStringLiteral("A"));
    control<QPushButton>(*window_, "btnPickUp")->click();
    cancelOnceShown();
    trigger("Statistics1");
    EXPECT_EQ(control<QLabel>(*window_, "statisticsScope")->text(), counted);
}

// The file opened lies outside the program folder, so it has a lock of its own.
class LongOpen : public LongWork {
protected:
    // Writes a catalogue of twoOtherCards() padded to bigCatalogue cards into a subfolder, and
    // returns its path.
    std::string bigFile() {
        std::filesystem::create_directory(file("elsewhere"));
        Catalogue big = twoOtherCards();
        while (big.cardList.count() < bigCatalogue)
            big.addNewCard();
        const std::string path = file("elsewhere/big.vrd");
        writeBytes(path, catalogueBytes(big));
        return path;
    }
    static constexpr int bigCatalogue = 10000;
};

TEST_F(LongOpen, ACancelledOpenLeavesTheCatalogueItsFileAndItsLockAsTheyWere) {
    // openMine opens the three-card catalogue from the program folder first, so the checks can
    // show it was kept.
    TForm1& form = openMine();
    const std::string big = bigFile();
    cancelOnceShown();
    FileDialogSeam::setNextAnswer(QString::fromStdString(big));
    trigger("Open1");
    // Lets events queued by the open run before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen_.shown);
    EXPECT_EQ(seen_.title, QStringLiteral("データを開く"));
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_EQ(form.catalogue().dataFileName, dataFilePath());
    EXPECT_EQ(shown("editName"), QString::fromStdString("カード1"));
    // The cancelled open must not leave a lock file for the big file.
    EXPECT_FALSE(QFileInfo::exists(lockPathFor(QString::fromStdString(big))));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(LongOpen, AnOpenThatServedEventsKeepsTheLockOfTheFileItOpened) {
    TForm1& form = openMine();
    const std::string big = bigFile();
    setProgressWatcher(
        [this](QProgressDialog& box, std::size_t) { seen_.shown |= box.isVisible(); });
    FileDialogSeam::setNextAnswer(QString::fromStdString(big));
    trigger("Open1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen_.shown);
    EXPECT_EQ(form.catalogue().cardList.count(), bigCatalogue);
    EXPECT_EQ(form.catalogue().dataFileName, big);
    // After an open that finished, the big file is the catalogue's file and its lock file exists.
    EXPECT_TRUE(QFileInfo::exists(lockPathFor(QString::fromStdString(big))));
}

} // namespace
