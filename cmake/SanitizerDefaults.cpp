// Linked into every program of the sanitizer build.

/// What system libraries keep until the process ends, by design.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" [[gnu::weak]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" [[gnu::weak]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
