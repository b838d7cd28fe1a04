/*
 * Draws the picture floors, a looping banner and cells of one to four pictures, and turns a tap
 * into a tracking call and a jump to the item behind the picture. Each view or cell keeps its
 * items in the order of the addresses it hands to its picture view, so a tapped position leads
 * back to the item. A missing item holds its place with an empty address and opens nothing.
 * Positions count from 0 in the banner and the big-small cell, but from 1 in the floor photo cell.
 */
#include "src/home/exclusive/TLFZSZXPictureFloors.h"

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/exclusive/TLFZSZXChannelJump.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/home/floors/TLFFloorPhotoTempletView.h"

#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFZSZXFocusPhotoListView)
TULO_REGISTER_CLASS(TLFZSZXBannerCell)
TULO_REGISTER_CLASS(TLFZSZXZhuTiHuiCell1,
    TULO_CLASS_METHOD("getCellHeight", [](const Values&) -> Value { return TLFZSZXZhuTiHuiCell1::getCellHeight(); }))
TULO_REGISTER_CLASS(TLFZSZXZhuTiHuiCell,
    TULO_CLASS_METHOD("getCellHeight", [](const Values&) -> Value { return TLFZSZXZhuTiHuiCell::getCellHeight(); }))

namespace {

// The table's row height for the banner uses the same share; a width of 320 gives 105 points.
constexpr double bannerHeightShare = 105.0 / 320.0;
constexpr double channelFourShare = 0.5;

double channelScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The picture address of every item, the empty text for a missing one, so that positions stay aligned.
template <class Item> std::vector<Value> channelAddresses(const std::vector<Ref<Item>>& items)
{
    std::vector<Value> addresses;
    for (const auto& item : items)
        addresses.emplace_back(item ? item->imageUrl : std::string());
    return addresses;
}

}

void TLFZSZXFocusPhotoListView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    loopScrollView = std::make_shared<TLCLoopPageScrollView>();
    loopScrollView->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    loopScrollView->colorBackGround = UIColor::whiteColor();
    loopScrollView->pageControlActiveImage = Value("banner_schedule");
    loopScrollView->pageControlInactiveImage = Value("banner_schedule02");
    // The view holds the loop view, which holds this block, so a strong capture would be a cycle
    // that keeps both alive.
    WeakRef<TLFZSZXFocusPhotoListView> weakSelf = self<TLFZSZXFocusPhotoListView>();
    loopScrollView->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    addSubview(loopScrollView);
}

// Needs initWithFrame to have run, as that creates the loop view. The addresses are taken from the
// member because the parameter has been moved from.
void TLFZSZXFocusPhotoListView::setMaryFocusPhotoList(std::vector<Ref<TLMFocusPhotoListItem>> items)
{
    maryFocusPhotoList = std::move(items);
    loopScrollView->setMaryData(channelAddresses(maryFocusPhotoList));
}

void TLFZSZXFocusPhotoListView::loopScrollViewDidSelectIndex(long index)
{
    // Tracked before the range check, so a tap on a missing item is still reported; index 0 is
    // sent as position 1.
    TLFZSZXChannelJump::track("focusPhotoListTemplet", index + 1);
    if (index < 0 || index >= static_cast<long>(maryFocusPhotoList.size()) || !maryFocusPhotoList[index])
        return;
    TLFZSZXChannelJump::openItem(TLFZSZXChannelJump::selfViewController(*this), *maryFocusPhotoList[index]);
}

void TLFZSZXBannerCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = channelScreenWidth();
    focusPhotoListTempletView
        = TLBView::getWithFrame<TLFZSZXFocusPhotoListView>(CGRectMake(0, 0, width, width * bannerHeightShare));
    contentView()->addSubview(focusPhotoListTempletView);
}

