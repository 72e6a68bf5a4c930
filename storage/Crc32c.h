#pragma once

#include <cstdint>
#include <string_view>

// CRC-32C (Castagnoli), as iSCSI and ext4 use it: "123456789" gives
// 0xe3069283. A running value is continued by passing it back as `crc`.
std::uint32_t crc32c(std::string_view bytes, std::uint32_t crc = 0);
