/*
 * Catches standard exceptions escaping event delivery, shows their message in the error box and
 * returns false.
 */
#include "ui/app/VardelApplication.h"

#include "ui/platform/ErrorBox.h"

#include <exception>

bool VardelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
    return false;
}
