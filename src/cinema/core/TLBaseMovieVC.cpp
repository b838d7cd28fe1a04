/*
 * Gives the cinema screens their shared behaviour when loading fails or brings nothing. On the
 * first appearance without network, or when tellLoadFailure meets a network failure on a page with
 * no content, the base covers the page with a no-network view. That view's button goes through its
 * delegate back to homeNotNetViewRefresh, which calls the virtual noNetReflash for the subclass to
 * load again. The empty view is made once and then only hidden and shown, while the no-network
 * view is made anew and dropped each time.
 */
#include "src/cinema/core/TLBaseMovieVC.h"

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLModel.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCMovieNotNetView)
TULO_REGISTER_CLASS(TLMovieEmptyView)
TULO_REGISTER_CLASS(TLBaseMovieVC, TULO_PROPERTY(reLoadButtonClicked), TULO_PROPERTY(fromWap),
    TULO_METHOD("noNetReflash", [](TLBaseMovieVC& screen, const Values&) -> Value {
        // The call is virtual, so performing the selector by name reaches the subclass's own
        // reload.
        screen.noNetReflash();
        return {};
    }))

namespace {

constexpr double movieNavigationHeight = 64;
constexpr double movieTabBarHeight = 49;

CGSize movieScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> movieBackgroundGrey() { return ControlStyle::rgbColor(242, 242, 242); }

std::string movieCacheFile(const std::string& name) { return Sandbox::documentsPath() + "/" + name + ".plist"; }

}

// MARK: - The no-network view

void TLCMovieNotNetView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(movieBackgroundGrey());
    backV = std::make_shared<UIView>();
    backV->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    backV->setBackgroundColor(UIColor::clearColor());
    addSubview(backV);

    double width = movieScreenSize().width;
    auto icon = std::make_shared<UIImageView>();
    icon->initWithImage(UIImage::imageNamed("icon_wuwangluo"));
    // Only the height of this frame is used below, and moving the centre does not change it. With
    // an icon 80 high, the label starts at 120 + 40 + 40 = 200.
    auto iconFrame = icon->frame();
    icon->setCenter(CGPointMake(frame.size.width / 2, 120));
    backV->addSubview(icon);

    zhuTishiLable = std::make_shared<UILabel>();
    zhuTishiLable->initWithFrame(CGRectMake(0, 120 + iconFrame.size.height / 2 + 40, width, 20));
    zhuTishiLable->setText("网络被拐跑啦！");
    zhuTishiLable->setFont(UIFont::systemFontOfSize(14));
    zhuTishiLable->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    zhuTishiLable->setTextAlignment(NSTextAlignment::Center);
    backV->addSubview(zhuTishiLable);

    // Centred by the frame's width: in a frame 320 wide the button starts at (320 - 108) / 2 =
    // 106.
    auto button = TLBButton::getTypeB41WithFrame(
        CGRectMake((frame.size.width - 108) / 2, CGRectGetMaxY(zhuTishiLable->frame()) + 15, 108, 40),
        TLBControlAction { self<TLCMovieNotNetView>(), &TLCMovieNotNetView::refreshData }, "重新加载");
    backV->addSubview(button);
}

void TLCMovieNotNetView::refreshData(UIControl&)
{
    // The delegate may take this view down while it answers, as hiddenNoNetView does, and that can
    // drop the last reference to it. The local reference keeps the view alive until the call
    // returns.
    auto protectedSelf = self<TLCMovieNotNetView>();
    // The delegate is held weakly, so a tap after the screen has gone does nothing.
    if (auto owner = delegate.lock())
        owner->homeNotNetViewRefresh(*this);
}

// MARK: - The empty view

void TLMovieEmptyView::initWithFrame(const CGRect& frame, const std::string& text)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(movieBackgroundGrey());
    auto font = UIFont::boldSystemFontOfSize(14);
    double textWidth = frame.size.width - 20;
    // The height is measured with the same font and width that the label gets below; if one of
    // them changes alone, the text no longer fits its label.
    double textHeight
        = TLBUITools::getTextFrameWithText(text, font, CGSizeMake(textWidth, 100000), NSLineBreakMode::ByWordWrapping)
              .height;
    // Picture, gap and text are centred as one block. With a frame 400 high and a text 17 high,
    // the picture starts at (400 - 65 - 20 - 17) / 2 = 149 and the label at 149 + 85 = 234.
    double imageTop = (frame.size.height - 65 - 20 - textHeight) / 2;
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(CGRectMake((frame.size.width - 65) / 2, imageTop, 65, 65));
    image->setImage(UIImage::imageNamed("warning_noResult"));
    addSubview(image);
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(10, imageTop + 65 + 20, textWidth, textHeight));
    label->setFont(font);
    // The page's one message: a grey that reads on the page's light grey.
    label->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    label->setTextAlignment(NSTextAlignment::Center);
    // Zero means no limit on lines; the default of one would cut a text that was measured as
    // wrapped.
    label->numberOfLines = 0;
    label->setText(text);
    addSubview(label);
}

