#pragma once

#include "generated/Version.h"

// The program's name and version as the title bar shows them.
inline constexpr char programTitle[] = "ヴァルデル ver " VARDEL_CAPTION_VERSION;
