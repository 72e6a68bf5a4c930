#pragma once

// libwmf's headers, for the files that talk to it. They name their integer
// types with macros (U8, U16, ...) that break Qt's headers included after
// them, so the macros become type names here.

#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>

#undef U8
#undef U16
#undef U32
#undef S16
#undef S32
using U8 = unsigned char;
using U16 = unsigned short;
using U32 = unsigned int;
using S16 = short;
using S32 = int;
