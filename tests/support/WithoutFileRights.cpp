/*
 * Lowers three file-permission capabilities in the calling thread's effective set through raw
 * capget and capset calls, and sets the saved sets back in the destructor.
 */
#include "tests/support/WithoutFileRights.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// All three bits lie in the first 32-bit word of the capability sets, so only lowered[0] needs
// changing.
constexpr unsigned fileRights =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Pid 0 addresses the calling thread; version 3 takes two data structs, which is why saved_ has
// two.
__user_cap_header_struct thisThread() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

WithoutFileRights::WithoutFileRights() {
    __user_cap_header_struct header = thisThread();
    ::syscall(SYS_capget, &header, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Only the effective set is cleared; the permitted set is left alone so the destructor can
    // raise the rights again.
    lowered[0].effective &= ~fileRights;
    header = thisThread();
    ::syscall(SYS_capset, &header, lowered);
}

WithoutFileRights::~WithoutFileRights() {
    __user_cap_header_struct header = thisThread();
    ::syscall(SYS_capset, &header, saved_);
}
