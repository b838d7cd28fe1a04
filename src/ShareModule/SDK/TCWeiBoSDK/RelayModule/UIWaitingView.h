#pragma once

#include "platform/ui/UIView.h"

#include <string>

class UIActivityIndicatorView;
class UILabel;

// A dark panel with a large spinner and a title, shown together with the status bar's network activity indicator.
class UIWaitingView final : public UIView {
    TULO_OBJECT(UIWaitingView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setTitle(const std::string& title);
    void startActivityLoading();
    void endActivityLoading();

    Ref<UIActivityIndicatorView> spinner;
    Ref<UILabel> titleLabel;
};

// An image view with a small "x" button in its top-left corner.
class contractibleImageView final : public UIView {
    TULO_OBJECT(contractibleImageView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<UIView> imageView;
    Ref<UIView> deledateBtn;
};
