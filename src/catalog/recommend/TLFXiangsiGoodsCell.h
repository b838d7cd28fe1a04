#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

#include <nlohmann/json_fwd.hpp>

class TLBImageView;
class TLBLabel;

// A row of the similar goods list: a goods dictionary with "iurl", "pn" and "price".
class TLFXiangsiGoodsCell : public SBTableViewCell {
    TULO_OBJECT(TLFXiangsiGoodsCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Json& goods);

    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> lblName;
    Ref<TLBLabel> lblPrice;
};
