#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFZCHomePageAdItemModel;

// The crowdfunding home's advertising reply: its positions, made into the home's rows by the request.
class TLFZCHomePageAdListModel : public SBModel {
    TULO_OBJECT(TLFZCHomePageAdListModel, SBModel)
public:
    TLFZCHomePageAdListModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::vector<Ref<TLFZCHomePageAdItemModel>> advertList;
};

// The crowdfunding home's advertising ("10000013"). After a success `model` holds the reply with its positions
// turned into the home's rows (reSortModel).
class TLFZCHPAdRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLFZCHPAdRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;
    // Sorts the positions by location; drops the ones without items; gathers "030", "040" and "050" into one
    // activity row that stands where the first of them stood, and drops what sorted after it.
    void reSortModel();

    Ref<TLFZCHomePageAdListModel> model;

protected:
    std::string reqType() const override { return "10000013"; }
};
