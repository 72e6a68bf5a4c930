/*
 * Builds the error box's title and text and shows it through showMessageBox, centred by passing -1
 * for x and y.
 */
#include "ui/platform/ErrorBox.h"

#include "ui/platform/MessageBoxSeam.h"

#include <QCoreApplication>
#include <QFileInfo>

void showErrorBox(const QString& message) {
    showMessageBox({errorBoxTitle(QCoreApplication::applicationFilePath()),
                    errorBoxText(message),
                    MsgType::error,
                    MsgButton::ok,
                    -1,
                    -1,
                    {}});
}

QString errorBoxTitle(const QString& programPath) {
    // "C:/bin/MYAPP.EXE" gives the file name "MYAPP.EXE", then "MYAPP" before the first full stop,
    // then "Myapp".
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString& message) {
    // "Disk full" gains a full stop. "Done." stays as it is because '.' is not above itself, and
    // "Stop!" stays because '!' comes before '.'.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}
