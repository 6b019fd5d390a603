/*
 * Measures by standing between the game and what it calls. The GL functions and `operator new`
 * defined at the end add to counters of the calling thread and pass the work on to the real ones;
 * callers read a counter twice and take the difference. Memory figures come from the kernel's
 * status file and from malloc's own statistics instead.
 */
#include "Probes.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>

namespace bench {
namespace {

thread_local bool t_inDriver = false;
thread_local double t_secondsInDriver = 0;
thread_local size_t t_allocations = 0;

// Lives as long as one call into the driver. While it does, `operator new` on this thread counts
// nothing, and its end adds the elapsed time to the thread's total.
struct DriverCall {
    DriverCall() { t_inDriver = true; }
    ~DriverCall() {
        t_inDriver = false;
        t_secondsInDriver += now() - start;
    }
    double start = now();
};

}  // namespace

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::function<void()>& afterUpload() {
    static std::function<void()> hook;
    return hook;
}

double secondsInDriver() {
    return t_secondsInDriver;
}

size_t allocations() {
    return t_allocations;
}

double peakBytes(pid_t process) {
    constexpr double kKibibyte = 1024;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    // The file holds lines such as "VmHWM: 2048 kB", read word by word: the number after the label
    // is in kibibytes, here 2097152 bytes. A process that is gone has no file, which ends in the
    // throw below.
    for (std::string word; status >> word;)
        if (double kibibytes; word == "VmHWM:" && status >> kibibytes) return kibibytes * kKibibyte;
    throw std::runtime_error("the system does not tell the peak memory");
}

Resident residentNow(pid_t process) {
    constexpr double kKibibyte = 1024;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    Resident resident;
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        if (word == "RssAnon:" && status >> kibibytes) resident.anonymous = kibibytes * kKibibyte;
        // Shared memory is added to the file pages, hence the sum. A label that is not found
        // leaves its figure at 0.
        if ((word == "RssFile:" || word == "RssShmem:") && status >> kibibytes) resident.files += kibibytes * kKibibyte;
    }
    return resident;
}

double liveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` adds
    // them.
    return double(heap.uordblks + heap.hblkhd);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // Picks a measured value and never interpolates: for five values and a share of 0.5, 2.5
    // rounds up to 3 and the third smallest is returned. The share must be above 0 and at most 1,
    // or the index leaves the vector.
    return values[size_t(std::ceil(share * values.size())) - 1];
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

}  // namespace bench

// The game's library finds these before the system's own. A GL call that is not listed counts as the game's time.

#define TIMED(name, parameters, arguments)                                                   \
    void name parameters {                                                                   \
        static const auto real = reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name)); \
        const bench::DriverCall call;                                                        \
        real arguments;                                                                      \
    }

// A plain call by name would come back to the wrapper, so `RTLD_NEXT` asks for the next definition
// after it. That lookup happens once, before `call` starts its clock, and so is not counted as the
// driver's time.
TIMED(glFinish, (), ())
TIMED(glFlush, (), ())
TIMED(glClear, (GLbitfield mask), (mask))
TIMED(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
TIMED(glReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* pixels),
      (x, y, w, h, format, type, pixels))

// The moment when a picture's pixels are held twice, by the game and by the driver.
void glTexImage2D(GLenum target, GLint level, GLint inner, GLsizei w, GLsizei h, GLint border, GLenum format,
                  GLenum type, const void* pixels) {
    static const auto real = reinterpret_cast<decltype(&glTexImage2D)>(dlsym(RTLD_NEXT, "glTexImage2D"));
    {
        const bench::DriverCall call;
        real(target, level, inner, w, h, border, format, type, pixels);
    }
    // Runs after the block above has ended `call`, so that the hook's own time and allocations are
    // not put down to the driver.
    if (bench::afterUpload()) bench::afterUpload()();
}
TIMED(glTexSubImage2D,
      (GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type,
       const void* pixels),
      (target, level, x, y, w, h, format, type, pixels))

// The sanitizers bring a `new` of their own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    // Adds 1 outside the driver and 0 within it, whatever the size.
    bench::t_allocations += !bench::t_inDriver;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
#endif
