/*
 * Paints grid cells and headings through one drawing routine. lookOf chooses a cell's background,
 * ink, centring and edge from whether the grid can be edited, has the focus and shows the cell
 * selected. drawCell fills the cell, fits and places the text and draws the edge, all between save
 * and restore, so the caller's painter comes back as it was. paintGridCell adds eliding for body
 * cells and the style's focus frame; paintGridHeading passes no grid, so headings always take the
 * look of an uneditable grid.
 */
#include "ui/grids/GridCellPaint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Pixels between a left-aligned text and the cell's left edge; eliding keeps the same gap on the
// right.
constexpr int textInset = 3;
const QColor edgeGrey(128, 128, 128);

struct CellLook {
    QColor background;
    QColor ink;
    bool centred = false;
    bool edge = false;
    Qt::TextElideMode elide = Qt::ElideNone;
};

// A null grid counts as not editable, which is how headings get the button face.
bool allowsEditing(const QAbstractItemView* grid) {
    return grid && grid->editTriggers() != QAbstractItemView::NoEditTriggers;
}

CellLook lookOf(const QAbstractItemView* grid, const QPalette& palette, bool fixed, bool selected) {
    const bool editable = allowsEditing(grid);
    CellLook look;
    look.centred = fixed;
    // QWidget::hasFocus is true only for the grid widget itself, so while a cell editor holds the
    // focus the selection falls through to the plain look below.
    if (selected && editable && grid->hasFocus()) {
        look.background = palette.color(QPalette::Active, QPalette::Highlight);
        look.ink = palette.color(QPalette::Active, QPalette::HighlightedText);
        return look;
    }
    look.ink = Qt::black;
    // Edged cells take the palette's button face; all other cells are white. Outside the highlight
    // the ink is black whatever the palette says.
    look.edge = fixed || !editable;
    look.background = look.edge ? palette.color(QPalette::Button) : QColor(Qt::white);
    return look;
}

void drawCell(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
              const CellLook& look) {
    painter->save();
    // IntersectClip keeps any clip the view already set, and text wider than the cell is cut at
    // its borders instead of reaching its neighbours.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, look.background);
    const QFontMetrics metrics(font);
    // Eliding fits the text between both insets: a 100-pixel cell leaves 94 pixels. Headings keep
    // ElideNone and are only clipped.
    const QString shown = look.elide == Qt::ElideNone
                              ? text
                              : metrics.elidedText(text, look.elide, rect.width() - 2 * textInset);
    const int width = metrics.horizontalAdvance(shown);
    // The division truncates toward zero, so a text wider than its heading
    // starts left of the cell and is cut on both sides.
    const int x = look.centred ? rect.left() + (rect.width() - width) / 2 : rect.left() + textInset;
    // The font's line box is centred vertically: a cell 24 high with a font 16 high puts its top
    // at rect.top() + 4, and the baseline lies one ascent below that.
    const int y = rect.top() + (rect.height() - metrics.height()) / 2;
    painter->setFont(font);
    painter->setPen(look.ink);
    painter->drawText(QPoint(x, y + metrics.ascent()), shown);
    if (look.edge) {
        painter->setPen(edgeGrey);
        // Only the right and bottom edges are drawn; the neighbouring cells' edges close the grid.
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    painter->restore();
}

} // namespace

void paintGridCell(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                   bool fixed) {
    // With no item view behind the option, the application palette is used and no focus frame is
    // drawn.
    const auto* grid = qobject_cast<const QAbstractItemView*>(option.widget);
    const QPalette& palette = grid ? grid->palette() : QApplication::palette();
    CellLook look = lookOf(grid, palette, fixed, option.state.testFlag(QStyle::State_Selected));
    if (!fixed)
        look.elide = option.textElideMode;
    drawCell(painter, option.rect, text, option.font, look);
    if (option.state.testFlag(QStyle::State_HasFocus) && grid) {
        QStyleOptionFocusRect focus;
        // Copies only the QStyleOption part of the view item option, such as rect, state and
        // palette, into the focus frame's option.
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        // The frame's background is the cell's, so the style can choose a frame colour that stands
        // out against it.
        focus.backgroundColor = look.background;
        grid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid);
    }
}

void paintGridHeading(QPainter* painter, const QWidget* headings, const QRect& rect,
                      const QString& text) {
    const CellLook look = lookOf(nullptr, headings->palette(), true, false);
    drawCell(painter, rect, text, headings->font(), look);
}
