#include "core/CardText.h"

#include <ostream>
#include <utility>

CardText::CardText(CardText&& other) {
    if (other.referring())
        own(other.view());
    else
        bits_ = std::exchange(other.bits_, 0);
}

CardText& CardText::operator=(const CardText& other) {
    if (this != &other)
        *this = other.view();
    return *this;
}

CardText& CardText::operator=(CardText&& other) {
    if (this == &other)
        return *this;
    if (other.referring())
        return *this = other.view();
    release();
    bits_ = std::exchange(other.bits_, 0);
    return *this;
}

CardText& CardText::operator=(std::string_view text) {
    // A text the card owns takes the new bytes into the string it has, so that
    // writing a million short texts back (an undo) allocates nothing; the
    // string copes with bytes that lie within itself.
    if (!text.empty() && bits_ != 0 && !referring()) {
        reinterpret_cast<std::string*>(bits_)->assign(text.data(), text.size());
        return *this;
    }
    // The new bytes are made before the old go, as text may lie within them.
    CardText made(text);
    release();
    bits_ = std::exchange(made.bits_, 0);
    return *this;
}

CardText& CardText::operator=(std::string&& text) {
    release();
    own(std::move(text));
    return *this;
}

void CardText::referTo(std::string_view lastingBytes) {
    release();
    const auto address = reinterpret_cast<std::uintptr_t>(lastingBytes.data());
    if (lastingBytes.size() > longestReferring || (address & ~addressMask) != 0)
        own(lastingBytes);
    else
        bits_ = referringBit | (std::uint64_t{lastingBytes.size()} << lengthShift) | address;
}

void CardText::own(std::string_view text) {
    if (!text.empty())
        bits_ = reinterpret_cast<std::uintptr_t>(new std::string(text));
}

void CardText::own(std::string&& text) {
    if (!text.empty())
        bits_ = reinterpret_cast<std::uintptr_t>(new std::string(std::move(text)));
}

void CardText::release() noexcept {
    if (bits_ != 0 && !referring())
        delete reinterpret_cast<std::string*>(bits_);
    bits_ = 0;
}

std::ostream& operator<<(std::ostream& out, const CardText& text) {
    return out << text.view();
}
