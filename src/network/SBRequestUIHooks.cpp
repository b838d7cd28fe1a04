#include "src/network/SBRequestUIHooks.h"

SBRequestUIHooks& SBRequestUIHooks::shared()
{
    static SBRequestUIHooks hooks;
    return hooks;
}

void SBRequestUIHooks::resetForTesting() { shared() = SBRequestUIHooks(); }
