#pragma once

#include <QWidget>

#include <vector>

class CardList;
class QLabel;
class QScrollArea;
class StatisticsChart;

// How the cards on view divide by kind, season, storage, status and rank,
// and what their prices add up to. The window shows the cards as they were
// when it was last asked to; asking again brings it up to date.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(QWidget* owner);

    // Counts the cards, shows the outcome and brings the window to the front;
    // a counting the user cancelled leaves the window as it was.
    void showStatisticsOf(const CardList& cards);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToContent();

    QScrollArea* scroll_;
    QLabel* scope_;
    QLabel* priceSummary_;
    std::vector<StatisticsChart*> charts_; // in the order of chartedFields
};
