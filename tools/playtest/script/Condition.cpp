/*
 * Parses a comparison from a script line and tests it against the answer to a query of the running
 * game. Compare reduces the answer and the expected word to an ordering, which the operator then
 * interprets; the two text searches look at the answer directly. The query is asked again at each
 * test, so one condition can be polled until it holds.
 */
#include "playtest/script/Condition.h"

#include <cmath>

#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"

namespace Playtest {
namespace {

constexpr double Tolerance = 0.001;
constexpr size_t LongestQuote = 2000;

/// Unordered when the two differ and are not both numbers.
std::partial_ordering Compare(const std::optional<std::string>& found, const Word& expected) {
    using Order = std::partial_ordering;
    // Only the bare word means a missing answer; "absent" in quotes is compared as a text.
    const bool expectsAbsent = !expected.isQuoted && expected.text == "absent";
    if (!found || expectsAbsent) return !found && expectsAbsent ? Order::equivalent : Order::unordered;

    // The answer counts as unquoted, so quotes around the expected word alone decide whether
    // numbers are compared as text.
    const Word answer{*found};
    // Tick counts are too large for a double to tell apart.
    if (const auto a = answer.AsLong(), b = expected.AsLong(); a && b) return *a <=> *b;
    if (const auto a = answer.AsNumber(), b = expected.AsNumber(); a && b) {
        // The tolerance applies to the order too: 2.0005 equals 2, and is not greater than it.
        return std::abs(*a - *b) <= Tolerance ? Order::equivalent : *a <=> *b;
    }
    return *found == expected.text ? Order::equivalent : Order::unordered;
}

std::string Quote(const std::optional<std::string>& found) {
    if (!found) return "absent";
    if (Word{*found}.AsNumber() || found == "true" || found == "false") return *found;
    if (found->size() <= LongestQuote) return fmt::format("\"{}\"", *found);
    // Keeps the end of a long text and drops its beginning.
    return fmt::format("\"...{}\"", found->substr(found->size() - LongestQuote));
}

}  // namespace

// Members are initialized in the order of their declaration, and that is the order of the words:
// the operator's name must be peeked at before TakeOperator consumes it.
Condition::Condition(Words& words)
    : _query(words.TakeText("a query")),
      _operatorName(words.Peek()),
      _operator(TakeOperator(words)),
      _expected(words.Take("a value")) {}

Condition::Operator Condition::TakeOperator(Words& words) {
    using enum Operator;
    return words.TakeChoice<Operator>({{"==", Equal},
                                       {"!=", NotEqual},
                                       {"<", Less},
                                       {"<=", LessOrEqual},
                                       {">", Greater},
                                       {">=", GreaterOrEqual},
                                       {"contains", Contains},
                                       {"lacks", Lacks}});
}

bool Condition::Holds(Driver& driver) const {
    const std::optional<std::string> found = driver.Query(_query);
    const std::partial_ordering order = Compare(found, _expected);
    switch (_operator) {
        case Operator::Equal: return std::is_eq(order);
        // Unordered counts as not equal, so an absent answer or a differing text passes here but
        // fails the four order tests below.
        case Operator::NotEqual: return std::is_neq(order);
        case Operator::Less: return std::is_lt(order);
        case Operator::LessOrEqual: return std::is_lteq(order);
        case Operator::Greater: return std::is_gt(order);
        case Operator::GreaterOrEqual: return std::is_gteq(order);
        case Operator::Contains: return found && found->find(_expected.text) != found->npos;
        // An absent answer neither contains nor lacks a text.
        case Operator::Lacks: return found && found->find(_expected.text) == found->npos;
    }
}

void Condition::Fail(Driver& driver) const {
    throw Failure("expected {} {} {}, found {}", _query, _operatorName,
                  _expected.isQuoted ? fmt::format("\"{}\"", _expected.text) : _expected.text,
                  Quote(driver.Query(_query)));
}

}  // namespace Playtest
