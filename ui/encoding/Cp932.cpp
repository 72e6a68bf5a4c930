#include "ui/encoding/Cp932.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr const char* utf16Name =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One open iconv conversion. Opening is slow, so each thread keeps its two
// converters for good and resets them before every use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Forgets the shift state an earlier or a failed conversion left behind.
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // False when the conversion stopped at input it cannot convert.
    bool convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        return iconv(cd_, const_cast<char**>(&in), &inLeft, &out, &outLeft) !=
               static_cast<std::size_t>(-1);
    }

    void finish(char*& out, std::size_t& outLeft) { iconv(cd_, nullptr, nullptr, &out, &outLeft); }

private:
    iconv_t cd_;
};

Converter& decoder() {
    thread_local Converter converter(utf16Name, "CP932");
    return converter;
}

Converter& encoder() {
    thread_local Converter converter("CP932", utf16Name);
    return converter;
}

enum class Unencodable { fail, drop };

// How many UTF-16 units the character starting at index takes.
int unitsAt(const QString& text, qsizetype index) {
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size() &&
                      text.at(index + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

std::optional<std::string> encode(const QString& text, Unencodable policy) {
    // No UTF-16 unit takes more than two bytes in CP932, so the buffer is
    // always large enough.
    std::string bytes(static_cast<std::size_t>(text.size()) * 2, '\0');
    const char* begin = reinterpret_cast<const char*>(text.utf16());
    const char* in = begin;
    std::size_t inLeft = bytes.size();
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    Converter& converter = encoder();
    converter.reset();
    while (!converter.convert(in, inLeft, out, outLeft)) {
        if (policy == Unencodable::fail) {
            return std::nullopt;
        }
        const std::size_t skipped = unitsAt(text, (in - begin) / 2) * 2;
        in += skipped;
        inLeft -= skipped;
        converter.reset();
    }
    converter.finish(out, outLeft);
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

} // namespace

QString fromCp932(std::string_view bytes) {
    // Every byte gives at most one UTF-16 unit, so the buffer is always large
    // enough.
    std::u16string units(bytes.size(), u'\0');
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(units.data());
    std::size_t outLeft = units.size() * 2;
    Converter& converter = decoder();
    converter.reset();
    while (!converter.convert(in, inLeft, out, outLeft)) {
        // The byte at `in` starts no character (EILSEQ), or a character the
        // input ends inside (EINVAL).
        units[units.size() - outLeft / 2] = u'\uFFFD';
        out += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
        converter.reset();
    }
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size() - outLeft / 2));
}

std::optional<std::string> toCp932(const QString& text) {
    return encode(text, Unencodable::fail);
}

std::string toCp932DroppingUnencodable(const QString& text) {
    return *encode(text, Unencodable::drop);
}

bool fitsCp932(const QString& text) {
    return toCp932(text).has_value();
}

int cp932ByteLength(const QString& text) {
    return static_cast<int>(toCp932DroppingUnencodable(text).size());
}
