#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBImageView;
class UIControl;
class UIImage;
class UIViewController;

// The picture pop-up over the home screen: a dimmed background, the picture (0.73 of the screen's width, 4:3
// upright) with a close button, shown only once the picture has loaded. A tap on the background or the close
// button dismisses it; a tap on the picture opens its page. The screen keeps it as a subview only; it refers to
// the screen weakly. Main thread.
class TLFHomePopView : public UIView {
    TULO_OBJECT(TLFHomePopView, UIView)
public:
    static constexpr long long pictureTag = 100000;
    // Of the screen's width.
    static constexpr double pictureWidthShare = 0.73;

    // Adds the view, invisible, to the screen's view and starts loading the picture.
    void initWithFrame(const CGRect& frame, const std::string& urlImage, const Ref<UIViewController>& rootVC);

    // Only a picture with a height above 0 shows the pop-up.
    void didFinishWithImage(const Ref<UIImage>& image);
    void show();
    void disMiss();
    void tapClicked(UIControl& sender);
    void CloseClick(UIControl& sender);
    void imageClick(UIControl& sender);

    std::string strWebUrl;
    std::string moreServiceTitle;
    std::string plugId;

private:
    Ref<TLBImageView> _imgvPicture;
    WeakRef<UIViewController> _rootVC;
};
