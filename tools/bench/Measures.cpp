/*
 * Times work by a clock that the caller passes as a function, reads and resets the process's peak
 * memory through Linux's /proc, and sums up series of figures. The kernel keeps one peak for the
 * whole process, so ResetPeakMemory has to come before the work whose peak PeakMegabytes is to
 * tell.
 */
#include "bench/Measures.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include <malloc.h>

namespace Bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

double ThreadMs() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMs() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double WallMs() {
    return Read(CLOCK_MONOTONIC);
}

double Timed(double (*clock)(), const std::function<void()>& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void ResetPeakMemory() {
    constexpr int ResetPeak = 5;  // see proc(5)
    // Trimming comes first, since the reset lowers the peak to what is resident at that moment.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
}

double Series::CountAbove(double limit) const {
    return double(std::ranges::count_if(_values, [=](double value) { return value > limit; }));
}

double Series::Mean() const {
    return _values.empty() ? 0 : std::accumulate(_values.begin(), _values.end(), 0.0) / Count();
}

double Series::Median() const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // An even count gives the upper of the middle two: 1, 2, 3, 4 gives 3.
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

double Series::Worst() const {
    return _values.empty() ? 0 : std::ranges::max(_values);
}

}  // namespace Bench
