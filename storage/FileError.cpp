#include "storage/FileError.h"

#include <cerrno>

namespace {

// The causes a user meets most, worded for the screen; anything rarer is
// named by the system's error number so that it can still be looked up.
std::string japaneseReason(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空きが足りません";
    case EACCES:
    case EPERM:
        return "アクセスが許可されていません";
    case EROFS:
        return "読み取り専用のファイルシステムです";
    case EISDIR:
        return "ファイルではなくフォルダーです";
    case ENOENT:
    case ENOTDIR:
        return "ファイルまたはフォルダーがありません";
    case EFBIG:
        return "ファイルが大きすぎます";
    case ELOOP:
        return "シンボリックリンクが循環しています";
    case ENOMEM:
        return "メモリが足りません";
    case notRegularFile:
        return "通常のファイルではありません";
    default:
        return "システムエラー " + std::to_string(systemError);
    }
}

std::string codeLine(int code) {
    return "I/O エラー (" + std::to_string(code) + ")";
}

std::string whatFailed(int code, const std::string& path, FileAction action) {
    if (action == FileAction::reading)
        return "ファイル " + path + " を開けませんでした";
    if (code == ioErrorWriteFailed)
        return "ファイル " + path + " に書き込めませんでした";
    return "ファイル " + path + " を作れませんでした";
}

std::string whatToDo(int systemError, FileAction action) {
    const bool noSpace = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
    const bool notAllowed = systemError == EACCES || systemError == EPERM || systemError == EROFS;
    const bool missing = systemError == ENOENT || systemError == ENOTDIR;
    if (action == FileAction::reading) {
        if (notAllowed)
            return "ファイルの読み取りが許可されているかを確かめてください。";
        if (missing)
            return "ファイルの名前と場所を確かめてください。";
        return "ファイルの名前を確かめて、もう一度開いてください。";
    }
    const std::string elsewhere = "「名前をつけて保存」で別の場所に保存してください。";
    if (noSpace)
        return "不要なファイルを消してディスクの空きを増やすか、" + elsewhere;
    if (notAllowed)
        return "ファイルとフォルダーに書き込みが許可されているかを確かめるか、" + elsewhere;
    if (missing)
        return "保存先のフォルダーがあるかを確かめるか、" + elsewhere;
    return "もう一度保存するか、" + elsewhere;
}

// The code comes last: the error box ends a text with a full stop unless its
// last character is one already or comes before it, as ')' does.
std::string screenText(int code, const std::string& path, int systemError, FileAction action) {
    return whatFailed(code, path, action) + "（" + japaneseReason(systemError) + "）。\r\n" +
           whatToDo(systemError, action) + "\r\n" + codeLine(code);
}

} // namespace

FileError::FileError(int code, std::string path, int systemError, FileAction action)
    : std::runtime_error(screenText(code, path, systemError, action)), code_(code),
      path_(std::move(path)), reason_(japaneseReason(systemError)) {}

std::string FileError::detail() const {
    return codeLine(code_) + "：" + reason_;
}
