#include "FileError.h"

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

} // namespace

FileError::FileError(int code, std::string path, int systemError)
    : std::runtime_error("I/O エラー (" + std::to_string(code) + ")"), code_(code),
      path_(std::move(path)), reason_(japaneseReason(systemError)) {}

std::string FileError::detail() const {
    return std::string(what()) + "：" + reason_;
}
