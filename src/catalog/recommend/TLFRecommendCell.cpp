/*
 * Builds two tiles once and refills them each time the product list is set. The row works out its
 * own pair from its section and the whole list, then copies the tracking values into the tiles,
 * which read them only when tapped.
 */
#include "src/catalog/recommend/TLFRecommendCell.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/catalog/recommend/TLFRecommendGoods.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFRecommendCell)

void TLFRecommendCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double tile = RecommendLayout::tileWidth();
    double height = RecommendLayout::tileHeight();
    RecommendLayout::styleRow(*this);
    setIsDivider(false);

    goods1 = TLFRecommendGoods::getWithFrame<TLFRecommendGoods>(CGRect { 5, 0, tile, height });
    contentView()->addSubview(goods1);
    // Grey strip that fills the 5 points between the tiles and reaches one point past them at top
    // and bottom.
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRect { 5 + tile, -1, 5, height + 2 });
    gap->setBackgroundColor(RecommendLayout::grey(242));
    contentView()->addSubview(gap);
    goods2 = TLFRecommendGoods::getWithFrame<TLFRecommendGoods>(CGRect { tile + 10, 0, tile, height });
    contentView()->addSubview(goods2);
}

void TLFRecommendCell::setAryRecommendList(const std::vector<Ref<TLMBigDataProductInfo>>& list)
{
    _aryRecommendList = list;
    long section = indexPath() ? indexPath()->section() : 0;
    // With intStartSection 1, section 3 gives (3 - 1) * 2 = 4, so the tiles take positions 4 and
    // 5. In a list of five, position 5 is past the end and the second tile is filled with null,
    // which blanks it.
    long first = (section - intStartSection) * 2;
    auto fill = [&](TLFRecommendGoods& tile, long position) {
        bool hasProduct = position >= 0 && static_cast<size_t>(position) < list.size();
        tile.intBCLIndex = position;
        tile.setModelBigDataRecommend(hasProduct ? list[static_cast<size_t>(position)] : nullptr);
        tile.streVar13 = streVar13;
        tile.strActionName = strActionName;
        tile.strBoxID = strBoxID;
        tile.strProp27 = strProp27;
        tile.superVC = superVC;
    };
    fill(*goods1, first);
    fill(*goods2, first + 1);
}
