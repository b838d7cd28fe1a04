/*
 * Draws a short summary of a product's promotions, one tagged line per kind. Both layout and
 * height start from filterPromListAry, so they agree on how many lines there are. The last list
 * drawn is kept to skip repeated layout. The labels are created anew for each new list and found
 * again through their view tags, not through fields.
 */
#include "src/product/TLFPTGDPromEntranceCell.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPTGDPromEntranceCell)

namespace {

constexpr double promLineHeight = 26; // A 14-high line and 12 below it.
constexpr size_t promMaxShown = 3;

}

void TLFPTGDPromEntranceCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    addTitleLabelWithTitle("促销", CGRectMake(10, 12, 35, 14));
    addRightArrowIcon();
}

// Works in two passes: it collects the distinct types, then takes the first promotion of each
// until three are chosen. Types 6, 20, 6, 1, 21 give the first 6, the 20 and the 1. Null entries
// are skipped.
std::vector<Ref<TLMPTGDProm>> TLFPTGDPromEntranceCell::filterPromListAry(const std::vector<Ref<TLMPTGDProm>>& proms)
{
    std::vector<long long> kinds;
    for (const auto& prom : proms) {
        if (prom && std::find(kinds.begin(), kinds.end(), prom->promType) == kinds.end())
            kinds.push_back(prom->promType);
    }
    std::vector<Ref<TLMPTGDProm>> chosen;
    for (long long kind : kinds) {
        if (chosen.size() >= promMaxShown)
            break;
        auto first = std::find_if(proms.begin(), proms.end(), [&](const auto& p) { return p && p->promType == kind; });
        // A match is certain here, since each kind was taken from a non-null entry of this same
        // list.
        chosen.push_back(*first);
    }
    return chosen;
}

void TLFPTGDPromEntranceCell::handleProms(const std::vector<Ref<TLMPTGDProm>>& proms)
{
    // The lists are compared by reference, so a promotion changed in place does not cause a new
    // layout. hasProms_ tells an empty list already handled from no list yet; without it a first
    // empty list would skip setting the height.
    if (hasProms_ && proms == proms_)
        return;
    proms_ = proms;
    hasProms_ = true;
    for (long long i = 0; i < static_cast<long long>(promMaxShown); ++i) {
        // A tag label and its text share one view tag, so a single lookup would leave one behind.
        // All three places are cleared, as the new list may be shorter.
        while (auto old = contentView()->viewWithTag(promViewTag + i))
            old->removeFromSuperview();
    }
    double y = 12;
    double screenW = ControlStyle::screenWidth();
    auto chosen = filterPromListAry(proms);
    for (size_t i = 0; i < chosen.size(); ++i) {
        auto tagFont = UIFont::systemFontOfSize(10);
        double tagW = TextMetrics::widthOfText(chosen[i]->promLabel, *tagFont) + 3;
        auto tag = TLBLabel::getWithFrame(
            CGRectMake(45, y, tagW, 14), chosen[i]->promLabel, ControlStyle::red(), tagFont, NSTextAlignment::Center);
        tag->layer()->cornerRadius = 2;
        tag->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
        tag->layer()->borderColor = ControlStyle::red();
        tag->tag = promViewTag + static_cast<long long>(i);
        contentView()->addSubview(tag);
        // A label 20 wide gives a tag of 23 and text from 45 + 23 + 7 = 75, with 40 left free at
        // the right edge.
        double textX = 45 + tagW + 7;
        auto text = TLBLabel::getWithFrame(CGRectMake(textX, y, screenW - textX - 40, 14), chosen[i]->promDesc,
            ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
        text->tag = promViewTag + static_cast<long long>(i);
        contentView()->addSubview(text);
        y += text->frame().size.height + 12;
    }
    fltCellHeight = std::min(y, promLineHeight * promMaxShown + 12);
}

double TLFPTGDPromEntranceCell::cellHeightWithProms(const std::vector<Ref<TLMPTGDProm>>& proms)
{
    if (hasProms_ && proms == proms_)
        return fltCellHeight;
    double shown = static_cast<double>(filterPromListAry(proms).size());
    // Gives the height before any layout, and must match the sum in handleProms: two lines are 26
    // * 2 + 12 = 64, the same as 12 + 26 + 26 there. No promotions leave 12 and three reach the
    // limit of 90.
    fltCellHeight = std::min(promLineHeight * shown + 12, promLineHeight * promMaxShown + 12);
    return fltCellHeight;
}
