#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include <string>

// A module manager outside the plug-in table: the folder of the installed hybrid plug-ins.
class TLFPeloraLibPodManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFPeloraLibPodManager, TLFBasePodManager)
public:
    static Ref<TLFPeloraLibPodManager> singleManager() { return sharedManagerOf<TLFPeloraLibPodManager>(); }

    // Documents/www/p, created when missing.
    static std::string getBoxChajianPath();
};
