#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name, version and makers, and where to read
// how it is used. Made for each showing, shown modally and freed when closed.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

private:
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QPushButton* OKButton;
};
