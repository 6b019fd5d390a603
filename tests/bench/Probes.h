// What the benchmark reads off the running process: time, the GL driver's share of it, allocations and memory.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

/// Real seconds since some moment in the past.
double now();

/// Called after each texture is given its pixels.
std::function<void()>& afterUpload();

/// So far, on this thread.
double secondsInDriver();
/// Calls of `new` so far, on this thread and outside the driver.
size_t allocations();

/// The most that the process has had resident.
double peakBytes(pid_t process);
/// What the process has resident now: memory of its own, and pages of files (its code and libraries among them).
struct Resident {
    double anonymous = 0, files = 0;
};
Resident residentNow(pid_t process);

/// Allocated and not yet freed, in this process.
double liveHeapBytes();

/// The value that this share of them does not exceed. Throws if there are none.
double percentile(std::vector<double> values, double share);
inline double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}
double mean(const std::vector<double>& values);

}  // namespace bench
