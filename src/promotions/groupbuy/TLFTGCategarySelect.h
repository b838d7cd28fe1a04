#pragma once

#include "src/ui/controls/TLCategaryBar.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class UIViewController;

// The group-buy channel's category bar: one title per page, the selected one marked; a tap reports its index.
// Main thread.
class TLFTGCategarySelect : public UIView, public TLCategaryBarDelegate {
    TULO_OBJECT(TLFTGCategarySelect, UIView)
public:
    static Ref<TLFTGCategarySelect> categaryViewWithFrame(
        const CGRect& frame, const std::vector<std::string>& titles, double viewHeight, long long selectedIndex);
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index) override;
    // Marks the title from code, without the callback; an index beyond the titles is ignored.
    void automaticScrollDivider(long long index);

    WeakRef<UIViewController> rootVC;
    std::vector<std::string> arrayTitle;
    double viewHeight { 0 };
    long long intSelectedIndex { 0 };
    Ref<TLCategaryBar> categaryBar;
    std::function<void(long long)> blockCategaryBarClick;
};
