#include "ui/mainwindow/VardelMain.h"

#include "ui/common/WorkProgress.h"
#include "ui/encoding/Cp932.h"
#include "ui/exports/ExportFileNames.h"
#include "ui/exports/InventoryPdf.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"

#include <QDate>

namespace {

const QString pdfFilter = QStringLiteral("PDF ファイル|*.pdf");
constexpr int pdfFilterIndex = 1;
const QString pdfExtension = QStringLiteral("pdf");

} // namespace

// An empty view still gives a PDF: the header and an empty table, which
// says as plainly as a message that nothing was on view.
void TForm1::mnuExportPdfClick() {
    storeBackIfCardPageActive();
    const std::optional<FileChoice> chosen =
        chooseFileToSave(this, tr("一覧を PDF に書き出す"), pdfFilter, pdfFilterIndex,
                         nameBesideDataFile(state_.dataFileName, pdfExtension),
                         askingBeforeOverwriting(pdfExtension));
    if (!chosen)
        return;
    QString error;
    {
        // The list as it stands now, whatever the events served meanwhile do.
        const CardList cards = state_.dispList;
        WorkProgress progress(this, tr("一覧を PDF に書き出す"), tr("PDF を作成しています…"));
        error =
            writeInventoryPdf(withExtension(chosen->fileName, pdfExtension), cards,
                              {QDate::currentDate(), fromCp932(state_.userName)}, progress.steps());
    }
    if (!error.isEmpty())
        showErrorBox(error);
}
