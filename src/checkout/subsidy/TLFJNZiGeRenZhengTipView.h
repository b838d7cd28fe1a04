#pragma once

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBView.h"

#include <functional>

// The photo-example overlay of the certification screen: the whole screen dimmed, untouchable beneath, with the
// example card of the certificate type in the middle. Its close button fades it out over 0.5 s and takes it away.
// Main thread.
class TLFJNZiGeRenZhengTipView : public TLBView {
    TULO_OBJECT(TLFJNZiGeRenZhengTipView, TLBView)
public:
    // The white example card ("_TipView", a name C++ reserves): title, close button and the sample pictures of the
    // type, 264 points high for type 0 and 371 for the others.
    class TipView : public TLBImageView {
        TULO_OBJECT(TipView, TLBImageView)
    public:
        static Ref<TipView> tipView(const CGRect& frame, unsigned long type);
        void initWithFrame(const CGRect& frame) override;
        void configTipView(const CGSize& size);
        void setEnumType(unsigned long type);
        void btnCloseClick(UIControl& sender);

        WeakRef<TLBImageView> imgvReverse;
        WeakRef<TLBImageView> imgvOther;
        std::function<void()> blockBtnCloseClick;
    };

    static constexpr double fadeSeconds = 0.5;

    static Ref<TLFJNZiGeRenZhengTipView> zgrzTipView(unsigned long type);
    // The card's height (points) for the type.
    static double cardHeight(unsigned long type);
    void configTipView();
    void setEnumType(unsigned long type);

    Ref<TipView> card() const { return _card.lock(); }

private:
    WeakRef<TipView> _card;
};
