#pragma once

#include "platform/ui/UITableViewCell.h"

#include <cstdint>

class TLFJPTianXieOrderModel;
class UIImageView;
class UILabel;

// The fill order's price section frame: kind 0 the header "价格信息", kind 1 the payable total "应付总额" with the
// service's `yfje`. It adds nothing up.
class TLFJPPriceMsgCell : public UITableViewCell {
    TULO_OBJECT(TLFJPPriceMsgCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Kinds other than 0 and 1 are only stored.
    void setTypeName(std::int32_t kind);
    // A new model object shows its total ("1234.50"); null or the held object changes nothing.
    void setModel(const Ref<TLFJPTianXieOrderModel>& model);
    // "￥1234.50" of the dictionary's "yfje".
    void getAllFJPTotalPrice(const Json& prices);

    std::int32_t typeName { 0 };
    Ref<TLFJPTianXieOrderModel> model;
    Ref<UILabel> typeNameLabel;
    Ref<UILabel> totalPriceLabel;
    Ref<UIImageView> upLineIV;
    Ref<UIImageView> downLineIV;
};
