/*
 * Draws one page of the clothing inventory on a QPainter in device units. Every position is worked
 * out in millimetres from PageMeasures and turned into units through unitsPerMm_, which comes from
 * the device's resolution. draw paints in a fixed order: header, grey heading row, one row per
 * card, rules over them, then the page number. Text cells go through drawCellText, which lays out
 * text with cellTextLines in the painter's current font, so each caller sets the font first; the
 * photo column goes through drawThumbnail. Two static_asserts check at compile time that the
 * columns fill the width and that a full page ends above the footer.
 */
#include "ui/exports/InventoryPage.h"

#include "core/CardFields.h"
#include "ui/encoding/Cp932.h"
#include "ui/exports/CellTextLines.h"
#include "ui/exports/InventoryThumbnail.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>

#include <numeric>

namespace {

// Where everything stands on an A4 page, in millimetres; positions count
// from the top left corner within the margins.
struct PageMeasures {
    double sideMargin = 15;
    double endMargin = 12;
    // 210 - 30 = 180 mm wide and 297 - 24 = 273 mm high, the area inside the margins pageLayout
    // sets.
    double width = 210 - 2 * sideMargin;
    double height = 297 - 2 * endMargin;
    double titleHeight = 10;
    // The rule at 11.5 mm sits between the 10 mm title and the table starting at 14 mm.
    double headerRule = 11.5;
    double tableTop = 14;
    double headingRow = 8;
    double row = 19;
    double padding = 1.2;
    double footerHeight = 6;
    double thinLine = 0.15;
    double rule = 0.35;
};
// constexpr, so the static_asserts below can read its measures.
constexpr PageMeasures mm;

// Fine enough that a printed thumbnail shows the garment's weave and
// buttons, coarse enough that two hundred of them keep the file small.
constexpr double thumbnailDpi = 300;

struct TextColumn {
    CardMember member;
    double widthMm;
    Qt::Alignment alignment;
    // The most lines a cell of this column shows; cellTextLines elides the last one when the text
    // goes on.
    int maxLines;
};

// Wide enough for the longest words of the category tables, a storage place
// like 寝室クローゼット, on one line.
constexpr TextColumn textColumns[] = {
    {&TCard::Name, 40, Qt::AlignLeft, 3},   {&TCard::Kind, 28, Qt::AlignLeft, 2},
    {&TCard::Season, 12, Qt::AlignLeft, 2}, {&TCard::Storage, 28, Qt::AlignLeft, 2},
    {&TCard::Status, 25, Qt::AlignLeft, 2}, {&TCard::Price, 17, Qt::AlignRight, 1},
};
constexpr double photoWidthMm = 30;
// 180 - 30 = 150 mm, where the six text columns end (40 + 28 + 12 + 28 + 25 + 17 = 150).
constexpr double photoLeftMm = mm.width - photoWidthMm;

static_assert(std::accumulate(std::begin(textColumns), std::end(textColumns), photoWidthMm,
                              [](double sum, const TextColumn& column) {
                                  return sum + column.widthMm;
                              }) == mm.width,
              "the columns fill the width of the page");
// 14 + 8 + 19 × 12 = 250 mm, within 273 - 6 = 267 mm.
static_assert(mm.tableTop + mm.headingRow + mm.row * inventoryRowsPerPage <=
                  mm.height - mm.footerHeight,
              "a full page of rows ends above the page numbers");

QString headingOf(CardMember member) {
    // Headings come from the card field table and are decoded with fromCp932 like the card texts.
    return fromCp932(fieldOf(member)->heading);
}

QFont printFont(double points, bool bold = false) {
    // The application's font is the base, so only size and weight differ between the three print
    // fonts.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QPageLayout InventoryPage::pageLayout() {
    // Margins equal sideMargin and endMargin, so the painter's origin is the inside corner that
    // PageMeasures counts from.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(mm.sideMargin, mm.endMargin, mm.sideMargin, mm.endMargin),
                       QPageLayout::Millimeter);
}

// At the PDF's 1200 dpi a millimetre is 1200 / 25.4 ≈ 47.2 units.
InventoryPage::InventoryPage(QPainter& painter, const InventoryHeader& header, int pageCount)
    : painter_(painter), header_(header), pageCount_(pageCount),
      unitsPerMm_(painter.device()->logicalDpiY() / 25.4), titleFont_(printFont(16, true)),
      headingFont_(printFont(9, true)), cellFont_(printFont(9)) {}

QRectF InventoryPage::area(double left, double top, double width, double height) const {
    return {units(left), units(top), units(width), units(height)};
}

void InventoryPage::draw(int pageIndex, std::span<const CardRef> rows) {
    drawHeader();
    drawHeadingRow();
    for (std::size_t row = 0; row < rows.size(); ++row)
        drawRow(static_cast<int>(row), *rows[row]);
    drawRules(static_cast<int>(rows.size()));
    drawFooter(pageIndex);
}

