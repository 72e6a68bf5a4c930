#pragma once

#include "core/Catalogue.h"
#include "core/CatalogueOrigin.h"
#include "core/UndoHistory.h"
#include "storage/FileStamp.h"
#include "storage/Journal.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;
class CatalogueCommand;
class CatalogueLock;
class JournalWriter;
class CategoryTableModel;
class HelpWindow;
class OuterFrame;
class GalleryModel;
class GalleryView;
class PictureRequests;
class QStackedWidget;
class ResultListModel;
class StatisticsWindow;
class ThumbnailLoader;
struct LoadResult;
struct ResultsDisplay;

// The main window. It owns the catalogue state; its handlers carry the names
// of the controls and events they serve, and its helpers the names of the
// operations the commands share. Definitions are spread over one source file
// per page or menu.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    Catalogue& catalogue() { return state_; }

    // Start-up and close
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void setToInitialDisplay();

    // Ending without a user to answer (a signal), and the session's end
    void requestUnattendedEnd();
    bool saveForSessionEnd(bool mayAsk);
    int exitStatus() const { return exitStatus_; }

    // For a window whose process ends once it has closed: a close that saved
    // the catalogue then leaves the cards to the end of the process.
    void leaveCardsToProcessEnd() { processEndsAtClose_ = true; }
    bool cardsLeftToProcessEnd() const { return cardsLeft_; }

    // Nothing guards the default data file against another copy of the
    // program (reason says why): the close asks before it replaces the file
    // and, with no one to answer, leaves it.
    void setDefaultFileUnwritable(const QString& reason);

    // Locks beside the catalogue files opened, so that another copy of the
    // program keeps its hands off them. False when another copy has that file
    // open, which a box has told: it is then not to be opened.
    bool claimFileLock(const std::string& path);
    // Keeps the locks of those files only: the others are no longer on view.
    void keepOnlyFileLocksOf(std::initializer_list<std::string> paths);
    void releaseFileLocks();

    // The recovery file: the session's edits written there when the close
    // leaves the data file unwritten; empty when written, else the reason.
    QString saveToRecoveryFile();
    // The close's answer with no one there to answer: the data file is left
    // as it is, and the edits go to the recovery file.
    int keepDataFileUnattended(const QString& path, const QString& why);
    // Ends the journal: what it held was kept some other way (the recovery
    // file), or was meant to go (a normal close).
    void endJournal();
    // Offers the recovery file that an earlier run left, if any.
    void offerRecoveryFile();
    // Offers the changes that the journal of an earlier run holds beyond the
    // data file just read, then keeps this session's journal.
    void resumeFromJournal();

    // Category tables, choice lists and caption
    void initialVardel();
    void putSettingToCombo();
    void btnUpdateSettingClick();

    // Card page
    void dispMain(int index);
    void copyDispToList();
    // The shown card takes that picture once it has loaded, and only if it
    // is still the card shown; the error box says why a picture cannot load.
    // The card takes the picture once it is shown; whenNotTaken runs when it
    // is not (it cannot be read, is given up, or the page moved on).
    void dispImage(const std::string& fileName, std::function<void()> whenNotTaken = {});
    void btnGoHeadClick();
    void btnGoPrevClick();
    void btnGoNextClick();
    void btnGoTailClick();
    void TrackBar1Change();
    void btnAddNewClick();
    void btnCopyCurrentClick();
    void SpeedButton1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void deleteBody();
    void btnReadImageClick();
    void cmbDisplayChange();
    void cmbKindChange();

    // Search page
    void dispListGrid();
    void btnDispAllClick();
    void btnPickUpClick();
    void gridListSelectCell(int column, int row);
    void gridListChooseRow(int row);
    void quickSearchChange();

    // Page switching
    void pgMainChanging(int leavingPage);
    void pgMainChange();

    // File menu
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void ExportCsv1Click();
    void ImportCsv1Click();
    bool saveAsDialog();
    void makeNew();
    // Reads the file in place of the catalogue held, as Open reads the file chosen.
    void openCatalogueFile(const std::string& path);
    // Writes the cards on view as a printable inventory, to a file the user chooses.
    void mnuExportPdfClick();

    // Edit menu
    void Edit1Click();
    void mnuUndoClick();
    void mnuRedoClick();
    void mnuCutClick();
    void mnuCopyClick();
    void mnuPasteClick();

    // View and card menus: the pages, and the card page's commands, by keys
    void Card1Click();
    void mnuAddNewClick();
    void mnuDeleteCardClick();

    // Maintenance menu
    void MaintainClick();
    void RefreshNumberClick();
    void RefreshIDClick();
    void submenuSortKindClick();
    void submenuSortSeasonClick();
    void submenuRankClick();
    void submenuSortPlaceClick();
    void submenuSortBrandClick();
    void Statistics1Click();

    // Help menu
    void Contents1Click();
    void About1Click();

    // Settings page: the category tables' popup
    // buttons: those held at the press, the pressed one included.
    void gridMainCategMouseDown(QTableView* grid, Qt::MouseButtons buttons,
                                Qt::KeyboardModifiers shift, bool doubleClick, int x, int y);
    void showPopDelAndInsert(QTableView* grid, int x, int y);
    // The menu key and Shift+F10: the popup on the current cell, just below it.
    void showPopupAtCurrentCell(QTableView* grid);
    void PopupMenu1Popup();
    QTableView* activeCategGrid() const;
    void popLineInsertClick();
    void popLineDeleteClick();
    void popLineCopyClick();
    void popLinePasteClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, by their names. Every control's object name is its member's
    // name, so that tools and tests find it as they find any named widget.
    // clang-format off
