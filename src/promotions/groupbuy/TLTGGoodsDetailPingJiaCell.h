#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class TLBImageView;
class TLBLabel;
class UIImageView;
class UILabel;

// The review digest of the group-buy goods page: "评价晒单（n）", the share of good reviews as delivered and, when
// there are reviews, the newest good review with its avatar and grade badge.
class TLTGGoodsDetailPingJiaCell : public SBTableViewCell {
    TULO_OBJECT(TLTGGoodsDetailPingJiaCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setPingJiaDict(const Json& dictionary);

    Json pingJiaDict = Json::object();
    Ref<UIImageView> iconImgV;
    Ref<TLBLabel> pingjiaCount;
    Ref<TLBLabel> haoPingDu;
    Ref<UIView> pingjiaBackView;
    Ref<TLBLabel> userName;
    Ref<TLBLabel> lastPingjia;
    Ref<TLBImageView> touxiangImgV;
    Ref<TLBImageView> userLevelImgV;
};
