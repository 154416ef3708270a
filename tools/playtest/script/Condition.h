#pragma once

#include "playtest/script/Words.h"

namespace Playtest {

class Driver;

/// "QUERY OP VALUE". Numbers compare as numbers, within 0.001; all else, and whatever stands in quotes, as text.
class Condition {
public:
    explicit Condition(Words& words);

    bool Holds(Driver& driver) const;

    /// Throws a `Failure` that gives the value expected and the value found.
    [[noreturn]] void Fail(Driver& driver) const;

private:
    enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains, Lacks };

    static Operator TakeOperator(Words& words);

    std::string _query;
    std::string _operatorName;
    Operator _operator;
    Word _expected;
};

}  // namespace Playtest
