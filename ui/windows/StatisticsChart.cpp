/*
 * Draws the chart's heading and then one row per bar: the label right-aligned in a column, a bar
 * scaled against the largest count, and the count after it. measures() derives every length from
 * the widget's font on each call. Painting, the tip test and both size hints all use it, so they
 * agree on where each row and column lies. paintChart serves both the screen and picture(), which
 * paints into an image for the clipboard. setBars replaces the bars and asks for a new layout and
 * a repaint.
 */
#include "ui/windows/StatisticsChart.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A long value is cut short with an ellipsis rather than squeeze the bars.
constexpr int longestLabelInEms = 12;
// Room for the bars, in font heights, for the preferred and the least size; a font 16 pixels high
// gives 288 and 96 pixels.
constexpr int barRoomInEms = 18;
constexpr int leastBarRoomInEms = 6;

QFont headingFont(QFont font) {
    font.setBold(true);
    return font;
}

// The whole width a text takes, rounded up: a width rounded down would cut
// the text it was measured from.
int widthOf(const QString& text, const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QString countText(int cards) {
    return StatisticsChart::tr("%1 枚").arg(cards);
}

} // namespace

StatisticsChart::StatisticsChart(const QString& heading, QWidget* parent)
    : QWidget(parent), heading_(heading) {
    setAccessibleName(heading);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* copy = new QAction(tr("図としてコピー(&C)"), this);
    copy->setObjectName(QStringLiteral("copyChartAsPicture"));
    // The keys reach the chart too: Tab gives it the focus, then Ctrl+C or
    // the menu key.
    copy->setShortcut(QKeySequence::Copy);
    // A widget shortcut fires only while the chart has the focus, which is why the chart takes
    // focus from Tab and clicks; the actions list becomes its right-click menu.
    copy->setShortcutContext(Qt::WidgetShortcut);
    setFocusPolicy(Qt::StrongFocus);
    connect(copy, &QAction::triggered, this, &StatisticsChart::copyAsPicture);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void StatisticsChart::setBars(std::vector<ChartBar> bars) {
    bars_ = std::move(bars);
    // The size hints depend on the bars (row count, widest label, largest count), so the layout
    // must be told they changed.
    updateGeometry();
    update();
}

QImage StatisticsChart::picture() const {
    // A chart not laid out yet is pictured at the size it asks for.
    const QSize size = width() > 0 && height() > 0 ? this->size() : sizeHint();
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels and told its ratio, so the painter works in the same
    // logical units as on screen: 400×300 at ratio 1.5 gives a 600×450 image.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // A painter on an image does not take the widget's font, so it is set here to match what
    // measures() used.
    painter.setFont(font());
    paintChart(painter, QRect(QPoint(0, 0), size));
    return image;
}

void StatisticsChart::copyAsPicture() const {
    QGuiApplication::clipboard()->setImage(picture());
}

QSize StatisticsChart::sizeHint() const {
    return sizeWithBarRoom(fontMetrics().height() * barRoomInEms);
}

QSize StatisticsChart::minimumSizeHint() const {
    return sizeWithBarRoom(fontMetrics().height() * leastBarRoomInEms);
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect());
    // The focus frame is drawn only while focused, showing where Ctrl+C will act; picture() never
    // draws it.
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// A label cut short shows itself whole as a tip.
bool StatisticsChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int bar = barAt(help->pos());
    const Measures m = measures();
    // The tip shows only when the label is wider than the label column, the same case in which
    // paintBar cut it short; the event is taken as handled either way.
    if (bar >= 0 && widthOf(labelOf(bar), font()) > m.labelWidth)
        QToolTip::showText(help->globalPos(), labelOf(bar), this);
    else
        QToolTip::hideText();
    return true;
}

const QString& StatisticsChart::labelOf(int bar) const {
    return bars_[static_cast<std::size_t>(bar)].label;
}

int StatisticsChart::barAt(QPoint at) const {
    const Measures m = measures();
    const int top = m.margin + m.headingHeight;
    if (at.y() < top || at.x() < m.margin || at.x() >= m.margin + m.labelWidth)
        return -1;
    // Rows are found by whole division: with the rows starting at 40 and 24 high, a point at 90
    // falls in row (90 − 40) / 24 = 2; a point below the last bar gives -1.
    const int bar = (at.y() - top) / m.rowHeight;
    return bar < static_cast<int>(bars_.size()) ? bar : -1;
}

