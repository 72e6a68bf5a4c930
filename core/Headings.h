#pragma once

#include "core/CategoryTable.h"

#include <array>
#include <string_view>

// Fixed texts of the catalogue, as Shift-JIS bytes.
namespace headings {

// 種別, 識別記号, 季節, ランク, 保管場所, 色、柄
inline constexpr std::array<std::string_view, 6> mainTable = {
    "\x8e\xed\x95\xca",         "\x8e\xaf\x95\xca\x8b\x4c\x8d\x86", "\x8b\x47\x90\xdf",
    "\x83\x89\x83\x93\x83\x4e", "\x95\xdb\x8a\xc7\x8f\xea\x8f\x8a", "\x90\x46\x81\x41\x95\xbf"};

// 入手方法, ブランド, 素材, ステータス, 分類１, 分類２
inline constexpr std::array<std::string_view, 6> extendedTable = {
    "\x93\xfc\x8e\xe8\x95\xfb\x96\x40",
    "\x83\x75\x83\x89\x83\x93\x83\x68",
    "\x91\x66\x8d\xde",
    "\x83\x58\x83\x65\x81\x5b\x83\x5e\x83\x58",
    "\x95\xaa\x97\xde\x82\x50",
    "\x95\xaa\x97\xde\x82\x51"};

// The result list's first column numbers its rows; the field columns take
// their headings from the field table.
inline constexpr std::string_view resultListNumber = "No.";
inline constexpr int resultListNumberWidth = 40;
inline constexpr int resultListFieldWidth = 100;

} // namespace headings

// Writes the six headings into row 0 of a category table.
void writeHeadings(CategoryTable& table, const std::array<std::string_view, 6>& texts);
