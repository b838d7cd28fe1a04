#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "src/foundation/SBModel.h"

// The base of the guess-you-like floor models: no rows and no cell until a subclass says otherwise.
class TLMSYBaseFloor : public SBModel, public TLDSYFloorModelDelegate, public TLDSYModelHuiZhiDelegate {
    TULO_OBJECT(TLMSYBaseFloor, SBModel)
public:
    long long numbersOfSubModel() override { return 0; }
    Ref<NSObject> rowModelAtIndex(long long) override { return nullptr; }
    std::optional<std::string_view> floorIdentifier() override { return std::nullopt; }
};
