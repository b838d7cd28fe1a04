/*
 * Builds the pop-up invisible inside the root controller's view and reveals it once its picture
 * has arrived. initWithFrame starts the load, whose completion goes through didFinishWithImage to
 * show; the background, the close button and the picture all lead to disMiss, which fades the view
 * and then detaches it. The closures of the load and of the dismissal hold the view weakly, so a
 * pop-up that has gone is left alone. strWebUrl, moreServiceTitle and plugId are read at the tap
 * on the picture and may be set after initWithFrame.
 */
#include "src/home/screen/TLFHomePopView.h"

#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFHomePopView)

namespace {

constexpr double homePopCloseSide = 25; // Points.
constexpr double homePopShowSeconds = 0.5;
// Starts together with the 0.5-second fade, so the picture has its full size while the dimming is
// still coming in.
constexpr double homePopGrowSeconds = 0.1;
constexpr double homePopDismissSeconds = 0.3;

}

void TLFHomePopView::initWithFrame(
    const CGRect& frame, const std::string& urlImage, const Ref<UIViewController>& rootVC)
{
    _rootVC = rootVC;
    auto rootView = rootVC ? rootVC->view() : nullptr;
    // The view covers the root view's bounds, but the parts inside are measured from frame, so the
    // caller passes a frame of the same size.
    setFrame(rootView ? rootView->bounds() : frame);
    // Both alpha and hidden keep the view out of sight; show() has to undo both.
    setAlpha(0);
    setHidden(true);
    setBackgroundColor(UIColor::clearColor());
    if (rootView)
        rootView->addSubview(self<TLFHomePopView>());

    // The first-use guide stays above the pop-up.
    auto application = UIApplication::sharedApplication();
    auto delegate = application ? application->delegate() : nullptr;
    // The guide is asked for by name, which spares this file the delegate's type; a delegate that
    // is no NSObject is passed over.
    if (auto* object = dynamic_cast<NSObject*>(delegate.get())) {
        auto guide = ClassRegistry::shared().performOn(*object, "userGuide", {}).objectAs<UIViewController>();
        auto window = TPTabBarManager::share()->delegateWindow();
        if (guide && window && guide->view())
            window->addSubview(guide->view());
    }

    // Added before the picture, so it lies underneath and receives just the taps that miss the
    // picture.
    auto background = TLBButton::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height),
        TLBControlAction { self<TLFHomePopView>(), &TLFHomePopView::tapClicked });
    background->setBackgroundColor(UIColor::clearColor());
    addSubview(background);

    // On a screen 375 wide the picture is 273.75 by 365 and starts at x = 50.625.
    double width = static_cast<float>(pictureWidthShare * frame.size.width);
    double height = static_cast<float>(width * 4 / 3);
    _imgvPicture = TLBImageView::getWithFrame(
        CGRectMake((frame.size.width - width) / 2, (frame.size.height - height) / 2, width, height));
    _imgvPicture->tag = pictureTag;
    // Without this a tap on the picture would fall through to the background button and dismiss
    // the pop-up.
    _imgvPicture->userInteractionEnabled = true;
    _imgvPicture->setBackgroundColor(UIColor::clearColor());
    _imgvPicture->addTarget(TLBControlAction { self<TLFHomePopView>(), &TLFHomePopView::imageClick });
    addSubview(_imgvPicture);

    // Placed in the picture's own coordinates, at its top right corner (x = 248.75 for a width of
    // 273.75), so it moves and grows with the picture.
    auto close = TLBButton::getWithFrame(CGRectMake(width - homePopCloseSide, 0, homePopCloseSide, homePopCloseSide),
        TLBControlAction { self<TLFHomePopView>(), &TLFHomePopView::CloseClick });
    auto closeImage = UIImage::imageNamed("guanbi");
    close->setImage(closeImage, UIControlState::Normal);
    close->setImage(closeImage, UIControlState::Selected);
    _imgvPicture->addSubview(close);

    // Without an address the view stays in place, hidden, until a picture is handed to
    // didFinishWithImage.
    if (urlImage.empty())
        return;
    WeakRef<TLFHomePopView> weakSelf = self<TLFHomePopView>();
    _imgvPicture->cancelCurrentImageLoad();
    _imgvPicture->setImageURL(
        urlImage,
        [weakSelf](const Ref<UIImage>& image) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->didFinishWithImage(image);
        },
        [](const Error&) {});
}

void TLFHomePopView::didFinishWithImage(const Ref<UIImage>& image)
{
    if (!image || image->size().height <= 0 || !_imgvPicture)
        return;
    // Fits the whole picture undistorted; one that is not 3:4 leaves clear bands inside the frame.
    _imgvPicture->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    _imgvPicture->setImage(image);
    show();
}

void TLFHomePopView::show()
{
    auto protectedSelf = self<TLFHomePopView>();
    // Its veil dims the tab bar with the screen, once the screen shows: a pop-up whose picture came while another tab
    // was chosen waits on its screen.
    auto screen = _rootVC.lock();
    // Skipped when the screen has gone or the view no longer sits directly in the screen's view.
    if (auto screenView = screen ? screen->view() : nullptr; screenView && superview() == screenView)
        TPTabBarManager::share()->layPopUpOver(protectedSelf, screenView);
    UIView::animateWithDuration(homePopShowSeconds, [protectedSelf] {
        protectedSelf->setAlpha(1);
        protectedSelf->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
        protectedSelf->setHidden(false);
    });
    if (!_imgvPicture)
        return;
    auto grow = CAKeyframeAnimation::animationWithKeyPath("transform");
    grow->duration = homePopGrowSeconds;
    // Scales for x, y and z, from a tenth to full size. The last value equals the layer's own
    // untouched transform, so removing the animation causes no jump.
    grow->values = { Value(Json::array({ 0.1, 0.1, 1.0 })), Value(Json::array({ 1.0, 1.0, 1.0 })) };
    grow->removedOnCompletion = true;
    grow->fillMode = kCAFillModeForwards;
    _imgvPicture->layer()->addAnimation(grow, "transform");
}

void TLFHomePopView::disMiss()
{
    WeakRef<TLFHomePopView> weakSelf = self<TLFHomePopView>();
    // Detaching waits for the completion; done at once, it would cut the fade short.
    UIView::animateWithDuration(
        homePopDismissSeconds,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setAlpha(0);
        },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->removeFromSuperview();
        });
}

void TLFHomePopView::tapClicked(UIControl&) { disMiss(); }

void TLFHomePopView::CloseClick(UIControl&) { disMiss(); }

void TLFHomePopView::imageClick(UIControl&)
{
    // disMiss leads to the view's removal, so this reference keeps the members readable until the
    // end of the method.
    auto protectedSelf = self<TLFHomePopView>();
    TLFShouYeBCL::SYHomePopHuoDongBCL();
    disMiss();
    auto root = TPTabBarManager::share()->pushRootVC;
    Value navigation = root && root->navigationController() ? Value(root->navigationController()) : Value();
    // The hybrid manager gets the first chance, by plugId; a yes means it has opened the page, and
    // the web address below is the fallback.
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
        "TLFHybridAppPodManager", "judgeIsJumpToHybridAppPlugId:withNav:", { Value(plugId), navigation });
    if (answer.isYes())
        return;
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = strWebUrl;
    scheme->strTitle = moreServiceTitle;
    scheme->strShareDesc = strWebUrl;
    // If the screen has gone meanwhile, nothing opens and the pop-up is still dismissed.
    if (auto screen = _rootVC.lock())
        std::make_shared<TLFSchemeVC>()->initSchemeVC(screen, scheme, Json());
}
