/*
 * Gives each kind of catalogue change a translated name and builds the Edit menu's Undo and Redo
 * captions from it. Each caption names the change that the item would act on, or just the plain
 * item name when there is none.
 */
#include "ui/menus/CommandNames.h"

#include <QCoreApplication>

namespace {

// All names are looked up in the same translation context as the window's other texts.
QString translated(const char* text) {
    return QCoreApplication::translate("TForm1", text);
}

// The access key follows the whole caption, as on every other item.
QString itemText(const char* plain, std::optional<CommandLabel> next, const char* key) {
    QString text = translated(plain);
    // A full-width colon joins the item's name and the change's name. For example,
    // undoItemText(deleteCard) gives 元に戻す：カードの削除(&U), and undoItemText(nullopt) gives 元に戻す(&U).
    if (next)
        text += QStringLiteral("：") + commandName(*next);
    return text + QString::fromLatin1(key);
}

} // namespace

QString commandName(CommandLabel label) {
    switch (label) {
    case CommandLabel::editCard:
        return translated("カードの編集");
    case CommandLabel::pictureChange:
        return translated("画像の変更");
    case CommandLabel::newCard:
        return translated("新規データ");
    case CommandLabel::copyCard:
        return translated("カードのコピー");
    case CommandLabel::deleteCard:
        return translated("カードの削除");
    case CommandLabel::importCsv:
        return translated("CSV からの読み込み");
    case CommandLabel::editTable:
        return translated("カテゴリの編集");
    case CommandLabel::userName:
        return translated("使用者の変更");
    case CommandLabel::reorder:
        return translated("並べ替え");
    case CommandLabel::renumberSerials:
        return translated("通し番号のリフレッシュ");
    case CommandLabel::reassignIDs:
        return translated("識別番号のリフレッシュ");
    case CommandLabel::newCatalogue:
        return translated("新規作成");
    case CommandLabel::openCatalogue:
        return translated("データを開く");
    }
    // A value outside the listed labels falls through the switch and gets an empty name.
    return {};
}

QString undoItemText(std::optional<CommandLabel> next) {
    return itemText("元に戻す", next, "(&U)");
}

QString redoItemText(std::optional<CommandLabel> next) {
    return itemText("やり直し", next, "(&R)");
}
