#pragma once

#include "platform/ui/UIControl.h"

#include <string>

class NSObject;
class TLBImageView;
class TLBLabel;
class UILabel;

// One tile of the channel's hot group-buy goods: picture, sold-out or ended badge, a strip with the not-started
// text or the remaining time, the self-run tag, name, group price, struck list price and the joined count. It
// shows a content goods entry (cellType 0) or a category list's goods (cellType 1). Main thread.
class TLFTGSYBaoKuanTuan : public UIControl {
    TULO_OBJECT(TLFTGSYBaoKuanTuan, UIControl)
public:
    static constexpr const char* endedText = "已结束";
    static constexpr const char* remainingPrefix = " 剩余时间：";

    void initWithFrame(const CGRect& frame) override;
    // Anything but a content goods entry or a category goods leaves the tile as it is.
    void setModel(const Ref<NSObject>& model);
    void updateLableDate(const std::string& text);
    // Colours the day count, or the hours, minutes and seconds, of a remaining-time text orange.
    void setDateColor(const std::string& text);

    long long cellType { 0 };
    Ref<TLBImageView> imageGoods;
    Ref<TLBLabel> lableStatus;
    Ref<TLBLabel> lableDate;
    Ref<TLBImageView> imaVziYing;
    Ref<TLBLabel> lableText;
    Ref<TLBLabel> lablePrice;
    Ref<TLBLabel> labOriginPrice;
    Ref<TLBLabel> labBuyNum;

private:
    void applySaleState(long long saleState);
    double columnWidth() const;

    Ref<UIView> _line;
    Ref<UIView> _shuLine;
};
