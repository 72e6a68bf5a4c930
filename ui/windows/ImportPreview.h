#pragma once

#include "ui/exchange/CardsFromCsv.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// What a CSV import will do, before it does it: the encoding the file is
// read in, which the user may change, how many cards it adds, the first of
// them as they will read, and the rows it leaves out and why.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    // Reads the file again in the encoding given, with its columns filling
    // the fields given (by their headings when not given), over the preview;
    // nothing when the reading was cancelled.
    using Reread = std::function<std::optional<CardsFromCsv>(
        CsvEncoding, std::optional<ColumnFields>, QWidget* over)>;

    ImportPreview(CardsFromCsv read, const QString& fileName, Reread reread, QWidget* parent);

    // The preview's answer: true when the user chose to add the cards.
    bool ask();

    // The cards as read in the encoding shown.
    const CardsFromCsv& read() const { return read_; }

    // Lets a test look at the preview and answer it instead of the user.
    using Answerer = std::function<bool(ImportPreview&)>;
    static void setAnswerer(Answerer answerer);

    QComboBox* encodingBox() const { return encodingBox_; }
    QLabel* summary() const { return summary_; }
    QTableWidget* firstCards() const { return firstCards_; }
    // The file's columns, one box each choosing the field it fills, shown
    // while the first row names the columns.
    QTableWidget* columnTable() const { return columnTable_; }
    QComboBox* columnFieldBox(int column) const;
    QPlainTextEdit* problems() const { return problems_; }
    QPushButton* addButton() const { return addButton_; }

private:
    QLayout* encodingRow();
    void chooseEncoding(int index);
    void showRead();
    QWidget* columnChoice();
    void fillColumnTable();
    void chooseColumnField(int column, int entry);
    void fillFirstCards();
    void fillProblems();

    CardsFromCsv read_;
    QString fileName_;
    Reread reread_;
    QComboBox* encodingBox_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* columnHeading_ = nullptr;
    QTableWidget* columnTable_ = nullptr;
    QTableWidget* firstCards_ = nullptr;
    QLabel* problemsHeading_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
    QPushButton* addButton_ = nullptr;
};
