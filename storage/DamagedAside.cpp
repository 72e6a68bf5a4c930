#include "DamagedAside.h"

#include "LockedTemporary.h"
#include "StampedName.h"

namespace {
constexpr std::string_view damagedKind = ".damaged-";
} // namespace

std::string keepDamagedAside(const std::string& path, std::time_t now) {
    std::optional<LockedTemporary> copy =
        LockedTemporary::copyOf(path, stampedProgramFile(damagedKind, now, 1));
    // The copy is ours, made now: readable by its owner alone, whatever the
    // damaged file allowed.
    if (!copy || !copy->setMode(0600))
        return {};
    return placeUnderStampedName(*copy, damagedKind, now);
}
