#pragma once

#include <QWidget>

// A frame over the whole picture panel while the panel has the focus. The
// picture covers the panel's own frame, and a keyboard user must see where
// the focus is; mouse presses and drops go through to the panel.
class PictureFocusFrame : public QWidget {
    Q_OBJECT

public:
    explicit PictureFocusFrame(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
