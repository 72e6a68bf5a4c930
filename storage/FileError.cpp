#include "FileError.h"

#include <system_error>

FileError::FileError(int code, std::string path, int systemError)
    : std::runtime_error("I/O エラー (" + std::to_string(code) + ")"), code_(code),
      path_(std::move(path)), reason_(std::generic_category().message(systemError)) {}
