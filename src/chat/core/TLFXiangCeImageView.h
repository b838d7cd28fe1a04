#pragma once

#include "platform/ui/UIImageView.h"

class TLFXiangCeImageView;
class UIGestureRecognizer;

// What the album grid hears from a thumbnail; both optional.
class TLDxiangCeImageViewDelegate {
public:
    virtual ~TLDxiangCeImageViewDelegate() = default;
    virtual void selectImageView(TLFXiangCeImageView&) { }
    virtual void broseImageView(TLFXiangCeImageView&) { }
};

// An album thumbnail with a selection mark in its top right corner: a tap on the corner flips the selection, a tap
// elsewhere asks for the preview. Main thread.
class TLFXiangCeImageView final : public UIImageView {
    TULO_OBJECT(TLFXiangCeImageView, UIImageView)
public:
    static constexpr double cornerSize = 35; // Points.

    void initWithFrame(const CGRect& frame) override;
    bool isSelect() const { return _isSelect; }
    void setIsSelect(bool isSelect);
    void tapped(UIGestureRecognizer& recognizer);

    WeakRef<TLDxiangCeImageViewDelegate> delegate;
    Ref<UIImageView> imgvMark;

private:
    bool _isSelect { false };
};
