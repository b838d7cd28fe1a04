#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One entry of the hot-patch list: `a` carried, `i` id, `v` version, `m` MD5 of "hp.js", `u` archive address.
class TLFHotPatchPlugInfoModel : public SBModel {
    TULO_OBJECT(TLFHotPatchPlugInfoModel, SBModel)
public:
    std::string a;
    std::string i;
    std::string v;
    std::string m;
    std::string u;
};
