#include "ui/windows/ImportPreview.h"

#include "core/CardFields.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The first entry of every column's box; the fields follow in their order.
constexpr int leftOutEntry = 0;

int entryOf(int field) {
    return field == columnLeftOut ? leftOutEntry : field + 1;
}

int fieldOfEntry(int entry) {
    return entry == leftOutEntry ? columnLeftOut : entry - 1;
}

} // namespace

// A user's own sheet: its first row names the columns, which fill the
// fields of the same name; each column's box changes the field it fills.
QWidget* ImportPreview::columnChoice() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    columnHeading_ = new QLabel(tr("1 行目の見出しから、各列を取り込む項目(&F)："), area);
    columnTable_ = new QTableWidget(1, 0, area);
    columnTable_->setObjectName(QStringLiteral("columnTable"));
    columnTable_->setAccessibleName(tr("列ごとの取り込み先"));
    columnTable_->verticalHeader()->setVisible(false);
    columnTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columnTable_->setTabKeyNavigation(false);
    columnHeading_->setBuddy(columnTable_);
    layout->addWidget(columnHeading_);
    layout->addWidget(columnTable_);
    return area;
}

QComboBox* ImportPreview::columnFieldBox(int column) const {
    return qobject_cast<QComboBox*>(columnTable_->cellWidget(0, column));
}

// The boxes are made again only when the columns change (another encoding
// read); a choice only sets what each box shows.
void ImportPreview::fillColumnTable() {
    const bool named = read_.headingRow;
    columnHeading_->setVisible(named);
    columnTable_->setVisible(named);
    const auto columns = static_cast<int>(read_.columnHeadings.size());
    QStringList headings;
    for (const QString& heading : read_.columnHeadings)
        headings << heading;
    if (columnTable_->columnCount() != columns) {
        columnTable_->clear();
        columnTable_->setColumnCount(columns);
        for (int column = 0; column < columns; ++column) {
            auto* box = new QComboBox;
            box->addItem(tr("取り込まない"));
            for (const CardField& field : cardFields)
                box->addItem(fromCp932(field.heading));
            connect(box, &QComboBox::activated, this,
                    [this, column](int entry) { chooseColumnField(column, entry); });
            columnTable_->setCellWidget(0, column, box);
        }
    }
    columnTable_->setHorizontalHeaderLabels(headings);
    for (int column = 0; column < columns; ++column) {
        QComboBox* box = columnFieldBox(column);
        box->setAccessibleName(tr("列「%1」の取り込み先").arg(headings[column]));
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(entryOf(read_.columnFields[static_cast<std::size_t>(column)]));
    }
    columnTable_->resizeColumnsToContents();
    columnTable_->resizeRowsToContents();
    columnTable_->setFixedHeight(
        columnTable_->horizontalHeader()->sizeHint().height() + columnTable_->rowHeight(0) +
        columnTable_->horizontalScrollBar()->sizeHint().height() + 2 * columnTable_->frameWidth());
}

// The cards are read again with the columns as chosen; a reading cancelled
// leaves the boxes as they were.
void ImportPreview::chooseColumnField(int column, int entry) {
    ColumnFields columns = read_.columnFields;
    ::chooseColumnField(columns, static_cast<std::size_t>(column), fieldOfEntry(entry));
    std::optional<CardsFromCsv> again = reread_(read_.encoding, columns, this);
    if (again)
        read_ = std::move(*again);
    showRead();
}
