#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QDropEvent;
class QWidget;

// What the card's picture panel does with the user's drops and menu keys.
struct PicturePanelActions {
    std::function<bool()> takesPicture;                 // a card is shown
    std::function<void(const QString& path)> dropped;   // a picture file was dropped
    std::function<void(const QPoint& global)> openMenu; // at that point of the screen
};

// Watches the picture panel (and the picture over it, whose drops and clicks
// reach the panel): a picture file may be dropped while a card is shown,
// every other drop is refused before the cursor promises it; a right click,
// the menu key and Shift+F10 open the panel's menu.
class PicturePanelInput : public QObject {
public:
    PicturePanelInput(QWidget* panel, PicturePanelActions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QString> acceptedFile(QDropEvent& drop) const;
    void takeDrop(QDropEvent& drop);
    QPoint panelMiddle() const;

    QWidget* panel_;
    PicturePanelActions actions_;
};
