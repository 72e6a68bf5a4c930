#pragma once

#include <string>
#include <utility>
#include <vector>

// Small sound picture files for each decoder, as inputs of the picture fuzz
// target: name and bytes.
std::vector<std::pair<std::string, std::string>> pictureSeeds();
