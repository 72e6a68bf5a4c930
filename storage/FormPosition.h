#pragma once

#include <string>

// Where the main window stands, in screen pixels.
struct FormPlacement {
    int left = 10;
    int top = 10;
    int height = 440;
    int width = 680;

    bool operator==(const FormPlacement&) const = default;
};

// Reads the placement from section "Form" of the settings file. Only the first
// six characters of a value count; a missing, empty or non-numeric value gives
// that key's default.
FormPlacement loadFormPosition(const std::string& iniPath);

// Writes "Left", "Top", "Height" and "Width" into section "Form", creating the
// file when missing. A settings file that cannot be written is ignored.
void saveFormPosition(const std::string& iniPath, const FormPlacement& placement);
