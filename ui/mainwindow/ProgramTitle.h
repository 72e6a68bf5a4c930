#pragma once

// The program's name and version as the title bar shows them.
inline constexpr char programTitle[] = "ヴァルデル ver 0.1";
