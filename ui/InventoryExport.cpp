#include "VardelMain.h"

#include "Cp932.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "InventoryPdf.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString pdfFilter = QStringLiteral("PDF ファイル|*.pdf");
constexpr int pdfFilterIndex = 1;

// Beside the data file and named after it, as a first guess.
QString suggestedPdfName(const std::string& dataFileName) {
    const QFileInfo data(QFile::decodeName(QByteArray::fromStdString(dataFileName)));
    return data.path() + QLatin1Char('/') + data.completeBaseName() + QStringLiteral(".pdf");
}

// The dialog adds no extension of its own; a name typed without one gets the
// extension that lets the file open in a PDF viewer.
QString withPdfExtension(const QString& chosen) {
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
}

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// An empty view still gives a PDF: the header and an empty table, which
// says as plainly as a message that nothing was on view.
void TForm1::mnuExportPdfClick() {
    storeBackIfCardPageActive();
    const auto chosen = saveFileDialog(this, tr("一覧を PDF に書き出す"), pdfFilter, pdfFilterIndex,
                                       suggestedPdfName(state_.dataFileName));
    if (!chosen)
        return;
    QString error;
    {
        const WaitCursor waiting;
        error = writeInventoryPdf(withPdfExtension(*chosen), state_.dispList,
                                  {QDate::currentDate(), fromCp932(state_.userName)});
    }
    if (!error.isEmpty())
        showErrorBox(error);
}
