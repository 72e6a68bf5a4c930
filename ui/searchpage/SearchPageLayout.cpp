/*
 * Builds the search page: a raised left panel of condition boxes between two buttons, a stack
 * holding the result list and the gallery, and a bottom panel with the count, the quick-search box
 * and the results switch. The result list gets its model, fixed 20-pixel rows with no row
 * headings, selection by cells in one block, and no editing; GrowingColumns shares out its width.
 * Panel controls are placed at fixed coordinates and then held by holdPlacedControls. The tab
 * order is set last, once every control it names exists.
 */
#include "ui/mainwindow/VardelMain.h"

#include "core/Headings.h"
#include "ui/common/LayoutHelpers.h"
#include "ui/grids/GrowingColumns.h"
#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/GalleryView.h"
#include "ui/searchpage/ResultListModel.h"
#include "ui/searchpage/ResultListView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace {

QComboBox* conditionBox(QWidget* parent, int row) {
    // The boxes stand 24 pixels apart from y 64, so the box of row 8 sits at 64 + 8 * 24 = 256.
    return placed(makeChoiceBox(parent), 64, 64 + 24 * row, 140, 20);
}

} // namespace

void TForm1::buildSearchPage() {
    QVBoxLayout* pageLayout = tightColumn(TabDisply);
    QHBoxLayout* upper = tightRow();
    pageLayout->addLayout(upper, 1);
    QFrame* pnlDispLeft = addFixedPanel(upper, TabDisply, Bevel::Raised, 210);
    btnDispAll = placed(new QPushButton(tr("すべてを表示"), pnlDispLeft), 24, 16, 169, 25);

    // Boxes and labels are listed in the same on-screen order, so each label lands beside the box
    // of its row; that is why cmbCond8 stands fifth.
    QComboBox** boxes[] = {&cmbCond0, &cmbCond1, &cmbCond2, &cmbCond3, &cmbCond8,
                           &cmbCond4, &cmbCond5, &cmbCond6, &cmbCond7};
    const QString labels[] = {tr("種別"),     tr("季節"),   tr("ランク"),
                              tr("保管場所"), tr("色、柄"), tr("ブランド"),
                              tr("ｽﾃｰﾀｽ"),    tr("分類１"), tr("分類２")};
    for (int row = 0; row < 9; ++row) {
        *boxes[row] = conditionBox(pnlDispLeft, row);
        QLabel* label = labelLeftOf(*boxes[row], labels[row], 9);
        // Each label is moved so that its right edge sits at x 55, just left of the boxes, which
        // start at x 64.
        label->move(55 - label->width(), label->y());
    }
    btnPickUp =
        placed(new QPushButton(tr("条件を満たすもののみ表示"), pnlDispLeft), 24, 312, 169, 25);

    resultsStack_ = new QStackedWidget(TabDisply);
    resultsStack_->setObjectName(QStringLiteral("resultsStack"));
    gridList = new ResultListView(resultsStack_);
    // The model's parent is the window rather than the view.
    resultList_ = new ResultListModel(this);
    gridList->setModel(resultList_);
    gridList->setAccessibleName(tr("検索結果"));
    gridList->verticalHeader()->hide();
    gridList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridList->verticalHeader()->setDefaultSectionSize(20);
    gridList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    gridList->horizontalHeader()->setHighlightSections(false);
    // Selection runs by cell in one contiguous block; ResultListView's moveCursor and selectAll
    // keep it out of the number column.
    gridList->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridList->setSelectionMode(QAbstractItemView::ContiguousSelection);
    gridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The number column keeps its width; the cards' fields share the growth.
    std::vector<GrowingColumns::Column> listColumns{{headings::resultListNumberWidth, false}};
    // One fixed-width number column, followed by resultListFieldCount growing field columns; with
    // 3 fields the list would have 4 columns.
    listColumns.resize(1 + resultListFieldCount, {headings::resultListFieldWidth, true});
    // The GrowingColumns object is created for its effect on gridList; its pointer is not kept.
    new GrowingColumns(gridList, std::move(listColumns));
    // Adding in this order makes the list page 0 of the stack and the gallery page 1.
    resultsStack_->addWidget(gridList);
    gallery_ = new GalleryView(resultsStack_);
    gallery_->setObjectName(QStringLiteral("gallery"));
    galleryModel_ = new GalleryModel(this);
    gallery_->setModel(galleryModel_);
    resultsStack_->addWidget(gallery_);
    upper->addWidget(resultsStack_, 1);

    QFrame* pnlDispBottom = addFixedPanel(pageLayout, TabDisply, Bevel::Raised, 54);
    pnlSearchCount =
        placed(new QLabel(QStringLiteral("pnlSearchCount"), pnlDispBottom), 16, 16, 89, 25);
    pnlSearchCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlSearchCount->setAlignment(Qt::AlignCenter);
    labelAt(pnlDispBottom, tr("件表示"), 112, 24, nullptr);
    quickSearchBox_ = placed(new QLineEdit(pnlDispBottom), 240, 16, 180, 25);
    quickSearchBox_->setObjectName(QStringLiteral("quickSearchBox"));
    quickSearchBox_->setPlaceholderText(tr("品名、ブランド、メモなどの語"));
    quickSearchBox_->setClearButtonEnabled(true);
    labelAt(pnlDispBottom, tr("検索(&Q)"), 176, 21, quickSearchBox_);
    // A short pause after the last key, so that a word typed quickly is
    // searched once.
    quickSearchTimer_ = new QTimer(this);
    quickSearchTimer_->setObjectName(QStringLiteral("quickSearchTimer"));
    quickSearchTimer_->setSingleShot(true);
    // The search runs 150 ms after the last edit; each new edit restarts the count.
    quickSearchTimer_->setInterval(150);

    buildResultsSwitch(pnlDispBottom);

    QWidget* tabOrder[] = {btnDispAll,     btnPickUp,      cmbCond0, cmbCond1,        cmbCond3,
                           cmbCond4,       cmbCond5,       cmbCond6, cmbCond7,        cmbCond2,
                           cmbCond8,       gridList,       gallery_, quickSearchBox_, showAsList_,
                           showAsGallery_, tileSizeSlider_};
    // Each pair is chained in turn, so Tab moves focus through the list exactly in the order
    // written, which differs from the on-screen order of the boxes.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (QWidget* panel : {pnlDispLeft, pnlDispBottom})
        holdPlacedControls(panel);
}
