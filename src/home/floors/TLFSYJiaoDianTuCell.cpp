/*
 * Shows two kinds of looping picture strip that share one builder, filler and tap handler and
 * differ in height and in the list they read. The strip is created once and later configurations
 * only replace its addresses, so initialisation has to come before filling or setting the tap
 * block.
 */
#include "src/home/floors/TLFSYJiaoDianTuCell.h"

#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"

TLFSY_REGISTER_FLOOR_CELL(TLFSYJiaoDianTuCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYPuTongGuangGaoCell)

namespace {

// At a width of 375 the focus strip is about 133.6 high and the daily one 80.
constexpr double focusPhotoHeightShare = 0.35625;
constexpr double dailyPhotoHeightShare = 16.0 / 75.0;

}

CGSize TLFSYJiaoDianTuCell::sizeWithModel(const Ref<NSObject>&)
{
    return CGSizeMake(screenWidth(), screenWidth() * focusPhotoHeightShare);
}

CGSize TLFSYPuTongGuangGaoCell::sizeWithModel(const Ref<NSObject>&)
{
    return CGSizeMake(screenWidth(), screenWidth() * dailyPhotoHeightShare);
}

void TLFSYJiaoDianTuCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    // The size does not depend on the model, so null is enough here.
    buildStrip(sizeWithModel(nullptr).height);
}

void TLFSYPuTongGuangGaoCell::initWithFrame(const CGRect& frame)
{
    // Goes straight to the base cell; the focus cell's initialiser would first add a strip of its
    // own height.
    TLFSYBaseCell::initWithFrame(frame);
    buildStrip(sizeWithModel(nullptr).height);
}

void TLFSYJiaoDianTuCell::buildStrip(double height)
{
    _loopView = std::make_shared<TLCLoopPageScrollView>();
    _loopView->initWithFrame(CGRectMake(0, 0, screenWidth(), height));
    _loopView->colorBackGround = ControlStyle::rgbColor(0xF8, 0xF8, 0xF8);
    contentView()->addSubview(_loopView);
}

void TLFSYJiaoDianTuCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    fillStrip(model, false);
}

void TLFSYPuTongGuangGaoCell::handleModel(const Ref<NSObject>& model) { fillStrip(model, true); }

void TLFSYJiaoDianTuCell::fillStrip(const Ref<NSObject>& model, bool isDaily)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    // A null model or one of another type leaves the strip's pages as they are.
    if (!item)
        return;
    // The dispatch filters the same list, so a page index points into the same entries.
    auto photos
        = TLFSYJumpTypeFilter::commonJumpTypeFilter(isDaily ? item->dailyPhotosTemplet : item->focusPhotoListTemplet);
    std::vector<Value> addresses;
    // A null photo keeps its page with an empty address, so later page indexes do not shift.
    for (const auto& photo : photos)
        addresses.emplace_back(photo ? photo->imageUrl : std::string());
    _loopView->setMaryData(addresses);
}

void TLFSYJiaoDianTuCell::setTapViewBlock(TapViewBlock block)
{
    blockTap = std::move(block);
    auto forward = weakTapForwarder(1);
    _loopView->viewClickBlock = [forward](long index) { forward(index); };
}
