/*
 * Drives the File menu's PDF export through the FileMenu fixture. Each test answers the save
 * dialog in advance through FileDialogSeam, triggers the command, and then checks the recorded
 * dialog request, the message boxes raised and the file written. PdfTools reads the result back as
 * a page count or page texts.
 */
#include "tests/ui/FileMenuFixture.h"

#include "storage/ProgramPaths.h"
#include "tests/ui/PdfTools.h"
#include "ui/platform/FileDialogSeam.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using InventoryExport = FileMenu;

// The fixture hands out std::string paths, while the seam and the Qt file calls take QString.
QString pdfPath(const std::string& path) {
    return QString::fromStdString(path);
}

// The commands that take cards out of the catalogue or bring them in stand
// together between Save As and Exit.
TEST_F(InventoryExport, StandsWithTheCsvCommandsBetweenSaveAsAndExit) {
    TForm1& form = openMine();
    QStringList items;
    // Separators are recorded as "-", so the expected list fixes both the order of the commands
    // and where each group breaks.
    for (const QAction* action : control<QMenu>(form, "File1")->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(items, QStringList({"New1", "Open1", "Save1", "SaveAs1", "-", "ExportCsv1",
                                  "ImportCsv1", "mnuExportPdf", "-", "Exit1"}));
    EXPECT_EQ(control<QAction>(form, "ExportCsv1")->text(),
              QStringLiteral("CSV 形式で書き出す(&E)..."));
    EXPECT_EQ(control<QAction>(form, "ImportCsv1")->text(),
              QStringLiteral("CSV から読み込む(&I)..."));
    const QAction* item = control<QAction>(form, "mnuExportPdf");
    EXPECT_EQ(item->text(), QStringLiteral("一覧を PDF に書き出す(&P)..."));
    EXPECT_TRUE(item->isEnabled());
}

struct NameCase {
    const char* answered;
    const char* written;
};

// The dialog offers PDF files beside the data file; a name typed without an
// extension gets ".pdf", any other extension is the user's choice.
TEST_F(InventoryExport, WritesTheChosenFileAddingTheExtensionWhenThereIsNone) {
    // The third case shows that an upper-case ".PDF" counts as an extension already given, so
    // nothing is added to it.
    const NameCase cases[] = {
        {"inventory", "inventory.pdf"},
        {"目録.pdf", "目録.pdf"},
        {"list.PDF", "list.PDF"},
    };
    openMine();
    for (const NameCase& c : cases) {
        // The answer is set again before every trigger, and the seam returns it in place of
        // showing a dialog.
        FileDialogSeam::setNextAnswer(pdfPath(file(c.answered)));
        trigger("mnuExportPdf");
        const auto request = FileDialogSeam::lastRequest();
        ASSERT_TRUE(request) << c.answered;
        EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
        EXPECT_EQ(request->title, QStringLiteral("一覧を PDF に書き出す"));
        EXPECT_EQ(request->nameFilters, QStringList{QStringLiteral("PDF ファイル (*.pdf)")});
        // The suggested name is the program's data file name with ".pdf", which puts the PDF
        // beside the data file.
        EXPECT_EQ(request->fileName, pdfPath(programFile(".pdf")));
        EXPECT_TRUE(takeMessages().empty()) << c.answered;
        ASSERT_TRUE(QFile::exists(pdfPath(file(c.written)))) << c.answered;
        EXPECT_EQ(pdfPageCount(pdfPath(file(c.written))), 1) << c.written;
    }
    // This confirms that the first case wrote only "inventory.pdf" and never the bare name typed.
    EXPECT_FALSE(QFile::exists(pdfPath(file("inventory"))));
}

// What the window shows goes to paper: the cards on view only, a name being
// typed on the card page included, under today's date and the user's name.
TEST_F(InventoryExport, HoldsTheCardsOnViewAsTheWindowShowsThem) {
    TForm1& form = openMine();
    // This name is typed into the box but not yet stored in the card, and it must still reach the
    // PDF.
    control<QLineEdit>(form, "editName")->setText(QStringLiteral("書きかけの名前"));
    control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabDisply"));
    // Picking up with condition "A" leaves two cards on view, and only those are exported.
    control<QComboBox>(form, "cmbCond0")->setEditText(QStringLiteral("A"));
    QTest::mouseClick(control<QPushButton>(form, "btnPickUp"), Qt::LeftButton);
    ASSERT_EQ(form.catalogue().dispList.count(), 2);

    const QString path = pdfPath(file("view.pdf"));
    FileDialogSeam::setNextAnswer(path);
    trigger("mnuExportPdf");
    EXPECT_TRUE(takeMessages().empty());
    const QString text = pdfPageTexts(path).join(QString());
    for (const char* shown : {"書きかけの名前", "カード3", "使用者：利用者"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"))));
    EXPECT_FALSE(text.contains(QStringLiteral("カード2"))) << "a card not on view";
}

TEST_F(InventoryExport, ACancelledDialogWritesNothing) {
    openMine();
    // nullopt is the cancelled dialog: no message is raised and nothing is written at the
    // suggested name.
    FileDialogSeam::setNextAnswer(std::nullopt);
    trigger("mnuExportPdf");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(QFile::exists(pdfPath(programFile(".pdf"))));
}

TEST_F(InventoryExport, AFileThatCannotBeWrittenIsReportedInTheErrorBoxAndNotLeft) {
    openMine();
    // The folder "missing" does not exist, so the file cannot be created. A single error box must
    // begin with the path, and no file may be left behind.
    const QString path = pdfPath(file("missing/inventory.pdf"));
    FileDialogSeam::setNextAnswer(path);
    trigger("mnuExportPdf");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(
        messages[0].text.startsWith(QStringLiteral("一覧を %1 に書き出せませんでした：").arg(path)))
        << messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
