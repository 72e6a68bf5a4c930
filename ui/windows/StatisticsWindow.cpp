/*
 * Builds a window holding a scope line, a price summary and one chart per entry of chartedFields,
 * two charts to a row, inside a scroll area. showStatisticsOf counts a copy of the cards field by
 * field under a progress that can be cancelled. It changes the labels and charts only once every
 * count is done, so a cancellation leaves the previous results on show. An event filter on the
 * owner closes the window when the owner is hidden by the program. fitToContent runs only when the
 * window is brought up from hidden.
 */
#include "ui/windows/StatisticsWindow.h"

#include "core/CardFields.h"
#include "core/WardrobeStatistics.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/WorkProgress.h"
#include "ui/encoding/Cp932.h"
#include "ui/windows/StatisticsChart.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace {

// The member pointer picks the field to count and headingOf to name it; chartName becomes the
// chart's object name.
struct ChartedField {
    CardMember member;
    const char* chartName;
};

constexpr std::array<ChartedField, 5> chartedFields = {{
    {&TCard::Kind, "kindChart"},
    {&TCard::Season, "seasonChart"},
    {&TCard::Storage, "storageChart"},
    {&TCard::Status, "statusChart"},
    {&TCard::Rank, "rankChart"},
}};

// Beyond this many values the rarest share one bar, so that a field typed
// freely on every card still gives a chart that can be taken in at a glance.
constexpr std::size_t mostBars = 16;

QString headingOf(CardMember member) {
    return fromCp932(fieldOf(member)->heading);
}

std::vector<ChartBar> barsOf(const std::vector<ValueCount>& counts) {
    std::vector<ChartBar> bars;
    // Past mostBars values, the first fifteen keep their own bars and the rest share one gathered
    // bar, so a chart never has more than sixteen: twenty values give fifteen bars and one
    // labelled with the five left.
    const std::size_t shown = counts.size() > mostBars ? mostBars - 1 : counts.size();
    for (std::size_t i = 0; i < shown; ++i)
        bars.push_back({counts[i].value.empty() ? StatisticsWindow::tr("（未設定）")
                                                : fromCp932(counts[i].value),
                        counts[i].cards});
    if (shown == counts.size())
        return bars;
    int rest = 0;
    for (std::size_t i = shown; i < counts.size(); ++i)
        rest += counts[i].cards;
    bars.push_back(
        {StatisticsWindow::tr("（その他 %1 種）").arg(counts.size() - shown), rest, true});
    return bars;
}

QString yen(std::int64_t amount) {
    // The Japanese locale groups the digits, so 1234567 reads as 1,234,567 円.
    return StatisticsWindow::tr("%1 円").arg(QLocale(QLocale::Japanese).toString(qint64(amount)));
}

QString priceSummaryText(const PriceSummary& summary) {
    const QString price = headingOf(&TCard::Price);
    // The average is read only when at least one price was counted.
    const QString counted =
        summary.priced == 0 ? StatisticsWindow::tr("金額として読める%1はありません").arg(price)
                            : StatisticsWindow::tr("%1の合計 %2　平均 %3（金額として読めた %4 枚）")
                                  .arg(price, yen(summary.sum), yen(*summary.average()))
                                  .arg(summary.priced);
    // The second line counts the cards with no price and those whose price could not be read;
    // neither is in the sum or average.
    return StatisticsWindow::tr("%1\n%2なし %3 枚・金額として読めない%2 %4 枚（合計に含めません）")
        .arg(counted, price)
        .arg(summary.withoutPrice)
        .arg(summary.unreadable);
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("集計"));
    setWindowIcon(programIcon());

    scope_ = new QLabel;
    scope_->setObjectName(QStringLiteral("statisticsScope"));
    priceSummary_ = new QLabel;
    priceSummary_->setObjectName(QStringLiteral("priceSummary"));
    priceSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->addWidget(scope_, 0, 0, 1, 2);
    grid->addWidget(priceSummary_, 1, 0, 1, 2);
    for (std::size_t i = 0; i < chartedFields.size(); ++i) {
        auto* chart = new StatisticsChart(headingOf(chartedFields[i].member));
        chart->setObjectName(QLatin1String(chartedFields[i].chartName));
        // Charts fill two columns from row 2, below the scope and price lines: i / 2 is the row
        // and i % 2 the column, so the fifth chart sits alone at row 4, column 0.
        grid->addWidget(chart, 2 + static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignTop);
        charts_.push_back(chart);
    }
    // A stretching row below the last charts keeps them at the top when the window is taller than
    // they need.
    grid->setRowStretch(grid->rowCount(), 1);

    scroll_ = new QScrollArea;
    scroll_->setWidget(content);
    scroll_->setWidgetResizable(true);
    auto* close = new QPushButton(tr("閉じる"));
    close->setObjectName(QStringLiteral("statisticsClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes it, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(scroll_, 1);
    column->addWidget(close, 0, Qt::AlignRight);
    // The owner's events pass through eventFilter below, which closes this window along with it.
    owner->installEventFilter(this);
}

// Counting a large view takes a moment per field; cancelled, the window stays
// as it was.
void StatisticsWindow::showStatisticsOf(const CardList& cards) {
    const CardList counted = cards; // as it is now, whatever the events served do
    WorkProgress progress(parentWidget(), tr("集計"), tr("カードを数えています…"));
    // One step per charted field and one for the prices; a false answer from reached ends the call
    // before anything on show has changed.
    const std::size_t steps = chartedFields.size() + 1;
    std::vector<std::vector<ChartBar>> bars;
    for (const ChartedField& field : chartedFields) {
        if (!progress.reached(bars.size(), steps))
            return;
        bars.push_back(barsOf(countValues(counted, field.member)));
    }
    if (!progress.reached(bars.size(), steps))
        return;
    priceSummary_->setText(priceSummaryText(summarizePrices(counted)));
    scope_->setText(
        tr("表示中のカード %1 枚の集計です。グラフを右クリックすると図としてコピーできます。")
            .arg(counted.count()));
    for (std::size_t i = 0; i < chartedFields.size(); ++i)
        charts_[i]->setBars(std::move(bars[i]));
    // Only a window coming up from hidden is sized to its content; an open one keeps the size the
    // user gave it.
    if (!isVisible())
        fitToContent();
    show();
    // A minimized window is restored, then raised and activated so the fresh counts are seen.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// A window of the owner's stays open when the owner closes; this one goes
// with it, as the manual does.
bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a Hide the program makes closes the window; a spontaneous one, as the window system
    // sends on minimizing the owner, leaves it open.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

// As large as the charts ask, as far as the screen has room; the scroll area
// takes up the rest.
void StatisticsWindow::fitToContent() {
    const QRect screen = parentWidget()->screen()->availableGeometry();
    // Whatever lies around the scroll area (the close button, the layout's margins and spacing) is
    // the window's hint less the scroll area's.
    const QSize aroundScroll = sizeHint() - scroll_->sizeHint();
    const int frame = 2 * scroll_->frameWidth();
    // Both frame edges, plus a vertical scroll bar's width so a scroll bar that appears does not
    // cover the charts.
    const QSize scrollFrame(frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent), frame);
    const QSize wanted = scroll_->widget()->sizeHint() + scrollFrame + aroundScroll;
    // At most nine tenths of the owner's screen, then centred on it; the centre is taken after the
    // resize so the new size is used.
    resize(wanted.boundedTo(screen.size() * 9 / 10));
    move(screen.center() - rect().center());
}
