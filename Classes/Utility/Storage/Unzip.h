// Unpacks the archives of a data update.
#pragma once

#include <string>

namespace Utility {

/// The folder ends with a slash, and the archive must list each directory before the files in it. Stops at the first
/// entry that is damaged, cannot be written or would lie outside the folder; no file is ever left half written.
bool Unzip(const std::string& archivePath, const std::string& folder);

}  // namespace Utility
