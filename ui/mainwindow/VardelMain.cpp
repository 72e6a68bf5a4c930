#include "ui/mainwindow/VardelMain.h"

#include "storage/CatalogueLoad.h"
#include "storage/FileError.h"
#include "storage/FormPosition.h"
#include "storage/JournalWriter.h"
#include "storage/ProgramPaths.h"
#include "storage/ResultsDisplay.h"
#include "ui/common/ComboBoxAccessible.h"
#include "ui/common/LayoutHelpers.h"
#include "ui/common/ProgramIcon.h"
#include "ui/datafiles/CatalogueLock.h"
#include "ui/datafiles/SaveWithProgress.h"
#include "ui/grids/GrowingColumns.h"
#include "ui/mainwindow/OuterFrame.h"
#include "ui/mainwindow/ProgramTitle.h"
#include "ui/mainwindow/WindowMessages.h"
#include "ui/platform/BoxBytes.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <filesystem>

TForm1* Form1 = nullptr;

namespace {
// The size the pages are laid out for: the window opens at it and never
// becomes smaller.
constexpr QSize designedOuterSize(680, 480);
constexpr int cardPage = 0;
constexpr int settingsPage = 2;
// Typing is stored back, and so journaled, once it pauses this long.
constexpr std::chrono::milliseconds typingPauseBeforeStore(500);
} // namespace

TForm1::TForm1() {
    Form1 = this;
    installComboBoxAccessible();
    setMessageOwner(this);
    setWindowTitle(QString::fromUtf8(programTitle));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(designedOuterSize);
    setGeometry(QRect(QPoint(189, 160), designedOuterSize));
    outerFrame_ = new OuterFrame(this, designedOuterSize);

    pgMain = new QTabWidget;
    pgMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    TabInput = new QWidget;
    TabDisply = new QWidget;
    TabSetting = new QWidget;
    pgMain->addTab(TabInput, tr("データ入力"));
    pgMain->addTab(TabDisply, tr("検索表示"));
    pgMain->addTab(TabSetting, tr("設定"));
    // A screen smaller than the designed size, or one scaled up, can give the
    // window less room than its pages were laid out for; they then scroll.
    QScrollArea* pageArea = scrolledWhenCramped(pgMain);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    setCentralWidget(pageArea);

    buildMenus();
    buildCardPage();
    buildSearchPage();
    buildSettingsPage();
    buildCategoryPopup();
    nameControls();
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(typingPauseBeforeStore);
    selectPage(settingsPage);
    connectCardPage();
    connectSearchPage();
    connectSettingsPage();
    connectPageSwitching();

    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate() {
    initialVardel();
    const std::string path = dataFilePath();
    if (!openDefaultCatalogue(path))
        return;
    knownFiles_.remember(path);
    btnUpdateSettingClick();
    selectPage(cardPage);
    state_.fileDate = todayDayNumber();
    state_.fileFlag = 0;
    state_.dataFileName = path;
    state_.showAll();
    {
        const QSignalBlocker blocker(cmbDisplay);
        cmbDisplay->setCurrentIndex(0);
    }
    displayEntry_ = 0;
    dispMain(0);
}

// A default file that cannot be opened ends the start-up after the error box:
// the window opens on the settings page with empty choice lists.
bool TForm1::loadDefaultCatalogue(const std::string& path) {
    try {
        const LoadResult result = loadCatalogue(path, state_);
        defaultFileNotRead_ = whyNotReadCompletely(result);
        mainTableModel_->reload();
        expTableModel_->reload();
        setBoxBytes(editUser, state_.userName);
        reportLoadProblem(path, result);
        return true;
    } catch (const FileError& error) {
        return cannotOpenDefaultFile(path, QString::fromStdString(error.reason()));
    } catch (const std::bad_alloc&) {
        return cannotOpenDefaultFile(path, tr("メモリが足りません"));
    } catch (const std::exception& error) {
        return cannotOpenDefaultFile(path, tr("予期しないエラー：%1").arg(error.what()));
    }
}

void TForm1::reportLoadProblem(const std::string& path, const LoadResult& result) {
    switch (result.outcome) {
    case LoadOutcome::Read:
        break;
    case LoadOutcome::RefusedVersion:
        msgVersionError(result.version);
        break;
    case LoadOutcome::Damaged:
        showDamagedFileBox(QString::fromStdString(path), keepDamagedCopy(path),
                           isDefaultDataFile(path));
        break;
    }
}

void TForm1::FormShow() {
    const std::string ini = iniFilePath();
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(ini, unreadable)) {
        setToInitialDisplay();
        return;
    }
    const IniFile settings = IniFile::load(ini);
    outerFrame_->place(placementIn(settings));
    restoreUserColumnWidths(settings, {gridList, gridMainCateg, gridExpCateg});
    restoreResultsDisplay(resultsDisplayIn(settings));
}

void TForm1::setToInitialDisplay() {
    outerFrame_->place({.left = 10, .top = 10, .height = 440, .width = 640});
}

// A cell being edited and the user name still in its box are stored first.
// A failed save throws FileError for the caller to tell; a save of the default
// data file starts the journal again from what it wrote.
void TForm1::saveWithPendingEdits(const std::string& path) {
    commitCellEdits();
    storeUserName();
    tellPreviousContentKept(saveWithProgress(this, path, state_).keptCopies, unattended_);
    markWritten();
    journalSaved(path);
}

// The close has kept the catalogue as the user chose: nothing is left for the
// next start to replay.
void TForm1::FormClose() {
    endJournal();
    IniFile settings = IniFile::load(iniFilePath());
    setPlacement(settings, outerFrame_->placement());
    keepUserColumnWidths(settings, {gridList, gridMainCateg, gridExpCateg});
    setResultsDisplay(settings, resultsDisplay());
    settings.save(iniFilePath());
    shownCard_.reset();
    cardsLeft_ = processEndsAtClose_ && savedAtClose_;
    if (cardsLeft_)
        return;
    state_.dispList.clear();
    state_.cardList.clear();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShowDone_)
        return;
    firstShowDone_ = true;
    FormShow();
    // The window opens on the first control of the card page's tab order,
    // whatever control the platform would pick first.
    if (currentPage_ == cardPage)
        btnReadImage->setFocus(Qt::OtherFocusReason);
    else if (currentPage_ == settingsPage)
        enterSettingsPage();
}

// A close asked for while a save is writing comes back once it has written.
void TForm1::closeEvent(QCloseEvent* event) {
    if (saveUnderWay()) {
        event->ignore();
        QTimer::singleShot(std::chrono::milliseconds(10), this, [this] { close(); });
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::Exit1Click() {
    close();
}
