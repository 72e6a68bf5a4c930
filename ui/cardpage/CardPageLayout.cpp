/*
 * Builds the card input page: a top panel of commands, counter, track bar and picture buttons; a
 * left strip with the picture and the no-card hint; and a right panel of field boxes in two
 * columns above the memo. Controls stand at fixed pixel places inside their panels. Each field box
 * is bound to its card member through bindFieldBox, filling fieldBoxes_, the list that display,
 * store-back and guards walk. CardPageGrowth then treats these first places as the design.
 */
#include "ui/mainwindow/VardelMain.h"

#include "ui/cardpage/CardPageGrowth.h"
#include "ui/cardpage/NoCardHints.h"
#include "ui/common/LayoutHelpers.h"
#include "ui/encoding/Cp932.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

QToolButton* pictureButton(QWidget* parent, const QString& icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    // The accessible name is the hint up to its first comma, leaving the Ctrl+click part to the
    // description.
    button->setAccessibleName(hint.section(QLatin1Char(','), 0, 0));
    return button;
}

// Pixel places of the field panel's two columns and its rows, in that panel's own coordinates.
constexpr int leftColumnX = 72;
constexpr int rightColumnX = 320;
constexpr int firstRowY = 14;
constexpr int rowStep = 30;
constexpr int fieldWidth = 145;
constexpr int wideFieldWidth = 169;
constexpr int fieldHeight = 20;

int rowY(int row) {
    // Rows count from 1: row 1 stands at y 14, row 9 at 14 + 30 × 8 = 254.
    return firstRowY + rowStep * (row - 1);
}

QString headingOf(CardMember member) {
    // The heading is held as CP932 bytes and converted for display.
    return fromCp932(std::string(fieldOf(member)->heading));
}

} // namespace

// The box shows and stores that field.
template <typename Box> Box* TForm1::bindFieldBox(CardMember member, Box* box) {
    // The binding order is the order fieldBoxes_ is walked in when cards are shown, stored back
    // and guarded.
    fieldBoxes_.push_back({fieldOf(member), box});
    return box;
}

