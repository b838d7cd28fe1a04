#pragma once

#include "platform/ui/UIView.h"

#include <memory>

class UIButton;
class UIControl;
class UIImage;
class UIImageView;

class AttachedPictureViewDelegate {
public:
    virtual ~AttachedPictureViewDelegate() = default;
    virtual void AttachedPictureViewClicked() = 0;
};

// The attached picture's 24-point thumbnail in its frame; a tap on either reports to the delegate.
class AttachedPictureView final : public UIView {
    TULO_OBJECT(AttachedPictureView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setAttachedImage(const Ref<UIImage>& image);

    std::weak_ptr<AttachedPictureViewDelegate> delegate;
    Ref<UIImageView> thumbnail;
    Ref<UIButton> frameButton;

private:
    void clicked(UIControl&);
};

class AttachedPictureCtrlViewDelegate {
public:
    virtual ~AttachedPictureCtrlViewDelegate() = default;
    virtual void picCtrlViewDelBtnClicked() = 0;
};

// The attached picture's 180-point preview in its frame, with a delete button on its top-left corner.
class AttachedPictureCtrlView final : public UIView {
    TULO_OBJECT(AttachedPictureCtrlView, UIView)
public:
    static constexpr double side = 180; // Points.

    void initWithFrame(const CGRect& frame) override;
    // Scaled to fit 180 × 180 with its aspect kept; a smaller picture keeps its size.
    void attachImage(const Ref<UIImage>& image);

    std::weak_ptr<AttachedPictureCtrlViewDelegate> delegate;
    Ref<UIImageView> picture;
    Ref<UIButton> deleteButton;

private:
    void deleteClicked(UIControl&);
};
