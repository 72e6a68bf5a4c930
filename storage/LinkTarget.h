#pragma once

#include <optional>
#include <string>

// The file a path finally names: symbolic links are followed, relative ones
// from the folder of the link, to a name that is no link (it may not exist
// yet). Nothing, with errno ELOOP, when the links go round in a circle.
std::optional<std::string> finalTarget(const std::string& path);
