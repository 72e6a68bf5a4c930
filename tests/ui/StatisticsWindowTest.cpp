/*
 * Tests the statistics window that the maintenance menu opens: one chart each for kind, season,
 * storage, status and rank, counted over the cards on view, and a label that sums the prices. The
 * Statistics fixture builds a catalogue from rows of six field values, writes it as the default
 * data file and opens the main form on it, so every count comes from a loaded file. Charts are
 * found by object name and read through bars() as label and card-count pairs. Painted labels are
 * caught with TextPaintRecorder, tips through help events, and copies from the clipboard.
 */
#include "tests/ui/MaintenanceFixture.h"

#include "core/ListTool.h"
#include "tests/ui/TextPaintRecorder.h"
#include "ui/windows/StatisticsChart.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Bars = std::vector<std::pair<QString, int>>;

// A card's kind, season, storage, status, rank and price, in that order.
using Garment = std::array<const char*, 6>;
// Member pointers in the same order as Garment, so openWith gives field i of a row to
// card.*garmentFields[i].
constexpr std::array<CardMember, 6> garmentFields = {
    &TCard::Kind, &TCard::Season, &TCard::Storage, &TCard::Status, &TCard::Rank, &TCard::Price};

class Statistics : public MaintenanceFixture {
protected:
    // The three stored cards are cleared from both lists so the catalogue holds only the given
    // rows, one card appended per row and filled from it.
    void openWith(std::initializer_list<Garment> garments) {
        Catalogue catalogue = threeCards();
        clearCatalogue(catalogue.cardList, catalogue.dispList);
        for (const Garment& garment : garments) {
            newCard(catalogue.cardList);
            TCard& card = *catalogue.cardList.item(catalogue.cardList.count() - 1);
            for (std::size_t field = 0; field < garmentFields.size(); ++field)
                card.*garmentFields[field] = sj(garment[field]);
        }
        writeDefaultFile(catalogue);
        open();
    }
    // Runs the menu command and gives the window it shows.
    QWidget* showStatistics() {
        run("Statistics1");
        auto* statistics = control<QWidget>(*window_, "statisticsWindow");
        EXPECT_TRUE(statistics->isVisible());
        return statistics;
    }
    Bars bars(const char* chart) {
        Bars shown;
        for (const ChartBar& bar : control<StatisticsChart>(*window_, chart)->bars())
            shown.emplace_back(bar.label, bar.cards);
        return shown;
    }
    std::string priceSummary() {
        return control<QLabel>(*window_, "priceSummary")->text().toStdString();
    }
};

// Prices worked through: 3,000円 gives 3000, the full-width ￥１，５００ gives 1500 and 2000 is read as
// it stands, while 不明 is not an amount and the empty one counts as no price; 6500 over 3 readable
// prices averages 2166.7, shown as 2,167.
const std::initializer_list<Garment> wardrobe = {
    {"シャツ", "夏", "箪笥", "着用中", "A", "3,000円"},
    {"シャツ", "春", "箪笥", "", "B", "￥１，５００"},
    {"コート", "冬", "クローゼット", "保管中", "A", "不明"},
    {"シャツ", "夏", "", "着用中", "A", ""},
    {"パンツ", "夏", "箪笥", "着用中", "", "2000"},
};

TEST_F(Statistics, IsTheLastCommandOfTheMaintenanceMenuAfterASeparator) {
    openThreeCards();
    const QList<QAction*> items = control<QMenu>(*window_, "Maintain")->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items.back(), control<QAction>(*window_, "Statistics1"));
    EXPECT_EQ(items.back()->text(), QStringLiteral("集計(&S)..."));
    EXPECT_TRUE(items.back()->isEnabled());
}

