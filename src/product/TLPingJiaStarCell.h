#pragma once

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLBImageView;
class TLBLabel;
class TLPingLunAndAddPingLunVC;
class TLStarView;
class UIGestureRecognizer;

// The comment screen's first row of a goods: its picture (opens the goods page) and the total score's stars.
class TLPingJiaStarCell : public UITableViewCell {
    TULO_OBJECT(TLPingJiaStarCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode);
    // The goods dictionary; shows its "productImgURL".
    void setDicData(const Json& goods);
    void tapGoodsImage(UIGestureRecognizer& sender);

    WeakRef<TLPingLunAndAddPingLunVC> supperVC;
    NSIndexPath indexPath;
    Json dicData;
    std::function<void()> pingjiaStarTapBlock;
    Ref<TLStarView> starView;
    long long pingLun { 0 };
    Ref<TLBImageView> goodsImageView;
    Ref<TLBLabel> labScore;
};
