#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// One text of a card: Shift-JIS bytes, held in eight bytes so that a million
// cards of 23 texts fit in memory beside little more than their own bytes.
//
// A text the user or the program set is the card's own. A text of a card read
// from the catalogue file lies in the card arena block that also holds the
// card (CardArena.h), and lives exactly as long as that card: copying or
// moving it anywhere else gives the new place its own bytes.
class CardText {
public:
    CardText() noexcept = default;
    CardText(std::string_view text) { own(text); }
    CardText(const std::string& text) : CardText(std::string_view(text)) {}
    CardText(const char* text) : CardText(std::string_view(text)) {}
    CardText(std::string&& text) { own(std::move(text)); }
    CardText(const CardText& other) : CardText(other.view()) {}
    CardText(CardText&& other);
    ~CardText() { release(); }

    CardText& operator=(const CardText& other);
    CardText& operator=(CardText&& other);
    CardText& operator=(std::string_view text);
    CardText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CardText& operator=(const char* text) { return *this = std::string_view(text); }
    CardText& operator=(std::string&& text);

    CardText& operator+=(std::string_view more) { return *this = str().append(more); }

    std::string_view view() const noexcept {
        if (bits_ == 0)
            return std::string_view("", 0);
        if (referring())
            return {reinterpret_cast<const char*>(bits_ & addressMask),
                    static_cast<std::size_t>((bits_ & ~referringBit) >> lengthShift)};
        return *reinterpret_cast<const std::string*>(bits_);
    }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }

    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return bits_ == 0 || (bits_ & ~addressMask) == referringBit; }
    const char* data() const noexcept { return view().data(); }
    auto begin() const noexcept { return view().begin(); }
    auto end() const noexcept { return view().end(); }

    // Asks the processor for the string an owned text lies in, ahead of a
    // read or write of many cards' texts.
    void prefetch() const noexcept {
        if (bits_ != 0 && !referring())
            __builtin_prefetch(reinterpret_cast<const void*>(bits_), 1);
    }

    friend bool operator==(const CardText& a, const CardText& b) { return a.view() == b.view(); }
    friend bool operator==(const CardText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CardText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CardText& a, const char* b) { return a.view() == b; }

    friend std::ostream& operator<<(std::ostream& out, const CardText& text);

    friend std::string operator+(std::string a, const CardText& b) { return a.append(b.view()); }
    friend std::string operator+(const CardText& a, std::string_view b) {
        return a.str().append(b);
    }

private:
    // 0: empty. Referring (empty too when kept so): the top bit set, the length in the next 15
    // bits, the address in the low 48. Otherwise: the address of an owned string.
    static constexpr std::uint64_t referringBit = std::uint64_t{1} << 63;
    static constexpr int lengthShift = 48;
    static constexpr std::uint64_t addressMask = (std::uint64_t{1} << lengthShift) - 1;
    static constexpr std::size_t longestReferring = (std::size_t{1} << 15) - 1;

    friend class CardArena;

    // Bytes that outlive this text, as the arena's bytes outlive its cards;
    // the text refers to them instead of copying them, even to none, so
    // that an empty text too tells where it was kept.
    void referTo(std::string_view lastingBytes);

    bool referring() const noexcept { return (bits_ & referringBit) != 0; }
    void own(std::string_view text);
    void own(std::string&& text);
    void release() noexcept;

    std::uint64_t bits_ = 0;
};

static_assert(sizeof(CardText) == 8);
