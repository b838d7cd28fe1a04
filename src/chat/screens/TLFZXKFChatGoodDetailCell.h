#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>

class TLBButton;
class TLBImageView;
class UIControl;
class UILabel;

// A goods card: picture, name, price and "发送链接", which after a confirmation hands the goods' link to the owner.
// 119 points high with the margin 10 of the chats, 79 with the margin 0 of the browsed-goods panel. Main thread.
class TLFZXKFChatGoodDetailCell final : public SBTableViewCell, public UIAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatGoodDetailCell, SBTableViewCell)
public:
    static constexpr double cardHeight = 79; // Points.

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, double marge);
    using SBTableViewCell::initWithStyle;
    // "goodsImage", "goodsName", "goodsPrice", "TLE_GoodsDetailStyle" (1 group buy, 2 flash sale), "delayEndTime",
    // "goodsShareUrl".
    void setContentModel(const Json& goods);
    void setSendBtnState(bool isEnabled);
    void setBlockSendGoodsUrl(std::function<void(const std::string& url)> block)
    {
        blockSendGoodsUrl = std::move(block);
    }
    void layoutSubviews() override;
    void btnClickSendUrl(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    double fltmarge { 0 };
    Ref<TLBImageView> imgvBack;
    Ref<TLBImageView> imgvGoods;
    Ref<UILabel> labGoodsBrief;
    Ref<UILabel> labGoodsPrice;
    Ref<TLBButton> btnSendUrl;
    std::string strSendUrl;
    std::function<void(const std::string& url)> blockSendGoodsUrl;
};
