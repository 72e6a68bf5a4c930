/*
 * Lays out a modal message box in its constructor: addText puts the type's icon beside the wrapped
 * text, and addButtons adds the requested buttons in a set order, each closing the dialog with its
 * mr* result. keyPressEvent maps Escape to the chosen escape button and lets access keys work
 * without Alt. showEvent places the box once its final size is known. The anonymous-namespace
 * helpers pick the icon, captions, default button, escape button and screen.
 */
#include "ui/platform/MessageDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

struct ButtonSpec {
    MsgButton button;
    const char* caption;
    int result;
};

// The order in which the buttons stand, whatever order they were asked in.
constexpr ButtonSpec buttonSpecs[] = {
    {MsgButton::yes, "はい(&Y)", mrYes},
    {MsgButton::no, "いいえ(&N)", mrNo},
    {MsgButton::ok, "OK", mrOk},
    {MsgButton::cancel, "キャンセル", mrCancel},
};

QStyle::StandardPixmap iconOf(MsgType type) {
    switch (type) {
    case MsgType::information:
        return QStyle::SP_MessageBoxInformation;
    case MsgType::confirmation:
        return QStyle::SP_MessageBoxQuestion;
    case MsgType::error:
        return QStyle::SP_MessageBoxCritical;
    case MsgType::warning:
        return QStyle::SP_MessageBoxWarning;
    }
    // Reached only for a value outside the four types.
    return QStyle::SP_MessageBoxInformation;
}

MsgButton defaultButtonOf(MsgButtons buttons, const ButtonWords& words) {
    if (words.defaultButton)
        return *words.defaultButton;
    // With no explicit default, OK becomes the default when it is shown, else Yes. For No|Cancel
    // this names a button that is not shown, so no button becomes the default.
    return buttons.testFlag(MsgButton::ok) ? MsgButton::ok : MsgButton::yes;
}

QString captionOf(const ButtonSpec& spec, const ButtonWords& words) {
    const QString* own = nullptr;
    switch (spec.button) {
    case MsgButton::yes:
        own = &words.yes;
        break;
    case MsgButton::no:
        own = &words.no;
        break;
    case MsgButton::ok:
        own = &words.ok;
        break;
    case MsgButton::cancel:
        own = &words.cancel;
        break;
    }
    // An empty caption in words keeps the table's caption.
    return own->isEmpty() ? QString::fromUtf8(spec.caption) : *own;
}

std::optional<MsgButton> escapeButtonOf(MsgButtons buttons) {
    // Escape stands for Cancel, else No, else OK, and never Yes. Yes|No escapes as No, and Yes
    // alone has no escape button.
    for (MsgButton button : {MsgButton::cancel, MsgButton::no, MsgButton::ok}) {
        if (buttons.testFlag(button)) {
            return button;
        }
    }
    return std::nullopt;
}

QScreen* screenOf(const QWidget* dialog) {
    const QWidget* owner = dialog->parentWidget();
    // A box without a parent is measured against the primary screen.
    return owner ? owner->screen() : QGuiApplication::primaryScreen();
}

} // namespace

MessageDialog::MessageDialog(const MessageRequest& request, QWidget* parent)
    : QDialog(parent), requestedCorner_(request.x, request.y) {
    setWindowTitle(request.title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize keeps the box at its content's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    addText(request);
    addButtons(request.buttons, request.words);
}

void MessageDialog::reject() {
    // Closing from the title bar goes through reject, so it answers mrCancel whatever buttons are
    // shown.
    done(mrCancel);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Escape never reaches QDialog, so with no escape button it does nothing and the box stays
        // open.
        if (escapeButton_ != nullptr) {
            escapeButton_->click();
        }
        return;
    }
    // As in the system's own message boxes, a button's access key works
    // without Alt too.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            const QKeySequence key = button->shortcut();
            // A caption with '&' gives its button a shortcut on that letter. Pressing the letter
            // key alone clicks that button.
            if (!key.isEmpty() && key[0].key() == event->key()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::addText(const MessageRequest& request) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("messageIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(iconOf(request.type), nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("messageText"));
    text->setTextFormat(Qt::PlainText);
    // CR LF breaks are reduced to LF before the text is set and measured.
    text->setText(QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text->setWordWrap(true);
    const int naturalWidth = text->fontMetrics().size(Qt::TextExpandTabs, text->text()).width();
    // The label takes its unwrapped width capped at half the screen: a 1200-pixel line on a
    // 1920-pixel screen wraps at 960. Its height then follows from that width.
    const int width = std::min(naturalWidth, screenOf(this)->geometry().width() / 2);
    text->setFixedSize(width, text->heightForWidth(width));

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    row->addWidget(text);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void MessageDialog::addButtons(MsgButtons buttons, const ButtonWords& words) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    std::vector<QPushButton*> shown;
    // Walking buttonSpecs rather than the request sets the order Yes, No, OK, Cancel.
    for (const ButtonSpec& spec : buttonSpecs) {
        if (!buttons.testFlag(spec.button)) {
            continue;
        }
        auto* button = new QPushButton(captionOf(spec, words), this);
        const int result = spec.result;
        // Each button closes the dialog with its own result, which exec() then returns.
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        if (spec.button == defaultButtonOf(buttons, words)) {
            button->setDefault(true);
        }
        if (spec.button == escapeButtonOf(buttons)) {
            escapeButton_ = button;
        }
        row->addWidget(button);
        shown.push_back(button);
    }
    row->addStretch();
    int width = 0;
    // Every shown button takes the widest size hint, so all the buttons are equally wide.
    for (QPushButton* button : shown) {
        width = std::max(width, button->sizeHint().width());
    }
    for (QPushButton* button : shown) {
        button->setFixedWidth(width);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// Placed only when shown, once the box has its final size. A negative
// coordinate centres the box on the screen in its direction.
void MessageDialog::showEvent(QShowEvent* event) {
    // The base showEvent runs first. The centring uses the outer frame size including the title
    // bar: a screen at x 0 that is 1920 wide and a box 400 wide give x 760.
    QDialog::showEvent(event);
    const QRect screen = screenOf(this)->geometry();
    const QSize outer = frameGeometry().size();
    const int x = requestedCorner_.x();
    const int y = requestedCorner_.y();
    move(x >= 0 ? x : screen.x() + (screen.width() - outer.width()) / 2,
         y >= 0 ? y : screen.y() + (screen.height() - outer.height()) / 2);
}
