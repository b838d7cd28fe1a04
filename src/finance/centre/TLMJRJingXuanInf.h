#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFZCHomePageAdItemModel;
class TLMJRBookedInf;
class TLMJRPackageInf;
class TLMJRWQDInf;
class TLMOneWGoodInf;

// The featured list of the finance home: the wallet summary, the newcomer products, the booking offer, the
// featured products, the one-yuan draws and the crowdfunding activities. Each list starts with one prototype
// element, which a mapped reply replaces.
class TLMJRJingXuanInf : public SBModel {
    TULO_OBJECT(TLMJRJingXuanInf, SBModel)
public:
    TLMJRJingXuanInf();

    Ref<TLMJRWQDInf> wqdInfo;
    std::vector<Ref<TLFZCHomePageAdItemModel>> advertList;
    std::string vipTitle;
    std::string vipMessage;
    std::vector<Ref<TLMJRPackageInf>> vipList;
    std::vector<Ref<TLMJRPackageInf>> choicenessList;
    Ref<TLMJRBookedInf> orderFinaceInfo;
    std::vector<Ref<TLMOneWGoodInf>> yYGoList;
    std::string yYGoTitle;
    std::string yYGoMessage;
};
