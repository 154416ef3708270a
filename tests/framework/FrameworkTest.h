#pragma once

#include "engine/core/Time.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/RookEngine.h"
#include "support/WorldTest.h"

namespace Rookery {

/// A world whose frames also run the scenarios, and a trace of what ran.
class FrameworkTest : public WorldTest {
protected:
    FrameworkTest() : WorldTest("framework") { RegisterFrameworkTypes(); }

    /// Gives what was traced during the frame.
    std::string Frame(float seconds = 0.1f) {
        trace.clear();
        world.Step(seconds);
        RookEngine::Execute();
        return trace;
    }

    auto Note(std::string text) {
        return [this, text] { trace += text; };
    }

    /// The error has been logged, and is then no longer one that fails the test.
    void ExpectError(std::string_view text) {
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(std::string(text))));
        log.Clear();
    }

    std::string trace;
    Referable owner;
};

}  // namespace Rookery
