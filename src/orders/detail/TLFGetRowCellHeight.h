#pragma once

#include "src/orders/detail/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <vector>

// The heights of the variable rows of the older order detail screen, worked out from the replies before the
// table draws. Each follows its cell's layout line by line, so a change to a cell's layout goes with a change
// here. Points; 0 hides the row. Main thread only.
class TLFGetRowCellHeight : public NSObject {
    TULO_OBJECT(TLFGetRowCellHeight, NSObject)
public:
    // The progress steps with the latest tracking entry and the pay countdown.
    double height_DingDanLiuChengCell() const;
    double height_WuLiuXinXiCell() const;
    // The prepaid card's number and password.
    double height_XDKIdAndPassCell() const;
    double height_ShouHuoRenCell() const;
    double height_DianPuNameAndZhuangTaiCell() const;
    // One goods entry: 0 without gifts and coupons (the screen then keeps 105).
    double height_DianPuXinXiCell(const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& entry) const;
    // The shop-promotion row over the order's shop coupons (plain dictionaries) or its order gifts.
    double height_dianPuCuXiaoCell(const Json& entries) const;
    double height_dianPuCuXiaoCell(const std::vector<Ref<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>>& entries) const;
    double height_PeiSongXinXiCell() const;
    double height_FaPiaoXinXiCell() const;
    double height_FuKuanXinXiCell() const;
    double height_DingDanXinXiCell() const;

    Ref<TLDDXQ_JiBenXinXiModel> model_JiBenXinXi;
    // None until the tracking reply arrives.
    Ref<TLDDXQ_JBXX_OrderHistoriesModel> modelOrderHistories;
};
