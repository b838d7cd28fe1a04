/*
 * Builds a horizontal strip of recommended goods and passes taps on their pictures to a delegate.
 * Views aren't made when the cell is initialised but when a list arrives, and a different list
 * throws the old title and strip away and builds new ones. Each picture carries its product and
 * position, so the tap handler needs no lookup in the list.
 */
#include "src/promotions/flashsale/TLFQGDetailMoreLikeCell.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/promotions/activity/TLMoreLikeGoodsImg.h"
#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFQGDetailMoreLikeCell)

namespace {

// The strip takes what the row leaves below the title: 205 - 42 = 163 points.
constexpr double moreLikeRowHeight = 205;
constexpr double moreLikeStripTop = 42;

}

Ref<TLFQGDetailMoreLikeCell> TLFQGDetailMoreLikeCell::qgDetailMoreLikeCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailMoreLikeCell>(tableView);
}

// The lists are compared by the product objects they point to, so fresh objects with equal
// contents still rebuild the strip. The first call always builds, even for an empty list, because
// there is no scroll view yet.
void TLFQGDetailMoreLikeCell::setAryMoreLike(const std::vector<Ref<TLMBigDataProductInfo>>& goods)
{
    // A new list (another SKU's recommendations) replaces the strip; the list shown keeps it.
    if (scrv && goods == aryMoreLike)
        return;
    if (scrv)
        scrv->removeFromSuperview();
    if (_labTitle)
        _labTitle->removeFromSuperview();
    // The old containers left the screen with their scroll view; clearing the list drops the
    // references still held to them here.
    maryView.clear();
    aryMoreLike = goods;
    intCount = static_cast<std::int64_t>(goods.size());

    double width = ControlStyle::screenWidth();
    auto title = TLBLabel::getWithFrame(CGRectMake(15, 15, 100, 17), "也许您还喜欢", ControlStyle::rgbColor(51, 51, 51),
        UIFont::fontWithName("Arial", 14));
    contentView()->addSubview(title);
    _labTitle = title;

    double stripHeight = moreLikeRowHeight - moreLikeStripTop;
    scrv = std::make_shared<UIScrollView>();
    scrv->initWithFrame(CGRectMake(15, moreLikeStripTop, width - 30, stripHeight));
    scrv->setBackgroundColor(UIColor::whiteColor());
    scrv->showsHorizontalScrollIndicator = false;
    scrv->showsVerticalScrollIndicator = false;
    scrv->setContentInset(UIEdgeInsetsMake(0, 0, 0, 0));
    scrv->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLFQGDetailMoreLikeCell>()));
    contentView()->addSubview(scrv);

    // With exactly three goods the gaps are widened until the strip is full: on a 375 point
    // screen, (345 - 255) / 2 = 45. The content is then as wide as the strip, so there is nothing
    // to scroll and bouncing is turned off. Other counts keep the fixed gap of 17.
    double spacing = itemSpacing;
    if (goods.size() == 3) {
        // Three fill the strip.
        spacing = (width - 30 - 3 * itemWidth) / 2;
        scrv->bounces = false;
    }
    // The height of one line, measured on a sample text, sizes both the name and the price.
    auto lineHeight = TextMetrics::sizeWithFont("英寸", UIFont::fontWithName("Arial", 12)).height;
    auto weakTarget = self<TLFQGDetailMoreLikeCell>();
    for (size_t i = 0; i < goods.size(); ++i) {
        // A null product still takes its place in the strip, with no picture address, an empty
        // name and a bare "￥", so the positions of the others don't shift.
        const auto& product = goods[i];
        auto container = std::make_shared<UIView>();
        container->initWithFrame(CGRectMake((spacing + itemWidth) * static_cast<double>(i), 0, itemWidth, stripHeight));
        container->setBackgroundColor(UIColor::whiteColor());
        scrv->addSubview(container);
        maryView.push_back(container);

        auto picture = TLMoreLikeGoodsImg::getWithFrame<TLMoreLikeGoodsImg>(CGRectMake(0, 0, itemWidth, itemWidth));
        picture->contentMode = UIViewContentMode::ScaleAspectFit;
        picture->setBackgroundColor(UIColor::whiteColor());
        picture->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
        picture->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        picture->layer()->cornerRadius = 0;
        // Both values are read back in imgvClick. The tag is the index plus 1, so the first
        // picture reports 1.
        picture->productInfoModel = product;
        picture->tag = static_cast<long long>(i) + 1;
        picture->userInteractionEnabled = true;
        // Each picture has its own recognizer; the name and price have none, so a tap on them
        // isn't reported.
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(weakTarget, &TLFQGDetailMoreLikeCell::imgvClick);
        picture->addGestureRecognizer(tap);
        if (product && !product->iurl.empty())
            picture->setImageURL(product->iurl);
        container->addSubview(picture);

        double nameHeight = lineHeight * 2 + 5;
        // Starts 8 points below the 85 point picture. With a line height of 14 the name takes 33
        // points and ends at 126, and the price runs from 131 to 150, inside the 163 point strip.
        auto name = TLBLabel::getWithFrame(CGRectMake(0, 93, itemWidth, nameHeight), product ? product->pn : "",
            ControlStyle::rgbColor(45, 50, 56), UIFont::systemFontOfSize(12));
        name->numberOfLines = 2;
        name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        container->addSubview(name);
        container->addSubview(
            TLBLabel::getWithFrame(CGRectMake(0, CGRectGetMaxY(name->frame()) + 5, itemWidth, lineHeight + 5),
                "￥" + (product ? product->price : std::string()), ControlStyle::rgbColor(239, 48, 48),
                UIFont::systemFontOfSize(12), NSTextAlignment::Center));
    }
    // There is one gap fewer than there are goods: two give 2 * 85 + 17 = 187. An empty list is
    // handled apart, as it would otherwise get a negative width.
    double count = static_cast<double>(goods.size());
    scrv->setContentSize(CGSizeMake(itemWidth * count + spacing * (count > 0 ? count - 1 : 0), stripHeight));
}

void TLFQGDetailMoreLikeCell::imgvClick(UIGestureRecognizer& sender)
{
    auto picture = std::dynamic_pointer_cast<TLMoreLikeGoodsImg>(sender.view());
    auto delegate = delegateMoreLike.lock();
    if (!picture || !delegate)
        return;
    // Keeps the cell alive during the call, in case the delegate reloads the table and lets go of
    // it.
    auto protectedSelf = self<TLFQGDetailMoreLikeCell>();
    delegate->tldOpQGDetailMoreLikeCell(*this, picture->productInfoModel, static_cast<long>(picture->tag));
}
