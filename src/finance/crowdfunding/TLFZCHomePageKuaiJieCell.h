#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UIScrollView.h"

#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLFZCHomePageAdItemModel;
class UILabel;
class UIPageControl;

// One shortcut of the crowdfunding home: a picture and its caption.
class TLFZCkuaiJieView : public UIControl {
    TULO_OBJECT(TLFZCkuaiJieView, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
    void setTitle(const std::string& title, const std::string& imageURL);

    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labTitle;
};

// The crowdfunding home's shortcuts: pages of eight (two rows of four) sideways, with a page control; a tap
// reports the shortcut's content (the home opens it as a category) and is tracked under its caption. The controls
// are kept between displays, only the difference added or removed. Main thread.
class TLFZCHomePageKuaiJieCell : public TLFZCHomePageBaseCell, public UIScrollViewDelegate {
    TULO_OBJECT(TLFZCHomePageKuaiJieCell, TLFZCHomePageBaseCell)
public:
    // The height unit of one shortcut row: 85.4 on a tablet, else W / 320 × 41 + 28.
    static double shortcutUnit();

    void initSubviews() override;
    void setContent(const Ref<NSObject>& model) override;
    void layoutSubviews() override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void kuaiJieClick(UIControl& sender);

    Ref<TLFZCHomePageAdItemModel> model;
    Ref<UIScrollView> scrollView;
    std::vector<Ref<TLFZCkuaiJieView>> aryKuaiJie;
    Ref<UIPageControl> pageControl;
    Ref<UILabel> labBottomLine;
};
