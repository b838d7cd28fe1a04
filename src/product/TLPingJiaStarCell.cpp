/*
 * Shows a goods picture beside a row of stars. A grade goes to the screen in supperVC with the
 * cell's indexPath, and a tap on the picture opens the goods page through that screen's navigation
 * controller, using the dictionary kept by setDicData. The screen is held weakly, so both actions
 * do nothing to it once it is gone.
 */
#include "src/product/TLPingJiaStarCell.h"

#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/product/TLStarView.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPingJiaStarCell)

void TLPingJiaStarCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    pingLun = mode;
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    goodsImageView = TLBImageView::getWithFrame(CGRectMake(15, 15, 60, 60));
    goodsImageView->layer()->borderWidth = 1;
    goodsImageView->layer()->borderColor = UIColor::colorWithRed(0.925, 0.925, 0.925, 1);
    // An image view ignores touches by default, so the tap recognizer below would not fire without
    // this.
    goodsImageView->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLPingJiaStarCell>(), &TLPingJiaStarCell::tapGoodsImage);
    goodsImageView->addGestureRecognizer(tap);
    contentView()->addSubview(goodsImageView);

    auto font = UIFont::systemFontOfSize(15);
    labScore = TLBLabel::getWithFrame(
        CGRectMake(85, 20, width - 100, font->lineHeight()), "评分:", UIColor::colorWithRed(0.4, 0.4, 0.4, 1), font);
    contentView()->addSubview(labScore);

    // The cell owns the star view, so the handler holds the cell weakly to avoid a cycle.
    WeakRef<TLPingJiaStarCell> weakSelf = self<TLPingJiaStarCell>();
    starView = std::make_shared<TLStarView>();
    starView->initWithFrame(CGRectMake(85, 57, 110, 18), CGSizeMake(18, 18), "Details_star01", "Details_star02", 5, 5,
        [weakSelf](long long grade, TLStarView&) {
            auto strongSelf = weakSelf.lock();
            if (auto screen = strongSelf ? strongSelf->supperVC.lock() : nullptr)
                screen->setTotailScore(grade, strongSelf->indexPath);
        });
    contentView()->addSubview(starView);
}

void TLPingJiaStarCell::setDicData(const Json& goods)
{
    dicData = goods;
    // Searching by key is only meaningful on an object; end() merely gives url a value of the
    // right type for other input.
    auto url = goods.is_object() ? goods.find("productImgURL") : goods.end();
    if (goods.is_object() && url != goods.end() && url->is_string() && !url->get<std::string>().empty())
        goodsImageView->setImageURL(url->get<std::string>());
}

void TLPingJiaStarCell::tapGoodsImage(UIGestureRecognizer&)
{
    // The block runs before the checks below, so it is called even when no page can be opened.
    // Calling an empty std::function would throw, hence the test.
    if (pingjiaStarTapBlock)
        pingjiaStarTapBlock();
    auto screen = supperVC.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation || !dicData.is_object())
        return;
    // A missing key or a value that is not a string gives an empty text, so a numeric goodsNo of
    // 123 would be passed on as empty.
    auto text = [this](const char* key) {
        auto found = dicData.find(key);
        return found != dicData.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    GoodsPage::open(navigation, { .goodsNo = text("goodsNo"), .skuId = text("skuID"), .prop27 = "我的评价" });
}
