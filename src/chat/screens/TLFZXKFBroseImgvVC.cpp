/*
 * Shows the picker's pictures full screen and keeps the title, tick button and foot bar in step
 * with the one shown. The marks in the items ("1" ticked, "0" not) are the real state;
 * intSelectCount is a running total, counted once on loading and then changed along with a mark.
 * The browser view pulls its pictures through the delegate methods and reports a page change
 * through currentImageShow. Sending gathers the ticked pictures from the marks and hands them to a
 * screen further down the navigation stack. The items and the start index must be set before the
 * view loads.
 */
#include "src/chat/screens/TLFZXKFBroseImgvVC.h"

#include "src/chat/core/TLFZXKFXiangCeImageModel.h"
#include "src/chat/screens/TLFZXKFPictureFootBar.h"
#include "src/chat/screens/TLSelectMultiplePictureVC.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <string>

TULO_REGISTER_CLASS(TLFZXKFBroseImgvVC)

void TLFZXKFBroseImgvVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Pictures can arrive already ticked, so the count is built from the marks instead of starting
    // at 0.
    intSelectCount = 0;
    for (const auto& item : maryImgvUrl)
        intSelectCount += item->strSelect == "1" ? 1 : 0;
    createNavBarViewWithTitle(std::string());
    setTitleForIndex(intStarIndex);
    WeakRef<TLFZXKFBroseImgvVC> weakSelf = self<TLFZXKFBroseImgvVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->rightButtonClick(sender);
    }));
    if (auto tick = superNavBarView ? superNavBarView->btnRight() : nullptr)
        tick->accessibilityLabel = "选中";
    // Comes after the right button is made, because setTickPicture returns without effect when
    // there is no button.
    setTickPicture(intStarIndex);

    auto screen = UIScreen::mainScreen()->bounds().size;
    viewBrose = std::make_shared<TLCZXKFBroseImageView>();
    // The browser fills the space between the 64-point bar and the foot bar: on a screen 667
    // points high it gets 603 less the foot bar's height.
    viewBrose->initWithFrame(CGRectMake(0, 64, screen.width, screen.height - 64 - TLFZXKFPictureFootBar::barHeight),
        std::static_pointer_cast<TLFBroseImageViewDelegate>(self<TLFZXKFBroseImgvVC>()), intStarIndex);
    view()->addSubview(viewBrose);
    viewFoot = std::make_shared<TLFZXKFPictureFootBar>();
    // This screen owns the foot bar, so the block holds the screen weakly; a strong capture would
    // tie the two together and neither would be freed.
    viewFoot->initWithWidth(
        screen.width, screen.height,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnSendClick(*strongSelf->viewFoot->btnSend);
        },
        nullptr);
    view()->addSubview(viewFoot);
    viewFoot->setCount(intSelectCount);
}

void TLFZXKFBroseImgvVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZXKFBroseImgvVC::setTitleForIndex(long index)
{
    // The index counts from 0 and the title from 1: index 2 of 12 pictures reads "3/12".
    if (superNavBarView)
        superNavBarView->setIdNavTitle(std::to_string(index + 1) + "/" + std::to_string(maryImgvUrl.size()));
}

void TLFZXKFBroseImgvVC::setTickPicture(long index)
{
    auto tick = superNavBarView ? superNavBarView->btnRight() : nullptr;
    // With an empty list this returns for any index, including the default start index 0.
    if (!tick || index < 0 || static_cast<size_t>(index) >= maryImgvUrl.size())
        return;
    const auto& mark = maryImgvUrl[static_cast<size_t>(index)]->strSelect;
    if (mark == "1")
        tick->setImage(UIImage::imageNamed("ZXKF_nav_xuanzhong"), UIControlState::Normal);
    else if (mark == "0")
        tick->setImage(UIImage::imageNamed("ZXKF_nav_weixuanzhong"), UIControlState::Normal);
}

void TLFZXKFBroseImgvVC::rightButtonClick(UIControl&)
{
    long index = viewBrose ? viewBrose->getIndexOfImage() : -1;
    if (index < 0 || static_cast<size_t>(index) >= maryImgvUrl.size())
        return;
    // A reference, not a copy: setTickPicture and btnSendClick read the mark changed here.
    auto& item = *maryImgvUrl[static_cast<size_t>(index)];
    if (item.strSelect == "1") {
        --intSelectCount;
        item.strSelect = "0";
    } else {
        // The limit is tested only when ticking, so unticking still works at 9. A tenth tick shows
        // the toast and returns before the mark, count or icon changes.
        if (intSelectCount >= maximumTicked) {
            TLComUtil::showToastView(view(), "一次最多选择9张照片");
            return;
        }
        ++intSelectCount;
        item.strSelect = "1";
    }
    setTickPicture(index);
    viewFoot->setCount(intSelectCount);
}

void TLFZXKFBroseImgvVC::btnSendClick(UIControl&)
{
    std::vector<Ref<ALAsset>> ticked;
    // The pictures go out in list order, not in the order of ticking: ticking the fifth and then
    // the second sends the second first.
    for (const auto& item : maryImgvUrl) {
        if (item->strSelect == "1")
            ticked.push_back(item->alset);
    }
    auto navigation = navigationController();
    if (ticked.empty() || !navigation)
        return;
    for (const auto& screen : navigation->viewControllers()) {
        // The static cast below relies on this exact class name; the first match takes the
        // pictures and ends the search.
        if (std::string(screen->className()) == "TLSelectMultiplePictureVC") {
            std::static_pointer_cast<TLSelectMultiplePictureVC>(screen)->saveImagesAndBack(ticked);
            return;
        }
    }
}

void TLFZXKFBroseImgvVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFZXKFBroseImgvVC::numberOfBroseImageView(TLCZXKFBroseImageView&)
{
    return static_cast<long>(maryImgvUrl.size());
}

std::optional<Ref<ALAsset>> TLFZXKFBroseImgvVC::imageAlsetUrl(TLCZXKFBroseImageView&, long index)
{
    // An index out of range gives an optional that holds a null picture, not an empty optional.
    if (index < 0 || static_cast<size_t>(index) >= maryImgvUrl.size())
        return Ref<ALAsset>();
    return maryImgvUrl[static_cast<size_t>(index)]->alset;
}

void TLFZXKFBroseImgvVC::currentImageShow(long index)
{
    setTitleForIndex(index);
    setTickPicture(index);
}
