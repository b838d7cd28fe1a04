#pragma once

#include "src/finance/fixedincome/TLCGSGaiShuBottomView.h"

// The foot of a bill product's detail: the yield calculator and the invest button, whose look follows the
// product's state, counting down to a sale about to start ("04") as the fixed-income buy bar does. A state the
// table does not know keeps the button's set-up look (enabled, "立即投资"); the verification then decides. Main
// thread; releasing the footer stops its timer.
class TLFPJXQFooterView : public TLCGSGaiShuBottomView {
    TULO_OBJECT(TLFPJXQFooterView, TLCGSGaiShuBottomView)
public:
    void initFooterViewWithTarget(const TLBControlAction& jiSuanQi, const TLBControlAction& zhuanQian);
    // The invest button (the state's button of the bar).
    const Ref<TLBButton>& btnZhuanQian() const { return btnTouZi; }

    Ref<TLBButton> btnJiSuanQi;

protected:
    std::optional<Look> lookForState(const std::string& state) const override;
};
