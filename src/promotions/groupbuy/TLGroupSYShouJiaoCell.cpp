/*
 * Feeds banner pictures to a looping view and turns a tapped index back into its banner. setModel
 * fills aryBanners and the picture list side by side, and bannerClicked relies on both having the
 * same order. initSubviews has to run first, because setModel uses loopView unchecked.
 */
#include "src/promotions/groupbuy/TLGroupSYShouJiaoCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLGroupSYShouJiaoCell)

double TLGroupSYShouJiaoCell::getCellHeight() { return GroupBuySupport::screenWidth() / 320 * 112; }

void TLGroupSYShouJiaoCell::initSubviews()
{
    setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    loopView = std::make_shared<TLCLoopPageScrollView>();
    loopView->pageControlActiveImage = Value("banner_schedule");
    loopView->pageControlInactiveImage = Value("banner_schedule02");
    loopView->colorBackGround = UIColor::whiteColor();
    loopView->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), getCellHeight()));
    loopView->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    // The cell holds loopView, which holds this block; a strong reference here would close a cycle
    // and keep both alive.
    WeakRef<TLGroupSYShouJiaoCell> weakSelf = self<TLGroupSYShouJiaoCell>();
    loopView->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->bannerClicked(index);
    };
    contentView()->addSubview(loopView);
}

void TLGroupSYShouJiaoCell::setModel(const TLFTGSYCellModel& model)
{
    const auto* list = std::get_if<std::vector<Ref<NSObject>>>(&model);
    if (!list)
        return;
    // Cleared after the type check, so a model of another kind leaves the present banners
    // tappable.
    aryBanners.clear();
    std::vector<Value> pictures;
    for (const auto& entry : *list) {
        auto banner = std::dynamic_pointer_cast<TLMFocusPhotoListItem>(entry);
        aryBanners.push_back(banner);
        // A null banner still adds an empty address: skipping it would shift the indexes of those
        // after it.
        pictures.emplace_back(banner ? banner->imageUrl : std::string());
    }
    loopView->setMaryData(pictures);
}

void TLGroupSYShouJiaoCell::bannerClicked(long index)
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<long>(aryBanners.size()))
        return;
    auto banner = aryBanners[static_cast<size_t>(index)];
    TLMTuanGouSYJump::jumpWithModel(banner ? Value(banner) : Value(), rootVC.lock(), 0);
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(Json(prop27), Json("banner"), index + 1);
}
