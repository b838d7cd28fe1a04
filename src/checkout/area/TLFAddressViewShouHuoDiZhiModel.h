#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"

#include <vector>

// The delivery-area panel's consignee address: the same fields, keys and order as the account list's record.
class TLFAddressViewShouHuoDiZhiListModel final : public TLMMTShouHuoDiZhiListModel {
    TULO_OBJECT(TLFAddressViewShouHuoDiZhiListModel, TLMMTShouHuoDiZhiListModel)
};

// The product page's address list reply; a new wrapper holds one prototype record.
class TLFAddressViewShouHuoDiZhiModel final : public SBModel {
    TULO_OBJECT(TLFAddressViewShouHuoDiZhiModel, SBModel)
public:
    TLFAddressViewShouHuoDiZhiModel();

    std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>> addressList;
};