#define VARDEL_WINDOW_CONTROLS(control)                                                         \
    control(QTabWidget, pgMain)                                                                 \
    control(QWidget, TabInput)                                                                  \
    control(QWidget, TabDisply)                                                                 \
    control(QWidget, TabSetting)                                                                \
    control(QPushButton, btnAddNew)                                                             \
    control(QPushButton, btnCopyCurrent)                                                        \
    control(QComboBox, cmbDisplay)                                                              \
    control(QToolButton, btnGoHead)                                                             \
    control(QToolButton, btnGoPrev)                                                             \
    control(QLabel, pnlNodeCnt)                                                                 \
    control(QSlider, TrackBar1)                                                                 \
    control(QToolButton, btnGoNext)                                                             \
    control(QToolButton, btnGoTail)                                                             \
    control(QToolButton, SpeedButton1)                                                          \
    control(QPushButton, btnReadImage)                                                          \
    control(QLabel, Panel3)                                                                     \
    control(QLabel, Image1)                                                                     \
    control(QLabel, noCardHint) /* tells the user how to start while no card is shown */        \
    control(QPushButton, btnOpenSettings) /* on a first start, to the tables to fill */         \
    control(QLineEdit, editName)                                                                \
    control(QLineEdit, editNumber)                                                              \
    control(QLineEdit, editID)                                                                  \
    control(QComboBox, cmbKind)                                                                 \
    control(QComboBox, cmbSeason)                                                               \
    control(QComboBox, cmbStorage)                                                              \
    control(QComboBox, cmbStatus)                                                               \
    control(QComboBox, cmbObtain)                                                               \
    control(QComboBox, cmbBrand)                                                                \
    control(QComboBox, cmbMaterial)                                                             \
    control(QComboBox, cmbRank)                                                                 \
    control(QComboBox, cmbCteg1)                                                                \
    control(QComboBox, cmbCteg2)                                                                \
    control(QComboBox, cmbColor)                                                                \
    control(QLineEdit, editObtainDate)                                                          \
    control(QLineEdit, editPrice)                                                               \
    control(QLineEdit, editCleaning)                                                            \
    control(QPlainTextEdit, Memo1)                                                              \
    control(QPushButton, btnDispAll)                                                            \
    control(QPushButton, btnPickUp)                                                             \
    control(QComboBox, cmbCond0)                                                                \
    control(QComboBox, cmbCond1)                                                                \
    control(QComboBox, cmbCond2)                                                                \
    control(QComboBox, cmbCond3)                                                                \
    control(QComboBox, cmbCond4)                                                                \
    control(QComboBox, cmbCond5)                                                                \
    control(QComboBox, cmbCond6)                                                                \
    control(QComboBox, cmbCond7)                                                                \
    control(QComboBox, cmbCond8)                                                                \
    control(QLabel, pnlSearchCount)                                                             \
    control(QTableView, gridList)                                                               \
    control(QPushButton, btnUpdateSetting)                                                      \
    control(QTabWidget, pgSet)                                                                  \
    control(QTableView, gridMainCateg)                                                          \
    control(QTableView, gridExpCateg)                                                           \
    control(QLineEdit, editUser)                                                                \
    control(QMenu, File1)                                                                       \
    control(QMenu, Edit1)                                                                       \
    control(QMenu, Maintain)                                                                    \
    control(QMenu, Reorder)                                                                     \
    control(QMenu, Help1)                                                                       \
    control(QAction, New1)                                                                      \
    control(QAction, Open1)                                                                     \
    control(QAction, Save1)                                                                     \
    control(QAction, SaveAs1)                                                                   \
    control(QAction, mnuExportPdf)                                                              \
    control(QAction, Exit1)                                                                     \
    control(QAction, mnuUndo)                                                                   \
    control(QAction, mnuRedo)                                                                   \
    control(QAction, mnuCut)                                                                    \
    control(QAction, mnuCopy)                                                                   \
    control(QAction, mnuPaste)                                                                  \
    control(QMenu, View1)                                                                       \
    control(QAction, mnuPageInput)                                                              \
    control(QAction, mnuPageDisply)                                                             \
    control(QAction, mnuPageSetting)                                                            \
    control(QMenu, Card1)                                                                       \
    control(QAction, mnuAddNew)                                                                 \
    control(QAction, mnuDeleteCard)                                                             \
    control(QAction, RefreshNumber)                                                             \
    control(QAction, RefreshID)                                                                 \
    control(QAction, submenuSortKind)                                                           \
    control(QAction, submenuSortSeason)                                                         \
    control(QAction, submenuRank)                                                               \
    control(QAction, submenuSortPlace)                                                          \
    control(QAction, submenuSortBrand)                                                          \
    control(QAction, submenuSortColor)                                                          \
    control(QAction, Statistics1)                                                               \
    control(QAction, Contents1)                                                                 \
    control(QAction, About1)                                                                    \
    control(QMenu, PopupMenu1)                                                                  \
    control(QAction, popLineInsert)                                                             \
    control(QAction, popLineDelete)                                                             \
    control(QAction, popLineCopy)                                                               \
    control(QAction, popLinePaste)
    // clang-format on
