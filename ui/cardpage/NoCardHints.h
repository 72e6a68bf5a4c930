#pragma once

#include <QCoreApplication>
#include <QString>

// What the card page says while it shows no card: on a first start the
// category tables come first, since the choice lists and identification
// numbers are made from them.
inline QString firstStartHint() {
    return QCoreApplication::translate(
        "TForm1", "カテゴリ表が空です。まず「設定」で種別などのカテゴリ表を入力してください。");
}

inline QString noCardHintText() {
    return QCoreApplication::translate(
        "TForm1", "カードがありません。「新規データ」を押すと、新しいカードを作れます。");
}
