/*
 * Builds the small views and the amount text that order screens reuse, and looks up cells for
 * tables that hold one ready-made cell per section. The functions keep no state: each call makes
 * new views or reads the vector it is given.
 */
#include "src/cinema/orders/OrderScreenParts.h"

#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableViewCell.h"

#include <cmath>

namespace OrderScreenParts {

Ref<UIImageView> separatorLine(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    return line;
}

Ref<UIImageView> bottomBar(CGSize screen)
{
    auto bar = std::make_shared<UIImageView>();
    // The origin is counted from the full screen height, so on a screen 667 high the bar starts at
    // 617; its parent should cover the screen.
    bar->initWithFrame(CGRectMake(0, screen.height - 50, screen.width, 50));
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(5, 0));
    // An image view ignores touches by default, which would leave buttons placed on the bar dead.
    bar->userInteractionEnabled = true;
    // The bar's picture is mostly clear: the rows scrolled under it must not show through its amount and button.
    bar->setBackgroundColor(UIColor::whiteColor());
    bar->addSubview(separatorLine(CGRectMake(0, 0, screen.width, 1)));
    return bar;
}

Ref<UIView> sectionBand(double width, double height)
{
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 0, width, height));
    band->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    band->addSubview(separatorLine(CGRectMake(0, 0, width, 1)));
    band->addSubview(separatorLine(CGRectMake(0, height - 1, width, 1)));
    return band;
}

Ref<NSAttributedString> amountToPay(const std::string& amount, const std::string& sign)
{
    std::string head = "应付 ： ";
    auto figure = sign + TLBMoneyCompute::twoPlacesOrUnknown(amount);
    auto text = NSMutableAttributedString::create(head + figure);
    // Attributed text is addressed in UTF-16 units, not bytes. The head is 5 units but 11 bytes of
    // UTF-8, so for "￥12.50" the range is 5 with length 6.
    NSRange range = NSMakeRange(Text::utf16Length(head), Text::utf16Length(figure));
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::colorWithRed(199 / 255.0, 0, 0, 1)), range);
    text->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(13)), range);
    return text;
}

Ref<UITableViewCell> cellOfSection(const std::vector<Ref<UITableViewCell>>& cells, const NSIndexPath& indexPath)
{
    // The cast turns a negative section into a huge number, so the single bound check rejects it
    // too.
    auto section = static_cast<size_t>(indexPath.section());
    return section < cells.size() ? cells[section] : nullptr;
}

double heightOfSection(const std::vector<Ref<UITableViewCell>>& cells, const NSIndexPath& indexPath)
{
    auto cell = cellOfSection(cells, indexPath);
    // A null entry in the vector also gives 0; a height of 100.2 gives 101.
    return cell ? std::ceil(cell->frame().size.height) : 0;
}

}
