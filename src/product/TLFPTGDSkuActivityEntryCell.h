#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCTimer.h"

class TLFGDBottomDaoJiShiView;

// The banner naming the group-buy, rush-buy or presale activity the SKU also sells in, with its price and a
// countdown to its end; when the countdown runs out it asks the page (tap 0) to drop the row.
class TLFPTGDSkuActivityEntryCell : public TLFPTGoodsDetailBaseCell, public TLDTimerDelegate {
    TULO_OBJECT(TLFPTGDSkuActivityEntryCell, TLFPTGoodsDetailBaseCell)
public:
    ~TLFPTGDSkuActivityEntryCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDEntryInfo; the object already shown keeps its running countdown.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLBLabel> labPrice_;
    Ref<TLBLabel> labState_;
    Ref<TLBLabel> labDesc_;
    Ref<TLBLabel> labJuJieShu_;
    Ref<TLFGDBottomDaoJiShiView> viewDaoJiShi_;
    Ref<TLCTimer> timer_;
};
