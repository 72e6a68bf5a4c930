/*
 * Builds the dialog that previews a CSV import from the parsed cards: a summary of the count and
 * encoding, a table of the first cards, and a list of skipped rows with reasons. ask runs it
 * modally, unless a test has set an answerer, which then answers in the user's place. The Add
 * button is enabled only when at least one card was read.
 */
#include "ImportPreview.h"

#include "CardFields.h"
#include "Cp932.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Rows in the preview table; a file with fewer cards shows fewer rows.
constexpr int cardsShown = 5;

// A function-local static, so it exists on first use; it is empty until setAnswerer stores one.
ImportPreview::Answerer& answererForTests() {
    static ImportPreview::Answerer answerer;
    return answerer;
}

QString encodingName(CsvEncoding encoding) {
    return encoding == CsvEncoding::utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Shift-JIS");
}

// A memo shows its first line only, as a cell of one line can.
QString cellText(std::string_view bytes) {
    // Example: "line1\r\nline2" shows as "line1 …", and text without CR or LF is shown whole.
    QString text = fromCp932(bytes);
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return lineEnd < 0 ? text : text.left(lineEnd) + QStringLiteral(" …");
}

} // namespace

ImportPreview::ImportPreview(const CardsFromCsv& read, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(tr("CSV から読み込む"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    // With a count of 0 the summary says no cards can be added and the Add button stays disabled.
    const int count = static_cast<int>(read.cards.size());
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setText(count > 0 ? tr("%1 から %2 枚のカードを追加します（文字コード：%3）。"
                                     "通し番号は末尾に続けて新しく振られます。")
                                      .arg(fileName)
                                      .arg(count)
                                      .arg(encodingName(read.encoding))
                                : tr("%1 には追加できるカードがありません。").arg(fileName));
    layout->addWidget(summary_);

    firstCards_ = new QTableWidget(this);
    fillFirstCards(read);
    // Stretch 3 against the problem list's 1 gives the table most of any extra height.
    layout->addWidget(firstCards_, 3);

    problemsHeading_ = new QLabel(this);
    problems_ = new QPlainTextEdit(this);
    problems_->setReadOnly(true);
    fillProblems(read);
    layout->addWidget(problemsHeading_);
    layout->addWidget(problems_, 1);

    auto* buttons = new QDialogButtonBox(this);
    addButton_ = buttons->addButton(tr("追加する(&A)"), QDialogButtonBox::AcceptRole);
    addButton_->setEnabled(count > 0);
    buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The starting size follows the font: 110 average characters wide and 28 lines high.
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 28);
}

void ImportPreview::fillFirstCards(const CardsFromCsv& read) {
    // min(5, card count): 12 cards give 5 rows, and 2 cards give 2 rows.
    const int rows = std::min(cardsShown, static_cast<int>(read.cards.size()));
    firstCards_->setRowCount(rows);
    firstCards_->setColumnCount(cardFieldCount);
    firstCards_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    firstCards_->verticalHeader()->setVisible(false);
    QStringList headings;
    for (const CardField& field : cardFields)
        headings << fromCp932(field.heading);
    firstCards_->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < cardFieldCount; ++column) {
            const CardField& field = cardFields[static_cast<std::size_t>(column)];
            const TCard& card = *read.cards[static_cast<std::size_t>(row)];
            // field.member points to a card's bytes, which are decoded from CP932 and cut to their
            // first line.
            firstCards_->setItem(row, column, new QTableWidgetItem(cellText(card.*field.member)));
        }
    firstCards_->resizeColumnsToContents();
    // Every card shown without scrolling down.
    const int rowsHeight = firstCards_->verticalHeader()->defaultSectionSize() * rows;
    firstCards_->setMinimumHeight(
        firstCards_->horizontalHeader()->sizeHint().height() + rowsHeight +
        firstCards_->horizontalScrollBar()->sizeHint().height() + 2 * firstCards_->frameWidth());
}

void ImportPreview::fillProblems(const CardsFromCsv& read) {
    // With no problems, the heading and the list are hidden and left empty.
    const bool none = read.problems.empty();
    problemsHeading_->setVisible(!none);
    problems_->setVisible(!none);
    if (none)
        return;
    problemsHeading_->setText(tr("次の %1 行は読み込まずに飛ばします：").arg(read.problems.size()));
    QStringList lines;
    for (const CsvProblem& problem : read.problems)
        lines << describe(problem);
    problems_->setPlainText(lines.join(u'\n'));
}

bool ImportPreview::ask() {
    // When a test answerer is set, exec is never called and the answerer's result is returned.
    if (answererForTests())
        return answererForTests()(*this);
    return exec() == QDialog::Accepted;
}

void ImportPreview::setAnswerer(Answerer answerer) {
    answererForTests() = std::move(answerer);
}
