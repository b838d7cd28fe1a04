#pragma once

#include "platform/kits/MKAnnotationView.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLFCallOutAnnotationView;
class UIButton;
class UIControl;

class TLFCallOutAnnotationViewDelegate {
public:
    virtual ~TLFCallOutAnnotationViewDelegate() = default;
    // The arrow of the callout was tapped; its tag is the store's intTag.
    virtual void callOutViewClickedButton(TLFCallOutAnnotationView& view, UIControl& button) = 0;
};

// The black callout over a selected store pin: name, address of up to two lines and an arrow for the route. Its
// width follows the texts; every layout takes the texts and the button tag afresh, so a reused view serves the
// new store. Main thread.
class TLFCallOutAnnotationView final : public MKAnnotationView {
    TULO_OBJECT(TLFCallOutAnnotationView, MKAnnotationView)
public:
    // Points.
    static constexpr double minimumContentWidth = 153;

    void initWithAnnotationReuseIdentifierTitleSubtitle(const Ref<MKAnnotation>& annotation,
        const std::string& reuseIdentifier, const std::string& title, const std::string& subtitle);

    const std::string& strTitle() const { return _strTitle; }
    void setStrTitle(const std::string& title);
    const std::string& strSubTitle() const { return _strSubTitle; }
    void setStrSubTitle(const std::string& subtitle);

    // The content width for the texts, between 153 and the screen width less 70 points.
    double compulateMaxWidth() const;
    void layoutSubviews() override;
    void btnClick(UIControl& sender);

    WeakRef<TLFCallOutAnnotationViewDelegate> delegate;
    Ref<UIView> viewBack;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labSubTitle;
    Ref<UIButton> btnRightArrow;
    Ref<TLBImageView> imgvbottomArrow;

private:
    std::string _strTitle;
    std::string _strSubTitle;
};
