#include "ui/debug/Cheats.h"

#include "framework/log/A.h"
#include "game/save/SaveSystem.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater::Cheats {
namespace {

void AddTo(int& balance, int amount) {
    balance = int(std::min<int64_t>(int64_t{balance} + amount, std::numeric_limits<int>::max()));
}

}  // namespace

void AddCoins(int amount) {
    AddTo(Saved().coins, amount);
}

void AddDioramaCoins(int amount) {
    AddTo(Saved().dioramaCoins, amount);
}

}  // namespace Brackwater::Cheats
