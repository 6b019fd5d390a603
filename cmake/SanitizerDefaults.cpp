// Linked into every program of the sanitizer build. The runtime has weak defaults of its own: these are strong.

/// What system libraries keep until the process ends, by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// A program with options of its own defines this, and they take the place of those below.
[[gnu::weak]] const char* programsAsanOptions();

/// Thread-locals of libraries loaded at run time (the GL driver's compiler, with its 24 bytes a thread) are blocks
/// that glibc takes from malloc. Since glibc 2.25 this runtime cannot tell their size: it scans none of them, except
/// when a block lies 16 bytes past a page boundary, where it takes the allocator's own chunk header for glibc's old
/// block header and hands the leak checker a range of some 100 GB from a stack id. The checker then dies at exit,
/// depending only on where earlier allocations left the heap. Not watching for those blocks loses no scan; the
/// thread-locals of the program and of the libraries that it links are still scanned.
extern "C" const char* __asan_default_options() {
    return programsAsanOptions ? programsAsanOptions() : "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
