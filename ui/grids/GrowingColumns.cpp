/*
 * Sets a grid's column widths on construction, whenever the body viewport is resized and when
 * earlier widths arrive. The object is named so the free functions below can find it among the
 * grid's direct children. Its own resizes happen while applying_ is set, so sectionResized is not
 * taken as the user's; a resize counts as the user's only while a press on the heading row is
 * held. The first such resize freezes every column's current width as the user's.
 */
#include "ui/grids/GrowingColumns.h"

#include "storage/ColumnWidths.h"
#include "ui/common/LayoutHelpers.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace {
// findChild returns the first direct child with this name, and the cast relies on only a
// GrowingColumns carrying it.
const QString growingColumnsName = QStringLiteral("growingColumns");

GrowingColumns* growingColumnsOf(const QTableView* grid) {
    auto* found = grid->findChild<QObject*>(growingColumnsName, Qt::FindDirectChildrenOnly);
    return static_cast<GrowingColumns*>(found);
}
} // namespace

GrowingColumns::GrowingColumns(QTableView* view, std::vector<Column> columns)
    : QObject(view), view_(view), columns_(std::move(columns)) {
    setObjectName(growingColumnsName);
    view->viewport()->installEventFilter(this);
    view->horizontalHeader()->viewport()->installEventFilter(this);
    // sectionResized also fires for resizes the program makes, hence both flags are checked.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (!applying_ && headingPressed_)
                    takeUserWidth(column, width);
            });
    // Until the header has one section per column, for instance before a model is set, layOut does
    // nothing and the next viewport resize tries again.
    layOut();
}

void GrowingColumns::setUserWidths(const std::vector<int>& widths) {
    if (widths.size() != columns_.size())
        return;
    userWidths_ = widths;
    layOut();
}

// Only a drag on the headings, or a double-click on an edge that fits the
// column to its texts, is the user's: the program's own widths are not.
bool GrowingColumns::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press in the body viewport clears the flag, so only a press on the headings sets it.
        headingPressed_ = watched == view_->horizontalHeader()->viewport();
        break;
    case QEvent::MouseButtonRelease:
        headingPressed_ = false;
        break;
    case QEvent::Resize:
        if (watched == view_->viewport())
            layOut();
        break;
    default:
        break;
    }
    return false;
}

std::vector<int> GrowingColumns::grownWidths() const {
    const int room = roomBeyondDesign(view_).width();
    int growing = 0;
    for (const Column& column : columns_)
        growing += column.grows ? column.designedWidth : 0;
    std::vector<int> widths;
    int designedSoFar = 0;
    int givenSoFar = 0;
    for (const Column& column : columns_) {
        int given = 0;
        if (column.grows && growing > 0) {
            // Rounded as they add up, so that the columns share the room exactly.
            designedSoFar += column.designedWidth;
            // The sums are cut at each column, so the parts always add up to room. With room 10
            // and growing columns designed 100 and 200: the first gets 10*100/300 = 3, the second
            // 10*300/300 - 3 = 7. qint64 keeps the product from overflowing int.
            given = int(qint64(room) * designedSoFar / growing) - givenSoFar;
            givenSoFar += given;
        }
        // Columns that don't grow, and every column when none grows, keep their designed width.
        widths.push_back(column.designedWidth + given);
    }
    return widths;
}

void GrowingColumns::layOut() {
    QHeaderView* header = view_->horizontalHeader();
    if (header->count() != int(columns_.size()))
        return;
    // User widths replace the grown ones whole; only the last column is widened below.
    std::vector<int> widths = userWidths_.empty() ? grownWidths() : userWidths_;
    if (!userWidths_.empty()) {
        // With a viewport 500 wide and user widths 100, 150 and 120, the others add up to 250 and
        // the last column becomes max(120, 250) = 250.
        const int others = std::accumulate(widths.begin(), widths.end() - 1, 0);
        widths.back() = std::max(widths.back(), view_->viewport()->width() - others);
    }
    applying_ = true;
    for (int column = 0; column < header->count(); ++column) {
        // Sections already at their width are left alone, which avoids needless resize signals.
        if (header->sectionSize(column) != widths[std::size_t(column)])
            header->resizeSection(column, widths[std::size_t(column)]);
    }
    applying_ = false;
}

void GrowingColumns::takeUserWidth(int column, int width) {
    if (column < 0 || column >= int(columns_.size()))
        return;
    // The first drag snapshots all current widths, so the grown widths become the user's as they
    // stand.
    if (userWidths_.empty()) {
        for (int each = 0; each < int(columns_.size()); ++each)
            userWidths_.push_back(view_->horizontalHeader()->sectionSize(each));
    }
    userWidths_[std::size_t(column)] = width;
    layOut();
}

// Each grid's object name is its key in the settings. Grids without a GrowingColumns, or with no
// widths kept, are left as they are.
void restoreUserColumnWidths(const IniFile& settings, std::initializer_list<QTableView*> grids) {
    for (QTableView* grid : grids) {
        GrowingColumns* columns = growingColumnsOf(grid);
        const int count = grid->horizontalHeader()->count();
        const std::vector<int> widths =
            columnWidthsIn(settings, grid->objectName().toStdString(), std::size_t(count));
        if (columns && !widths.empty())
            columns->setUserWidths(widths);
    }
}

// Only grids the user has resized are written; grids on their designed widths leave the settings
// untouched.
void keepUserColumnWidths(IniFile& settings, std::initializer_list<QTableView*> grids) {
    for (const QTableView* grid : grids) {
        const GrowingColumns* columns = growingColumnsOf(grid);
        if (columns && !columns->userWidths().empty())
            setColumnWidths(settings, grid->objectName().toStdString(), columns->userWidths());
    }
}
