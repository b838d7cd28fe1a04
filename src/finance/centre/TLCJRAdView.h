#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLBImageView;
class TLCJRAdMessageLoopView;
class TLCLoopPageScrollView;
class TLMJRADImgMod;
class TLMJRADMessageMod;
class TLMJRAdDB;
class TLMJREntrance;
class UIImageView;
class SBViewController;

// The block at the top of the finance home and wealth tabs: a looping banner, a grid of up to ten entrances, a
// line and a one-line ticker with a horn. Feed it images, entrances, then messages; each step sets the view's
// height. A banner tap reaches the block with the picture's index, an entrance tap the owner's
// tldReSelectedItem:, a ticker tap the owner's btnMessageLoopClick:. The owner is held weakly. Main thread.
class TLCJRAdView : public UIView {
    TULO_OBJECT(TLCJRAdView, UIView)
public:
    // The ticker's height under the line.
    static constexpr double tickerHeight = 38;

    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner);
    void setLoopViewClickedBlock(std::function<void(long)> block) { loopViewClickedBlock = std::move(block); }
    void setAryUrls(const std::vector<Ref<TLMJRADImgMod>>& images);
    // More than five entrances lose an odd last one and show in two rows (ten at most); up to five in one row.
    void setAryEntrance(const std::vector<Ref<TLMJREntrance>>& entrances);
    void setAryMessages(const std::vector<Ref<TLMJRADMessageMod>>& messages);
    void upDateAllEntrances(bool layoutOnly);
    void updateFrame() { }
    // Fills the page's block with the reply's images, entrances and messages and makes it the page table's header.
    // The block is made on first use, its banner taps then reaching `bannerTapped`.
    static void showAsTableHeader(
        Ref<TLCJRAdView>& block, const TLMJRAdDB& ads, SBViewController& owner, std::function<void(long)> bannerTapped);

    std::vector<Ref<TLMJRADImgMod>> aryUrls;
    std::function<void(long)> loopViewClickedBlock;
    std::vector<Ref<TLMJRADMessageMod>> aryMessages;
    std::vector<Ref<TLMJREntrance>> aryEntrance;
    Ref<TLCLoopPageScrollView> loopScrollView;
    Ref<TLCJRAdMessageLoopView> viewMessages;
    Ref<TLBImageView> imgvLB;
    Ref<UIImageView> imgvLine;
    WeakRef<SBViewController> vcSuper;

private:
    void setHeight(double height);
};
