#include "src/account/favourites/TLFSelectAllView.h"

#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFSelectAllView)

namespace {

Ref<UIImage> capped(const char* name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(7, 7, 7, 7)) : nullptr;
}

}

void TLFSelectAllView::initWithFrame(const CGRect&)
{
    double width = ControlStyle::screenWidth();
    TLBImageView::initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - barHeight, width, barHeight));
    userInteractionEnabled = true;
    if (auto background = UIImage::imageNamed("goodsDetail_bottom"))
        setImage(background->stretchableImageWithLeftCapWidth(5, 0));
    labSelectNum = TLBLabel::getWithFrame(
        CGRectMake(16, 15, 100, 16), "已选中0个", ControlStyle::darkGrey(), UIFont::systemFontOfSize(16));
    addSubview(labSelectNum);
    btnDelete = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, barHeight),
        TLBControlAction { self<TLFSelectAllView>(), &TLFSelectAllView::btnClickDelete });
    btnDelete->setTitle("取消收藏", UIControlState::Normal);
    btnDelete->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnDelete->setBackgroundImage(capped("btn_SC_QuJieSuan_normal"), UIControlState::Normal);
    btnDelete->setBackgroundImage(capped("btn_SC_QuJieSuan_disable"), UIControlState::Disabled);
    btnDelete->setEnabled(false);
    addSubview(btnDelete);
}

void TLFSelectAllView::btnClickDelete(UIControl&)
{
    auto protectedSelf = self<TLFSelectAllView>();
    if (blockDelete)
        blockDelete();
}

void TLFSelectAllView::selectNum(long count, bool show)
{
    integreNum = count;
    btnDelete->setEnabled(count > 0);
    if (!show) {
        labSelectNum->setText("");
        return;
    }
    auto digits = std::to_string(count);
    labSelectNum->setText("已选" + digits + "件");
    labSelectNum->setTextColor(
        ControlStyle::red(), UIFont::systemFontOfSize(16), NSMakeRange(2, Text::utf16Length(digits)));
}

void TLFSelectAllView::setMaryData(const std::optional<std::vector<Ref<SBModel>>>& data)
{
    if (!data)
        return;
    maryData = data;
    if (isSelectedAll)
        updateDataOfSelect(false);
}

void TLFSelectAllView::updateDataOfSelect(bool toggle)
{
    if (maryData) {
        if (toggle)
            isSelectedAll = !isSelectedAll;
        for (auto& entry : *maryData) {
            if (auto goods = std::dynamic_pointer_cast<TLMShouCangShangPinModel>(entry))
                goods->isSelect = isSelectedAll;
            else if (auto shop = std::dynamic_pointer_cast<TLMShouCangDianPuModel>(entry))
                shop->isSelect = isSelectedAll;
        }
    }
    if (btnClickedSelectAll)
        btnClickedSelectAll(isSelectedAll);
    setNeedsLayout();
}
