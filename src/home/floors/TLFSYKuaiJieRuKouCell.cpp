/*
 * Draws the floor's shortcut grid and reports which entry was tapped. The cell's sizeWithModel and
 * handleModel both take their entries from shortcutEntries, so the height asked for and the grid
 * drawn rest on the same list. handleModel gathers what would be drawn into a Look and compares it
 * with the one last shown; on a difference it drops the old views and builds one control per
 * entry. Each control carries its position in its tag, from which kuaiJieRuKouClicked makes the
 * index for blockTap.
 */
#include "src/home/floors/TLFSYKuaiJieRuKouCell.h"

#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMShortCutListItem.h"
#include "src/home/content/TLMShortCutPromoItem.h"
#include "src/home/content/TLMShortCutTemplet.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <limits>

TULO_REGISTER_CLASS(TLFSYKuaiJieRuKouView, TULO_CLASS_METHOD("sizeWithModel:", [](const Values&) -> Value {
    return TLFSYBaseCell::sizeValue(TLFSYKuaiJieRuKouView::sizeWithModel(nullptr));
}))
TLFSY_REGISTER_FLOOR_CELL(TLFSYKuaiJieRuKouCell)

namespace {

constexpr double shortcutIconHeight = 41;
constexpr double shortcutLabelHeight = 12;
constexpr const char* shortcutDefaultColor = "333333";

// The hex colour of a text that names one, else #333333.
Ref<UIColor> shortcutColor(const std::string& text)
{
    return TLBExtension::tlColorWithHexString(text, TLBExtension::tlColorWithHexString(shortcutDefaultColor));
}

// The grid's entries, when the floor has more than two before and after filtering.
std::vector<Ref<TLMShortCutListItem>> shortcutEntries(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!item || !item->tagShortcutTemplet || item->tagShortcutTemplet->shortcutList.size() <= 2)
        return {};
    // The filter can shorten the list, so the count is checked again: three entries of which one
    // is dropped leave two, and the floor then shows nothing and takes no height.
    auto entries = TLFSYJumpTypeFilter::shortCutJumpTypeFilter(item->tagShortcutTemplet->shortcutList);
    return entries.size() > 2 ? entries : std::vector<Ref<TLMShortCutListItem>> {};
}

}

void TLFSYKuaiJieRuKouView::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    double width = frame.size.width;
    _imgvIcon = TLBImageView::getWithFrame(CGRectMake(0, 0, width, shortcutIconHeight));
    _imgvIcon->setIsShowPlaceholderImg(false);
    _imgvIcon->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    _imgvIcon->userInteractionEnabled = false;
    addSubview(_imgvIcon);

    _labName = TLBLabel::getWithFrame(CGRectMake(0, shortcutIconHeight + 5, width, shortcutLabelHeight));
    _labName->setFont(UIFont::systemFontOfSize(12));
    _labName->setTextAlignment(NSTextAlignment::Center);
    addSubview(_labName);

    // The mark starts just right of the middle with no width; handleModel widens it once the
    // promotion text is known.
    _labMark = TLBLabel::getWithFrame(CGRectMake(width / 2 + 5, 0, 0, shortcutLabelHeight));
    _labMark->setFont(UIFont::systemFontOfSize(9));
    _labMark->setTextColor(TLBExtension::tlColorWithHexString("EF3030"));
    _labMark->setTextAlignment(NSTextAlignment::Center);
    _labMark->setBackgroundColor(UIColor::whiteColor());
    _labMark->layer()->cornerRadius = 6;
    _labMark->layer()->borderWidth = 1;
    _labMark->setClipsToBounds(true);
    _labMark->setLineBreakMode(NSLineBreakMode::ByClipping);
    _labMark->numberOfLines = 2;
    addSubview(_labMark);
}

void TLFSYKuaiJieRuKouView::handleModel(const Ref<NSObject>& model)
{
    auto entry = std::dynamic_pointer_cast<TLMShortCutListItem>(model);
    if (!entry)
        return;
    if (!entry->menuImg.empty())
        _imgvIcon->setImageURL(entry->menuImg);
    _labName->setText(entry->menuName);
    _labName->setTextColor(shortcutColor(entry->fontColor));

    auto promo = entry->promoList.empty() ? nullptr : entry->promoList.front();
    if (!promo || promo->menuPromo.empty()) {
        _labMark->setHidden(true);
        return;
    }
    _labMark->setHidden(false);
    _labMark->setText(promo->menuPromo);
    double width = bounds().size.width;
    double iconCentre = _imgvIcon->center().x;
    auto frame = _labMark->frame();
    // The text is measured on one line without a width limit, plus 6 for the rounded ends. In an
    // entry 64 wide the mark starts at 37: a text of 24 makes it 30 wide and would end at 67, so
    // it moves left to the icon's centre, 32, and ends at 62. A text of 30 would still end at 68
    // from there, so the width is cut to 32.
    frame.size.width
        = TLBUITools::getTextFrameWithText(promo->menuPromo, _labMark->font(),
              CGSizeMake(std::numeric_limits<double>::max(), shortcutLabelHeight), NSLineBreakMode::ByCharWrapping)
              .width
        + 6;
    if (CGRectGetMaxX(frame) > width)
        frame.origin.x = iconCentre;
    if (CGRectGetMaxX(frame) > width)
        frame.size.width = width - frame.origin.x;
    _labMark->setFrame(frame);
    auto color = shortcutColor(promo->markColor);
    _labMark->setTextColor(color);
    _labMark->layer()->borderColor = color;
}

