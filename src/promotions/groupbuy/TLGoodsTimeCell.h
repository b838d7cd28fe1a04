#pragma once

#include "src/promotions/groupbuy/TLGroupTimeView.h"

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class UIImageView;

// The countdown row of the group-buy goods page: the joined count and the countdown label. The page fills both and
// decides which show; when the countdown runs out the row asks the screen that shows it to `update`.
class TLGoodsTimeCell : public SBTableViewCell, public GroupStateChangedDelegate {
    TULO_OBJECT(TLGoodsTimeCell, SBTableViewCell)
public:
    ~TLGoodsTimeCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void didGroupStateChanged() override;
    // Stops and drops the countdown label's timers.
    void stopTimer();

    Ref<UIImageView> numImage;
    Ref<TLBLabel> numLabel;
    Ref<UIImageView> timeImage;
    Ref<TLGroupTimeView> timeLabel;
};
