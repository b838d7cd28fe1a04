/*
 * Shows a floor of one big picture with smaller ones by building a templet view for each model and
 * handing it a flat list of addresses in slot order. The shared handleModel does the steps and
 * asks the subclass for the view and the addresses, which must agree on where the big picture
 * sits. The tap block is attached to the templet view that exists at that moment, so
 * setTapViewBlock has to follow each handleModel.
 */
#include "src/home/floors/TLFSYBigSmallCell.h"

#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFBigSmallTempletView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFSYBigSmallCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYBigSmall3Cell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYBigSmall4Cell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYBigSmall5Cell)

namespace {

constexpr double bigSmallCellShare = 0.4;
constexpr double profitBadgeHeight = 40;

// Every address of the list, or two empty texts for an empty list.
void appendBigSmallAddresses(std::vector<std::string>& addresses, const std::vector<Ref<TLMImgListItem>>& images)
{
    // Two placeholders keep the slots after an empty list in position: with no small pictures and
    // the big one last, the big address still lands in slot 2.
    if (images.empty()) {
        addresses.insert(addresses.end(), 2, std::string());
        return;
    }
    // A null entry also keeps its slot, as an empty text.
    for (const auto& image : images)
        addresses.push_back(image ? image->imageUrl : std::string());
}

std::string firstAddress(const std::vector<Ref<TLMImgListItem>>& images)
{
    return !images.empty() && images.front() ? images.front()->imageUrl : std::string();
}

// The small block with the big picture put first for order 1, last for any other.
std::vector<std::string> withBigPicture(std::vector<std::string> small, const TLMBigSmallTemplet& templet)
{
    auto big = firstAddress(templet.bigImgList);
    // Small pictures {a, b} with big picture B become {B, a, b} for big first, and {a, b, B}
    // otherwise.
    if (templet.seqType == TLBigSmallSeqTypeBigFirst)
        small.insert(small.begin(), big);
    else
        small.push_back(big);
    return small;
}

}

CGSize TLFSYBigSmallCell::sizeForTemplet(const Ref<NSObject>& model)
{
    // The header band is added on top of the templet's own height, matching the frame in
    // handleModel, which starts at headerBottom.
    auto size = TLFBigSmallTempletView::templateSize();
    size.height += headerBand(model);
    return size;
}

void TLFSYBigSmallCell::handleModel(const Ref<NSObject>& model)
{
    // Runs first because it replaces the header, and headerBottom below depends on the new one.
    TLFSYBaseCell::handleModel(model);
    if (templetView) {
        templetView->removeFromSuperview();
        templetView = nullptr;
    }
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!item || !item->bigSmallTemplet)
        return;
    auto view = makeTempletView(
        *item, CGRectMake(0, headerBottom(), screenWidth(), TLFBigSmallTempletView::templateSize().height));
    if (!view)
        return;
    // Stored before the profit step, which finds the big picture through templetView and gives up
    // when it is null.
    templetView = view;
    contentView()->addSubview(view);
    handleWenQianDaiProfit(item);
    auto addresses = addressesOf(*item);
    view->setImageList(std::vector<Value>(addresses.begin(), addresses.end()));
    view->setEnumBorderDisplayType(item->bigSmallTemplet->borderDisplay);
}

void TLFSYBigSmallCell::setTapViewBlock(TapViewBlock block)
{
    blockTap = std::move(block);
    // Slots are shifted by 1 because index 0 belongs to the header: slot 0 reports 1.
    if (templetView)
        templetView->setBlockTap(weakTapForwarder(1));
}

