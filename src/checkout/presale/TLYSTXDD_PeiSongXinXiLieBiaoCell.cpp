/*
 * Draws one shop's delivery row in the presale fill order: a separator, the shop's icon and name
 * with its item count, then the shipping method and freight. One call builds the row from the
 * shop's dictionary and keeps the views in members.
 */
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiLieBiaoCell.h"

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

TULO_REGISTER_CLASS(TLYSTXDD_PeiSongXinXiLieBiaoCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

void TLYSTXDD_PeiSongXinXiLieBiaoCell::peiSongXinXiLieBiaoCell(double height, const Json& infoList, bool isFirst)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    // The first row gets a "line" image at its top; later rows get "xuline".
    imgvLine_ = imageIn(*viewBg_, CGRectMake(14, 0, width - 14, 1), isFirst ? "line" : "xuline");
    // Only an exact "Y" counts; with any other value the name is read from "shopInfo".
    bool isOwn = JsonField::plainDescription(infoList, "isTulo") == "Y";
    imgvShopTuBiao_ = imageIn(*viewBg_, CGRectMake(14, 15, 16, 16), isOwn ? "icon_dianpu_tuluo" : "icon_dianpu");
    auto name = isOwn ? std::string("途洛在线")
                      : "由 【" + JsonField::plainDescription(dictionary(infoList, "shopInfo"), "bbcShopName") + "】";
    labShopName_ = rowLabel(*viewBg_, CGRectMake(37, 16, width - 37, 15),
        name + "配送" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(infoList, "totalCount")) + "件商品", 15,
        51);
    const auto& shipping = dictionary(infoList, "shippingInfo");
    // Only a freight of 0 is free: "0.5" is half a yuan.
    auto freight = decimalOf(shipping, "shippingFreight");
    // The zero test uses the decimal value, not the text, so "0" and "0.00" both count as free.
    auto freightText
        = freight.isZero() ? std::string("免运费") : "￥" + TLBMoneyCompute::readableAmount(shipping, "shippingFreight");
    labKuaiDiYunFei_ = rowLabel(*viewBg_, CGRectMake(14, 36, width - 29, 16),
        "(" + JsonField::plainDescription(shipping, "shippingMethodName") + " " + freightText + ")", 14, 153);
}
