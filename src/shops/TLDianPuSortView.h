#pragma once

#include "platform/ui/UIView.h"

#include <cstdint>
#include <vector>

class UIButton;
class UIControl;
class TLDianPuSortView;

class TLDianPuSortViewDelegate {
public:
    virtual ~TLDianPuSortViewDelegate() = default;
    // Every tap, also on the selected button, with the new sort code.
    virtual void dianPuSortView(TLDianPuSortView&, std::int32_t sort) = 0;
};

// The shop goods list's four sort buttons: sales (code 3), price (1 rising, 2 falling), newest (5) and reviews
// (4), with a red marker under the selected one. Main thread.
class TLDianPuSortView final : public UIView {
    TULO_OBJECT(TLDianPuSortView, UIView)
public:
    void initWithFrame(const CGRect& frame, std::int32_t sort);
    void btnClicked(UIControl& sender);
    void layoutSubviews() override;

    std::int32_t sort { 0 };
    WeakRef<TLDianPuSortViewDelegate> delegate;
    std::vector<Ref<UIButton>> btnArray;
    Ref<UIView> redBox;
    Ref<UIButton> priceBtn;

private:
    void select(UIButton& button);
};
