/*
 * Measures and draws the delivery content row in one of three shapes: a chosen pick-up store, a
 * pick-up with no store yet, or a delivery time. The static height method and the drawing method
 * both take their vertical positions from contentBottom, so the remark lands in the space the
 * height set aside for it. The height must therefore be asked with the same content and store that
 * are later drawn.
 */
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiNeiRongCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLYSTXDD_PeiSongXinXiNeiRongCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

namespace {

// Shared by contentBottom and the drawing, so the phone line below the address and the row's end
// move by the same amount. An empty or missing address is measured as an empty text.
double storeAddressHeight(const Json& store)
{
    return std::min(2000.0,
        textSize(
            JsonField::plainDescription(store, "storeAddress"), 13, screenWidth() - 89, NSLineBreakMode::ByCharWrapping)
            .height);
}

}

double TLYSTXDD_PeiSongXinXiNeiRongCell::contentBottom(const Json& neiRong, const Json& tuloStoreInfo)
{
    // The three ends follow the labels drawn below: a lone line ends at 16 + 13 = 29 and the phone
    // check at 35 + 13 = 48. With a store whose address is 16 tall, the phone starts at 57 and
    // ends at 70.
    if (JsonField::plainDescription(neiRong, "shippingMethod") == pickingUpMethod)
        return tuloStoreInfo.is_object() ? 35 + storeAddressHeight(tuloStoreInfo) + 6 + 13 : 29;
    return JsonField::plainDescription(neiRong, "isNeedConfirm") == "Y" ? 48 : 29;
}

double TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(const Json& neiRong, const Json& tuloStoreInfo)
{
    // A remark ends 29 below the content (its text starts 16 down and is 13 tall), and 15 stay
    // free at the foot. A delivery with phone check and remark gives 48 + 29 + 15 = 92.
    return contentBottom(neiRong, tuloStoreInfo) + (JsonField::plainDescription(neiRong, "desc").empty() ? 0 : 29) + 15;
}

void TLYSTXDD_PeiSongXinXiNeiRongCell::peiSongXinXiNeiRong(
    double height, const Json& neiRong, const Json& tuloStoreInfo)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    // The branches below set only the labels of their own shape. Cleared first, the others read as
    // nullptr instead of pointing at labels of an earlier configuration.
    labSongHuoTime_ = labDianHuaQueRen_ = labbeiZhuBT_ = labbeiZhu_ = nullptr;
    labNoMenDianXinXi_ = labStoreName_ = labStoreAddress_ = labStorePhone_ = nullptr;
    imgvJianTou_ = arrow(*viewBg_, (height - 21) / 2);
    bool isPickUp = JsonField::plainDescription(neiRong, "shippingMethod") == pickingUpMethod;
    labBiaoTi_ = rowLabel(*viewBg_, CGRectMake(14, 15, 65, 15), isPickUp ? "门店信息" : "送货时间", 15, 51);
    if (isPickUp && tuloStoreInfo.is_object()) {
        labStoreName_ = rowLabel(*viewBg_, CGRectMake(89, 16, width - 130, 13),
            JsonField::plainDescription(tuloStoreInfo, "storeName"), 13, 153);
        auto addressHeight = storeAddressHeight(tuloStoreInfo);
        labStoreAddress_ = rowLabel(*viewBg_, CGRectMake(89, 35, width - 130, addressHeight),
            JsonField::plainDescription(tuloStoreInfo, "storeAddress"), 13, 153);
        labStoreAddress_->numberOfLines = 0;
        labStorePhone_ = rowLabel(*viewBg_, CGRectMake(89, 35 + addressHeight + 6, width - 130, 13),
            JsonField::plainDescription(tuloStoreInfo, "storePhone"), 13, 153);
    } else if (isPickUp) {
        labNoMenDianXinXi_ = rowLabel(*viewBg_, CGRectMake(89, 16, width - 89, 13), "请选择自提门店", 13, 153);
    } else {
        labSongHuoTime_ = rowLabel(*viewBg_, CGRectMake(89, 16, width - 125, 13),
            JsonField::plainDescription(neiRong, "shippingTime"), 13, 153);
        if (JsonField::plainDescription(neiRong, "isNeedConfirm") == "Y")
            labDianHuaQueRen_ = rowLabel(*viewBg_, CGRectMake(89, 35, width - 125, 13), "送货前电话确认", 13, 153);
    }
    auto remark = JsonField::plainDescription(neiRong, "desc");
    if (remark.empty())
        return;
    // Must stay the same computation as in the height method, or the remark would overlap the
    // content or run out of the row.
    auto bottom = contentBottom(neiRong, tuloStoreInfo);
    labbeiZhuBT_ = rowLabel(*viewBg_, CGRectMake(14, bottom + 15, 60, 15), "备    注", 15, 51);
    labbeiZhu_ = rowLabel(*viewBg_, CGRectMake(89, bottom + 16, width - 125, 13), remark, 13, 153);
}
