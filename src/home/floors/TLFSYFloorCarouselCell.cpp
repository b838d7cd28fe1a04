/*
 * Wraps one carousel view that is created with its click handlers at initialisation and then
 * reused: each configuration moves it below the header and passes it new picture addresses. The
 * cell's height is the carousel's size plus the header band.
 */
#include "src/home/floors/TLFSYFloorCarouselCell.h"

#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMFloorCarouselTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFFloorCarouselTempletView.h"

#include "platform/core/Registration.h"

TLFSY_REGISTER_FLOOR_CELL(TLFSYFloorCarouselCell)

CGSize TLFSYFloorCarouselCell::sizeWithModel(const Ref<NSObject>& model)
{
    auto size = TLFFloorCarouselTempletView::floorCarouselSize();
    size.height += headerBand(model);
    return size;
}

void TLFSYFloorCarouselCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    auto size = TLFFloorCarouselTempletView::floorCarouselSize();
    _carouselView = TLBView::getWithFrame<TLFFloorCarouselTempletView>(CGRectMake(0, 0, size.width, size.height));
    auto forward = weakTapForwarder(0);
    // Index 1 belongs to the main picture, so the small ones start at 2: row 0 reports 2 and row 3
    // reports 5.
    _carouselView->setBlockMainImgClick([forward] { forward(1); });
    _carouselView->setBlockSmallImgClick([forward](long long row) { forward(row + 2); });
    contentView()->addSubview(_carouselView);
}

void TLFSYFloorCarouselCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    auto frame = _carouselView->frame();
    frame.origin.y = headerBottom();
    _carouselView->setFrame(frame);
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    auto carousel = item ? item->floorCarouselTemplet : nullptr;
    if (!carousel)
        return;
    if (carousel->imgInfo)
        _carouselView->setIdMainImage(Value(carousel->imgInfo->imageUrl));
    std::vector<Value> addresses;
    // A null entry still adds an empty address, so a row keeps matching its place in the filtered
    // list.
    for (const auto& image : TLFSYJumpTypeFilter::floorCarouselJumpTypeFilter(carousel->imgList))
        addresses.emplace_back(image ? image->imageUrl : std::string());
    _carouselView->setArySmallImgList(addresses);
}

// Only stores the block; the click handlers installed at initialisation stay in place.
void TLFSYFloorCarouselCell::setTapViewBlock(TapViewBlock block) { blockTap = std::move(block); }