CGSize TLFSYKuaiJieRuKouCell::sizeWithModel(const Ref<NSObject>& model)
{
    auto entries = shortcutEntries(model);
    if (entries.empty())
        return CGSizeZero;
    double h = TLFSYKuaiJieRuKouView::entryHeight;
    // Each row is 58 high with 10 above it, and 10 stay free at the bottom: 78 for one row, 146
    // for two. The row offsets in handleModel have to match these sums.
    return CGSizeMake(screenWidth(), entries.size() > 5 ? 2 * h + 30 : h + 20);
}

void TLFSYKuaiJieRuKouCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    auto entries = shortcutEntries(model);
    double width = screenWidth();
    std::optional<Look> look;
    if (!entries.empty()) {
        // Non-empty entries mean that shortcutEntries has already cast the model to this type, so
        // the static cast holds, here and below.
        auto item = std::static_pointer_cast<TLMPromsCMSTempletItem>(model);
        look = Look { width, item->tagShortcutTemplet->backgroundImg, {} };
        // Each text copied once, straight into its place.
        look->entries.reserve(entries.size() * 5);
        // Every value of an entry that TLFSYKuaiJieRuKouView::handleModel draws has to go in here,
        // first promotion included; one left out could change without the grid being rebuilt.
        for (const auto& entry : entries) {
            auto promo = entry->promoList.empty() ? nullptr : entry->promoList.front();
            look->entries.push_back(entry->menuImg);
            look->entries.push_back(entry->menuName);
            look->entries.push_back(entry->fontColor);
            // Without a promotion or with an empty one, the mark is hidden alike.
            look->entries.push_back(promo ? promo->menuPromo : std::string());
            look->entries.push_back(promo ? promo->markColor : std::string());
        }
    }
    // The same look builds the same views: the ones shown stay, with their pictures.
    if (look && look == _shownLook && !contentView()->subviews().empty())
        return;
    // Without entries this stores nothing, so the next grid is built afresh even if it equals the
    // one before.
    _shownLook = std::move(look);
    auto subviews = contentView()->subviews();
    for (const auto& view : subviews)
        view->removeFromSuperview();
    if (entries.empty())
        return;
    auto item = std::static_pointer_cast<TLMPromsCMSTempletItem>(model);
    // Added before the entries, so that it lies beneath them.
    if (!item->tagShortcutTemplet->backgroundImg.empty()) {
        auto background = TLBImageView::getWithFrame(CGRectMake(0, 0, width, sizeWithModel(model).height));
        background->setIsShowPlaceholderImg(false);
        background->setImageURL(item->tagShortcutTemplet->backgroundImg);
        contentView()->addSubview(background);
    }
    size_t count = entries.size();
    // Up to five entries share one row. Above that, half the count, rounded down, makes the
    // columns: 6 give 3 by 2, while 7 also give 3 columns, and the seventh entry falls into a
    // third row, where the loop stops.
    size_t columns = count > 5 ? count / 2 : count;
    double entryWidth = width / static_cast<double>(columns);
    double h = TLFSYKuaiJieRuKouView::entryHeight;
    for (size_t i = 0; i < count; ++i) {
        size_t row = i / columns;
        if (row > 1)
            break;
        auto entry = std::make_shared<TLFSYKuaiJieRuKouView>();
        entry->initWithFrame(CGRectMake(
            entryWidth * static_cast<double>(i % columns), (h + 10) * static_cast<double>(row) + 10, entryWidth, h));
        entry->tag = static_cast<long long>(i);
        entry->handleModel(entries[i]);
        entry->addTarget(
            self<TLFSYKuaiJieRuKouCell>(), &TLFSYKuaiJieRuKouCell::kuaiJieRuKouClicked, UIControlEvents::TouchUpInside);
        contentView()->addSubview(entry);
    }
}

void TLFSYKuaiJieRuKouCell::kuaiJieRuKouClicked(UIControl& sender)
{
    // The tag counts from 0 within the filtered list, so the first entry shown reports 1.
    if (blockTap)
        blockTap(sender.tag + 1);
}
