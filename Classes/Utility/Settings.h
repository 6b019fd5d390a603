// Values that are configured with the build: see cmake/Settings.cmake.
#pragma once

namespace Settings {

/// Scheme and host of the web server that is asked when the configured update address fails.
extern const char* const kFallbackServer;
/// Follows the advertising id in its signature.
extern const char* const kStatisticsSalt;
/// Follows the file name in the signature of a head-picture upload.
extern const char* const kUploadSalt;
/// Stands in the login request's token field; the player's own credential follows it.
extern const char* const kChannelToken;

}  // namespace Settings
