#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class QXLikeStarView;
class TLBImageView;
class TLBLabel;

// The shop row of the group-buy goods page: shop icon by type, name, the level in stars and three scores as
// delivered.
class TLTGGoodsDetailDianPuCell : public SBTableViewCell {
    TULO_OBJECT(TLTGGoodsDetailDianPuCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setBbcShopInfoDict(const Json& dictionary);

    Json bbcShopInfoDict = Json::object();
    Ref<TLBImageView> dianPuImgV;
    Ref<TLBLabel> dianPuName;
    Ref<TLBLabel> dianPuScore;
    Ref<TLBLabel> serviceScore;
    Ref<TLBLabel> speedScore;
    Ref<QXLikeStarView> star;
};
