/*
 * Holds one process-wide answer slot for the next file dialog and remembers the last request. take
 * empties the slot, so each answer serves exactly one dialog.
 */
#include "ui/platform/FileDialogSeam.h"

#include <utility>

namespace {

struct SeamState {
    // An empty outer optional means no answer is set and the real dialog runs. An empty inner
    // optional means the dialog counts as cancelled.
    std::optional<std::optional<QString>> nextAnswer;
    std::optional<int> nextFilterIndex;
    std::optional<FileDialogRequest> lastRequest;
};

SeamState& state() {
    static SeamState seam;
    return seam;
}

} // namespace

void FileDialogSeam::setNextAnswer(std::optional<QString> answer) {
    state().nextAnswer = std::move(answer);
    state().nextFilterIndex.reset();
}

void FileDialogSeam::setNextAnswer(const QString& answer, int filterIndex) {
    state().nextAnswer = answer;
    state().nextFilterIndex = filterIndex;
}

std::optional<FileDialogRequest> FileDialogSeam::lastRequest() {
    return state().lastRequest;
}

void FileDialogSeam::clear() {
    state() = {};
}

std::optional<std::optional<FileChoice>> FileDialogSeam::take(const FileDialogRequest& request) {
    state().lastRequest = request;
    const auto answer = std::exchange(state().nextAnswer, std::nullopt);
    const auto filterIndex = std::exchange(state().nextFilterIndex, std::nullopt);
    if (!answer) {
        return std::nullopt;
    }
    if (!*answer) {
        return std::optional<FileChoice>();
    }
    const int askedFilter =
        static_cast<int>(request.nameFilters.indexOf(request.selectedFilter)) + 1;
    return std::optional<FileChoice>(FileChoice{**answer, filterIndex.value_or(askedFilter)});
}
