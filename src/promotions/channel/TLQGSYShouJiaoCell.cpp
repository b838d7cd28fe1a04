/*
 * Shows the banner floor's pictures in a looping scroll view and opens the tapped one. handleModel
 * keeps the floor's items in aryTemplate and hands their pictures to the scroll view in the same
 * order, so the index that comes back from a tap finds its item. initSubviews has to run before
 * handleModel, which uses the scroll view.
 */
#include "src/promotions/channel/TLQGSYShouJiaoCell.h"

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGSYShouJiaoCell, TULO_CLASS_METHOD("getSizeWithModel:", [](const Values&) -> Value {
    return TLFQGSYBaseCell::sizeValue(TLQGSYShouJiaoCell::getSizeWithModel(nullptr));
}))

CGSize TLQGSYShouJiaoCell::getSizeWithModel(const Ref<NSObject>&)
{
    // A 320 wide screen gives a height of 90.
    return CGSizeMake(screenWidth(), screenWidth() * heightRatio);
}

void TLQGSYShouJiaoCell::initSubviews()
{
    loopScrollView_ = std::make_shared<TLCLoopPageScrollView>();
    loopScrollView_->initWithFrame(CGRectMake(0, 0, screenWidth(), screenWidth() * heightRatio));
    loopScrollView_->colorBackGround = ControlStyle::rgbColor(248, 248, 248);
    // Weak, since the cell holds the scroll view and the scroll view holds this block.
    WeakRef<TLQGSYShouJiaoCell> weakSelf = self<TLQGSYShouJiaoCell>();
    loopScrollView_->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollViewClicked(index);
    };
    contentView()->addSubview(loopScrollView_);
}

void TLQGSYShouJiaoCell::handleModel(const Ref<NSObject>& model)
{
    TLFQGSYBaseCell::handleModel(model);
    auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!floor)
        return;
    aryTemplate = floor->focusPhotoListTemplet;
    std::vector<Value> pictures;
    // A null item still adds an empty text, which keeps the later indexes in step.
    for (auto& item : aryTemplate)
        pictures.emplace_back(item ? item->imageUrl : std::string());
    loopScrollView_->setMaryData(pictures);
}

void TLQGSYShouJiaoCell::scrollViewClicked(long long index)
{
    if (index < 0 || index >= static_cast<long long>(aryTemplate.size()))
        return;
    auto item = aryTemplate[static_cast<size_t>(index)];
    TLFQGSYJump::jumpWithModel(item ? Value(item) : Value(), rootVC.lock(), 0);
}