void TLFSYBigSmallCell::handleWenQianDaiProfit(const Ref<TLMPromsCMSTempletItem>& item)
{
    // Any earlier badge goes before the checks, so a floor that does not qualify ends up without
    // one.
    if (auto old = viewWithTag(profitBadgeTag))
        old->removeFromSuperview();
    auto templet = item ? item->bigSmallTemplet : nullptr;
    if (!templet || templet->bigImgList.empty() || !templet->bigImgList.front())
        return;
    const auto& big = *templet->bigImgList.front();
    if (big.promsType != walletPromsType || big.profit.empty() || !templetView)
        return;
    // The big picture's slot. With big last and imgNum 4 it is slot 3; with imgNum 5 it is slot 0
    // whatever the order, since that layout puts the big picture first.
    long long index = templet->seqType == TLBigSmallSeqTypeBigLast && templet->imgNum != 5 ? templet->imgNum - 1 : 0;
    auto picture = templetView->imgvWithIndex(index);
    if (!picture)
        return;
    auto size = picture->bounds().size;
    auto red = TLBExtension::tlColorWithHexString("EF3030");
    auto badge = TLBLabel::getWithFrame(CGRectMake(0, size.height * 0.5, size.width, profitBadgeHeight));
    badge->setText(big.profit + "%");
    badge->setTextColor(red);
    badge->setFont(UIFont::systemFontOfSize(36));
    badge->setTextAlignment(NSTextAlignment::Center);
    // Only the final percent sign gets the 15 point font: "6.5%" has length 4, so the range is (3,
    // 1). The length is counted in UTF-16 units, as NSRange expects, and the text has to be set
    // before this.
    badge->setTextColor(red, UIFont::systemFontOfSize(15), NSMakeRange(Text::utf16Length(badge->text()) - 1, 1));
    badge->tag = profitBadgeTag;
    picture->addSubview(badge);
}

std::vector<std::string> TLFSYBigSmall3Cell::imageAddresses(const TLMPromsCMSTempletItem& item)
{
    // The templet is dereferenced unchecked here and in the other two cells; handleModel has
    // tested it by then, and a direct caller must do the same.
    const auto& templet = *item.bigSmallTemplet;
    std::vector<std::string> small;
    appendBigSmallAddresses(small, templet.smallImgList);
    return withBigPicture(small, templet);
}

std::vector<std::string> TLFSYBigSmall4Cell::imageAddresses(const TLMPromsCMSTempletItem& item)
{
    const auto& templet = *item.bigSmallTemplet;
    // Exactly one middle address goes ahead of the small ones, empty if there is none: m, a, b
    // with big picture B first gives {B, m, a, b}.
    std::vector<std::string> small { firstAddress(templet.imgList) };
    appendBigSmallAddresses(small, templet.smallImgList);
    return withBigPicture(small, templet);
}

std::vector<std::string> TLFSYBigSmall5Cell::imageAddresses(const TLMPromsCMSTempletItem& item)
{
    const auto& templet = *item.bigSmallTemplet;
    std::vector<std::string> addresses { firstAddress(templet.bigImgList) };
    // Each of these lists adds two empty texts when it is empty, so with both empty there are
    // still five addresses.
    appendBigSmallAddresses(addresses, templet.imgList);
    appendBigSmallAddresses(addresses, templet.smallImgList);
    return addresses;
}

Ref<TLFBigSmallTempletView> TLFSYBigSmall3Cell::makeTempletView(const TLMPromsCMSTempletItem& item, const CGRect& frame)
{
    auto view = std::make_shared<TLFBigSmall3Templet>();
    view->initWithFrame(frame, item.bigSmallTemplet->seqType);
    return view;
}

Ref<TLFBigSmallTempletView> TLFSYBigSmall4Cell::makeTempletView(const TLMPromsCMSTempletItem& item, const CGRect& frame)
{
    auto view = std::make_shared<TLFBigSmall4Templet>();
    view->initWithFrame(frame, item.bigSmallTemplet->seqType, bigSmallCellShare);
    return view;
}

Ref<TLFBigSmallTempletView> TLFSYBigSmall5Cell::makeTempletView(const TLMPromsCMSTempletItem&, const CGRect& frame)
{
    auto view = std::make_shared<TLFBigSmall5Templet>();
    // The floor's own order is not used: the big picture comes first, in line with imageAddresses
    // and the badge slot.
    view->initWithFrame(frame, TLBigSmallSeqTypeBigFirst, bigSmallCellShare);
    return view;
}
