#pragma once

#include "storage/IniFile.h"

#include <string>

// Where the main window stands, in screen pixels.
struct FormPlacement {
    int left = 10;
    int top = 10;
    int height = 440;
    int width = 680;

    bool operator==(const FormPlacement&) const = default;
};

// The placement in section "Form" of the settings. Only the first six
// characters of a value count; a missing, empty or non-numeric value gives
// that key's default.
FormPlacement placementIn(const IniFile& settings);
// Sets "Left", "Top", "Height" and "Width" in section "Form".
void setPlacement(IniFile& settings, const FormPlacement& placement);

// The same through the settings file. Saving creates the file when missing; a
// settings file that cannot be written, or that is not a regular file, is
// ignored, and neither call ever waits on it.
FormPlacement loadFormPosition(const std::string& iniPath);
void saveFormPosition(const std::string& iniPath, const FormPlacement& placement);
