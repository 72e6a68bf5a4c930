/*
 * A least-recently-used cache: entries_ holds the thumbnails most recent first, index_ maps each
 * key to its list node, and bytes_ is the sum of their sizes, kept within budget_.
 */
#include "ui/picture/ThumbnailMemory.h"

ThumbnailMemory::ThumbnailMemory(qsizetype budget) : budget_(budget) {}

QImage ThumbnailMemory::find(const QString& path, ThumbnailSize size) {
    const auto found = index_.constFind(Key{path, size});
    if (found == index_.constEnd())
        return {};
    // splice moves the node without invalidating iterators, so index_ stays correct.
    entries_.splice(entries_.begin(), entries_, *found);
    return entries_.front().thumbnail;
}

bool ThumbnailMemory::contains(const QString& path, ThumbnailSize size) const {
    return index_.contains(Key{path, size});
}

void ThumbnailMemory::insert(const QString& path, ThumbnailSize size, const QImage& thumbnail) {
    const Key key{path, size};
    // The old entry is dropped first, even when the new one then turns out too large to keep.
    if (const auto kept = index_.constFind(key); kept != index_.constEnd())
        remove(*kept);
    const qsizetype bytes = thumbnail.sizeInBytes();
    if (bytes > budget_)
        return;
    // Example: with a budget of 100, 90 held and 30 new, tail entries go until at most 70 remain.
    while (bytes_ + bytes > budget_)
        remove(std::prev(entries_.end()));
    entries_.push_front(Entry{key, thumbnail});
    index_.insert(key, entries_.begin());
    bytes_ += bytes;
}

void ThumbnailMemory::remove(std::list<Entry>::iterator entry) {
    bytes_ -= entry->thumbnail.sizeInBytes();
    index_.remove(entry->key);
    entries_.erase(entry);
}
