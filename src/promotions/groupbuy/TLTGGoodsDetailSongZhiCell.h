#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class TLAddressModel;
class TLBLabel;

// The deliver-to row of the group-buy goods page: "送至：" with the area ("＞" between its levels, the city left
// out for the four municipalities), then "此区域 " with the stock state in red and the delivery time in grey.
class TLTGGoodsDetailSongZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLTGGoodsDetailSongZhiCell, SBTableViewCell)
public:
    // What the row and the page's height share.
    struct AddressDict {
        Ref<TLAddressModel> address;
        Json texts = Json::object(); // "stockState", "stockStateDesc", "isPreSell", "expDeliveryTime".
    };

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setAddressDict(const AddressDict& dictionary);
    // The area text of the row; "暂无地址" without an area.
    static std::string areaText(const Ref<TLAddressModel>& address);
    static bool isMunicipality(const std::string& cityName);

    AddressDict addressDict;
    Ref<TLBLabel> addressLable;
    Ref<TLBLabel> kucunLable;
};
