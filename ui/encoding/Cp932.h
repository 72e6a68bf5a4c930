#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Conversion between the catalogue's Shift-JIS (code page 932) bytes and the
// Unicode text the widgets show, done with glibc's iconv: Qt's own codecs do
// not give back undecodable bytes or control codes faithfully.

// Every byte that does not start a decodable character becomes one U+FFFD and
// decoding goes on with the next byte.
QString fromCp932(std::string_view bytes);

// Nothing when any character of the text cannot be held by CP932.
std::optional<std::string> toCp932(const QString& text);

// Encodes what CP932 can hold and leaves out every other character (U+FFFD
// included).
std::string toCp932DroppingUnencodable(const QString& text);

bool fitsCp932(const QString& text);

// The bytes the text takes in CP932; characters it cannot hold take none.
int cp932ByteLength(const QString& text);
