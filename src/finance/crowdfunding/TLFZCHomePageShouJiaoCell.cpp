/*
 * Feeds a position's picture addresses to a looping pager and turns a tapped page index back into
 * the advertising item. The pager is made once in initSubviews, and setContent only replaces its
 * pictures. Picture order and item order must agree, because the index is the only link between
 * them.
 */
#include "src/finance/crowdfunding/TLFZCHomePageShouJiaoCell.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCHomePageShouJiaoCell)

void TLFZCHomePageShouJiaoCell::initSubviews()
{
    auto width = financeScreenWidth();
    viewLoop = std::make_shared<TLCLoopPageScrollView>();
    // The height keeps a 320 to 114 shape, so a width of 640 gives 228.
    viewLoop->initWithFrame(CGRect { 0, 0, width, width / 320 * 114 }, 0);
    // The cell owns the pager and the pager holds this block, so a strong capture would form a
    // cycle and neither would be released.
    WeakRef<TLFZCHomePageShouJiaoCell> weakSelf = self<TLFZCHomePageShouJiaoCell>();
    viewLoop->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    contentView()->addSubview(viewLoop);
}

void TLFZCHomePageShouJiaoCell::setContent(const Ref<NSObject>& content)
{
    model = std::dynamic_pointer_cast<TLFZCHomePageAdItemModel>(content);
    if (!model)
        return;
    std::vector<Value> pictures;
    for (auto& item : model->advertSubList)
        pictures.emplace_back(item ? item->imgPath : std::string());
    // With an empty list the pager keeps its earlier pictures; a tap on one is then stopped by the
    // range check below.
    if (!pictures.empty())
        viewLoop->setMaryData(pictures);
}

void TLFZCHomePageShouJiaoCell::loopScrollViewDidSelectIndex(long index)
{
    if (!blockAd || !model || index < 0 || index >= static_cast<long>(model->advertSubList.size()))
        return;
    auto& item = model->advertSubList[index];
    if (!item)
        return;
    // The tracked number counts from one, so the first page is "首焦1".
    TLZCMaiMa::ZCHomePageActionMaiMa(Json("首焦" + std::to_string(index + 1)));
    blockAd(item->advertContent, item->enumAdDetailType());
}