void TLFZSZXZhuTiHuiCell1::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier,
    long long numberOfImages, std::vector<Ref<TLMImgListItem>> items)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Kept for later, since a tap reports a mere position and pictureTapped looks the item up
    // here.
    images = std::move(items);
    double width = channelScreenWidth();
    // Must equal the row height the table gives this floor: for two pictures on a width of 320,
    // 320 * 0.5 * 88 / 160 = 88 points.
    double height = numberOfImages == 2 ? width * 0.5 * 88 / 160 : getCellHeight();
    floorPhotoView = std::make_shared<TLFFloorPhotoTempletView>();
    floorPhotoView->initWithFrame(CGRectMake(0, 0, width, height), 0);
    floorPhotoView->setIntImgNum(numberOfImages);
    floorPhotoView->setImageList(channelAddresses(images));
    WeakRef<TLFZSZXZhuTiHuiCell1> weakSelf = self<TLFZSZXZhuTiHuiCell1>();
    floorPhotoView->setTapBlock([weakSelf](long long position) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pictureTapped(position);
    });
    contentView()->addSubview(floorPhotoView);
}

void TLFZSZXZhuTiHuiCell1::pictureTapped(long long position)
{
    // The event name carries the number of slots. A single picture is reported as position 1
    // whatever was passed in, and a cell without items reports nothing.
    if (images.size() == 1)
        TLFZSZXChannelJump::track("1-floorPhotoTemplet", 1);
    else if (images.size() == 2)
        TLFZSZXChannelJump::track("2-floorPhotoTemplet", position);
    // Positions start at 1 here: position 2 opens images[1], and position 0 becomes -1 and is
    // refused below.
    auto index = position - 1;
    if (index < 0 || index >= static_cast<long long>(images.size()) || !images[index])
        return;
    TLFZSZXChannelJump::openItem(TLFZSZXChannelJump::selfViewController(*this), *images[index]);
}

// The table's row height and the view's frame both come from this template size, so they cannot
// drift apart.
double TLFZSZXZhuTiHuiCell::getCellHeight() { return TLFBigSmallTempletView::templateSize().height; }

void TLFZSZXZhuTiHuiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier,
    long long numberOfImages, long long seqType, std::vector<Ref<TLMImgListItem>> items)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    images = std::move(items);
    auto size = TLFBigSmallTempletView::templateSize();
    CGRect frame = CGRectMake(0, 0, size.width, size.height);
    Ref<TLFBigSmallTempletView> view;
    // The count picks the view's class. The typed members let the screen set border options on it
    // afterwards, while the shared base pointer serves the common steps below.
    if (numberOfImages == 4) {
        auto four = std::make_shared<TLFBigSmall4Templet>();
        four->initWithFrame(frame, seqType, channelFourShare);
        bigSmallView4 = four;
        view = four;
    } else if (numberOfImages == 3) {
        auto three = std::make_shared<TLFBigSmall3Templet>();
        three->initWithFrame(frame, seqType);
        bigSmallView3 = three;
        view = three;
    }
    // A count other than three or four leaves the cell blank, with no picture view and no tap
    // handling.
    if (!view)
        return;
    view->setImageList(channelAddresses(images));
    WeakRef<TLFZSZXZhuTiHuiCell> weakSelf = self<TLFZSZXZhuTiHuiCell>();
    view->setBlockTap([weakSelf](long long slot) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pictureTapped(slot);
    });
    contentView()->addSubview(view);
}

void TLFZSZXZhuTiHuiCell::pictureTapped(long long slot)
{
    // The screen hands no items for an arrangement it cannot fill, while every slot stays tappable.
    if (slot < 0 || slot >= static_cast<long long>(images.size()) || !images[slot])
        return;
    // Unlike the banner, this reports a tap after the check, so an empty slot is not tracked.
    // Slots count from 0 and are sent unchanged: slot 2 of three is reported as 2 and opens
    // images[2].
    if (images.size() == 3)
        TLFZSZXChannelJump::track("3-floorPhotoTemplet", slot);
    else if (images.size() == 4)
        TLFZSZXChannelJump::track("4-floorPhotoTemplet", slot);
    TLFZSZXChannelJump::openItem(TLFZSZXChannelJump::selfViewController(*this), *images[slot]);
}
