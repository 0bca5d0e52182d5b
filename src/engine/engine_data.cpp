// The engine's module data that both programs set before the play.
#include "engine/engine.h"

namespace tw {

SignalOptions Signals;
bool EngineNewSession = false;

}  // namespace tw
