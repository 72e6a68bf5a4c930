#include "ui/cardpage/PicturePanelInput.h"

#include "ui/cardpage/PictureDrop.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

PicturePanelInput::PicturePanelInput(QWidget* panel, PicturePanelActions actions)
    : QObject(panel), panel_(panel), actions_(std::move(actions)) {
    panel->setAcceptDrops(true);
    panel->installEventFilter(this);
}

bool PicturePanelInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        acceptedFile(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::Drop:
        takeDrop(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        actions_.openMenu(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                                        : panelMiddle());
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        actions_.openMenu(panelMiddle());
        return true;
    }
    default:
        return false;
    }
}

// The file stays where it is and the card records its place, so the source
// is offered a copy (or a link), never asked to move the file away.
std::optional<QString> PicturePanelInput::acceptedFile(QDropEvent& drop) const {
    drop.ignore();
    if (!actions_.takesPicture())
        return std::nullopt;
    const auto file = pictureFileOf(*drop.mimeData());
    if (!file)
        return std::nullopt;
    const Qt::DropActions offered = drop.possibleActions();
    if (offered & Qt::CopyAction)
        drop.setDropAction(Qt::CopyAction);
    else if (offered & Qt::LinkAction)
        drop.setDropAction(Qt::LinkAction);
    else
        return std::nullopt;
    drop.accept();
    return file;
}

// The picture is set once the drop is over: a box it may bring must not keep
// the program the file came from waiting for the drop's end.
void PicturePanelInput::takeDrop(QDropEvent& drop) {
    const auto file = acceptedFile(drop);
    if (!file)
        return;
    QMetaObject::invokeMethod(
        this, [this, path = *file] { actions_.dropped(path); }, Qt::QueuedConnection);
}

QPoint PicturePanelInput::panelMiddle() const {
    return panel_->mapToGlobal(panel_->rect().center());
}