void TLMovieEmptyView::showfromView(const Ref<UIView>& view)
{
    if (view)
        view->addSubview(self<TLMovieEmptyView>());
}

// MARK: - The screen base

void TLBaseMovieVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    _isFirstAppearance = true;
}

void TLBaseMovieVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // The network is asked only on the first appearance, so coming back from a pushed screen does
    // not cover a page already loaded. The flag has to be read before it is cleared below.
    if (_isFirstAppearance && SBReachability::currentNetworkStatus() == 0)
        showNoNetView();
    _isFirstAppearance = false;
    auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(tabBarController());
    if (!root)
        return;
    auto navigation = navigationController();
    // A stack of one screen is a tab's root and shows the bar; from the second screen on it is
    // hidden. A screen without a navigation controller hides it too.
    if (navigation && navigation->viewControllers().size() < 2)
        root->showTabBar();
    else
        root->hiddenTabBar();
}

void TLBaseMovieVC::showNoNetView()
{
    auto size = movieScreenSize();
    // The tab roots are known by class name, so a new or renamed root has to be entered here. On a
    // screen 568 high a root gets 568 - 64 - 49 = 455, another screen 504.
    bool isTabRoot = std::string_view(className()) == "TLMovieVC" || std::string_view(className()) == "TLYingYuanVC"
        || std::string_view(className()) == "TLMyMovieVC";
    double height = size.height - movieNavigationHeight - (isTabRoot ? movieTabBarHeight : 0);
    _noNetView = std::make_shared<TLCMovieNotNetView>();
    _noNetView->initWithFrame(CGRectMake(0, movieNavigationHeight, size.width, height));
    // The view's link back is weak, so the screen owning the view and the view pointing to the
    // screen do not keep each other alive.
    _noNetView->delegate = std::static_pointer_cast<TLMovieNotNetViewDelegate>(self<TLBaseMovieVC>());
    view()->addSubview(_noNetView);
}

void TLBaseMovieVC::hiddenNoNetView()
{
    // Cleared before the check, so the retry mark goes even when no view is showing.
    reLoadButtonClicked = false;
    if (!_noNetView)
        return;
    _noNetView->removeFromSuperview();
    _noNetView = nullptr;
}

void TLBaseMovieVC::showEmptyViewForText(const std::string& text, const CGRect& frame)
{
    if (!_emptyView) {
        _emptyView = std::make_shared<TLMovieEmptyView>();
        _emptyView->initWithFrame(frame, text);
        _emptyView->showfromView(view());
    }
    _emptyView->setHidden(false);
}

void TLBaseMovieVC::hiddenEmptyView()
{
    if (_emptyView)
        _emptyView->setHidden(true);
}

void TLBaseMovieVC::tellLoadFailure(TLFMovieBaseReq& request, bool isShowingContent)
{
    auto failure = request.failure();
    // The failure recorded by the request itself comes first; only when there is none is it worked
    // out from the answer the request holds.
    if (failure.kind == RequestFailure::Kind::None)
        failure = RequestFailure::ofAnswer(request.idHandleredResult);
    if (!isShowingContent && failure.kind == RequestFailure::Kind::Network) {
        // showNoNetView adds a new view at each call, so without this check several failing
        // requests would stack views on the page.
        if (!hasNoNetView())
            showNoNetView();
        return;
    }
    showToastWithMessage(failure.message());
}

void TLBaseMovieVC::homeNotNetViewRefresh(TLCMovieNotNetView&)
{
    // Set before the hook runs, so an override of noNetReflash can tell a retry from a first load.
    reLoadButtonClicked = true;
    noNetReflash();
}

bool TLBaseMovieVC::isempty(const Json& value) { return TLModel::isempty(value); }

bool TLBaseMovieVC::saveDataInFileName(const std::string& name, const Json& data)
{
    // The name is both the key inside the archive and the file's name, so getDataInFileName finds
    // the data only under the same name.
    return NSKeyedArchiver::archiveRootObjectToFile(data, name, movieCacheFile(name));
}

std::optional<Json> TLBaseMovieVC::getDataInFileName(const std::string& name)
{
    return NSKeyedUnarchiver::unarchiveObjectWithFile(movieCacheFile(name), name);
}
