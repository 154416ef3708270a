#pragma once

#include <functional>
#include <vector>

namespace Bench {

// Clocks, in milliseconds. The first two stand still while other programs have the processor.
double ThreadMs();
double ProcessMs();
double WallMs();

/// How long the work takes by that clock.
double Timed(double (*clock)(), const std::function<void()>& work);

/// The most memory that the process has held since the last reset.
double PeakMegabytes();
/// Also hands the heap's free pages back to the system.
void ResetPeakMemory();

/// A measurement of each of some frames.
class Series {
public:
    void Add(double value) { _values.push_back(value); }

    double Count() const { return double(_values.size()); }
    double CountAbove(double limit) const;
    double Mean() const;
    double Median() const;
    double Worst() const;

private:
    std::vector<double> _values;
};

}  // namespace Bench
