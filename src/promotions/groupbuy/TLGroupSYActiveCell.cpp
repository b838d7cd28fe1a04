/*
 * Shows the promotions floor through a templet view and turns its taps into a jump and a tracking
 * call. setModel fills two lists in step, the pictures for the view and the items behind them, so
 * a tapped index finds its item directly.
 */
#include "src/promotions/groupbuy/TLGroupSYActiveCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLGroupSYActiveCell)

double TLGroupSYActiveCell::getCellHeight() { return GroupBuySupport::screenWidth() / 320 * 176; }

void TLGroupSYActiveCell::initSubviews()
{
    setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    templetView = std::make_shared<TLFBigSmall3Templet>();
    templetView->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), getCellHeight()), 1);
    // The cell owns the templet view, which holds this block; a strong capture would form a cycle
    // and keep both alive.
    WeakRef<TLGroupSYActiveCell> weakSelf = self<TLGroupSYActiveCell>();
    templetView->setBlockTap([weakSelf](long long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pictureClicked(index);
    });
    contentView()->addSubview(templetView);
}

void TLGroupSYActiveCell::setModel(const TLFTGSYCellModel& model)
{
    const auto* object = std::get_if<Ref<NSObject>>(&model);
    auto floor = object ? std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(*object) : nullptr;
    // A model of another kind leaves the current pictures and items in place.
    if (!floor)
        return;
    maryListItem.clear();
    std::vector<Value> pictures;
    // Both lists grow together, even for a null item, so a gap never shifts later places. With no
    // big picture and no small list the result is three empty places.
    auto add = [&](const Ref<TLMImgListItem>& item) {
        maryListItem.push_back(item ? Value(item) : Value(std::string()));
        pictures.emplace_back(item ? item->imageUrl : std::string());
    };
    auto templet = floor->bigSmallTemplet;
    if (templet && !templet->bigImgList.empty())
        add(templet->bigImgList.front());
    else
        add(nullptr);
    if (templet && !templet->smallImgList.empty())
        for (const auto& item : templet->smallImgList)
            add(item);
    else
        for (int k = 0; k < 2; ++k)
            add(nullptr);
    templetView->setImageList(pictures);
    templetView->setEnumBorderDisplayType(templet ? templet->borderDisplay : 0);
}

void TLGroupSYActiveCell::pictureClicked(long long index)
{
    if (index < 0 || index >= static_cast<long long>(maryListItem.size()))
        return;
    // An empty place holds a text instead of an item, so the cast gives null and the tap ends
    // here.
    auto item = maryListItem[static_cast<size_t>(index)].objectAs<TLMImgListItem>();
    if (!item)
        return;
    TLMTuanGouSYJump::jumpWithModel(Value(item), rootVC.lock(), 3);
    // Tracked places count from 1: the big picture, index 0, is reported as 1.
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(Json(prop27), Json("促销活动"), static_cast<long>(index) + 1);
}
