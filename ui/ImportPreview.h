#pragma once

#include "CardsFromCsv.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// What a CSV import will do, before it does it: how many cards it adds, the
// first of them as they will read, and every row it leaves out and why.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(const CardsFromCsv& read, const QString& fileName, QWidget* parent);

    // The preview's answer: true when the user chose to add the cards.
    bool ask();

    // Lets a test look at the preview and answer it instead of the user.
    using Answerer = std::function<bool(ImportPreview&)>;
    static void setAnswerer(Answerer answerer);

    QLabel* summary() const { return summary_; }
    QTableWidget* firstCards() const { return firstCards_; }
    QPlainTextEdit* problems() const { return problems_; }
    QPushButton* addButton() const { return addButton_; }

private:
    void fillFirstCards(const CardsFromCsv& read);
    void fillProblems(const CardsFromCsv& read);

    QLabel* summary_ = nullptr;
    QTableWidget* firstCards_ = nullptr;
    QLabel* problemsHeading_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
    QPushButton* addButton_ = nullptr;
};
