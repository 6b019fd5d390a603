/*
 * Formats each message into one line and hands it to the installed sink, or to standard error when
 * there is none. Assertions take the same path as errors, after the compiler's function signature
 * is cut down to a name.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Never destroyed, so that the destructors of other statics can still log.
LogSink& sink() {
    static auto* current = new LogSink;
    return *current;
}

void write(LogLevel level, const char* format, va_list arguments) {
    // Longer messages are cut to 2047 characters.
    char line[2048];
    std::vsnprintf(line, sizeof line, format, arguments);
    if (sink())
        sink()(level, line);
    else if (level != LogLevel::Info)
        std::fprintf(stderr, "%s\n", line);
}

/// "int Role::addCard(unsigned int)" becomes "addCard".
std::string_view bareName(std::string_view signature) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    // Otherwise this parenthesis would pass for the start of the parameters. "void (anonymous
    // namespace)::load(int)" becomes "::load(int)" here and "load" below. One that comes later,
    // among the parameters, is left alone.
    if (const size_t at = signature.find(kAnonymous); at != std::string_view::npos && at <= signature.find('('))
        signature.remove_prefix(at + kAnonymous.size());
    signature = signature.substr(0, signature.find('('));
    // With no separator the search gives npos, and adding 1 wraps to 0, so "main" stays whole.
    return signature.substr(signature.find_last_of(": *&") + 1);
}

}  // namespace

LogSink setLogSink(LogSink replacement) {
    return std::exchange(sink(), std::move(replacement));
}

#define ENGINE_LOG_FUNCTION(name, level) \
    void name(const char* format, ...) { \
        va_list arguments;               \
        va_start(arguments, format);     \
        write(level, format, arguments); \
        va_end(arguments);               \
    }
ENGINE_LOG_FUNCTION(logInfo, LogLevel::Info)
ENGINE_LOG_FUNCTION(logWarning, LogLevel::Warning)
ENGINE_LOG_FUNCTION(logError, LogLevel::Error)

void logAssertion(std::source_location where) {
    const std::string_view function = bareName(where.function_name());
    // The precision is needed because the view does not end in a zero byte.
    logError("%s function:%.*s line:%u", where.file_name(), static_cast<int>(function.size()), function.data(),
             where.line());
}

}  // namespace engine
