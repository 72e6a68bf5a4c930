/*
 * Drives the CSV export and import commands through the file dialog seam and the import preview.
 * The CsvMenu fixture queues the dialog's answer and filter. For import, it also installs an
 * answerer that copies what the preview shows into fields and then returns whether to add.
 * TearDown removes that answerer and restores the usual progress delay. The tests cover the
 * encodings written, cards added after the existing ones, rows that cannot be read, files that
 * cannot be opened, the encoding box, and stopping a long reading.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/ProgramPaths.h"
#include "ui/app/EndingSignals.h"
#include "ui/common/WorkProgress.h"
#include "ui/platform/FileDialogSeam.h"
#include "ui/windows/ImportPreview.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <functional>

namespace {

class CsvMenu : public FileMenu {
protected:
    // Both are reset before the base teardown, because the answerer and the progress delay outlive
    // this test.
    void TearDown() override {
        ImportPreview::setAnswerer({});
        setProgressShownAfter(progressUsualWait);
        FileMenu::TearDown();
    }

    void exportTo(const std::string& path, int filterIndex) {
        // filterIndex counts the name filters from 1: 1 is the UTF-8 filter and 2 is the Shift-JIS
        // one.
        FileDialogSeam::setNextAnswer(QString::fromStdString(path), filterIndex);
        trigger("ExportCsv1");
    }

    // Imports the file, answering the preview after looking at it.
    void importFrom(const std::string& path, bool add) {
        FileDialogSeam::setNextAnswer(QString::fromStdString(path));
        ImportPreview::setAnswerer([this, add](ImportPreview& preview) {
            previewSummary_ = preview.summary()->text();
            previewRows_ = preview.firstCards()->rowCount();
            // A preview with no rows has no item at (0, 0), so the name stays empty.
            previewFirstName_ = preview.firstCards()->item(0, 0)
                                    ? preview.firstCards()->item(0, 0)->text()
                                    : QString();
            previewProblems_ =
                preview.problems()->isVisibleTo(&preview) ? preview.problems()->toPlainText() : "";
            addEnabled_ = preview.addButton()->isEnabled();
            return add;
        });
        trigger("ImportCsv1");
    }

    QString previewSummary_;
    // The -1 and the empty strings remain when no preview opened; nothing here resets them between
    // imports.
    int previewRows_ = -1;
    QString previewFirstName_;
    QString previewProblems_;
    bool addEnabled_ = false;
};

TEST_F(CsvMenu, ExportWritesTheCardsOnViewInTheEncodingChosen) {
    TForm1& form = openMine();
    // Entry 2 of the display choice leaves two of the three cards on view, and the export writes
    // only those two.
    chooseEntry(control<QComboBox>(form, "cmbDisplay"), 2);
    ASSERT_EQ(form.catalogue().dispList.count(), 2);

    exportTo(file("utf8.csv"), 1);
    const auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
    EXPECT_EQ(request->nameFilters,
              (QStringList{QStringLiteral("CSV（UTF-8、表計算ソフト向け） (*.csv)"),
                           QStringLiteral("CSV（Shift-JIS） (*.csv)")}));
    // The dialog proposes the data file's name with .csv, in the same folder.
    EXPECT_EQ(request->fileName, QString::fromStdString(folder() + "Vrdel010.csv"));
    const std::string utf8 = fileBytes(file("utf8.csv"));
    EXPECT_TRUE(utf8.starts_with("\xEF\xBB\xBF品名,通し番号,"));
    EXPECT_NE(utf8.find("\r\nカード1,1,a - 1,A,"), std::string::npos);
    EXPECT_NE(utf8.find("\r\nカード3,3,a - 2,A,"), std::string::npos);
    EXPECT_EQ(utf8.find("カード2"), std::string::npos) << "not on view";
    // A field holding a line break is quoted, with its CRLF kept inside the field.
    EXPECT_NE(utf8.find(",\"line1\r\nline2\","), std::string::npos);

    // Given without an extension, the name gets .csv added, so the file read back is sjis.csv.
    exportTo(file("sjis"), 2);
    const std::string shiftJis = fileBytes(file("sjis.csv"));
    EXPECT_NE(shiftJis.find("\r\n" + sj("カード1") + ",1,a - 1,A,"), std::string::npos);
    EXPECT_TRUE(takeMessages().empty());
}

// Exported and read back in, every card comes again at the end of the
// catalogue with the next serial numbers, and the page shows the first.
TEST_F(CsvMenu, ImportShowsWhatItWillAddAndAddsItAtTheEnd) {
    TForm1& form = openMine();
    exportTo(file("all.csv"), 2);
    importFrom(file("all.csv"), true);

    EXPECT_EQ(previewSummary_,
              QStringLiteral("all.csv から 3 枚のカードを追加します（文字コード：Shift-JIS）。"
                             "通し番号は末尾に続けて新しく振られます。"));
    EXPECT_EQ(previewRows_, 3);
    EXPECT_EQ(previewFirstName_, QStringLiteral("カード1"));
    EXPECT_TRUE(previewProblems_.isEmpty());
    const Catalogue& held = form.catalogue();
    ASSERT_EQ(held.cardList.count(), 6);
    EXPECT_EQ(held.dispList.count(), 6);
    for (int i = 0; i < 3; ++i) {
        const TCard& copy = *held.cardList.item(3 + i);
        const TCard& original = *held.cardList.item(i);
        EXPECT_EQ(copy.Name, original.Name);
        EXPECT_EQ(copy.ID, original.ID);
        EXPECT_EQ(copy.Memo, original.Memo);
        // The three copies take serial numbers 4, 5 and 6, after the existing 1 to 3.
        EXPECT_EQ(copy.Number, std::to_string(4 + i));
    }
    EXPECT_EQ(shown("editNumber"), QStringLiteral("4"));
    // The page moves to the first added card, the fourth of six.
    EXPECT_EQ(counter(), QStringLiteral("4 / 6"));
    EXPECT_EQ(listedRows(), 6);
}

TEST_F(CsvMenu, BadRowsAreListedAndCancelAddsNothing) {
    TForm1& form = openMine();
    // The first row has 3 fields where 23 are needed, and the second opens a quote it never
    // closes, so no card can be added and Add is disabled.
    writeBytes(file("bad.csv"), "only,three,fields\r\n\"never closed\r\n");
    importFrom(file("bad.csv"), true);
    EXPECT_EQ(previewSummary_, QStringLiteral("bad.csv には追加できるカードがありません。"));
    EXPECT_FALSE(addEnabled_);
    EXPECT_EQ(previewProblems_, QStringLiteral("1 行目：項目が 3 個あります（23 個のはずです）\n"
                                               "2 行目：引用符の閉じ方が正しくありません"));
    EXPECT_EQ(form.catalogue().cardList.count(), 3);

    exportTo(file("all.csv"), 1);
    // A readable file answered with Cancel leaves the three cards as they were.
    importFrom(file("all.csv"), false);
    EXPECT_TRUE(addEnabled_);
    EXPECT_EQ(form.catalogue().cardList.count(), 3);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(CsvMenu, AFileThatCannotBeWrittenOrReadIsReported) {
    openMine();
    exportTo(folder() + "no-such-folder/out.csv", 1);
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(
        QString::fromStdString(folder() + "no-such-folder/out.csv に書き出せませんでした：")));
    EXPECT_FALSE(std::filesystem::exists(folder() + "no-such-folder"));

    importFrom(folder() + "missing.csv", true);
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(
        QString::fromStdString(folder() + "missing.csv を読み込めませんでした：")));
    // No earlier preview in this test set the summary, so an empty summary means the missing file
    // opened no preview.
    EXPECT_TRUE(previewSummary_.isEmpty()) << "no preview of a file never read";

    // Sparse: it takes no room on the disk.
    writeBytes(file("huge.csv"), "");
    // 1 << 30 is 1073741824, so the file is one byte over the 1 GB limit.
    std::filesystem::resize_file(file("huge.csv"), (std::uintmax_t{1} << 30) + 1);
    importFrom(file("huge.csv"), true);
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("1 GB を超えるファイルは読み込めません")));
    EXPECT_TRUE(previewSummary_.isEmpty());
}

// A UTF-8 export cut short in the middle of a character, as a full disk
// leaves it, still reads as UTF-8: the heading row is no card, the cut row is
// left out and named, the whole rows are offered.
TEST_F(CsvMenu, AnExportCutShortIsReadAsUtf8AndItsCutRowLeftOut) {
    openMine();
    exportTo(file("all.csv"), 1);
    const std::string whole = fileBytes(file("all.csv"));
    // rfind finds the start of カード3, and + 1 keeps only the first byte of its three-byte UTF-8
    // character, cutting the file inside that character.
    writeBytes(file("cut.csv"), whole.substr(0, whole.rfind("カード3") + 1));
    importFrom(file("cut.csv"), false);
    EXPECT_EQ(previewSummary_,
              QStringLiteral("cut.csv から 2 枚のカードを追加します（文字コード：UTF-8）。"
                             "通し番号は末尾に続けて新しく振られます。"));
    EXPECT_EQ(previewFirstName_, QStringLiteral("カード1"));
    EXPECT_EQ(previewProblems_, QStringLiteral("6 行目：項目が 1 個あります（23 個のはずです）"));
}

struct PreviewState {
    QString encoding;
    QString firstName;
    bool summaryNamesIt;
};

// The encoding the file was taken for is shown in a box the keyboard
// reaches; choosing the other one reads the file again, and the cards added
// are those of the encoding last chosen.
TEST_F(CsvMenu, ThePreviewReadsTheFileAgainInTheEncodingChosen) {
    TForm1& form = openMine();
    exportTo(file("all.csv"), 1);
    std::vector<PreviewState> seen;
    QString labelText;
    QString accessibleName;
    bool reachable = false;
    FileDialogSeam::setNextAnswer(QString::fromStdString(file("all.csv")));
    // The answerer looks at the box three times: as opened, after choosing entry 1, and after
    // going back to entry 0. It then answers Add.
    ImportPreview::setAnswerer([&](ImportPreview& preview) {
        QComboBox* box = preview.encodingBox();
        // The label whose buddy is the box is the one whose mnemonic moves focus to it.
        for (QLabel* label : preview.findChildren<QLabel*>())
            if (label->buddy() == box)
                labelText = label->text();
        accessibleName = box->accessibleName();
        // The Tab bit of the focus policy is what lets the keyboard reach the box.
        reachable = (box->focusPolicy() & Qt::TabFocus) != 0;
        const auto look = [&] {
            seen.push_back({box->currentText(), preview.firstCards()->item(0, 0)->text(),
                            preview.summary()->text().contains(box->currentText())});
        };
        look();
        box->setCurrentIndex(1);
        look();
        box->setCurrentIndex(0);
        look();
        return true;
    });
    trigger("ImportCsv1");

    EXPECT_EQ(labelText, QStringLiteral("文字コード(&C)："));
    EXPECT_EQ(accessibleName, QStringLiteral("文字コード"));
    EXPECT_TRUE(reachable);
    ASSERT_EQ(seen.size(), 3u);
    const QString name = QStringLiteral("カード1");
    const std::vector<std::pair<QString, bool>> expected = {{QStringLiteral("UTF-8"), true},
                                                            {QStringLiteral("Shift-JIS"), false},
                                                            {QStringLiteral("UTF-8"), true}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].encoding, expected[i].first) << i;
        // Read as Shift-JIS, the UTF-8 file gives a different first name; read as UTF-8, it gives
        // カード1.
        EXPECT_EQ(seen[i].firstName == name, expected[i].second) << i;
        EXPECT_TRUE(seen[i].summaryNamesIt) << i;
    }
    // Three cards were added after switching back, so the copies are the ones read as UTF-8.
    ASSERT_EQ(form.catalogue().cardList.count(), 6);
    EXPECT_EQ(form.catalogue().cardList.item(3)->Name, sj("カード1"));
}

struct StopDuringReading {
    const char* what;
    std::function<void(QProgressDialog&)> stop;
    bool programEnds;
};

// A long reading shows its progress with Cancel; Cancel, or a request to end
// the program, stops it at once: no preview, no card added, and the end
// saves the catalogue as it was.
TEST_F(CsvMenu, CancelOrAnEndRequestStopsALongReading) {
    std::string rows;
    // Two million rows of three bytes make six million bytes, which keeps the reading going long
    // enough for the progress to show.
    for (int i = 0; i < 2000000; ++i)
        rows += "x\r\n";
    writeBytes(file("long.csv"), rows);
    // With no wait, the progress dialog shows as soon as the reading starts.
    setProgressShownAfter(std::chrono::milliseconds(0));
    const std::vector<StopDuringReading> cases = {
        {"Cancel", [](QProgressDialog& box) { box.findChild<QPushButton*>()->click(); }, false},
        {"SIGTERM", [](QProgressDialog&) { std::raise(SIGTERM); }, true},
    };
    for (const StopDuringReading& c : cases) {
        TForm1& form = openMine();
        EndingSignals endings;
        // Connected before the import, so the SIGTERM case can end the window through
        // requestUnattendedEnd.
        QObject::connect(&endings, &EndingSignals::endRequested, &form,
                         &TForm1::requestUnattendedEnd);
        bool stopped = false;
        QTimer poll;
        // A 0 ms timer checks for the shown progress dialog on every turn of the event loop;
        // stopped makes the stop happen only once.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = form.findChild<QProgressDialog*>(QStringLiteral("workProgress"));
            if (box != nullptr && box->isVisible() && !stopped) {
                stopped = true;
                c.stop(*box);
            }
        });
        poll.start(0);
        previewSummary_.clear();
        importFrom(file("long.csv"), true);
        poll.stop();
        EXPECT_TRUE(stopped) << c.what << ": the progress never showed";
        EXPECT_TRUE(previewSummary_.isEmpty()) << c.what;
        EXPECT_EQ(form.catalogue().cardList.count(), 3) << c.what;
        if (c.programEnds) {
            // In the end case, the window closes by itself with status 0, and the file still reads
            // as the three cards.
            QTRY_VERIFY(!form.isVisible());
            EXPECT_EQ(form.exitStatus(), 0);
            Catalogue saved;
            EXPECT_EQ(loadCatalogue(dataFilePath(), saved).outcome, LoadOutcome::Read);
            EXPECT_EQ(saved.cardList.count(), 3);
        }
        EXPECT_TRUE(takeMessages().empty()) << c.what;
        // Destroyed so the next case opens a fresh window.
        window_.reset();
    }
}

} // namespace
