#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One super code in use at checkout.
class TLSuperCodeListModel : public SBModel {
    TULO_OBJECT(TLSuperCodeListModel, SBModel)
public:
    std::string superID;
    std::string desc;
};

// The super codes in use after an apply, a removal or a query.
class TLQueryUsedSuperCodeModel : public SBModel {
    TULO_OBJECT(TLQueryUsedSuperCodeModel, SBModel)
public:
    std::vector<Ref<TLSuperCodeListModel>> superCodeList;
};

// The three super-code requests share their reply: after a reply with "isSuccess" "Y" they hold a new model in
// modelQueryUsedSuperCode (nothing when the reply is no dictionary); any other reply leaves it as it was.
class TLSuperCodeRequest : public SBRequest {
    TULO_OBJECT(TLSuperCodeRequest, SBRequest)
public:
    void handleReqSuccResult() override;

    Ref<TLQueryUsedSuperCodeModel> modelQueryUsedSuperCode;
};

class TLApplySuperCodeRequest : public TLSuperCodeRequest {
    TULO_OBJECT(TLApplySuperCodeRequest, TLSuperCodeRequest)
public:
    std::string getStrRequestURL() override;
};

class TLRemoveSuperCodeRequest : public TLSuperCodeRequest {
    TULO_OBJECT(TLRemoveSuperCodeRequest, TLSuperCodeRequest)
public:
    std::string getStrRequestURL() override;
};

class TLQueryUsedSuperCodeRequest : public TLSuperCodeRequest {
    TULO_OBJECT(TLQueryUsedSuperCodeRequest, TLSuperCodeRequest)
public:
    std::string getStrRequestURL() override;
};
