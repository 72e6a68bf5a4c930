/*
 * Asks in a yes/no box, with no as the default button, whether to overwrite the file at that path,
 * shown with native separators; only a yes answer returns true.
 */
#include "ui/menus/ReplaceQuestion.h"

#include "ui/platform/MessageDlgPos.h"

#include <QCoreApplication>
#include <QDir>

bool askReplaceExistingFile(const QString& path) {
    // Translates in the TForm1 context, so these strings share the main window's translations.
    const auto tr = [](const char* text) { return QCoreApplication::translate("TForm1", text); };
    const QString text = tr("%1 はすでにあります。").arg(QDir::toNativeSeparators(path)) +
                         QStringLiteral("\r\n") + tr("このファイルを置き換えますか？");
    return choiceBox(text, MsgButton::yes | MsgButton::no,
                     {.yes = tr("置き換える(&R)"),
                      .no = tr("別の名前にする(&N)"),
                      .ok = {},
                      .cancel = {},
                      .defaultButton = MsgButton::no}) == mrYes;
}
