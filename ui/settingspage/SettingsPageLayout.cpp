/*
 * Builds the settings tab: an update button on a fixed panel above a tab widget whose tabs hold
 * the main and extended category grids and the user-name box. Both models are made on the window's
 * state tables before categoryGrid attaches them. The grid reads its model's column count at that
 * point to size its GrowingColumns list. Tab order is set last, once every control it names
 * exists.
 */
#include "ui/mainwindow/VardelMain.h"

#include "ui/common/LayoutHelpers.h"
#include "ui/grids/GridHeaderView.h"
#include "ui/grids/GrowingColumns.h"
#include "ui/grids/TabThroughGrid.h"
#include "ui/settingspage/CategoryTableModel.h"
#include "ui/settingspage/GuardedCellDelegate.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Default column width in pixels, also the starting width of each column GrowingColumns is given.
constexpr int designedColumnWidth = 98;

// Makes a grid on the page with its own header view and delegate, attaches the model and adds the
// grid to the page's layout.
QTableView* categoryGrid(QWidget* page, CategoryTableModel* model, const QString& name) {
    auto* grid = new TabThroughGrid(page);
    grid->setHorizontalHeader(new GridHeaderView(grid));
    grid->setModel(model);
    grid->setItemDelegate(new GuardedCellDelegate(grid));
    grid->setAccessibleName(name);
    // Row numbers are hidden, but the fixed section size still sets every row to 20 pixels.
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setDefaultSectionSize(designedColumnWidth);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Contiguous selection lets a rectangle of cells be chosen but never a scattered set.
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Any key typed on a cell starts editing it, as do a double-click and the platform's edit key.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setTabKeyNavigation(true);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    // One entry per column at the model's current count, so the model must already hold its table
    // when the grid is made.
    new GrowingColumns(grid, std::vector<GrowingColumns::Column>(std::size_t(model->columnCount()),
                                                                 {designedColumnWidth, true}));
    tightColumn(page)->addWidget(grid);
    return grid;
}

} // namespace

void TForm1::buildSettingsPage() {
    QVBoxLayout* pageLayout = tightColumn(TabSetting);
    QFrame* panel1 = addFixedPanel(pageLayout, TabSetting, Bevel::Raised, 41);
    btnUpdateSetting = placed(new QPushButton(tr("設定を更新する(&U)"), panel1), 8, 8, 113, 25);
    btnUpdateSetting->setAccessibleName(tr("設定を更新する"));

    pgSet = new QTabWidget(TabSetting);
    pgSet->setTabPosition(QTabWidget::South);
    pgSet->setUsesScrollButtons(false);
    pageLayout->addWidget(pgSet, 1);

    auto* tabMainCategoly = new QWidget;
    auto* tabSubCategoly = new QWidget;
    auto* tabOperation = new QWidget;
    pgSet->addTab(tabMainCategoly, tr("カテゴリ"));
    pgSet->addTab(tabSubCategoly, tr("拡張カテゴリ"));
    pgSet->addTab(tabOperation, tr("作業環境"));

    using Entries = CategoryTableModel::Entries;
    // Only the main table pairs kinds with their codes; the extended table treats each column as a
    // list of its own.
    mainTableModel_ = new CategoryTableModel(state_.mainTable, Entries::kindsWithCodes, this);
    expTableModel_ = new CategoryTableModel(state_.expTable, Entries::ownColumns, this);
    gridMainCateg = categoryGrid(tabMainCategoly, mainTableModel_, tr("カテゴリ"));
    gridExpCateg = categoryGrid(tabSubCategoly, expTableModel_, tr("拡張カテゴリ"));

    editUser = placed(new QLineEdit(tabOperation), 72, 14, 129, 20);
    labelAt(tabOperation, tr("使用者"), 24, 18, editUser);
    for (QWidget* panel : {static_cast<QWidget*>(panel1), tabOperation})
        holdPlacedControls(panel);

    // Tab goes down the page: the button, the table or box of the tab shown,
    // then the tabs below them.
    QWidget::setTabOrder(btnUpdateSetting, gridMainCateg);
    // The grids follow one another in tab order although only one is on view at a time.
    QWidget::setTabOrder(gridMainCateg, gridExpCateg);
    QWidget::setTabOrder(gridExpCateg, editUser);
    QWidget::setTabOrder(editUser, pgSet->tabBar());
}
