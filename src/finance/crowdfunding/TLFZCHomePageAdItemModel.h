#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One crowdfunding activity advertisement: its picture and where it leads (a project, a web address or a
// category). enumPageType says which page shows it (2 the finance home).
class TLFZCHomePageAdItemModel : public SBModel {
    TULO_OBJECT(TLFZCHomePageAdItemModel, SBModel)
public:
    std::string imageUrl;
    std::string promsType;
    std::string promsUrl;
    std::string promsName;
    std::string keyProms;
    std::string location;
    long long enumPageType { 0 };
};
