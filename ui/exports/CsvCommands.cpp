/*
 * Adds the CSV export and import commands to TForm1's File menu and carries them out. Export asks
 * for a file, takes the encoding from the filter chosen, and writes the cards on view under a
 * progress box. Import reads the chosen file once with default settings. It then lets
 * ImportPreview read it again, with another encoding or column fields, through the same readCards,
 * and inserts the accepted cards as one command. readCards is where a file error becomes an error
 * box.
 */
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WorkProgress.h"
#include "ui/exchange/CsvFiles.h"
#include "ui/exports/CsvReadingProgress.h"
#include "ui/exports/ExportFileNames.h"
#include "ui/menus/MenuItems.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"
#include "ui/windows/ImportPreview.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// Both filters share the pattern *.csv, so only the filter index returned by the dialog tells the
// encoding.
const QString exportFilter =
    QStringLiteral("CSV（UTF-8、表計算ソフト向け）|*.csv|CSV（Shift-JIS）|*.csv");
constexpr int shiftJisFilterIndex = 2;
const QString csvExtension = QStringLiteral("csv");
const QString importFilter = QStringLiteral("CSV ファイル|*.csv|すべてのファイル|*.*");

// The cards of the file, or nothing when the reading was cancelled or the
// file could not be read, which the error box has told.
std::optional<CardsFromCsv> readCards(CsvFileInput& file, const QString& path,
                                      const CsvReading& how, QWidget* over) {
    std::optional<CardsFromCsv> read;
    // The error is checked before and after reading: a file that failed to open is not read, and a
    // failure during reading is reported the same way; a cancelled reading sets no error and
    // returns nullopt with no box.
    if (!file.error())
        read = readCardsShowingProgress(file, how, over);
    if (!file.error())
        return read;
    showErrorBox(QObject::tr("%1 を読み込めませんでした：%2").arg(path, *file.error()));
    return std::nullopt;
}

} // namespace

void TForm1::buildCsvCommands() {
    File1->addSeparator();
    exportCsvAction_ = menuItem(File1, tr("CSV 形式で書き出す(&E)..."), true);
    exportCsvAction_->setObjectName(QStringLiteral("ExportCsv1"));
    importCsvAction_ = menuItem(File1, tr("CSV から読み込む(&I)..."), true);
    importCsvAction_->setObjectName(QStringLiteral("ImportCsv1"));
    connect(exportCsvAction_, &QAction::triggered, this, &TForm1::ExportCsv1Click);
    connect(importCsvAction_, &QAction::triggered, this, &TForm1::ImportCsv1Click);
}

// The cards on view, in view order.
void TForm1::ExportCsv1Click() {
    storeBackIfCardPageActive();
    const std::optional<FileChoice> choice =
        chooseFileToSave(this, tr("CSV 形式で書き出す"), exportFilter, csvFilterIndex_,
                         nameBesideDataFile(state_.dataFileName, csvExtension),
                         askingBeforeOverwriting(csvExtension));
    if (!choice)
        return;
    // Remembered so the next export dialog opens on the same filter.
    csvFilterIndex_ = choice->filterIndex;
    const CsvEncoding encoding =
        choice->filterIndex == shiftJisFilterIndex ? CsvEncoding::shiftJis : CsvEncoding::utf8;
    const QString path = withExtension(choice->fileName, csvExtension);
    std::optional<QString> error;
    {
        // The list is taken before the progress box opens and is not read from state_ again during
        // writing.
        const CardList cards = state_.dispList;
        WorkProgress progress(this, tr("CSV 形式で書き出す"),
                              tr("CSV ファイルを書き出しています…"));
        error = saveCardsAsCsv(path, cards, encoding, progress.steps());
    }
    // The progress box has closed by now, its block having ended, so the error box does not stand
    // over it.
    if (error)
        showErrorBox(tr("%1 に書き出せませんでした：%2").arg(path, *error));
}

void TForm1::ImportCsv1Click() {
    storeBackIfCardPageActive();
    const std::optional<QString> chosen =
        openFileDialog(this, tr("CSV から読み込む"), importFilter, 1,
                       nameBesideDataFile(state_.dataFileName, csvExtension));
    if (!chosen)
        return;
    CsvFileInput file(*chosen);
    std::optional<CardsFromCsv> read = readCards(file, *chosen, {}, this);
    if (!read)
        return;
    ImportPreview preview(
        std::move(*read), QFileInfo(*chosen).fileName(),
        [&file, &chosen](CsvEncoding encoding, std::optional<ColumnFields> columns, QWidget* over) {
            return readCards(file, *chosen, {.encoding = encoding, .columnFields = columns}, over);
        },
        this);
    // A cancelled preview, or one whose reading gave no cards, adds nothing.
    if (!preview.ask() || preview.read().cards.empty())
        return;
    endQuickSearch();
    // The card count before inserting, later handed to dispMain.
    const int firstAdded = state_.cardList.count();
    {
        const WaitCursor waiting;
        perform(insertCardsCommand(state_.numberedForAppend(preview.read().cards),
                                   CommandLabel::importCsv));
        // The view is reset to all cards before dispMain runs.
        state_.showAll();
    }
    dispMain(firstAdded);
}
