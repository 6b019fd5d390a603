/*
 * Defines each setting from a macro of the build; the header's extern declarations make these
 * const pointers visible to other sources.
 */
#include "Settings.h"

namespace Settings {

const char* const kFallbackServer = KELMORA_FALLBACK_SERVER;
const char* const kStatisticsSalt = KELMORA_STATISTICS_SALT;
const char* const kUploadSalt = KELMORA_UPLOAD_SALT;
const char* const kChannelToken = KELMORA_CHANNEL_TOKEN;

}  // namespace Settings
