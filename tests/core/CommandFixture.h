#pragma once

#include "core/Catalogue.h"

#include <string>

// A small catalogue for the command tests: a main table of three kinds with
// their codes, an extended table, a user name and a few cards, with
// Shift-JIS texts that hold the bytes a careless conversion breaks (0x5C as
// a second byte, the ideographic space 0x81 0x40).
Catalogue commandTestCatalogue();

// Texts of that sort to draw from.
inline const std::string sjisTexts[] = {
    "\x83\x5c\x83\x74\x83\x67", // ソフト: 0x5C as a second byte
    "\x95\x5c\x81\x40\x8e\xa6", // 表　示
    "\x83\x52\x81\x5b\x83\x67", // コート
    "A\\B",                     // a plain backslash
    "\x8d\x95",                 // 黒
    "",
    "line1\r\nline2",
};
