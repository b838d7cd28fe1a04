#pragma once

#include "platform/ui/UICollectionReusableView.h"

class TLBLabel;
class UIImageView;

// The footer at the end of a horizontally scrolling floor strip: a turned arrow and the words "左滑更多" in a
// column, telling the user to swipe left for more. Main thread.
class TLFSYMoreFooterView : public UICollectionReusableView {
    TULO_OBJECT(TLFSYMoreFooterView, UICollectionReusableView)
public:
    static constexpr double footerHeight = 88;

    void initWithFrame(const CGRect& frame) override;

    const Ref<UIImageView>& imgvArrow() const { return _imgvArrow; }
    const Ref<TLBLabel>& labMore() const { return _labMore; }

private:
    Ref<UIImageView> _imgvArrow;
    Ref<TLBLabel> _labMore;
};
