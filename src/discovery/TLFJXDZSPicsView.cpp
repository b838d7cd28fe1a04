/*
 * Shows a post's pictures as a grid of image tiles and opens a full-screen viewer on the tapped
 * one. setPicUrls fills the address lists and the tiles and asks for a layout; layoutSubviews then
 * places as many tiles as there are addresses, and btnImgClick gathers the tiles' images and hands
 * them to the viewer with the large addresses. A tile's position among the subviews is also its
 * index in the lists and its page in the viewer, so no other view may be inserted among the tiles.
 */
#include "src/discovery/TLFJXDZSPicsView.h"

#include "src/ShareModule/photos/TLCBigPhotoLookView.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJXDZSPicsView)

namespace {

// An entry that is not a string becomes an empty text instead of being dropped, so later entries
// keep the index they share with the parallel list. Anything but an array gives an empty list.
std::vector<std::string> textsOf(const Json& list)
{
    std::vector<std::string> texts;
    if (!list.is_array())
        return texts;
    for (auto& item : list)
        texts.push_back(item.is_string() ? item.get<std::string>() : std::string());
    return texts;
}

}

CGSize TLFJXDZSPicsView::picUrlsViewSize(long count)
{
    double width = ControlStyle::screenWidth();
    if (count <= 0)
        return CGSizeZero;
    if (count == 1) {
        double side = DiscoverySupport::isPad() ? width / 5 * 3 : width - 140;
        return CGSizeMake(side, side);
    }
    // With a screen 320 wide a tile is 80: four pictures take 3 columns and 2 rows, so 250 by 165,
    // while two take 165 by 80. layoutSubviews repeats this tile and gap arithmetic, so both must
    // change together.
    double tile = width / 4;
    long columns = std::min(count, 3L);
    long rows = (count + 2) / 3;
    return CGSizeMake(columns * tile + gap * (columns - 1), rows * tile + gap * (rows - 1));
}

void TLFJXDZSPicsView::setPicUrls(const Json& smallUrls, const Json& bigUrls)
{
    auto small = textsOf(smallUrls);
    auto big = textsOf(bigUrls);
    aryPicUrls.clear();
    // New lists, so that a viewer still showing the old ones keeps what it was given.
    maryBigPicUrls = std::make_shared<std::vector<std::string>>();
    marySmallImgs = std::make_shared<std::vector<Ref<UIImage>>>();
    while (subviews().size() < small.size()) {
        auto picture = TLBImageView::getWithFrame(CGRectZero);
        picture->addTarget(TLBControlAction { self<TLFJXDZSPicsView>(), &TLFJXDZSPicsView::btnImgClick });
        picture->userInteractionEnabled = true;
        picture->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
        picture->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
        picture->setClipsToBounds(true);
        // Read before addSubview, the subview count is the index the new tile is about to take.
        picture->tag = tileTag + static_cast<long long>(subviews().size());
        addSubview(picture);
    }
    auto views = subviews();
    for (size_t index = 0; index < views.size(); ++index) {
        auto picture = std::dynamic_pointer_cast<TLBImageView>(views[index]);
        if (!picture)
            continue;
        // A reused tile must not show the previous post's picture while the new one loads. Without
        // an image it also ignores taps in btnImgClick.
        picture->clearImage();
        if (index >= small.size()) {
            picture->setHidden(true);
            continue;
        }
        aryPicUrls.push_back(small[index]);
        maryBigPicUrls->push_back(index < big.size() ? big[index] : small[index]);
        picture->setIsShowPlaceholderImg(false);
        picture->setImageURL(small[index]);
        picture->setHidden(false);
    }
    setNeedsLayout();
}

void TLFJXDZSPicsView::layoutSubviews()
{
    UIView::layoutSubviews();
    auto views = subviews();
    auto count = aryPicUrls.size();
    double tile = ControlStyle::screenWidth() / 4;
    // Tile 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1. Surplus tiles are hidden and keep their
    // old frames.
    for (size_t index = 0; index < count && index < views.size(); ++index) {
        if (count == 1) {
            auto size = picUrlsViewSize(1);
            views[index]->setFrame(CGRectMake(0, 0, size.width, size.height));
        } else {
            views[index]->setFrame(
                CGRectMake((tile + gap) * double(index % 3), (tile + gap) * double(index / 3), tile, tile));
        }
    }
}

void TLFJXDZSPicsView::btnImgClick(UIControl& sender)
{
    auto protectedSelf = self<TLFJXDZSPicsView>();
    auto views = subviews();
    // The sender may be the tile itself or a control directly inside it, so its superview is
    // compared as well.
    auto tapped = std::find_if(views.begin(), views.end(),
        [&](const Ref<UIView>& view) { return view.get() == &sender || view.get() == sender.superview().get(); });
    if (tapped == views.end())
        return;
    auto picture = std::dynamic_pointer_cast<TLBImageView>(*tapped);
    if (!picture || !picture->image())
        return;
    marySmallImgs->clear();
    for (auto& view : views) {
        auto tile = std::dynamic_pointer_cast<TLBImageView>(view);
        if (!tile || tile->isHidden())
            continue;
        // A tile without an image still takes an entry; skipping it would shift the images after
        // it against the large addresses.
        marySmallImgs->push_back(tile->image() ? tile->image() : UIImage::imageNamed(missingPictureName));
    }
    TLBUITools::showBottomView(false);
    auto viewer = std::make_shared<TLCBigPhotoLookView>();
    viewer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    viewer->tag = viewerTag;
    if (auto delegate = delegateImgvClick.lock())
        delegate->tldOpJXDZSClickImgv(*this, viewer);
    viewer->setArySmallImages(marySmallImgs);
    viewer->setAryBigImgUrl(maryBigPicUrls);
    viewer->setCurrentPageIndex(
        static_cast<long long>(tapped - views.begin()), static_cast<long long>(maryBigPicUrls->size()), {});
}
