#pragma once

namespace Publisher {

enum class AdOutcome {
    Ask,  ///< the stand-in panel shows, and the player watches it or closes it
    Pays,
    PaysThenLingers,  ///< pays, and closes a few frames later
    Abandoned,
};

enum class StoreOutcome {
    Ask,  ///< the sheet shows, and the player confirms or cancels
    Approves,
    Declines,
    Invalid,     ///< completes, with a receipt that fails validation
    Holds,       ///< stays open, across launches too, until purchases are approved again
    Redelivers,  ///< completes twice, and once more at the next launch
};

/// How the local services answer. The defaults are a player's; tests choose the outcomes, and then no panel shows.
struct Behaviour {
    bool hasVideos = true;
    AdOutcome ads = AdOutcome::Ask;
    StoreOutcome store = StoreOutcome::Ask;
};

}  // namespace Publisher
