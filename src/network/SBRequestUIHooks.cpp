#include "src/network/SBRequestUIHooks.h"

SBRequestUIHooks& SBRequestUIHooks::shared()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* hooks = new SBRequestUIHooks;
    return *hooks;
}

void SBRequestUIHooks::resetForTesting() { shared() = SBRequestUIHooks(); }
