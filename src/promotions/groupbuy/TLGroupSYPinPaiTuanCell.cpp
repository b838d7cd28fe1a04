/*
 * Lays out a grid of pictures and passes a tap first to the page jump, then to tracking.
 * initSubviews builds the grid and has to run before setModel, which hands it the pictures without
 * a null check. A model of another type leaves the grid as it was.
 */
#include "src/promotions/groupbuy/TLGroupSYPinPaiTuanCell.h"

#include "src/promotions/groupbuy/GroupAverView.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLGroupSYPinPaiTuanCell)

double TLGroupSYPinPaiTuanCell::getCellHeight() { return GroupBuySupport::screenWidth() / 3 * 2; }

void TLGroupSYPinPaiTuanCell::initSubviews()
{
    setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    double width = GroupBuySupport::screenWidth();
    // Tiles are a third of the width and square, so two rows take two thirds of it: 300 points
    // wide gives 100-point tiles and a height of 200.
    goodsFloorsView = GroupAverView::createAverViewWithFrame(
        CGRectMake(0, 0, width, getCellHeight()), CGSizeMake(width / 3, width / 3), 3);
    goodsFloorsView->setBackgroundColor(UIColor::clearColor());
    WeakRef<TLGroupSYPinPaiTuanCell> weakSelf = self<TLGroupSYPinPaiTuanCell>();
    goodsFloorsView->setCellClickedBlock([weakSelf](const Ref<TLMImgListItem>& item, long index) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        TLMTuanGouSYJump::jumpWithModel(item ? Value(item) : Value(), strongSelf->rootVC.lock(), 2);
        TLTuanGouMaiMa::tuanGouSYTrackActionBCL(Json(strongSelf->prop27), Json("品牌团"), index + 1);
    });
    contentView()->addSubview(goodsFloorsView);
}

void TLGroupSYPinPaiTuanCell::setModel(const TLFTGSYCellModel& model)
{
    const auto* list = std::get_if<std::vector<Ref<NSObject>>>(&model);
    if (!list)
        return;
    std::vector<Ref<TLMImgListItem>> pictures;
    for (const auto& entry : *list) {
        if (pictures.size() == maxPictures)
            break;
        // An entry of another type stays as a null picture, so the later ones keep their positions
        // and their tracked numbers, which count from 1.
        pictures.push_back(std::dynamic_pointer_cast<TLMImgListItem>(entry));
    }
    goodsFloorsView->setAryDataList(pictures);
}
