#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBImageView;
class TLBLabel;
class UIColor;
class UIFont;
class UIGestureRecognizer;
class UIImage;

// What an entrance item reports when tapped: its index.
class TLDOptionSelectedDelegate {
public:
    virtual ~TLDOptionSelectedDelegate() = default;
    virtual void tldReSelectedItem(long index) = 0;
};

// One entrance of a finance page's grid: an icon, a caption under it and an optional promotion badge at the icon's
// top right, kept inside the item. A tap reports the index to the delegate (held weakly). Main thread.
class TLCJROptionView : public UIView {
    TULO_OBJECT(TLCJROptionView, UIView)
public:
    void initItemViewWithFrame(const CGRect& frame, const Ref<UIImage>& image, const std::string& title, long index,
        const WeakRef<TLDOptionSelectedDelegate>& target);
    void setFontTitle(const Ref<UIFont>& font);
    // An empty text hides the badge.
    void setStrCXInf(const std::string& text);
    // Call after setStrCXInf: the badge exists once a text was set.
    void setColorCX(const Ref<UIColor>& color);
    void viewSelected(UIGestureRecognizer& sender);

    Ref<UIFont> fontTitle;
    Ref<TLBImageView> imgvTX;
    std::string strCXInf;
    Ref<UIColor> colorCX;
    Ref<TLBLabel> labTitle;
    long intIndex { 0 };
    WeakRef<TLDOptionSelectedDelegate> delegate;
    Ref<TLBLabel> labCXInf;
};
