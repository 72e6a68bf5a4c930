#pragma once

#include <QWidget>

#include <vector>

class QImage;
class QPainter;

// One bar of a chart: a value of a field and how many cards hold it, or the
// cards of several values gathered under one label.
struct ChartBar {
    QString label;
    int cards = 0;
    bool gathered = false;
};

// A horizontal bar chart of card counts under its heading. The labels take
// the width of the longest, up to a limit past which they are cut short and
// show themselves whole as a tip. Every length is taken from the font it is
// drawn in, so it reads the same at any scale; its context menu copies it to
// the clipboard as a picture.
class StatisticsChart : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsChart(const QString& heading, QWidget* parent = nullptr);

    void setBars(std::vector<ChartBar> bars);
    const QString& heading() const { return heading_; }
    const std::vector<ChartBar>& bars() const { return bars_; }

    // The chart as it is drawn on screen, at the screen's pixel ratio.
    QImage picture() const;
    void copyAsPicture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The chart's measures in the widget's font.
    struct Measures {
        int margin;
        int headingHeight;
        int rowHeight;
        int labelWidth;
        int countWidth;
        int mostCards;
    };
    Measures measures() const;
    int barAt(QPoint at) const; // the bar whose label is there, or -1
    const QString& labelOf(int bar) const;
    QSize sizeWithBarRoom(int barRoom) const;
    void paintChart(QPainter& painter, const QRect& area) const;
    void paintBar(QPainter& painter, const ChartBar& bar, const QRect& row, const Measures& m,
                  int barRoom) const;

    QString heading_;
    std::vector<ChartBar> bars_;
};
