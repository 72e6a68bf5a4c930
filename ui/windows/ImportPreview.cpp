/*
 * Shows what reading a CSV file produced before its cards are added: a summary, an encoding
 * choice, a column-to-field choice, the first cards as a table, and the rows that will be skipped.
 * The read result read_ is the one state every part shows. showRead refreshes all parts from it,
 * and a change of encoding first replaces read_ through the reread callback. ask runs the dialog
 * modally, or hands it to an answerer set through setAnswerer.
 */
#include "ui/windows/ImportPreview.h"

#include "core/CardFields.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// At most this many cards appear in the preview table, and fewer when the file holds fewer.
constexpr int cardsShown = 5;

// A function-local static, so the answerer outlives every dialog and stays empty until setAnswerer
// is called.
ImportPreview::Answerer& answererForTests() {
    static ImportPreview::Answerer answerer;
    return answerer;
}

// Any encoding other than utf8 is named Shift-JIS.
QString encodingName(CsvEncoding encoding) {
    return encoding == CsvEncoding::utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Shift-JIS");
}

// A memo shows its first line only, as a cell of one line can.
QString cellText(std::string_view bytes) {
    QString text = fromCp932(bytes);
    // Cuts at the first carriage return or line feed, e.g. "abc\r\ndef" shows as "abc …"; text
    // with no line break is returned whole.
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return lineEnd < 0 ? text : text.left(lineEnd) + QStringLiteral(" …");
}

} // namespace

