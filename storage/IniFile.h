#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Windows-style settings file ("[Section]" lines and "Key=Value" lines),
// read and written the way the system's profile calls do: section and key
// names match without regard to case, blanks around names and values do not
// count, and writing one key leaves every other line exactly as it was.
class IniFile {
public:
    explicit IniFile(std::string_view text = {});

    // The file's settings; a missing or unreadable file, or anything that is
    // not a regular file, has none.
    static IniFile load(const std::string& path);
    // False when the file cannot be written or is not a regular file.
    bool save(const std::string& path) const;

    // The key's value, at most maxChars characters of it; empty when the
    // section or the key is missing.
    std::string value(std::string_view section, std::string_view key,
                      std::size_t maxChars = std::string::npos) const;

    // Replaces the key's value where it stands, or adds the key at the end of
    // its section, or adds the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Span {
        std::size_t begin;
        std::size_t end; // one past the section's last line
    };

    std::optional<Span> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(Span span, std::string_view key) const;
    void insertLine(std::size_t at, std::string line);

    // Each line keeps its own line end; the last may have none. Added lines
    // take the file's first line end.
    std::vector<std::string> lines_;
    std::string lineEnd_;
};
