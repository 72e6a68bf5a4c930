#pragma once

#include "Catalogue.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;
class CategoryTableModel;
class OuterFrame;
class ResultListModel;
struct LoadResult;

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

    // Category tables, choice lists and caption
    void initialVardel();
    void putGridToCombo(const CategoryTable& grid, int column, QComboBox* combo);
    void putSettingToCombo();
    void btnUpdateSettingClick();

    // Card page
    void dispMain(int index);
    void copyDispToList();
    void dispImage(const std::string& fileName);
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
    // cmbCond0 to cmbCond7, indexed by the field selector each one sets.
    std::array<QComboBox*, selectorCount> conditionBoxesBySelector() const;

    // Page switching
    void pgMainChanging(int leavingPage);
    void pgMainChange();

    // File menu
    void Exit1Click();

    // The controls, by their names
    QTabWidget* pgMain = nullptr;
    QWidget* TabInput = nullptr;
    QWidget* TabDisply = nullptr;
    QWidget* TabSetting = nullptr;

    QPushButton* btnAddNew = nullptr;
    QPushButton* btnCopyCurrent = nullptr;
    QComboBox* cmbDisplay = nullptr;
    QToolButton* btnGoHead = nullptr;
    QToolButton* btnGoPrev = nullptr;
    QLabel* pnlNodeCnt = nullptr;
    QSlider* TrackBar1 = nullptr;
    QToolButton* btnGoNext = nullptr;
    QToolButton* btnGoTail = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* btnReadImage = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* noCardHint = nullptr; // tells the user how to start while no card is shown
    QLineEdit* editName = nullptr;
    QLineEdit* editNumber = nullptr;
    QLineEdit* editID = nullptr;
    QComboBox* cmbKind = nullptr;
    QComboBox* cmbSeason = nullptr;
    QComboBox* cmbStorage = nullptr;
    QComboBox* cmbStatus = nullptr;
    QComboBox* cmbObtain = nullptr;
    QComboBox* cmbBrand = nullptr;
    QComboBox* cmbMaterial = nullptr;
    QComboBox* cmbRank = nullptr;
    QComboBox* cmbCteg1 = nullptr;
    QComboBox* cmbCteg2 = nullptr;
    QComboBox* cmbColor = nullptr;
    QLineEdit* editObtainDate = nullptr;
    QLineEdit* editPrice = nullptr;
    QLineEdit* editCleaning = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    QPushButton* btnDispAll = nullptr;
    QPushButton* btnPickUp = nullptr;
    QComboBox* cmbCond0 = nullptr;
    QComboBox* cmbCond1 = nullptr;
    QComboBox* cmbCond2 = nullptr;
    QComboBox* cmbCond3 = nullptr;
    QComboBox* cmbCond4 = nullptr;
    QComboBox* cmbCond5 = nullptr;
    QComboBox* cmbCond6 = nullptr;
    QComboBox* cmbCond7 = nullptr;
    QComboBox* cmbCond8 = nullptr;
    QLabel* pnlSearchCount = nullptr;
    QTableView* gridList = nullptr;

    QPushButton* btnUpdateSetting = nullptr;
    QTabWidget* pgSet = nullptr;
    QTableView* gridMainCateg = nullptr;
    QTableView* gridExpCateg = nullptr;
    QLineEdit* editUser = nullptr;

    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Maintain = nullptr;
    QMenu* Reorder = nullptr;
    QMenu* Help1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* RefreshNumber = nullptr;
    QAction* RefreshID = nullptr;
    QAction* submenuSortKind = nullptr;
    QAction* submenuSortSeason = nullptr;
    QAction* submenuRank = nullptr;
    QAction* submenuSortPlace = nullptr;
    QAction* submenuSortBrand = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCardPage();
    void buildSearchPage();
    void buildSettingsPage();
    void buildMenus();
    void connectCardPage();
    void connectSearchPage();
    void connectPageSwitching();

    bool openDefaultCatalogue(const std::string& path);
    bool restoreFromNewestCopy(const std::string& path);
    bool loadDefaultCatalogue(const std::string& path);
    bool cannotOpenDefaultFile(const std::string& path, const QString& why);
    QString whyKeepDefaultFile(const std::string& path) const;
    static QString whyNotReadCompletely(const LoadResult& result);
    void endOnceNoBoxIsOpen();
    void reportLoadProblem(const std::string& path, const LoadResult& result);
    void saveWithPendingEdits(const std::string& path);
    void clearCardPage();
    void enableCardBoxes(bool cardShown);
    void commitCellEdits();
    void setCaptionFromUser();
    bool cardPageActive() const;
    void storeBackIfCardPageActive();
    void selectPage(int index);
    void cyclePage(int step);

    // The card page's box of each field that has one.
    struct FieldBox {
        const CardField* field;
        QWidget* box;
    };
    template <typename Box> Box* bindFieldBox(std::string TCard::*member, Box* box);

    Catalogue state_;
    std::vector<FieldBox> fieldBoxes_;
    CardRef shownCard_; // the card whose values the card page's boxes hold
    bool firstShowDone_ = false;
    int displayEntry_ = 0; // the display selector's chosen entry, -1 after typing
    int currentPage_ = 0;
    bool switchingByProgram_ = false;
    int imageFilterIndex_ = 1;
    QString imageFileName_;
    ResultListModel* resultList_ = nullptr;
    CategoryTableModel* mainTableModel_ = nullptr;
    CategoryTableModel* expTableModel_ = nullptr;
    OuterFrame* outerFrame_ = nullptr;
    // Why the default data file found at start-up was not read completely;
    // empty when it was, or when there was none.
    QString defaultFileNotRead_;
    bool unattended_ = false; // no one may be there to answer a question
    bool endRequested_ = false;
    bool savedAtClose_ = false;
    int exitStatus_ = 0;
};

// The one main window of the running program.
extern TForm1* Form1;
