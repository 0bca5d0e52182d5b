// The engine's module data that the dealer, the hand-file reader and the game flow share.
#include "engine/engine.h"

namespace tw {

SignalOptions Signals;
bool EngineNewSession = false;
SessionDealStore SessionDeals{};

}  // namespace tw
