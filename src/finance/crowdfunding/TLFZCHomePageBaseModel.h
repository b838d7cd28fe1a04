#pragma once

#include "src/foundation/SBModel.h"

// The base of the crowdfunding lists' row models: enumPageType is the row's kind (0 focus banner, 1 shortcut grid,
// 2 activity block, 3 project card, 4 the search list's "no result" row). It is set by the models themselves,
// never by a reply.
class TLFZCHomePageBaseModel : public SBModel {
    TULO_OBJECT(TLFZCHomePageBaseModel, SBModel)
public:
    long long enumPageType { 0 };
};
