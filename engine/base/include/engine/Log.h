// The log. Errors are for what should never happen: a scripted run fails on them.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Returns the sink that it replaces. With none, warnings and errors go to standard error.
LogSink setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// The assertion line: names the caller's file, function and line. Execution goes on.
void logAssertion(std::source_location where = std::source_location::current());

inline bool check(bool condition, std::source_location where = std::source_location::current()) {
    if (!condition) logAssertion(where);
    return condition;
}

}  // namespace engine

/// Logs the assertion line unless the condition holds, and yields it: `if (!ENGINE_CHECK(card)) return;`
#define ENGINE_CHECK(condition) ::engine::check(static_cast<bool>(condition))
