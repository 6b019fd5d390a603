// Stands where a screen would be opened that does not exist yet.
#pragma once

/// Logs a warning and shows a toast.
void NotBuiltYet(const char* what);
