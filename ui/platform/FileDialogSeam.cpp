#include "FileDialogSeam.h"

#include <utility>

namespace {

struct SeamState {
    std::optional<std::optional<QString>> nextAnswer;
    std::optional<FileDialogRequest> lastRequest;
};

SeamState& state() {
    static SeamState seam;
    return seam;
}

} // namespace

void FileDialogSeam::setNextAnswer(std::optional<QString> answer) {
    state().nextAnswer = std::move(answer);
}

std::optional<FileDialogRequest> FileDialogSeam::lastRequest() {
    return state().lastRequest;
}

void FileDialogSeam::clear() {
    state() = {};
}

std::optional<std::optional<QString>> FileDialogSeam::take(const FileDialogRequest& request) {
    state().lastRequest = request;
    return std::exchange(state().nextAnswer, std::nullopt);
}
