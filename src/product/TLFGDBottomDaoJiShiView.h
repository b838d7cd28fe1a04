#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <string>

// A countdown as a row of boxes (days "天" hours ":" minutes ":" seconds) or, for long group-buy and rush-buy
// countdowns, the text "3天以上". It has no timer: its owner hands it the seconds left once a second. The strip
// sizes its own width to its boxes and asks its superview to lay out again. Main thread only.
class TLFGDBottomDaoJiShiView : public TLBView {
    TULO_OBJECT(TLFGDBottomDaoJiShiView, TLBView)
public:
    // View type 0: the bottom bar's strip ("3天以上" centred); 1: the activity row (left aligned). The frame's
    // height sizes the boxes; its width is the strip's business.
    void initWithFrame(const CGRect& frame, unsigned long viewType);
    void setGoodsActivityType(unsigned long type) { goodsActivityType = type; }
    // Seconds left; 0 shows 00 in every box.
    void setupTime(long long seconds);
    // True shows the boxes and hides "3天以上"; false the other way round.
    void hideSubViewsWithIsHideThreeDays(bool isHideThreeDays);
    void layoutSubviews() override;

    Ref<TLBLabel> createTimeLabelWithFrame(const CGRect& frame);
    Ref<TLBLabel> createTianLabelWithFrame(const CGRect& frame);
    Ref<TLBLabel> createMaoHaoLabelWithFrame(const CGRect& frame);

    unsigned long viewType { 0 };
    unsigned long goodsActivityType { 0 }; // 1: a group buy or rush buy, which may show "3天以上".
    bool isOverOneDay { false };
    Ref<TLBLabel> labDay;
    Ref<TLBLabel> labDayMark;
    Ref<TLBLabel> labHour;
    Ref<TLBLabel> labHourMark;
    Ref<TLBLabel> labMinute;
    Ref<TLBLabel> labMinuteMark;
    Ref<TLBLabel> labSecond;
    Ref<TLBLabel> labThreeDays;
};
