#pragma once

#include <QApplication>

// The application object. An error that escapes a command ends that command
// and is shown in the error box; the program goes on.
class VardelApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