TEST_F(Statistics, CountsEachFieldOverTheCardsOnView) {
    openWith(wardrobe);
    const QWidget* statistics = showStatistics();
    EXPECT_EQ(statistics->windowTitle(), QStringLiteral("集計"));
    const std::pair<const char*, QString> headings[] = {
        {"kindChart", QStringLiteral("種別")},        {"seasonChart", QStringLiteral("季節")},
        {"storageChart", QStringLiteral("保管場所")}, {"statusChart", QStringLiteral("ステータス")},
        {"rankChart", QStringLiteral("ランク")},
    };
    for (const auto& [chart, heading] : headings)
        EXPECT_EQ(control<StatisticsChart>(*window_, chart)->heading(), heading);
    // Bars run from most cards to fewest, with ties in the order the value first appears on the
    // cards, so 春 on the second card comes before 冬 on the third; an empty field is counted under
    // （未設定）.
    EXPECT_EQ(bars("kindChart"), (Bars{{"シャツ", 3}, {"コート", 1}, {"パンツ", 1}}));
    EXPECT_EQ(bars("seasonChart"), (Bars{{"夏", 3}, {"春", 1}, {"冬", 1}}));
    EXPECT_EQ(bars("storageChart"), (Bars{{"箪笥", 3}, {"クローゼット", 1}, {"（未設定）", 1}}));
    EXPECT_EQ(bars("statusChart"), (Bars{{"着用中", 3}, {"（未設定）", 1}, {"保管中", 1}}));
    EXPECT_EQ(bars("rankChart"), (Bars{{"A", 3}, {"B", 1}, {"（未設定）", 1}}));
    EXPECT_EQ(priceSummary(), "価格の合計 6,500 円　平均 2,167 円（金額として読めた 3 枚）\n"
                              "価格なし 1 枚・金額として読めない価格 1 枚（合計に含めません）");
}

TEST_F(Statistics, OpeningAgainCountsTheNarrowedViewInTheSameWindow) {
    openWith(wardrobe);
    QWidget* first = showStatistics();
    pickUp("cmbCond0", "シャツ");
    ASSERT_EQ(window_->catalogue().dispList.count(), 3);
    EXPECT_EQ(bars("kindChart"), (Bars{{"シャツ", 3}, {"コート", 1}, {"パンツ", 1}}))
        << "the window keeps what it counted until it is asked again";

    // Asking again reuses the same window and charts and counts only the three shirts now on view:
    // 3000 and 1500 sum to 4500 with an average of 2250, and the empty price is the one counted as
    // missing.
    EXPECT_EQ(showStatistics(), first);
    EXPECT_EQ(window_->findChildren<StatisticsChart*>(QStringLiteral("kindChart")).size(), 1);
    EXPECT_TRUE(control<QLabel>(*window_, "statisticsScope")
                    ->text()
                    .startsWith(QStringLiteral("表示中のカード 3 枚の集計")));
    EXPECT_EQ(bars("kindChart"), (Bars{{"シャツ", 3}}));
    EXPECT_EQ(bars("seasonChart"), (Bars{{"夏", 2}, {"春", 1}}));
    EXPECT_EQ(priceSummary(), "価格の合計 4,500 円　平均 2,250 円（金額として読めた 2 枚）\n"
                              "価格なし 1 枚・金額として読めない価格 0 枚（合計に含めません）");
}

TEST_F(Statistics, SaysHowManyPricesAreMissingOrNotAmounts) {
    struct Case {
        std::vector<const char*> prices;
        const char* summary;
    };
    // First case: 不明, 約1万円 and even 1,00 are not read as amounts, and the empty price is missing.
    // Second case: １２，８００円 and \500 give 12800 + 500 = 13300, averaging 6650; プレゼント is not an
    // amount, and a lone full-width space counts as no price.
    const Case cases[] = {
        {{"不明", "約1万円", "", "1,00"},
         "金額として読める価格はありません\n"
         "価格なし 1 枚・金額として読めない価格 3 枚（合計に含めません）"},
        {{"１２，８００円", "\\500", "プレゼント", "　"},
         "価格の合計 13,300 円　平均 6,650 円（金額として読めた 2 枚）\n"
         "価格なし 1 枚・金額として読めない価格 1 枚（合計に含めません）"},
        {{""},
         "金額として読める価格はありません\n"
         "価格なし 1 枚・金額として読めない価格 0 枚（合計に含めません）"},
    };
    for (const Case& c : cases) {
        Catalogue catalogue = threeCards();
        clearCatalogue(catalogue.cardList, catalogue.dispList);
        for (const char* price : c.prices) {
            newCard(catalogue.cardList);
            catalogue.cardList.item(catalogue.cardList.count() - 1)->Price = sj(price);
        }
        writeDefaultFile(catalogue);
        open();
        showStatistics();
        EXPECT_EQ(priceSummary(), c.summary);
    }
}

