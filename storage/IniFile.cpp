/*
 * Keeps a settings file as a vector of its lines, each with its own line end, so that text() gives
 * back the loaded bytes unchanged when nothing was set. findSection gives the span of lines after
 * a matching "[Section]" line up to the next such line, and findKey finds the first non-comment
 * line in that span whose name before '=' matches. setValue edits that line in place or adds lines
 * through insertLine. load and save wrap readWholeFile and a non-blocking open that writes only to
 * a regular file.
 */
#include "storage/IniFile.h"

#include "storage/PosixFile.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::string_view blanks = " \t";

std::string_view withoutLineEnd(std::string_view line) {
    // Strips every trailing CR and LF, so "a=1\r\n" becomes "a=1".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view trimmed(std::string_view text) {
    // Only spaces and tabs are blanks; a text of blanks only gives an empty view.
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    // Lengths must match, and only ASCII letters fold case; any other byte, UTF-8 included, must
    // match exactly.
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// True for a "[Section]" line, giving its name.
bool sectionName(std::string_view line, std::string_view& name) {
    const std::string_view text = trimmed(withoutLineEnd(line));
    if (text.empty() || text.front() != '[')
        return false;
    // The name runs to the first ']'; with none, find gives npos and substr takes the rest of the
    // line, so "[Form" names "Form", and text after ']' is ignored.
    name = trimmed(text.substr(1, text.find(']') - 1));
    return true;
}

bool isComment(std::string_view line) {
    const std::string_view text = trimmed(line);
    return !text.empty() && (text.front() == ';' || text.front() == '#');
}

bool isBlank(std::string_view line) {
    return trimmed(withoutLineEnd(line)).empty();
}
} // namespace

// The first line end met becomes lineEnd_; a text with none keeps "\n".
IniFile::IniFile(std::string_view text) : lineEnd_("\n") {
    bool lineEndSeen = false;
    while (!text.empty()) {
        // CR LF, a lone LF and a lone CR all end a line.
        std::size_t length = text.find_first_of("\r\n");
        if (length == std::string_view::npos) {
            length = text.size();
        } else {
            // Two characters only for CR followed by LF; a lone CR or a lone LF takes one.
            const std::size_t endLength = text.substr(length, 2) == "\r\n" ? 2 : 1;
            if (!lineEndSeen)
                lineEnd_ = text.substr(length, endLength);
            lineEndSeen = true;
            length += endLength;
        }
        // Each stored line includes its end, so joining them restores the text.
        lines_.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

IniFile IniFile::load(const std::string& path) {
    try {
        return IniFile(readWholeFile(path));
    } catch (const std::exception&) {
        // Any std::exception from reading gives an empty file rather than an error.
        return IniFile();
    }
}

bool IniFile::save(const std::string& path) const {
    // Not truncated before it is known to be a regular file, and opened
    // without waiting: a FIFO with no reader would block the close for good.
    // A new file is readable by its owner alone; one already there keeps its mode.
    UniqueFd file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat status {};
    // Each step runs only when all before it succeeded; the first failure gives false.
    return file.valid() && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::ftruncate(file.get(), 0) == 0 && writeAll(file.get(), text()) && file.close() == 0;
}

std::string IniFile::text() const {
    std::string all;
    for (const std::string& line : lines_)
        all += line;
    return all;
}

std::optional<IniFile::Span> IniFile::findSection(std::string_view section) const {
    std::string_view name;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Only the first matching section counts: lines under a later header of the same name are
        // neither read nor written.
        if (!sectionName(lines_[i], name) || !sameName(name, section))
            continue;
        std::size_t end = i + 1;
        // The span runs up to the next section line, so blank and comment lines just before it
        // belong to this section.
        while (end < lines_.size() && !sectionName(lines_[end], name))
            ++end;
        return Span{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(Span span, std::string_view key) const {
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const std::string_view line = withoutLineEnd(lines_[i]);
        const std::size_t equals = line.find('=');
        // The first matching key in the span wins; a commented line such as ";Left=5" is passed
        // over.
        if (equals != std::string_view::npos && !isComment(line) &&
            sameName(trimmed(line.substr(0, equals)), key))
            return i;
    }
    return std::nullopt;
}

std::string IniFile::value(std::string_view section, std::string_view key,
                           std::size_t maxChars) const {
    const auto span = findSection(section);
    const auto at = span ? findKey(*span, key) : std::nullopt;
    if (!at)
        return {};
    const std::string_view line = withoutLineEnd(lines_[*at]);
    // The value is the trimmed text after the first '=', then cut to maxChars bytes: "Left = 120 "
    // with maxChars 2 gives "12".
    return std::string(trimmed(line.substr(line.find('=') + 1)).substr(0, maxChars));
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    const auto span = findSection(section);
    if (!span) {
        // A missing section is appended, followed by its one entry, at the end of the file.
        insertLine(lines_.size(), std::string("[").append(section).append("]"));
        insertLine(lines_.size(), entry);
        return;
    }
    if (const auto at = findKey(*span, key)) {
        // Only the value changes: the key's spelling and the blanks before the
        // value stay as they were.
        std::string& line = lines_[*at];
        const std::size_t textEnd = withoutLineEnd(line).size();
        // The min clamps a value start that is npos or lies in the line end: for "Left=  \r\n",
        // '=' is at 4, the first non-blank after it is '\r' at 7, textEnd is 7, so the value goes
        // in at 7. Blanks after an old value are replaced with it.
        const std::size_t valueStart =
            std::min(line.find_first_not_of(blanks, line.find('=') + 1), textEnd);
        line.replace(valueStart, textEnd - valueStart, value);
        return;
    }
    // After the section's last line that is not blank, so that blank lines
    // before the next section stay there.
    std::size_t last = span->end;
    // For a section of "a=1\n", "\n", "\n", the new entry goes right after "a=1\n".
    while (last > span->begin && isBlank(lines_[last - 1]))
        --last;
    insertLine(last, entry);
}

void IniFile::insertLine(std::size_t at, std::string line) {
    // A line before the insertion point that has no end, the file's last line, gets lineEnd_ first
    // so the new line does not run onto it; every inserted line ends with lineEnd_.
    if (at > 0 && withoutLineEnd(lines_[at - 1]).size() == lines_[at - 1].size())
        lines_[at - 1] += lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line + lineEnd_);
}
