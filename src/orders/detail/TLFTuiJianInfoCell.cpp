#include "src/orders/detail/TLFTuiJianInfoCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLFTuiJianItemView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFTuiJianInfoCell)

double TLFTuiJianInfoCell::getCellHeightModel(const std::optional<ProductRow>& row)
{
    if (!row)
        return 0;
    using namespace OrderDetailLayout;
    double lineHeight = measureCeil("测试", systemFont(13), unlimited, 20).height;
    return screenWidth() * 130 / 320 + 61 + 2 * lineHeight;
}

void TLFTuiJianInfoCell::setupCell(const ProductRow& row, double height)
{
    removeSubViews();
    if (row.empty() || height == 0)
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto pageGrey = rgb(242, 242, 242);
    setBackgroundColor(pageGrey);
    contentView()->setBackgroundColor(pageGrey);
    long long position = 0;
    for (auto& [key, product] : row) {
        auto item = std::make_shared<TLFTuiJianItemView>();
        item->initWithFrame(CGRectMake(position * width / 2, 0, width / 2, height));
        item->tag = position + tag;
        item->block = DDXQBlock;
        item->setupViewWithModel(product);
        contentView()->addSubview(item);
        ++position;
    }
}