TEST_F(Statistics, AViewOfNoCardGivesEmptyChartsAndNoAmount) {
    openWith(wardrobe);
    // Narrowing to a kind no card has leaves nothing on view, so every chart has no bar and both
    // price counts are zero.
    pickUp("cmbCond0", "ジャケット");
    ASSERT_TRUE(window_->catalogue().dispList.empty());
    showStatistics();
    for (const char* chart :
         {"kindChart", "seasonChart", "storageChart", "statusChart", "rankChart"})
        EXPECT_EQ(bars(chart), Bars{}) << chart;
    EXPECT_EQ(priceSummary(), "金額として読める価格はありません\n"
                              "価格なし 0 枚・金額として読めない価格 0 枚（合計に含めません）");
}

TEST_F(Statistics, TheRarestOfManyValuesShareOneBar) {
    const char* kinds[] = {"k01", "k02", "k03", "k04", "k05", "k06", "k07", "k08", "k09",
                           "k10", "k11", "k12", "k13", "k14", "k15", "k16", "k17", "k18"};
    Catalogue catalogue = threeCards();
    clearCatalogue(catalogue.cardList, catalogue.dispList);
    // Eighteen kinds spread over 19 cards, with k01 on two: the chart shows the first 15 values as
    // bars of their own and gathers the three rarest, k16 to k18, into one bar counting 3 cards.
    for (const char* kind : kinds)
        for (int copies = kind == kinds[0] ? 2 : 1; copies > 0; --copies) {
            newCard(catalogue.cardList);
            catalogue.cardList.item(catalogue.cardList.count() - 1)->Kind = kind;
        }
    writeDefaultFile(catalogue);
    open();
    showStatistics();
    Bars expected = {{"k01", 2}};
    for (int i = 1; i < 15; ++i)
        expected.emplace_back(QString::fromLatin1(kinds[i]), 1);
    expected.emplace_back(QStringLiteral("（その他 3 種）"), 3);
    EXPECT_EQ(bars("kindChart"), expected);
    const auto& shown = control<StatisticsChart>(*window_, "kindChart")->bars();
    // Only the gathered bar is flagged; the first bar, an ordinary value, is not.
    EXPECT_TRUE(shown.back().gathered);
    EXPECT_FALSE(shown.front().gathered);
}