void TForm1::buildCardPage() {
    QVBoxLayout* pageLayout = tightColumn(TabInput);
    QFrame* pnlMainTop = addFixedPanel(pageLayout, TabInput, Bevel::Raised, 73);
    btnAddNew = placed(new QPushButton(tr("新規データ"), pnlMainTop), 16, 8, 145, 25);
    btnCopyCurrent =
        placed(new QPushButton(tr("表示中のものをコピー"), pnlMainTop), 16, 40, 145, 25);
    cmbDisplay = placed(makeChoiceBox(pnlMainTop), 176, 36, 169, 20);
    labelAt(pnlMainTop, tr("表示するもの"), 192, 16, cmbDisplay);
    pnlNodeCnt = placed(new QLabel(pnlMainTop), 416, 10, 105, 17);
    pnlNodeCnt->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlNodeCnt->setAlignment(Qt::AlignCenter);
    TrackBar1 = placed(new QSlider(Qt::Horizontal, pnlMainTop), 408, 28, 121, 37);
    // A starting range of 0 to 1 until dispMain sets it from the view's count.
    TrackBar1->setRange(0, 1);
    TrackBar1->setTickPosition(QSlider::TicksAbove);
    TrackBar1->setTickInterval(1);
    TrackBar1->setSingleStep(1);
    // Single and page steps of 1 make each arrow key or click on the groove move one card.
    TrackBar1->setPageStep(1);
    TrackBar1->setAccessibleName(tr("カードの選択"));
    // Each entry names the member its button is kept in, so the loop below creates and places all
    // five alike.
    const struct {
        QToolButton* TForm1::*button;
        const char* icon;
        QString hint;
        QRect at;
    } pictureButtons[] = {
        {&TForm1::btnGoHead,
         ":/icons/goHead.png",
         tr("最初のカードに移動,　Ctrl +クリックで月度の初日へ移動"),
         {359, 36, 23, 25}},
        {&TForm1::btnGoPrev, ":/icons/goPrev.png", tr("１つ前のカードに移動"), {383, 36, 23, 25}},
        {&TForm1::btnGoNext, ":/icons/goNext.png", tr("１つ後ろのカードに移動"), {531, 36, 23, 25}},
        {&TForm1::btnGoTail,
         ":/icons/goTail.png",
         tr("最後のカードに移動,　Ctrl +クリックで月度の最終日へ移動"),
         {554, 36, 23, 25}},
        {&TForm1::SpeedButton1, ":/icons/trash.png", tr("このカードを捨てる"), {614, 20, 26, 25}},
    };
    for (const auto& picture : pictureButtons) {
        QToolButton* button =
            pictureButton(pnlMainTop, QString::fromLatin1(picture.icon), picture.hint);
        button->setGeometry(picture.at);
        // Assigned through the pointer to member, so the button lands in the field its entry
        // names.
        this->*picture.button = button;
    }

    QHBoxLayout* lower = tightRow();
    pageLayout->addLayout(lower, 1);
    QFrame* pnlMainLeft = addFixedPanel(lower, TabInput, Bevel::Raised, 169);
    btnReadImage = placed(new QPushButton(tr("画像を読み込む"), pnlMainLeft), 16, 24, 145, 25);
    Panel3 = placed(new QLabel(tr("画像の指定なし"), pnlMainLeft), 28, 64, 120, 160);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setAutoFillBackground(true);
    Panel3->setStyleSheet(
        QStringLiteral("QLabel { background: #808080; color: white; font-weight: bold; }"));
    // The picture sits inside the sunken frame with a one-pixel inset on each side, 118 by 158
    // within 120 by 160.
    Image1 = placed(new QLabel(Panel3), 1, 1, 118, 158);
    Image1->hide();
    // The hint keeps the height of its longer text, so that the button below
    // it keeps its place whichever text shows and however the strip grows.
    noCardHint = placed(new QLabel(firstStartHint(), pnlMainLeft), 16, 236, 145, 0);
    noCardHint->setWordWrap(true);
    noCardHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // heightForWidth at the 145-pixel width gives the wrapped text's height; the hint was placed
    // with height 0 until then.
    noCardHint->setFixedHeight(noCardHint->heightForWidth(noCardHint->width()));
    btnOpenSettings = placed(new QPushButton(tr("設定を開く(&G)"), pnlMainLeft), 16,
                             noCardHint->geometry().bottom() + 7, 145, 25);
    btnOpenSettings->setAccessibleName(tr("設定ページを開く"));

    QFrame* panel5 = makePanel(TabInput, Bevel::Raised);
    lower->addWidget(panel5, 1);
    QVBoxLayout* rightLayout = tightColumn(panel5);
    rightLayout->setContentsMargins(1, 1, 1, 1);
    // The field panel goes above the memo; the memo gets the layout's stretch factor 1.
    QFrame* pnlMainRight = addFixedPanel(rightLayout, panel5, Bevel::None, 296);
    Memo1 = bindFieldBox(&TCard::Memo, new QPlainTextEdit(panel5));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Memo1->setMinimumHeight(24); // the memo takes what room the fixed panels leave
    rightLayout->addWidget(Memo1, 1);

    // field places a control on a row with its label to the left; fieldBox also binds it to a
    // member and labels it with that member's heading.
    auto field = [&](auto* control, int x, int row, int width, const QString& label) {
        placed(control, x, rowY(row), width, fieldHeight);
        labelLeftOf(control, label);
        return control;
    };
    auto fieldBox = [&](CardMember member, auto* box, int x, int row, int width) {
        return field(bindFieldBox(member, box), x, row, width, headingOf(member));
    };
    auto edit = [&](CardMember member, int x, int row, int width) {
        return fieldBox(member, new QLineEdit(pnlMainRight), x, row, width);
    };
    auto combo = [&](CardMember member, int x, int row, int width) {
        return fieldBox(member, makeChoiceBox(pnlMainRight), x, row, width);
    };
    editName = edit(&TCard::Name, leftColumnX, 1, wideFieldWidth);
    editNumber = edit(&TCard::Number, rightColumnX, 1, fieldWidth);
    cmbKind = combo(&TCard::Kind, leftColumnX, 2, wideFieldWidth);
    editID = edit(&TCard::ID, rightColumnX, 2, fieldWidth);
    cmbSeason = combo(&TCard::Season, leftColumnX, 3, fieldWidth);
    cmbRank = combo(&TCard::Rank, rightColumnX, 3, fieldWidth);
    cmbStorage = combo(&TCard::Storage, leftColumnX, 4, fieldWidth);
    cmbCteg1 = combo(&TCard::Cteg1, rightColumnX, 4, fieldWidth);
    cmbColor = combo(&TCard::Extra1, leftColumnX, 5, fieldWidth);
    cmbCteg2 = combo(&TCard::Cteg2, rightColumnX, 5, fieldWidth);
    cmbStatus = combo(&TCard::Status, leftColumnX, 6, fieldWidth);
    editObtainDate = edit(&TCard::ObtainDate, rightColumnX, 6, fieldWidth);
    cmbObtain = combo(&TCard::Obtain, leftColumnX, 7, fieldWidth);
    editPrice = edit(&TCard::Price, rightColumnX, 7, fieldWidth);
    cmbBrand = combo(&TCard::Brand, leftColumnX, 8, fieldWidth);
    editCleaning = edit(&TCard::Cleaning, rightColumnX, 8, fieldWidth);
    cmbMaterial = combo(&TCard::Material, leftColumnX, 9, fieldWidth);
    // The memo's label is placed in the field panel at y 276, since the memo itself lies outside
    // that panel.
    labelAt(pnlMainRight, headingOf(&TCard::Memo), 8, 276, Memo1);

    // Tab order runs from the picture side through the top panel, then the fields in this list's
    // order, not their on-screen row order.
    QWidget* tabOrder[] = {btnReadImage,   Panel3,     btnOpenSettings, TrackBar1,    btnAddNew,
                           btnCopyCurrent, cmbDisplay, cmbKind,         editName,     cmbRank,
                           cmbSeason,      cmbStorage, cmbStatus,       cmbObtain,    cmbBrand,
                           cmbMaterial,    editID,     editPrice,       editCleaning, cmbCteg1,
                           cmbCteg2,       editNumber, editObtainDate,  cmbColor,     Memo1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Disabled until a card is shown; this also sets the hint text and whether the settings button
    // shows.
    enableCardBoxes(false);
    for (QWidget* panel : {pnlMainTop, pnlMainLeft, pnlMainRight})
        holdPlacedControls(panel);
    // Parented to TabInput, which deletes it; leftColumnX + wideFieldWidth = 72 + 169 = 241, so a
    // control ending past x 241 counts as right column.
    new CardPageGrowth(TabInput,
                       {pnlMainLeft, Panel3, Image1, pnlMainRight, leftColumnX + wideFieldWidth});
    enableCardBoxes(false);
}
