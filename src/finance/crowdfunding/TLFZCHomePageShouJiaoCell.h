#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"

class TLCLoopPageScrollView;
class TLFZCHomePageAdItemModel;

// The crowdfunding home's focus banner: the position's pictures paging by themselves; a tap reports the item's
// target and is tracked as "首焦N". Main thread.
class TLFZCHomePageShouJiaoCell : public TLFZCHomePageBaseCell {
    TULO_OBJECT(TLFZCHomePageShouJiaoCell, TLFZCHomePageBaseCell)
public:
    void initSubviews() override;
    void setContent(const Ref<NSObject>& model) override;
    void loopScrollViewDidSelectIndex(long index);

    Ref<TLFZCHomePageAdItemModel> model;
    Ref<TLCLoopPageScrollView> viewLoop;
};
