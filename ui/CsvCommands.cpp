/*
 * Adds CSV export and import to TForm1's File menu and carries both out. Export asks for a file
 * and an encoding, then writes the cards on view. Import reads the chosen file and parses it into
 * cards. It shows an ImportPreview and appends the cards only when the user accepts and at least
 * one card was read.
 */
#include "VardelMain.h"

#include "CsvFiles.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "ImportPreview.h"
#include "MenuItems.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// Label|pattern pairs; the second pair, index 2, selects Shift-JIS.
const QString exportFilter =
    QStringLiteral("CSV（UTF-8、表計算ソフト向け）|*.csv|CSV（Shift-JIS）|*.csv");
// Counted from 1, as choice->filterIndex is.
constexpr int shiftJisFilterIndex = 2;
const QString importFilter = QStringLiteral("CSV ファイル|*.csv|すべてのファイル|*.*");

// Unlike the catalogue's own Save As, a CSV export asks before it writes
// over a file, and names the file .csv when the user gave no extension.
void askBeforeOverwriting(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
}

// Example: "list" becomes "list.csv", while "list.txt" is kept as it is.
QString withCsvSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
}

// The data file's name with .csv, in its folder.
QString csvNameBeside(const std::string& dataFile) {
    // Example: "/home/a/cat.dat" gives "/home/a/cat.csv"; completeBaseName drops the last suffix
    // only, so "a.b.dat" gives "a.b.csv".
    const QFileInfo data(QFile::decodeName(QByteArray::fromStdString(dataFile)));
    return data.dir().filePath(data.completeBaseName() + QStringLiteral(".csv"));
}

// The restore in the destructor also runs when the guarded work throws.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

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
                         csvNameBeside(state_.dataFileName), askBeforeOverwriting);
    if (!choice)
        return;
    // Remembered so that the next export starts with the same encoding.
    csvFilterIndex_ = choice->filterIndex;
    const CsvEncoding encoding =
        choice->filterIndex == shiftJisFilterIndex ? CsvEncoding::shiftJis : CsvEncoding::utf8;
    // Adds .csv again in case the returned name still has no extension.
    const QString path = withCsvSuffix(choice->fileName);
    std::optional<QString> error;
    {
        // The scope ends the wait cursor before any error box appears.
        const WaitCursor waiting;
        error = saveCardsAsCsv(path, state_.dispList, encoding);
    }
    if (error)
        showErrorBox(tr("%1 に書き出せませんでした：%2").arg(path, *error));
}

void TForm1::ImportCsv1Click() {
    storeBackIfCardPageActive();
    const std::optional<QString> chosen = openFileDialog(this, tr("CSV から読み込む"), importFilter,
                                                         1, csvNameBeside(state_.dataFileName));
    if (!chosen)
        return;
    const ReadCsvFile file = readCsvFile(*chosen);
    // When reading fails, nothing is parsed and the preview is not shown.
    if (file.error) {
        showErrorBox(tr("%1 を読み込めませんでした：%2").arg(*chosen, *file.error));
        return;
    }
    // The file's bytes are passed as a view without a copy; the encoding comes back in
    // read.encoding for the preview.
    CardsFromCsv read = readCardsFromCsv(
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    ImportPreview preview(read, QFileInfo(*chosen).fileName(), this);
    // Even after acceptance, an empty result adds nothing and leaves the quick search running.
    if (!preview.ask() || read.cards.empty())
        return;
    endQuickSearch();
    dispMain(state_.appendCards(std::move(read.cards)));
}
