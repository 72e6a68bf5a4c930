#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class IniFile;
class QTableView;

// The columns of one of the window's grids. At the window's designed size
// they have their designed widths; a larger window shares the width it has
// beyond that among the columns that grow, in proportion to their designed
// widths. Once the user drags a column's edge, the grid keeps the user's
// widths, every column as the user left it, and the growth no longer changes
// them: only the last column also takes whatever room is left right of the
// others, and never becomes narrower than the user made it.
class GrowingColumns : public QObject {
public:
    struct Column {
        int designedWidth;
        bool grows;
    };

    GrowingColumns(QTableView* view, std::vector<Column> columns);

    // The user's widths, none while the designed widths hold.
    const std::vector<int>& userWidths() const { return userWidths_; }
    // Takes widths the user gave earlier; widths for another number of
    // columns are ignored.
    void setUserWidths(const std::vector<int>& widths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    std::vector<int> grownWidths() const;
    void takeUserWidth(int column, int width);

    QTableView* view_;
    std::vector<Column> columns_;
    std::vector<int> userWidths_;
    bool applying_ = false;
    bool headingPressed_ = false; // between a press and a release on the headings
};

// The settings keep the user's widths of those grids, under each grid's name.
void restoreUserColumnWidths(const IniFile& settings, std::initializer_list<QTableView*> grids);
void keepUserColumnWidths(IniFile& settings, std::initializer_list<QTableView*> grids);