#define VARDEL_DECLARE_CONTROL(Type, name) Type* name = nullptr;
    VARDEL_WINDOW_CONTROLS(VARDEL_DECLARE_CONTROL)
#undef VARDEL_DECLARE_CONTROL

    void nameControls();
    void putGridToCombo(const CategoryTable& grid, int column, QComboBox* combo);
    // cmbCond0 to cmbCond8, indexed by the field selector each one sets.
    std::array<QComboBox*, selectorCount> conditionBoxesBySelector() const;

    void buildCardPage();
    void buildSearchPage();
    void buildSettingsPage();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildCardMenu();
    void buildMaintenanceMenu();
    void buildHelpMenu();

    // Edit menu and the category tables' popup
    void buildCategoryPopup();
    // Cut, copy or paste in the focused control: the modes of cellClipboard.
    void editFocusedControl(int mode);
    int popupX = 0; // where the popup was last opened, on the screen
    int popupY = 0;

    // File menu
    std::optional<std::string> saveFromFileMenu(const std::string& path);
    std::optional<std::string> saveAsDialogPath();
    std::optional<std::string> saveNoticingOthers(const std::string& path, bool mayAsk);
    void adoptFile(const std::string& path);
    void buildCsvCommands();
    std::optional<LoadResult> readOtherCatalogue(const std::string& path);
    void showWholeCatalogue();
    void showNoCard();

    // Search page: the result list of the view, and the quick search box
    // beside its count, which any other choice of the view empties.
    void showResultList();
    void endQuickSearch();

    // Search page: the cards on view as a gallery of tiles in the list's
    // place, and the tile's own menu.
    void buildResultsSwitch(QWidget* bottomPanel);
    void connectGallery();
    void supplyThumbnails();
    void showResultsAs(bool gallery);
    void galleryFollowsView();
    ResultsDisplay resultsDisplay() const;
    void restoreResultsDisplay(const ResultsDisplay& display);
    void buildGalleryMenu();
    void showGalleryMenu(int row, const QPoint& at);
    QString galleryMenuPicture() const;

    // Maintenance menu: the commands that rework the whole catalogue
    void reorderViewBy(int selector);
    void beginMaintenance();
    void showReworkedCard();

    void connectCardPage();
    void connectSearchPage();
    void connectSettingsPage();
    void connectPageSwitching();

    // Every change of the catalogue's content: applied as a command, kept for
    // undo and redo, and written to the journal.
    void perform(std::unique_ptr<CatalogueCommand> command);
    void contentChanged();
    void updateUndoItems();
    bool unsavedChanges() const;
    void markWritten();
    void storePendingEdits();
    void storeUserName();
    void showUndoneOrRedone(const CatalogueCommand& command, bool applied);
    struct Whereabouts {
        CatalogueOrigin origin;
        std::string dataFileName;
    };
    struct WhereaboutsChange {
        Whereabouts before;
        Whereabouts after;
    };
    Whereabouts whereabouts() const;
    void rememberWhereaboutsAround(const Whereabouts& before);
    void takeWhereabouts(const Whereabouts& place);

    // The journal of this session's changes
    void journalStep(JournalEntryType type, std::string payload);
    void journalUndoOrRedo(JournalEntryType step);
    void journalOrigin();
    void reportJournalFailure();
    void replayJournal(const std::string& journalPath, const JournalRead& read);
    void setJournalAsideTelling(const std::string& journalPath);
    void startJournal();
    void journalSaved(const std::string& path);

    // Where the catalogue on view came from, and whether it changed since it
    // was last read or written.
    void setOriginFrom(const std::string& path);
    void setOriginNew();
    void markUnchanged();
    bool changedSinceReadOrWritten() const;
    QString captionFileSuffix() const;
    void showCaption();

    // The close, by where the catalogue came from
    bool closeIntoDefaultFile(const std::string& path);
    bool closeAsking(const std::string& defaultPath);
    bool closeUnattended(const std::string& defaultPath);
    bool saveAtClose(const std::string& path);

    bool openDefaultCatalogue(const std::string& path);
    bool restoreFromNewestCopy(const std::string& path);
    bool loadDefaultCatalogue(const std::string& path);
    bool cannotOpenDefaultFile(const std::string& path, const QString& why);
    QString whyKeepDefaultFile(const std::string& path) const;
    static QString whyNotReadCompletely(const LoadResult& result);
    void endOnceNoBoxIsOpen();
    void reportLoadProblem(const std::string& path, const LoadResult& result);
    static bool isDefaultDataFile(const std::string& path);
    // The name of the copy aside of the damaged default data file, empty when
    // none was made; no other file is ever copied.
    static QString keepDamagedCopy(const std::string& path);
    void saveWithPendingEdits(const std::string& path);
    void clearCardPage();
    // Shows the picture of that file name once it has loaded, or hides the
    // picture when there is no such file; whenShown runs then. A picture that
    // cannot be loaded is reported and hides the picture area, or leaves it as
    // it was when whenShown is given. Nothing happens once the page shows
    // another card.
    void showCardPicture(const std::string& fileName, std::function<void()> whenShown = {},
                         std::function<void()> whenNotTaken = {});
    PictureRequests& cardPictureRequests();
    void describeAbsentPicture(const QString& path);
    void enableCardBoxes(bool cardShown);
    void commitCellEdits();
    void setCaptionFromUser();
    bool cardPageActive() const;
    void storeBackIfCardPageActive();
    void selectPage(int index);
    // Turns to the page as the user's click on its tab does; false when the
    // page left kept the user.
    bool turnToPage(QWidget* page);
    void cyclePage(int step);
    // The settings page: the first visit opens on the main table; leaving it
    // with table edits not yet applied asks first (false: stay).
    void enterSettingsPage();
    bool mayLeaveSettingsPage();

    // The card's picture: set from a file chosen, dropped or pasted; taken
    // off the card, or opened on the desktop, from the picture's own menu.
    bool pictureCardShown() const;
    std::optional<std::string> pictureNameBytes(const QString& path);
    void setCardPictureFile(const QString& path, std::function<void()> whenNotTaken = {});
    void connectCardPicture();
    void buildPictureMenu();
    void updatePictureMenu();
    QString shownPictureFile() const;
    void removeCardPicture();
    void storePictureFile(const CardRef& card, const std::string& fileName);
    void openCardPicture();
    void openCardPictureFolder();
    void openWithDesktop(const QString& path);
    void openPictureFile(const QString& file);
    void openPictureFolderOf(const QString& file);
    bool canPasteCardPicture() const;
    void pasteCardPicture();
    QString picturesFolder() const;

    // The card page's box of each field that has one.
    struct FieldBox {
        const CardField* field;
        QWidget* box;
    };
    template <typename Box> Box* bindFieldBox(CardMember member, Box* box);

    Catalogue state_;
    UndoHistory history_;
    std::uint64_t writtenToken_ = 0; // the history's content when last read or written
    std::map<const CatalogueCommand*, WhereaboutsChange> whereaboutsAround_; // Open and New
    std::unique_ptr<JournalWriter> journal_;
    std::vector<JournalEntry> replayed_; // written again into the new journal
    bool journalFailureTold_ = false;
    // How many steps the journal itself could take back and do again.
    struct JournalSteps {
        int undoable = 0;
        int redoable = 0;
        void performed() {
            ++undoable;
            redoable = 0;
        }
        bool undone() { return move(undoable, redoable); }
        bool redone() { return move(redoable, undoable); }
        static bool move(int& from, int& to) {
            if (from == 0)
                return false;
            --from;
            ++to;
            return true;
        }
    };
    JournalSteps journalSteps_;
    QTimer* typingPause_ = nullptr; // stores the typing back once it pauses
    CatalogueOrigin origin_;
    std::uint64_t digestWhenReadOrWritten_ = 0;
    QString captionUser_;   // null until the first caption with a user name
    KnownFiles knownFiles_; // the files read or written, to notice changes made elsewhere
    std::vector<FieldBox> fieldBoxes_;
    CardRef shownCard_; // the card whose values the card page's boxes hold
    PictureRequests* cardPictures_ = nullptr;
    bool firstShowDone_ = false;
    int displayEntry_ = 0; // the display selector's chosen entry, -1 after typing
    int currentPage_ = 0;
    bool switchingByProgram_ = false;
    bool settingsPageEntered_ = false;
    int imageFilterIndex_ = 1;
    QString imageFileName_;
    ResultListModel* resultList_ = nullptr;
    QLineEdit* quickSearchBox_ = nullptr;
    QTimer* quickSearchTimer_ = nullptr;
    QStackedWidget* resultsStack_ = nullptr; // the list or the gallery
    GalleryView* gallery_ = nullptr;
    GalleryModel* galleryModel_ = nullptr;
    ThumbnailLoader* thumbnails_ = nullptr;
    QToolButton* showAsList_ = nullptr;
    QToolButton* showAsGallery_ = nullptr;
    QSlider* tileSizeSlider_ = nullptr;
    bool galleryFollowing_ = false; // the current tile is being set to the chosen card
    QMenu* galleryMenu_ = nullptr;
    QAction* galleryShowCard_ = nullptr;
    QAction* galleryOpenPicture_ = nullptr;
    QAction* galleryOpenPictureFolder_ = nullptr;
    int galleryMenuRow_ = -1; // the tile whose menu is open
    QAction* exportCsvAction_ = nullptr;
    QAction* importCsvAction_ = nullptr;
    int csvFilterIndex_ = 1; // the encoding chosen at the last export
    CategoryTableModel* mainTableModel_ = nullptr;
    CategoryTableModel* expTableModel_ = nullptr;
    // The card picture's own menu
    QMenu* pictureMenu_ = nullptr;
    QAction* removePicture_ = nullptr;
    QAction* openPicture_ = nullptr;
    QAction* openPictureFolder_ = nullptr;
    QAction* pastePicture_ = nullptr;
    OuterFrame* outerFrame_ = nullptr;
    // The manual and the statistics have one window each for the whole run.
    QPointer<HelpWindow> helpWindow_;
    QPointer<StatisticsWindow> statisticsWindow_;
    // Why the default data file found at start-up was not read completely;
    // empty when it was, or when there was none.
    QString defaultFileNotRead_;
    // Why no lock guards the default data file; empty when the program lock does.
    QString defaultFileUnguarded_;
    std::map<QString, std::unique_ptr<CatalogueLock>> fileLocks_; // by lock file
    bool unattended_ = false; // no one may be there to answer a question
    bool endRequested_ = false;
    bool savedAtClose_ = false;
    bool processEndsAtClose_ = false;
    bool cardsLeft_ = false;
    int exitStatus_ = 0;
};

// The one main window of the running program.
extern TForm1* Form1;
