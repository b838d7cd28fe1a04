#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

#include <nlohmann/json_fwd.hpp>

class TLBImageView;
class TLBLabel;

// A row of the similar goods screen: the base product or one similar product.
class TLXiangSiSPCell : public SBTableViewCell {
    TULO_OBJECT(TLXiangSiSPCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The base product: "thumbImgUrl", "skuName", "skuPrice".
    void setContent(const Json& product);
    void setContentWithModel(const TLMBigDataProductInfo& product);

    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> lblName;
    Ref<TLBLabel> lblPrice;
};
