/*
 * Shows banner pictures in a looping scroll view and opens the record behind the one tapped.
 * initWithQHHome creates the scroll view, so it has to run before setAryLoopInf, which resizes the
 * banner and hands over the image URLs. A tap comes back as an index into aryLoopInf.
 */
#include "src/finance/qianhe/TLCQHLoopV.h"

#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

namespace {

constexpr const char* qianHeHomePageName = "途洛金融:千合:首页";

// Keeps the proportion 320 to 114: a width of 375 gives a height of 133.59.
CGRect qianHeBannerFrame() { return CGRect { 0, 0, financeScreenWidth(), financeScreenWidth() / 320 * 114 }; }

}

TULO_REGISTER_CLASS(TLCQHLoopV)

void TLCQHLoopV::initWithQHHome(const Ref<SBViewController>& home)
{
    UIView::initWithFrame(qianHeBannerFrame());
    setBackgroundColor(UIColor::clearColor());
    vcQHHome = home;
    viewLoop = std::make_shared<TLCLoopPageScrollView>();
    viewLoop->initWithFrame(bounds());
    // The banner owns the scroll view and the scroll view holds this block, so a strong reference
    // would keep both alive for good.
    WeakRef<TLCQHLoopV> weakSelf = self<TLCQHLoopV>();
    viewLoop->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    addSubview(viewLoop);
}

void TLCQHLoopV::setAryLoopInf(const std::vector<Ref<TLMCMSImgInf>>& list)
{
    aryLoopInf = list;
    setFrame(list.empty() ? CGRect {} : qianHeBannerFrame());
    viewLoop->setFrame(bounds());
    auto home = vcQHHome.lock();
    // UITableView takes the header's height when the header is assigned, so the resized banner is
    // assigned again.
    if (home && home->sbTableView)
        home->sbTableView->setTableHeaderView(self<UIView>());
    maryImgs.clear();
    std::vector<Value> items;
    for (const auto& record : list) {
        // A null record still adds an empty URL; leaving it out would shift the later indexes
        // against aryLoopInf.
        maryImgs.push_back(record ? record->imageUrl : std::string());
        items.push_back(Value(maryImgs.back()));
    }
    viewLoop->setMaryData(items);
}

void TLCQHLoopV::loopScrollViewDidSelectIndex(long index)
{
    TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
        Json("首焦"), Json("千合首页"), Json("焦点图"), Json(index + 1), Json(qianHeHomePageName));
    if (index < 0 || static_cast<size_t>(index) >= aryLoopInf.size() || !aryLoopInf[static_cast<size_t>(index)])
        return;
    const auto& record = aryLoopInf[static_cast<size_t>(index)];
    TLMJinRongFManager::pushToNextVCWithMod(record->promsType, record->keyProms, record->promsUrl,
        Json(record->promsName), Json(record->plugId), vcQHHome.lock(), qianHeHomePageName);
}
