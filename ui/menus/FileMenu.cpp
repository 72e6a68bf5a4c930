#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"

#include "core/CatalogueReplacement.h"
#include "storage/CatalogueLoad.h"
#include "storage/FileError.h"
#include "ui/common/WorkProgress.h"
#include "ui/exports/ExportFileNames.h"
#include "ui/menus/MenuItems.h"
#include "ui/menus/ReplaceQuestion.h"
#include "ui/platform/BoxBytes.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString openFilter = QStringLiteral(
    "ヴァルデル　データファイル|*.vrd|バックアップファイル|*.bk*|すべてのファイル|*.*");
const QString saveFilter = QStringLiteral("ヴァルデル　データファイル|*.vrd");
constexpr int dataFileFilterIndex = 1;
const QString dataFileExtension = QStringLiteral("vrd");

std::string pathOf(const QString& chosen) {
    return QFile::encodeName(chosen).toStdString();
}

QString fileNameOf(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

void TForm1::buildFileMenu() {
    File1 = menuBar()->addMenu(tr("ファイル(&F)"));
    New1 = menuItem(File1, tr("新規作成(&N)"), true);
    Open1 = menuItem(File1, tr("開く(&O)..."), true);
    Save1 = menuItem(File1, tr("上書き保存(&S)"), true);
    SaveAs1 = menuItem(File1, tr("名前をつけて保存(&A)..."), true);
    buildCsvCommands();
    mnuExportPdf = menuItem(File1, tr("一覧を PDF に書き出す(&P)..."), true);
    File1->addSeparator();
    Exit1 = menuItem(File1, tr("終了(&X)"), true);
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    connect(mnuExportPdf, &QAction::triggered, this, &TForm1::mnuExportPdfClick);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
}

void TForm1::New1Click() {
    const QString question =
        tr("新規作成前に現在のデータを名前をつけて保存することをお勧めします　") +
        QStringLiteral("\r\n\r\n") + tr("　　名前をつけて保存しますか？");
    switch (msgYesNoCancel(question)) {
    case mrNo:
        makeNew();
        break;
    case mrYes:
        if (saveAsDialog())
            makeNew();
        break;
    default:
        break;
    }
}

// The tables and the user name stay for the new catalogue; its first card
// comes from the new-card button.
void TForm1::makeNew() {
    const Whereabouts before = whereabouts();
    perform(clearCardsCommand());
    setOriginNew();
    rememberWhereaboutsAround(before);
    showNoCard();
}

void TForm1::Open1Click() {
    storeBackIfCardPageActive();
    const auto chosen = openFileDialog(this, tr("データを開く"), openFilter, dataFileFilterIndex,
                                       fileNameOf(state_.dataFileName));
    if (chosen)
        openCatalogueFile(pathOf(*chosen));
    else
        showWholeCatalogue();
}

// A file that cannot be opened, or that a later version wrote, is never the
// one the next Save writes; the view goes back to every card all the same,
// unless the file could not be opened at all.
void TForm1::openCatalogueFile(const std::string& path) {
    if (!claimFileLock(path))
        return;
    const Whereabouts before = whereabouts();
    const std::optional<LoadResult> result = readOtherCatalogue(path);
    if (!result)
        return;
    if (result->outcome != LoadOutcome::RefusedVersion) {
        state_.dataFileName = path;
        // The events served while a large file was read may have let its
        // lock go as no longer the file on view; now it is.
        claimFileLock(path);
        knownFiles_.remember(path);
        setOriginFrom(path);
        rememberWhereaboutsAround(before);
    }
    reportLoadProblem(path, *result);
    showWholeCatalogue();
}

// The catalogue held changes only once the file was read, wholly or in part.
// Nothing when the file could not be opened, which the error box has told,
// or when the user cancelled the reading.
std::optional<LoadResult> TForm1::readOtherCatalogue(const std::string& path) {
    Catalogue read = catalogueToReadInto(state_);
    LoadResult result{};
    try {
        WorkProgress progress(this, tr("データを開く"), tr("データを読み込んでいます…"));
        result = loadCatalogue(path, read, progress.steps());
    } catch (const LoadStopped&) {
        return std::nullopt;
    } catch (const FileError& error) {
        showErrorBox(QString::fromStdString(error.detail()));
        return std::nullopt;
    }
    if (result.outcome == LoadOutcome::RefusedVersion)
        return result;
    {
        const CategoryTableModel::Reset mainReset(*mainTableModel_);
        const CategoryTableModel::Reset expReset(*expTableModel_);
        perform(replaceCatalogueCommand(std::move(read)));
    }
    setBoxBytes(editUser, state_.userName);
    return result;
}

void TForm1::showWholeCatalogue() {
    endQuickSearch();
    state_.showAll();
    if (state_.dispList.empty())
        showNoCard();
    else
        dispMain(0);
}

// No card behind the page: its boxes take no typing that no card would keep.
void TForm1::showNoCard() {
    clearCardPage();
    showResultList();
}

// A new catalogue has no file of its own yet: Save asks for one rather than
// write it over the catalogue that was on view before New.
void TForm1::Save1Click() {
    if (origin_.source == CatalogueSource::nothing) {
        saveAsDialog();
        return;
    }
    const auto written = saveFromFileMenu(state_.dataFileName);
    if (written && *written != state_.dataFileName)
        adoptFile(*written); // the file was changed elsewhere and ours went beside it
}

void TForm1::SaveAs1Click() {
    saveAsDialog();
}

// True only when the catalogue was written; dataFileName stays, so a later
// Save writes the file that was current before, except for a new catalogue,
// which from then on belongs to the file chosen.
bool TForm1::saveAsDialog() {
    const auto chosen = saveAsDialogPath();
    if (!chosen)
        return false;
    const auto written = saveFromFileMenu(*chosen);
    if (written && origin_.source == CatalogueSource::nothing)
        adoptFile(*written);
    return written.has_value();
}

// A name typed without an extension gets .vrd, so that Open lists the file.
// The dialog asks nothing before a file is written over, since the user chose
// that very name; a name the extension made is asked about, and when the user
// would rather keep that file, the dialog opens again on the name.
std::optional<std::string> TForm1::saveAsDialogPath() {
    QString proposed = fileNameOf(state_.dataFileName);
    for (;;) {
        const auto chosen =
            saveFileDialog(this, tr("データを保存"), saveFilter, dataFileFilterIndex, proposed);
        if (!chosen)
            return std::nullopt;
        const QString named = withExtension(*chosen, dataFileExtension);
        if (named == *chosen || !QFileInfo::exists(named) || askReplaceExistingFile(named))
            return pathOf(named);
        proposed = named;
    }
}

// The file holds what the window shows, the card being typed on included.
// The file written, nothing when the save failed or the user went back.
std::optional<std::string> TForm1::saveFromFileMenu(const std::string& path) {
    storeBackIfCardPageActive();
    try {
        const auto written = saveNoticingOthers(path, true);
        if (written)
            markUnchanged();
        return written;
    } catch (const FileError& error) {
        showErrorBox(QString::fromStdString(error.detail()));
        return std::nullopt;
    }
}

void TForm1::adoptFile(const std::string& path) {
    state_.dataFileName = path;
    setOriginFrom(path);
}
