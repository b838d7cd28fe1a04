#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCTimer.h"

// The presale row: a countdown to the end of the presale phase and the price ladder as a strip of steps. When
// the countdown ends it posts "PTGDUpdateBottomViewNotiName" once, so that the page rebuilds its bottom bar.
class TLFPTGDYuShouCell : public TLFPTGoodsDetailBaseCell, public TLDTimerDelegate {
    TULO_OBJECT(TLFPTGDYuShouCell, TLFPTGoodsDetailBaseCell)
public:
    ~TLFPTGDYuShouCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDPreSellInfo; the object already shown keeps its running countdown.
    void handleData(const Ref<NSObject>& data) override;
    // 25 without steps, 71 with one, 80 with more.
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLBLabel> labTime_;
    Ref<UIView> viewYuShouStep_;
    Ref<TLCTimer> timerYuShou_;
};
