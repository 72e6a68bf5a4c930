#pragma once

#include "storage/IniFile.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The widths the user gave the columns of one of the window's grids by
// dragging their edges, kept in a section of the settings of their own, one
// key per grid named after it: "gridList=40,120,100,100,100,100,100".

// None when the grid has no key, or when its value is not `columns` whole
// numbers from 1 to 9999 (a hand-edited file): the grid then keeps the widths
// it was designed with.
std::vector<int> columnWidthsIn(const IniFile& settings, std::string_view grid,
                                std::size_t columns);
void setColumnWidths(IniFile& settings, std::string_view grid, const std::vector<int>& widths);