// Every part showRead fills is created before showRead runs at the end of the constructor.
ImportPreview::ImportPreview(CardsFromCsv read, const QString& fileName, Reread reread,
                             QWidget* parent)
    : QDialog(parent), read_(std::move(read)), fileName_(fileName), reread_(std::move(reread)) {
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(tr("CSV から読み込む"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    layout->addLayout(encodingRow());
    layout->addWidget(columnChoice());

    firstCards_ = new QTableWidget(this);
    firstCards_->setColumnCount(cardFieldCount);
    firstCards_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    firstCards_->verticalHeader()->setVisible(false);
    QStringList headings;
    for (const CardField& field : cardFields)
        headings << fromCp932(field.heading);
    firstCards_->setHorizontalHeaderLabels(headings);
    layout->addWidget(firstCards_, 3);

    problemsHeading_ = new QLabel(this);
    problems_ = new QPlainTextEdit(this);
    problems_->setReadOnly(true);
    layout->addWidget(problemsHeading_);
    layout->addWidget(problems_, 1);

    auto* buttons = new QDialogButtonBox(this);
    addButton_ = buttons->addButton(tr("追加する(&A)"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showRead();
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 28);
}

// The encoding the file is read in, for the user to change when the guess
// was wrong: the cards shown are read again in the one chosen.
QLayout* ImportPreview::encodingRow() {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("文字コード(&C)："), this);
    encodingBox_ = new QComboBox(this);
    encodingBox_->setObjectName(QStringLiteral("encodingBox"));
    encodingBox_->setAccessibleName(tr("文字コード"));
    encodingBox_->addItem(encodingName(CsvEncoding::utf8));
    encodingBox_->addItem(encodingName(CsvEncoding::shiftJis));
    // The box's index and the encoding's value stand for each other here and in chooseEncoding, so
    // the items must be added in the enum's order.
    encodingBox_->setCurrentIndex(static_cast<int>(read_.encoding));
    label->setBuddy(encodingBox_);
    // Connected after the current index is set, so setting up the box does not read the file
    // again.
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, &ImportPreview::chooseEncoding);
    row->addWidget(label);
    row->addWidget(encodingBox_);
    row->addStretch();
    return row;
}

void ImportPreview::chooseEncoding(int index) {
    const auto encoding = static_cast<CsvEncoding>(index);
    // Choosing the encoding already in use does nothing.
    if (encoding == read_.encoding)
        return;
    // The file is read again in the chosen encoding with no column choice passed; an empty result
    // means the reread was cancelled.
    std::optional<CardsFromCsv> again = reread_(encoding, std::nullopt, this);
    if (!again) {
        // Cancelled: the cards shown stay, and so does their encoding.
        const QSignalBlocker quiet(encodingBox_);
        // Signals are blocked, so putting the box back does not call this method again.
        encodingBox_->setCurrentIndex(static_cast<int>(read_.encoding));
        return;
    }
    read_ = std::move(*again);
    showRead();
}

void ImportPreview::showRead() {
    // Without a heading row the check passes; with one, at least one column must be chosen for a
    // field.
    const bool anyField = !read_.headingRow || fillsAnyField(read_.columnFields);
    const int count = static_cast<int>(read_.cards.size());
    if (!anyField)
        summary_->setText(tr("取り込む項目が選ばれていません。列ごとに項目を選んでください。"));
    else if (count > 0)
        summary_->setText(tr("%1 から %2 枚のカードを追加します（文字コード：%3）。"
                             "通し番号は末尾に続けて新しく振られます。")
                              .arg(fileName_)
                              .arg(count)
                              .arg(encodingName(read_.encoding)));
    else
        summary_->setText(tr("%1 には追加できるカードがありません。").arg(fileName_));
    fillColumnTable();
    fillFirstCards();
    fillProblems();
    // Adding is possible only when at least one card was read.
    addButton_->setEnabled(count > 0);
}

void ImportPreview::fillFirstCards() {
    // For example, 12 cards read show 5 rows and 3 cards read show 3.
    const int rows = std::min(cardsShown, static_cast<int>(read_.cards.size()));
    firstCards_->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < cardFieldCount; ++column) {
            const CardField& field = cardFields[static_cast<std::size_t>(column)];
            const TCard& card = *read_.cards[static_cast<std::size_t>(row)];
            firstCards_->setItem(row, column, new QTableWidgetItem(cellText(card.*field.member)));
        }
    // A sheet of the user's own shows only the fields its columns fill.
    std::vector<bool> filled(cardFields.size(), !read_.headingRow);
    for (const int field : read_.columnFields)
        if (field != columnLeftOut)
            filled[static_cast<std::size_t>(field)] = true;
    for (int column = 0; column < cardFieldCount; ++column)
        firstCards_->setColumnHidden(column, !filled[static_cast<std::size_t>(column)]);
    firstCards_->resizeColumnsToContents();
    // Every card shown without scrolling down.
    const int rowsHeight = firstCards_->verticalHeader()->defaultSectionSize() * rows;
    // Header, rows at the default height, horizontal scroll bar and a frame on both sides add up
    // to the minimum; e.g. 5 rows of 20 pixels add 100 pixels.
    firstCards_->setMinimumHeight(
        firstCards_->horizontalHeader()->sizeHint().height() + rowsHeight +
        firstCards_->horizontalScrollBar()->sizeHint().height() + 2 * firstCards_->frameWidth());
}

// Names the first rows left out; the rest are only counted.
void ImportPreview::fillProblems() {
    // When no row was skipped, both the heading and the list are hidden.
    const bool none = read_.rowsLeftOut == 0;
    problemsHeading_->setVisible(!none);
    problems_->setVisible(!none);
    if (none)
        return;
    problemsHeading_->setText(tr("次の %1 行は読み込まずに飛ばします：").arg(read_.rowsLeftOut));
    QStringList lines;
    for (const CsvProblem& problem : read_.problems)
        lines << describe(problem);
    // problems may describe fewer rows than rowsLeftOut; the rest share one line, e.g. 12 skipped
    // with 5 described adds a line counting the other 7.
    if (read_.rowsLeftOut > read_.problems.size())
        lines << tr("…ほか %1 行").arg(read_.rowsLeftOut - read_.problems.size());
    problems_->setPlainText(lines.join(u'\n'));
}

bool ImportPreview::ask() {
    // A set answerer takes the place of the modal run, and its result is the answer.
    if (answererForTests())
        return answererForTests()(*this);
    return exec() == QDialog::Accepted;
}

void ImportPreview::setAnswerer(Answerer answerer) {
    // Applies to every later ask until it is replaced; an empty answerer brings back the modal
    // dialog.
    answererForTests() = std::move(answerer);
}
