#include "core/ShiftJisCut.h"

std::string_view cutAtWholeCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // A trail byte may look like a lead byte, so characters are found from the start.
    std::size_t kept = 0;
    while (kept < limit) {
        const std::size_t width = isShiftJisLeadByte(text[kept]) ? 2 : 1;
        if (kept + width > limit)
            break;
        kept += width;
    }
    return text.substr(0, kept);
}