void InventoryPage::drawHeader() {
    painter_.setFont(titleFont_);
    painter_.drawText(area(0, 0, mm.width / 2, mm.titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("衣類目録"));
    // The date and the user name share the title's height, taking 5 mm each.
    const double half = mm.titleHeight / 2;
    // drawCellText measures and draws in the painter's current font, so the font is set before the
    // call.
    painter_.setFont(cellFont_);
    drawCellText(area(mm.width / 2, 0, mm.width / 2, half),
                 header_.date.toString(QStringLiteral("yyyy年M月d日")), Qt::AlignRight, 1);
    drawCellText(area(mm.width / 2, half, mm.width / 2, half),
                 QStringLiteral("使用者：") + header_.userName, Qt::AlignRight, 1);
    painter_.setPen(QPen(Qt::black, units(mm.rule)));
    painter_.drawLine(QPointF(0, units(mm.headerRule)),
                      QPointF(units(mm.width), units(mm.headerRule)));
}

void InventoryPage::drawHeadingRow() {
    // The fill comes before the heading text and before the rules that draw drawn later, so it
    // covers neither.
    painter_.fillRect(area(0, mm.tableTop, mm.width, mm.headingRow), QColor(0xe8, 0xe8, 0xe8));
    painter_.setPen(Qt::black);
    painter_.setFont(headingFont_);
    double left = 0;
    for (const TextColumn& column : textColumns) {
        drawCellText(area(left, mm.tableTop, column.widthMm, mm.headingRow),
                     headingOf(column.member), column.alignment, 1);
        left += column.widthMm;
    }
    drawCellText(area(photoLeftMm, mm.tableTop, photoWidthMm, mm.headingRow),
                 QStringLiteral("写真"), Qt::AlignHCenter, 1);
}

void InventoryPage::drawRow(int rowIndex, const TCard& card) {
    // Example: row 0 starts at 14 + 8 = 22 mm, row 11 at 22 + 11 × 19 = 231 mm.
    const double top = mm.tableTop + mm.headingRow + rowIndex * mm.row;
    painter_.setPen(Qt::black);
    painter_.setFont(cellFont_);
    double left = 0;
    for (const TextColumn& column : textColumns) {
        // card.*column.member reads this column's field through its member pointer.
        drawCellText(area(left, top, column.widthMm, mm.row), fromCp932(card.*column.member),
                     column.alignment, column.maxLines);
        left += column.widthMm;
    }
    drawThumbnail(area(photoLeftMm, top, photoWidthMm, mm.row), card);
}

// The lines stand centred one above the other in the cell, inside its padding.
void InventoryPage::drawCellText(const QRectF& cell, const QString& text, Qt::Alignment alignment,
                                 int maxLines) {
    // The padding is applied only left and right; the vertical place comes from the centring
    // below.
    const QRectF inside = cell.adjusted(units(mm.padding), 0, -units(mm.padding), 0);
    const QFont font = painter_.font();
    const QStringList lines =
        cellTextLines(text, font, painter_.device(), inside.width(), maxLines);
    const double lineHeight = QFontMetricsF(font, painter_.device()).lineSpacing();
    // Example: two lines of spacing h start h above the cell's centre, so the pair sits centred.
    double top = inside.center().y() - lineHeight * lines.size() / 2;
    for (const QString& line : lines) {
        painter_.drawText(QRectF(inside.left(), top, inside.width(), lineHeight),
                          alignment | Qt::AlignVCenter | Qt::TextSingleLine, line);
        top += lineHeight;
    }
}

void InventoryPage::drawThumbnail(const QRectF& cell, const TCard& card) {
    const QRectF box =
        cell.adjusted(units(mm.padding), units(mm.padding), -units(mm.padding), -units(mm.padding));
    // Picture pixels per device unit: at 1200 dpi this is 300 / 1200 = 0.25.
    const double pixelsPerUnit = thumbnailDpi / 25.4 / unitsPerMm_;
    // Example: the 30 × 19 mm cell less 1.2 mm padding on each side is 27.6 × 16.6 mm, about 326 ×
    // 196 pixels at 300 dpi.
    const QImage picture =
        inventoryThumbnail(fromCp932(card.ImageFile), (box.size() * pixelsPerUnit).toSize());
    // A picture that cannot be had leaves the cell empty.
    if (picture.isNull())
        return;
    // Dividing by pixelsPerUnit turns the picture's pixels back into device units; it is then
    // centred in the padded box.
    QRectF placed(QPointF(), QSizeF(picture.size()) / pixelsPerUnit);
    placed.moveCenter(box.center());
    painter_.drawImage(placed, picture);
}

void InventoryPage::drawRules(int rowCount) {
    const double bottom = mm.tableTop + mm.headingRow + rowCount * mm.row;
    painter_.setPen(QPen(Qt::darkGray, units(mm.thinLine)));
    // rowCount + 1 lines: the heading row's lower edge and each row's lower edge; with no rows
    // only the heading's is drawn.
    for (int row = 0; row <= rowCount; ++row) {
        const double y = units(mm.tableTop + mm.headingRow + row * mm.row);
        painter_.drawLine(QPointF(0, y), QPointF(units(mm.width), y));
    }
    double left = 0;
    // One line after each text column, the last at 150 mm, the photo column's left edge.
    for (const TextColumn& column : textColumns) {
        left += column.widthMm;
        painter_.drawLine(QPointF(units(left), units(mm.tableTop)),
                          QPointF(units(left), units(bottom)));
    }
    painter_.setPen(QPen(Qt::black, units(mm.rule)));
    // With no brush, drawRect draws only the outline, whatever brush the painter held.
    painter_.setBrush(Qt::NoBrush);
    // The heavier frame is drawn last, over the ends of the thin rules.
    painter_.drawRect(area(0, mm.tableTop, mm.width, bottom - mm.tableTop));
}

void InventoryPage::drawFooter(int pageIndex) {
    painter_.setPen(Qt::black);
    painter_.setFont(cellFont_);
    // Pages are numbered from 1: index 0 of 3 reads 1 / 3.
    drawCellText(area(0, mm.height - mm.footerHeight, mm.width, mm.footerHeight),
                 QStringLiteral("%1 / %2").arg(pageIndex + 1).arg(pageCount_), Qt::AlignHCenter, 1);
}
