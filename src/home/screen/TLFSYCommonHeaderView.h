#pragma once

#include "src/ui/controls/TLBView.h"

#include <functional>

class TLBImageView;
class TLBLabel;
class TLFSYControlView;
class TLMPromsCMSTempletItem;
class UIControl;

// The title strip at the top of a floor: the floor's background picture, or its name between two short lines
// (with an optional logo) in the floor's colour; a "more" link at the right when the floor has a promotion
// text. Built once from the floor; main thread.
class TLFSYCommonHeaderView : public TLBView {
    TULO_OBJECT(TLFSYCommonHeaderView, TLBView)
public:
    static constexpr double headerHeight = 40;
    static constexpr const char* linkImageName = "shouye_icon_jiantou";

    void initWithFrame(const CGRect& frame, const Ref<TLMPromsCMSTempletItem>& templetItem);
    void ctrlPromsClicked(UIControl& sender);

    // Whether a floor shows a header: a non-empty name or background picture.
    static bool floorHasHeader(const TLMPromsCMSTempletItem& item);

    std::function<void()> blockCtrlPromClicked;
    // Declared for the link; the link made at creation is not stored here.
    Ref<TLFSYControlView> ctrlProms;

    // The parts drawn, for the owner's layout; nothing for a part the style does not draw.
    const Ref<TLBImageView>& imgvBack() const { return _imgvBack; }
    const Ref<TLBLabel>& labName() const { return _labName; }
    const Ref<TLBImageView>& imgvLogo() const { return _imgvLogo; }
    const Ref<TLBView>& viewLeftLine() const { return _viewLeftLine; }
    const Ref<TLBView>& viewRightLine() const { return _viewRightLine; }
    const Ref<TLFSYControlView>& ctrlLink() const { return _ctrlLink; }

private:
    void addLink(double leftOfElement, double rightEdgeOfElement);

    Ref<TLMPromsCMSTempletItem> _templetItem;
    Ref<TLBImageView> _imgvBack;
    Ref<TLBLabel> _labName;
    Ref<TLBImageView> _imgvLogo;
    Ref<TLBView> _viewLeftLine;
    Ref<TLBView> _viewRightLine;
    Ref<TLFSYControlView> _ctrlLink;
};