// Labels of a few characters stand whole however their widths round; a label
// longer than the column's limit is cut and shows itself whole as a tip.
TEST_F(Statistics, TheLabelColumnFitsTheLongestLabelUpToALimitPastWhichATipShowsIt) {
    const char* longKind = "とても長い名前の付いた冬用のダウンジャケット、裏地付き";
    // アウター and ジャケット have two cards each and the others one, so the long kind draws the last of
    // four bars; only its card has a status, which leaves five empty statuses for the status
    // chart.
    openWith({{"アウター", "", "", "", "", ""},
              {"アウター", "", "", "", "", ""},
              {"ジャケット", "", "", "", "", ""},
              {"ジャケット", "", "", "", "", ""},
              {"カーディガン", "", "", "", "", ""},
              {longKind, "", "", "着用中", "", ""}});
    showStatistics();
    const QString wholeLong = QString::fromUtf8(longKind);
    // Renders one chart onto a recorder of the same size and gives every text painted, in paint
    // order.
    const auto painted = [&](const char* chart) {
        auto* shown = control<StatisticsChart>(*window_, chart);
        TextPaintRecorder screen(shown->size());
        shown->render(&screen);
        return screen.texts();
    };
    const QStringList kinds = painted("kindChart");
    for (const char* whole : {"アウター", "ジャケット", "カーディガン"})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(whole)))
            << whole << ": " << kinds.join(u'|').toStdString();
    const QString allPainted = kinds.join(QString());
    EXPECT_FALSE(allPainted.contains(wholeLong));
    // A text may be painted in pieces, one per run of one script.
    bool cut = false;
    // Looks for a kept start of the long label, six characters or more, followed by an ellipsis,
    // trying each length until one is found among the painted texts.
    for (qsizetype kept = 6; kept < wholeLong.size() && !cut; ++kept)
        cut = allPainted.contains(wholeLong.left(kept) + QChar(0x2026));
    EXPECT_TRUE(cut) << allPainted.toStdString();
    EXPECT_TRUE(painted("statusChart").contains(QStringLiteral("（未設定）")));

    // The middle of a bar's label, counted from the chart's foot, where the
    // rows end half a line above it, each a line and a half high.
    auto* kindChart = control<StatisticsChart>(*window_, "kindChart");
    const int em = kindChart->fontMetrics().height();
    const auto labelOf = [&](const QString& label) {
        const auto& shown = kindChart->bars();
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [&](const ChartBar& bar) { return bar.label == label; });
        // below counts the bars drawn under this one, and the point lands one em into the label
        // column, halfway up that bar's row; with em 16 the last bar (below 0) gives height - 8 -
        // 12, and アウター, three rows up, gives height - 8 - 72 - 12.
        const int below = static_cast<int>(shown.end() - at) - 1;
        return QPoint(em, kindChart->height() - em / 2 - below * 3 * em / 2 - 3 * em / 4);
    };
    const auto tipAt = [&](QPoint at) {
        // Sends the tooltip help event the platform would send at that point and reports the tip
        // then shown, or an empty string if none is.
        QHelpEvent help(QEvent::ToolTip, at, kindChart->mapToGlobal(at));
        QApplication::sendEvent(kindChart, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(labelOf(QStringLiteral("アウター"))), QString()) << "a whole label";
    EXPECT_EQ(tipAt(labelOf(wholeLong)), wholeLong);
    // Hides the tip shown for the long label so it does not stay up after the test.
    QToolTip::hideText();
}

TEST_F(Statistics, ACopiedChartIsAPictureOnTheClipboard) {
    openWith(wardrobe);
    showStatistics();
    // Cleared first, so an image found afterwards can only come from the copy.
    QGuiApplication::clipboard()->clear();
    auto* chart = control<StatisticsChart>(*window_, "seasonChart");
    auto* copy = control<QAction>(*chart, "copyChartAsPicture");
    EXPECT_EQ(copy->text(), QStringLiteral("図としてコピー(&C)"));
    EXPECT_TRUE(chart->actions().contains(copy)) << "the chart's context menu offers it";

    copy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), chart->size() * chart->devicePixelRatio());
    // The corner pixel is the palette's Base colour, so the picture is drawn over the chart's own
    // background.
    EXPECT_EQ(copied.pixelColor(0, 0), chart->palette().color(QPalette::Base));
    EXPECT_FALSE(copied.allGray()) << "the bars are drawn in colour";
}

TEST_F(Statistics, CtrlCCopiesTheChartThatHasTheFocus) {
    openWith(wardrobe);
    QWidget* statistics = showStatistics();
    QGuiApplication::clipboard()->clear();
    // The window manager of the test platform takes a moment to hand over.
    ASSERT_TRUE(QTest::qWaitFor([statistics] { return statistics->isActiveWindow(); }));
    auto* chart = control<StatisticsChart>(*window_, "rankChart");
    // Tab focus, as a user moving through the window would give it, puts the rank chart in focus
    // so that Ctrl+C goes to it.
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chart->hasFocus());

    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), chart->size() * chart->devicePixelRatio());
}

TEST_F(Statistics, ClosesWithTheMainWindow) {
    openWith(wardrobe);
    QWidget* statistics = showStatistics();
    window_->hide();
    EXPECT_FALSE(statistics->isVisible());
}

TEST_F(Statistics, EscClosesIt) {
    openWith(wardrobe);
    QWidget* statistics = showStatistics();
    ASSERT_TRUE(QTest::qWaitFor([statistics] { return statistics->isActiveWindow(); }));
    QTest::keyClick(statistics, Qt::Key_Escape);
    EXPECT_FALSE(statistics->isVisible());
    EXPECT_TRUE(window_->isVisible());
}

} // namespace
