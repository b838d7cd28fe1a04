/*
 * Exposes the hybrid plug-in folder to callers that use the class registry: the registered class
 * method wraps the path TLFGetwwwPath gives in a Value.
 */
#include "src/hybrid/bus/TLFPeloraLibPodManager.h"

#include "src/hybrid/packages/TLFGetwwwPath.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFPeloraLibPodManager, TULO_SHARED([] { return TLFPeloraLibPodManager::singleManager(); }),
    TULO_CLASS_METHOD(
        "getBoxChajianPath", [](const Values&) { return Value(TLFPeloraLibPodManager::getBoxChajianPath()); }))

std::string TLFPeloraLibPodManager::getBoxChajianPath() { return TLFGetwwwPath::getBoxChajianPath(); }