StatisticsChart::Measures StatisticsChart::measures() const {
    const QFontMetrics metrics = fontMetrics();
    const int em = metrics.height();
    int labelWidth = 0;
    int mostCards = 0;
    for (const ChartBar& bar : bars_) {
        labelWidth = std::max(labelWidth, widthOf(bar.label, font()));
        mostCards = std::max(mostCards, bar.cards);
    }
    // em is the font's line height: margins are half of it, rows one and a half, labels at most
    // twelve; the count column is sized from the text of the largest count plus half an em.
    return {.margin = em / 2,
            .headingHeight = QFontMetrics(headingFont(font())).height() + em / 2,
            .rowHeight = em * 3 / 2,
            .labelWidth = std::min(labelWidth, em * longestLabelInEms),
            .countWidth = metrics.horizontalAdvance(countText(mostCards)) + em / 2,
            .mostCards = mostCards};
}

QSize StatisticsChart::sizeWithBarRoom(int barRoom) const {
    const Measures m = measures();
    // An empty chart still keeps one row, where paintChart writes that there are no cards.
    const int rows = std::max<int>(static_cast<int>(bars_.size()), 1);
    // Across: a margin on each side, the labels, a gap, the bar room and the count column; down:
    // margins, heading and the rows.
    return {2 * m.margin + m.labelWidth + m.margin + barRoom + m.countWidth,
            2 * m.margin + m.headingHeight + rows * m.rowHeight};
}

void StatisticsChart::paintChart(QPainter& painter, const QRect& area) const {
    const Measures m = measures();
    painter.fillRect(area, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const QRect inside = area.adjusted(m.margin, m.margin, -m.margin, -m.margin);

    painter.save();
    painter.setFont(headingFont(font()));
    painter.drawText(QRect(inside.topLeft(), QSize(inside.width(), m.headingHeight)),
                     Qt::AlignLeft | Qt::AlignTop, heading_);
    painter.restore();

    QRect row(inside.left(), inside.top() + m.headingHeight, inside.width(), m.rowHeight);
    if (bars_.empty()) {
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, tr("表示中のカードがありません"));
        return;
    }
    // What is left after labels, gap and counts goes to the bars, and never below zero when the
    // chart is squeezed.
    const int barRoom = std::max(inside.width() - m.labelWidth - m.margin - m.countWidth, 0);
    for (const ChartBar& bar : bars_) {
        paintBar(painter, bar, row, m, barRoom);
        row.translate(0, m.rowHeight);
    }
}

void StatisticsChart::paintBar(QPainter& painter, const ChartBar& bar, const QRect& row,
                               const Measures& m, int barRoom) const {
    const QRect label(row.left(), row.top(), m.labelWidth, row.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(bar.label, Qt::ElideRight, m.labelWidth));

    // The bar leaves a little room above and below, so that bars stand apart.
    const int barLeft = label.right() + 1 + m.margin;
    // The product is taken in 64 bits before dividing, and a largest count of zero is treated as
    // one; 200 pixels of room, 3 cards and a largest count of 8 give a 75-pixel bar.
    const int length =
        static_cast<int>(static_cast<qint64>(barRoom) * bar.cards / std::max(m.mostCards, 1));
    // Every bar is at least one pixel long, so a zero count still shows; a 24-pixel row gives a
    // bar starting 4 pixels down, 16 high.
    const QRect shape(barLeft, row.top() + row.height() / 6, std::max(length, 1),
                      row.height() * 2 / 3);
    // A bar of gathered values is no value of its own, and is set apart.
    painter.fillRect(shape, palette().color(bar.gathered ? QPalette::Mid : QPalette::Highlight));

    // The count follows the bar's own end rather than a fixed column, half a margin after it.
    const QRect count(shape.right() + 1 + m.margin / 2, row.top(), m.countWidth, row.height());
    painter.drawText(count, Qt::AlignLeft | Qt::AlignVCenter, countText(bar.cards));
}
