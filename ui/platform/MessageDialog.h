#pragma once

#include "ui/platform/MessageRequest.h"

#include <QDialog>

class QPushButton;

// The program's modal message box: the icon of its type, the text wrapped at
// half the screen's width, and only the requested buttons, always in the
// order Yes, No, OK, Cancel, centred and equally wide. exec() answers with the
// mr* value of the button pressed; closing the box from its title bar answers
// mrCancel even when it has no Cancel button.
class MessageDialog : public QDialog {
public:
    explicit MessageDialog(const MessageRequest& request, QWidget* parent = nullptr);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addText(const MessageRequest& request);
    void addButtons(MsgButtons buttons, const ButtonWords& words);

    QPoint requestedCorner_;
    QPushButton* escapeButton_ = nullptr;
};
