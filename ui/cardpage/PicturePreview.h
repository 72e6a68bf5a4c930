#pragma once

#include <QFrame>

class QFileDialog;
class QLabel;
class PictureRequests;

// The picture dialog's pane beside the file list: the picture of the file
// under the cursor, fitted with its proportions kept. A folder leaves it
// empty, a file it cannot read as a picture leaves a short note; it never
// reports an error, the card page does that once the file is chosen. Pictures
// load away from the window's thread; the file chosen last wins.
class PicturePreview : public QFrame {
    Q_OBJECT

public:
    explicit PicturePreview(QWidget* parent = nullptr);

    void showPictureOf(const QString& path);

private:
    PictureRequests* requests_;
    QLabel* picture_;
    QString shownPath_;
};

// Adds the preview pane to Qt's own (not the platform's) file dialog.
void addPicturePreview(QFileDialog& dialog);
