/*
 * Builds the About dialog by hand at fixed pixel positions. It holds an etched panel with the
 * program icon, name, version and credits, and an OK button that accepts the dialog. The dialog is
 * then centred on a screen. The size is fixed, so every child is placed to fit inside clientSize.
 */
#include "ui/windows/About.h"

#include "generated/Version.h"
#include "ui/common/LayoutHelpers.h"
#include "ui/common/ProgramIcon.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Fixed size the dialog is locked to; the panel and the button below are placed to fit inside it.
constexpr QSize clientSize(298, 213);

// A label at a point, as large as its text needs.
QLabel* textAt(QWidget* parent, const QString& text, int x, int y, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Sizing before moving keeps the label exactly as large as its text, with the given point as
    // its top left.
    label->adjustSize();
    label->move(x, y);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("バージョン情報"));
    setFixedSize(clientSize);

    // A lowered outer and a raised inner bevel: an etched frame.
    auto* panel = placed(new QFrame(this), 8, 8, 281, 161);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);

    ProgramIcon = placed(new QLabel(panel), 8, 8, 65, 57);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // The pixmap is made for the label's size at the window's pixel ratio, so a high-density
    // screen gets an icon at full detail.
    ProgramIcon->setPixmap(programIconFitting(ProgramIcon->size(), devicePixelRatioF()));
    ProgramIcon->setScaledContents(true);

    ProductName = new QLabel(tr("ヴァルデル"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont = font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    ProductName->setFont(nameFont);
    ProductName->adjustSize();
    ProductName->move(88, 16);

    Version =
        textAt(panel, tr("Version　%1").arg(QStringLiteral(VARDEL_VERSION)), 88, 40, "Version");
    textAt(panel, tr("制作：ヴァルデル開発チーム"), 8, 80, "credit");

    auto* contact =
        new QLabel(tr("使い方は、ヘルプの「目次」（F1 キー）と README をご覧ください。"), panel);
    contact->setObjectName(QStringLiteral("contact"));
    contact->setWordWrap(true);
    contact->setGeometry(32, 112, 209, 24);
    // The wrapped text keeps at least 24 pixels of height but grows to the height its lines need
    // at this width.
    contact->setFixedHeight(std::max(24, contact->heightForWidth(contact->width())));

    OKButton = placed(new QPushButton(tr("OK"), this), 111, 180, 75, 25);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Enter accepts the dialog through this button.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // Without a parent the primary screen is used. The dialog is centred on the whole screen, not
    // on the parent window.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().center() - rect().center());
}
