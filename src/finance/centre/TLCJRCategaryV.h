#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <vector>

class SBViewController;
class UIButton;
class UIControl;
class UIScrollView;

// What a category strip reports: the index of the newly selected button.
class TLDJRCategryDelegate {
public:
    virtual ~TLDJRCategryDelegate() = default;
    virtual void btnCategrySelectedWithIndex(long index) = 0;
};

// A horizontal strip of the owner's category buttons with a red mark under the selected one. The buttons share the
// strip's width, at least 20 points apart (the strip scrolls when they need more); one button may run a block
// instead of being selected. The owner is held weakly. Main thread.
class TLCJRCategaryV : public UIView {
    TULO_OBJECT(TLCJRCategaryV, UIView)
public:
    static constexpr long tagBase = 1200;
    static constexpr double minimumGap = 20;

    // The owner becomes the strip's delegate when it answers the strip's report.
    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner);
    // Keeps each button's size and y; the first is selected.
    void setAryBtns(const std::vector<Ref<UIButton>>& buttons);
    void setNumSpecialBtnIndex(std::optional<long> index) { numSpecialBtnIndex = index; }
    void setBlockSpecalBtnClickEvent(std::function<void(UIButton&)> block)
    {
        blockSpecalBtnClickEvent = std::move(block);
    }
    // Nothing shows an empty title.
    void setBtnTitle(const std::optional<std::string>& title, long index);
    void btnCategryClick(UIControl& sender);

    std::vector<Ref<UIButton>> aryBtns;
    WeakRef<TLDJRCategryDelegate> delegate;
    std::optional<long> numSpecialBtnIndex;
    std::function<void(UIButton&)> blockSpecalBtnClickEvent;
    Ref<UIView> vMark;
    Ref<UIScrollView> scrolMain;
    WeakRef<SBViewController> vcSuper;
    long long intSelectedBtnTag { tagBase };
};
