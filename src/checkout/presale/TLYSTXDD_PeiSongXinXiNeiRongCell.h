#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Missing keys read as empty
// texts and amounts as 0; amounts are decimal, shown to two places. Main thread.
//
// The delivery content: the pick-up store (or "请选择自提门店") or the delivery time with the phone check, and the
// remark below.
class TLYSTXDD_PeiSongXinXiNeiRongCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_PeiSongXinXiNeiRongCell, UITableViewCell)
public:
    // The row's height for the content ("shippingMethod", "shippingTime", "isNeedConfirm", "desc") and store.
    static double getPeiSongXinXiNeiRongHeight(const Json& neiRong, const Json& tuloStoreInfo);

    void peiSongXinXiNeiRong(double height, const Json& neiRong, const Json& tuloStoreInfo);

    Ref<UIView> viewBg_;
    Ref<UILabel> labBiaoTi_;
    Ref<UILabel> labSongHuoTime_;
    Ref<UILabel> labDianHuaQueRen_;
    Ref<UILabel> labbeiZhuBT_;
    Ref<UILabel> labbeiZhu_;
    Ref<UILabel> labNoMenDianXinXi_;
    Ref<UILabel> labStoreName_;
    Ref<UILabel> labStoreAddress_;
    Ref<UILabel> labStorePhone_;
    Ref<UIImageView> imgvJianTou_;

private:
    // Where the content ends (points): the remark goes 15 below it.
    static double contentBottom(const Json& neiRong, const Json& tuloStoreInfo);
};
