/*
 * Builds the whole heading once, when the row is created: the title is measured first, then rules,
 * arrow and text are placed from left to right around that width, so a wider title shortens both
 * rules.
 */
#include "src/catalog/recommend/TLFProbablyLike.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFProbablyLike)

namespace {

constexpr double probablyLikeRowHeight = 44;

}

void TLFProbablyLike::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = RecommendLayout::screenWidth();
    RecommendLayout::styleRow(*this);
    setIsDivider(false);

    auto font = UIFont::systemFontOfSize(12);
    auto textSize = TLBExtension::tlSizeWithFont(title, font, CGSize { width, 15.6 }, 0);
    // 46 is the room taken beside the text: the 13-point arrow and three gaps of 11. On a
    // 320-point screen a text 60 wide gives a group of 106 and rules of (320 - 106) / 2 - 10 = 97.
    // The left rule then runs from 10 to 107, the arrow starts at 118, the text runs from 142 to
    // 202 and the right rule from 213 to 310, which leaves 10 points free at both edges.
    double group = textSize.width + 46;
    double ruleWidth = (width - group) / 2 - 10;

    auto leftRule = TLBView::getWithFrame(CGRect { 10, 22, ruleWidth, 1 });
    leftRule->setBackgroundColor(RecommendLayout::grey(230));
    contentView()->addSubview(leftRule);

    auto arrow = TLBImageView::getWithFrame(CGRect { std::floor(10 + ruleWidth + 11), 15, 13, 13 });
    arrow->setImage(UIImage::imageNamed("tow_up"));
    contentView()->addSubview(arrow);

    double arrowRight = arrow->frame().origin.x + 13;
    auto text = TLBLabel::getWithFrame(
        CGRect { std::ceil(arrowRight + 11), std::ceil((probablyLikeRowHeight - textSize.height) / 2), textSize.width,
            std::ceil(textSize.height) },
        title, RecommendLayout::grey(153), font);
    contentView()->addSubview(text);

    double textRight = text->frame().origin.x + textSize.width;
    auto rightRule = TLBView::getWithFrame(CGRect { std::ceil(textRight + 11), 22, ruleWidth, 1 });
    rightRule->setBackgroundColor(RecommendLayout::grey(230));
    contentView()->addSubview(rightRule);
}
