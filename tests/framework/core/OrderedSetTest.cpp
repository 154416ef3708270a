#include <gmock/gmock.h>

#include <random>

#include "framework/core/OrderedSet.h"

namespace Rookery {
namespace {

// Additions, removals and reads in a fixed random order, against a plain list: the order of addition holds, each
// member is there once, and what has left is gone from every read, however many have left since the last one.
TEST(OrderedSetTest, KeepsTheOrderOfAdditionThroughAnyMixOfRemovalsAndReads) {
    std::vector<std::shared_ptr<int>> pool;
    for (int i = 0; i < 40; ++i) pool.push_back(std::make_shared<int>(i));
    OrderedSet<std::shared_ptr<int>> set;
    std::vector<std::shared_ptr<int>> expected;

    std::mt19937 random(3);
    for (int step = 0; step < 5000; ++step) {
        const std::shared_ptr<int>& item = pool[random() % pool.size()];
        const bool isMember = std::ranges::find(expected, item) != expected.end();
        switch (random() % 6) {
            case 0:
            case 1:
                set.Add(item);
                if (!isMember) expected.push_back(item);
                break;
            case 2:
            case 3:
                ASSERT_EQ(set.Remove(item), isMember) << "at step " << step;
                std::erase(expected, item);
                break;
            case 4:
                set.RemoveIf([&](const auto& each) { return *each % 7 == *item % 7; });
                std::erase_if(expected, [&](const auto& each) { return *each % 7 == *item % 7; });
                break;
            default: ASSERT_EQ(set.Items(), expected) << "at step " << step;
        }
        ASSERT_EQ(set.Count(), std::ssize(expected)) << "at step " << step;
        ASSERT_EQ(set.First() ? *set.First() : nullptr, expected.empty() ? nullptr : expected.front())
            << "at step " << step;
        ASSERT_EQ(set.Contains(item), std::ranges::find(expected, item) != expected.end()) << "at step " << step;
    }
}

}  // namespace
}  // namespace Rookery
