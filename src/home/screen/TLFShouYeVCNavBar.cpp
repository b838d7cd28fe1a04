/*
 * Builds the home screen's navigation bar and handles its taps, its new-message dot and its skin
 * pictures. createNavBar must run first, because the methods that refresh the dot and the pictures
 * return early until its views exist. The dot combines two sources: a chat count read on the spot,
 * and a message request whose reply settles the final state. Taps report a position for tracking
 * and push a screen; a finished search comes back here and is replaced by a goods list.
 */
#include "src/home/screen/TLFShouYeVC.h"

#include "src/foundation/NamedSetters.h"
#include "src/home/content/TLMCMSTopColumnTemplet.h"
#include "src/home/screen/TLFShouYeCache.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSFileManager.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

namespace {

constexpr double navButtonSide = 24; // Points.
constexpr double navButtonY = 30;
constexpr double navEdgeInset = 10;
constexpr double navSearchY = 27;
constexpr double navVoiceSide = 31;
constexpr double newMessageDotSide = 8;

// The navigation bar tap positions the tracking counts from 1.
enum NavBarPosition : long { scanPosition = 1, searchPosition = 2, voicePosition = 3, messagePosition = 4 };

// A missing or unreadable file gives a null image, which updateNavBarImages tests before it
// applies any picture of the skin.
Ref<UIImage> skinImage(const std::string& folder, const char* name)
{
    return UIImage::imageWithContentsOfFile(folder + "/" + name + ".png");
}

// Asks the chat module by class name and takes the count as a number or as text. An absent class,
// no JSON or another type all give 0, so the dot then depends on the message request alone.
long long unreadChatCount()
{
    auto& registry = ClassRegistry::shared();
    if (!registry.respondsToClassCall("TLFZXKFPodManager", "getUnreadMessageTotalNum"))
        return 0;
    auto answer = registry.perform("TLFZXKFPodManager", "getUnreadMessageTotalNum", {});
    auto* json = answer.json();
    if (!json)
        return 0;
    if (json->is_number())
        return JsonNumber::integerOr<long long>(*json, 0LL);
    if (json->is_string()) {
        try {
            // stoll throws on text without a leading number or out of range, and the catch turns
            // both into 0. It stops at the first character that is not a digit, so "12+" reads as
            // 12.
            return std::stoll(json->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

}

// Views added later lie on top, and this method depends on it: search bar, then the clear search
// button, then the voice button. Changing the order changes which of them gets a tap.
void TLFShouYeVC::createNavBar()
{
    createNavBarViewWithTitle(std::string());
    // The bar exists only after the call above, so it is fetched here and not earlier.
    auto bar = superNavBarView;
    if (bar->viewBottomLine)
        bar->viewBottomLine->setHidden(true);
    bar->setBackgroundColor(UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
    auto screenWidth = UIScreen::mainScreen()->bounds().size.width;
    // The screen owns the message button and the button owns its action. A strong reference
    // captured in that action would form a cycle and keep the screen alive.
    auto weakSelf = WeakRef<TLFShouYeVC>(self<TLFShouYeVC>());

    btnScanQRCode = TLBButton::getWithFrame(CGRect { navEdgeInset, navButtonY, navButtonSide, navButtonSide },
        TLBControlAction { self<TLFShouYeVC>(), &TLFShouYeVC::btnScanQRCodeClicked });
    btnScanQRCode->setImage(UIImage::imageNamed("shouye_icon_saoma"), UIControlState::Normal);
    // The button shows only a picture, which a skin may replace: the label names it for assistive technology.
    btnScanQRCode->accessibilityLabel = "扫一扫";
    bar->addSubview(btnScanQRCode);

    // The 88 points are the room for both side buttons: 10 + 24 + 10 on each side. On a screen 375
    // wide the search bar runs from 44 to 331, and the message button starts at 341.
    CGRect searchFrame { CGRectGetMaxX(btnScanQRCode->frame()) + navEdgeInset, navSearchY, screenWidth - 88,
        TLCommonSearchBar::barHeight };
    searchBar = std::make_shared<TLCommonSearchBar>();
    searchBar->initWithFrame(searchFrame, nullptr);
    // The bar is just a picture of a search field: it takes no touches, so its text field cannot
    // begin editing. The clear button over it opens the search screen.
    searchBar->userInteractionEnabled = false;
    searchBar->layer()->borderWidth = 0;
    searchBar->layer()->borderColor = UIColor::clearColor();
    if (searchBar->searchTextField) {
        searchBar->searchTextField->setTextColor(UIColor::blackColor());
        searchBar->searchTextField->setPlaceholder(placeholderText);
    }
    searchBar->setAlpha(0.9);
    bar->addSubview(searchBar);

    // Uses the search bar's own frame, so the whole field reacts to a tap.
    auto searchButton = TLBButton::getWithFrame(
        searchFrame, TLBControlAction { self<TLFShouYeVC>(), &TLFShouYeVC::btnSearchClicked });
    searchButton->setBackgroundColor(UIColor::clearColor());
    bar->addSubview(searchButton);

    // Sits flush with the right end of the search field: with the field ending at 331 it starts at
    // 300. Added after the search button, it receives the taps in that strip.
    btnYuYin = TLBButton::getWithFrame(
        CGRect { CGRectGetMaxX(searchFrame) - navVoiceSide, searchFrame.origin.y, navVoiceSide, navVoiceSide },
        TLBControlAction { self<TLFShouYeVC>(), &TLFShouYeVC::btnYuYinClicked });
    btnYuYin->setImage(UIImage::imageNamed("Microphone"), UIControlState::Normal);
    auto appInfo = TLBAppInfo::shared();
    // Without app info, voice search counts as unsupported and the button stays hidden.
    btnYuYin->setHidden(!(appInfo && appInfo->isSupportedVoiceSearch()));
    bar->addSubview(btnYuYin);

    btnMessage = TLBButton::getWithFrame(CGRect { screenWidth - navButtonSide - navEdgeInset,
                                             btnScanQRCode->frame().origin.y, navButtonSide, navButtonSide },
        TLBControlAction { [weakSelf](UIControl&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnMessageClicked();
        } });
    btnMessage->setImage(UIImage::imageNamed("shouye_icon_xiaoxi"), UIControlState::Normal);
    bar->addSubview(btnMessage);

    auto messageFrame = btnMessage->frame();
    // Shifted by half its side, the dot is centred on the message button's top right corner. With
    // that corner at (365, 30) it covers 361 to 369 across and 26 to 34 down.
    imgvNewMessage = TLBImageView::getWithFrame(
        CGRect { CGRectGetMaxX(messageFrame) - newMessageDotSide / 2, messageFrame.origin.y - newMessageDotSide / 2,
            newMessageDotSide, newMessageDotSide },
        UIImage::imageNamed("diandian"));
    // Starts hidden; refreshNewMessage and the reply it waits for decide when it shows.
    imgvNewMessage->setHidden(true);
    bar->addSubview(imgvNewMessage);

    // Comes last because it returns without doing anything while either picture button is missing.
    updateNavBarImages();
}

void TLFShouYeVC::btnScanQRCodeClicked(UIControl&)
{
    // Without camera access the refusal is shown in place of the scanner. The tap is counted in
    // both cases.
    if (TLBTool::checkEnableVideo())
        pushScreen(JumpSupport::makeScreen("TLQRScanVC"));
    else
        PhotoSourceAccess::showRefusal(PhotoSourceAccess::Source::Camera);
    TLFShouYeBCL::SYNavBarBCLWithIndex(scanPosition);
}

void TLFShouYeVC::btnSearchClicked(UIControl&)
{
    TLFShouYeBCL::SYNavBarBCLWithIndex(searchPosition);
    auto search = JumpSupport::makeScreen("TLSearchModuleVC");
    if (!search)
        return;
    // The search screen is set up fully before the push, with this screen as the delegate that
    // hears about its end.
    ClassRegistry::shared().performOn(*search, "initWithFromTableBar:", { Value(false) });
    NamedSetters::setKey(*search, "delegate", Value(self<TLFShouYeVC>()));
    pushScreen(search, false);
    TLBUITools::showBottomView(false, false);
}

void TLFShouYeVC::btnYuYinClicked(UIControl&)
{
    TLFShouYeBCL::SYNavBarBCLWithIndex(voicePosition);
    auto voice = JumpSupport::makeScreen("TLYuYinRecognizeVC");
    if (!voice)
        return;
    // The voice screen's "came from" switch: 1 is a goods search.
    NamedSetters::setKey(*voice, "Frome", Value(1));
    pushScreen(voice, false);
}

// A logged-in user goes straight to the messages. Otherwise the login screen opens, and its
// success callback runs this method again, which then takes the first branch. The tap is counted
// in that branch, so opening the login screen alone is not tracked.
void TLFShouYeVC::btnMessageClicked()
{
    auto user = TLFBaseUserInfo::shared();
    if (user && user->isLogined) {
        TLFShouYeBCL::SYNavBarBCLWithIndex(messagePosition);
        pushScreen(makeChannelScreen("TLFMTXiaoXiVC"));
        return;
    }
    auto sheet = TLFLoginTool::toLoginVCWithCurrentVC(self<TLFShouYeVC>(), self<TLFShouYeVC>(), Json(), [] {});
    if (!sheet)
        return;
    WeakRef<TLFShouYeVC> weakSelf = self<TLFShouYeVC>();
    // Captured weakly because the login screen holds this callback and may outlive the home
    // screen.
    Value::Callback afterLogin = [weakSelf](const Values&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnMessageClicked();
        return Value();
    };
    auto& registry = ClassRegistry::shared();
    // The login screen is known just by its class name, so the setter is looked up before it is
    // called. Without it the login still works but does not continue to the messages.
    if (registry.findInstanceMethod(sheet->className(), TLFLoginTool::setSuccessBlockSelector))
        registry.performOn(*sheet, TLFLoginTool::setSuccessBlockSelector, { Value(std::move(afterLogin)) });
}

void TLFShouYeVC::searchModuleFinish(
    const Ref<UIViewController>& search, const std::string& keyword, const Value& catId)
{
    // The search screen is popped without animation before the list is pushed, so going back from
    // the list leads to the home screen and no transition is running at the push.
    if (auto navigation = search ? search->navigationController() : nullptr)
        navigation->popViewControllerAnimated(false);
    auto list = JumpSupport::makeScreen("TLGoodListVC");
    auto appInfo = TLBAppInfo::shared();
    if (list) {
        ClassRegistry::shared().performOn(
            *list, "initWithCatId:keyWord:isFromSearch:", { catId, Value(keyword), Value(true) });
        // The flag marks a single search. It is handed to the list first and cleared below, even
        // when no list could be made, so the next search does not inherit it.
        NamedSetters::setKey(*list, "isFromHotSearch", Value(appInfo && appInfo->isFromHotSearch));
        pushScreen(list);
    }
    if (appInfo)
        appInfo->isFromHotSearch = false;
}

void TLFShouYeVC::searchModuleCancel(const Ref<UIViewController>& search)
{
    if (auto navigation = search ? search->navigationController() : nullptr)
        navigation->popViewControllerAnimated(false);
}

// Updates the dot in two steps. Unread chats show it at once; with none it keeps its present state
// until the request answers, which avoids a flicker. A logged-out user has no dot and no request
// is made.
void TLFShouYeVC::refreshNewMessage()
{
    if (!imgvNewMessage)
        return;
    auto user = TLFBaseUserInfo::shared();
    if (!user || !user->isLogined) {
        imgvNewMessage->setHidden(true);
        return;
    }
    auto unread = unreadChatCount();
    if (unread > 0)
        imgvNewMessage->setHidden(false);
    reqNewMessage(unread > 0);
}

void TLFShouYeVC::reqNewMessage(bool hasUnreadChat)
{
    // The request object is kept as a member and reused, which also lets the callback below read
    // its result from the screen.
    if (!reqXiaoXi)
        reqXiaoXi = std::make_shared<TLRXiaoXiHuoQv>();
    WeakRef<TLFShouYeVC> weakSelf = self<TLFShouYeVC>();
    reqXiaoXi->reqXiaoXiWithView(
        nullptr,
        [weakSelf, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !strongSelf->imgvNewMessage)
                return;
            // Either source is enough: unread chats keep the dot even when the reply holds nothing
            // new. The chat count is the one taken when the request began.
            strongSelf->imgvNewMessage->setHidden(!(hasUnreadChat || strongSelf->reqXiaoXi->isHaveNew));
        },
        [weakSelf, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            // This second callback does not read isHaveNew. It hides the dot unless unread chats
            // had already justified showing it.
            if (strongSelf && strongSelf->imgvNewMessage && !hasUnreadChat)
                strongSelf->imgvNewMessage->setHidden(true);
        });
}

// Applies the skin's three pictures if all steps succeed: an address, a file name, an existing
// folder and readable images. A failure at any step falls through to the bar's own pictures, so it
// can be called again whenever the skin may have changed.
void TLFShouYeVC::updateNavBarImages()
{
    if (!superNavBarView || !btnMessage || !btnScanQRCode)
        return;
    auto info = TLFShouYeCache::getSYSkinTopInfo();
    auto url = info ? info->skinTopUrl : std::string();
    if (!url.empty()) {
        auto name = TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(url, TLFShouYeCache::Top);
        auto folder = name ? TLFShouYeCache::getSYSkinPathWithFileName(*name) : std::nullopt;
        // The name and the folder are both optional, and the folder may not be on disk yet; in
        // each case the bar shows its own pictures.
        if (folder && NSFileManager::defaultManager()->fileExistsAtPath(*folder)) {
            auto background = skinImage(*folder, "top_bg");
            auto message = skinImage(*folder, "top_message");
            auto scan = skinImage(*folder, "top_scan");
            // A skin shows whole or not at all: a picture that cannot be read shows the bar's own.
            if (background && message && scan) {
                if (superNavBarView->imgvBackGround)
                    superNavBarView->imgvBackGround->setImage(background);
                btnMessage->setImage(message, UIControlState::Normal);
                btnScanQRCode->setImage(scan, UIControlState::Normal);
                return;
            }
        }
    }
    // An earlier call may have applied a skin, so the background is cleared and both buttons are
    // reset explicitly; otherwise the old skin would remain.
    if (superNavBarView->imgvBackGround)
        superNavBarView->imgvBackGround->clearImage();
    btnMessage->setImage(UIImage::imageNamed("shouye_icon_xiaoxi"), UIControlState::Normal);
    btnScanQRCode->setImage(UIImage::imageNamed("shouye_icon_saoma"), UIControlState::Normal);
}
