#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A stored or listed script patch. `m` is the MD5 of its "hp.js" in hexadecimal; `v` compares as a decimal
// number; `fileId` ("<i>*<v>") names its unpacked folder and keys the stored-patch index.
class TLFLocalHotPatchPlugInfoModel : public SBModel {
    TULO_OBJECT(TLFLocalHotPatchPlugInfoModel, SBModel)
public:
    std::string a; // Carried over from the list; not interpreted.
    std::string i;
    std::string v;
    std::string m;
    std::string u;
    std::string fileId;
};
