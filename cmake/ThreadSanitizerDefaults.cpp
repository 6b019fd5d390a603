// Linked into every program of the thread sanitizer build. The runtime has weak defaults of its own: these are strong.

/// Libraries that are not instrumented and keep their threads in step by means that the checker cannot see. The
/// software GL driver's threads signal the fences of a frame through locks of their own, so its mutexes and conditions
/// look destroyed while in use. The packer's drawing and font libraries share their caches among their threads through
/// atomics of their own. What our code hands them, or takes from them, is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libharfbuzz.so.0\n"
           "called_from_lib:libpango-1.0.so.0\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libpangocairo-1.0.so.0\n"
           "called_from_lib:libcairo.so.2\n"
           "called_from_lib:libpixman-1.so.0\n"
           "called_from_lib:librsvg-2.so.2\n"
           "called_from_lib:libfreetype.so.6\n"
           "called_from_lib:libpng16.so.16\n"
           "called_from_lib:libgdk_pixbuf-2.0.so.0\n";
}
