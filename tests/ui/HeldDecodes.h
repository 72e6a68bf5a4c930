#pragma once

#include "ui/common/PictureRequests.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>

// Holds back every decode of a file of those names until released, as a file
// on a slow disk or a picture that takes long to draw would, and notes the
// order in which decodes start.
class HeldDecodes {
public:
    explicit HeldDecodes(const QStringList& fileNames = {}) : gate_(std::make_shared<Gate>()) {
        gate_->held = QSet<QString>(fileNames.begin(), fileNames.end());
        setPictureDecodeHookForTests([gate = gate_](const QString& path) {
            const QString fileName = QFileInfo(path).fileName();
            std::unique_lock lock(gate->mutex);
            gate->started << fileName;
            gate->opened.wait(lock, [&] { return !gate->held.contains(fileName); });
        });
    }
    explicit HeldDecodes(const QString& fileName) : HeldDecodes(QStringList{fileName}) {}
    ~HeldDecodes() {
        release();
        setPictureDecodeHookForTests({});
    }
    HeldDecodes(const HeldDecodes&) = delete;
    HeldDecodes& operator=(const HeldDecodes&) = delete;

    // Lets every held decode go on, or the decodes of that file alone.
    void release() {
        releaseWhere([](const QString&) { return true; });
    }
    void release(const QString& fileName) {
        releaseWhere([&](const QString& held) { return held == fileName; });
    }

    // The names of the files whose decodes started, held or not.
    QStringList started() const {
        const std::lock_guard lock(gate_->mutex);
        return gate_->started;
    }

private:
    template <typename Which> void releaseWhere(Which which) {
        {
            const std::lock_guard lock(gate_->mutex);
            gate_->held.removeIf(which);
        }
        gate_->opened.notify_all();
    }

    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        QSet<QString> held;
        QStringList started;
    };
    std::shared_ptr<Gate> gate_;
};
