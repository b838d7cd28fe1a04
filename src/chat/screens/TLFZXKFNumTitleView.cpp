#include "src/chat/screens/TLFZXKFNumTitleView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFZXKFNumTitleView,
    TULO_METHOD("resetPingJieZhiFu:",
        [](TLFZXKFNumTitleView& self, const Values& arguments) {
            auto* text = arguments.empty() ? nullptr : arguments[0].json();
            if (text && text->is_string())
                self.resetPingJieZhiFu(text->get<std::string>());
            return Value();
        }),
    TULO_METHOD("resetGoodsDic:", [](TLFZXKFNumTitleView& self, const Values& arguments) {
        auto* goods = arguments.empty() ? nullptr : arguments[0].json();
        if (goods && goods->is_object())
            self.resetGoodsDic(*goods);
        return Value();
    }))

void TLFZXKFNumTitleView::initWithRightbouds(double, long widgetType, const std::string& pageName, const std::string&,
    const std::string& pinjie, const std::string&, const Json& goods)
{
    type = widgetType;
    strPinjie = pinjie;
    goodsDic = goods;
    strPageName = pageName;
    double width = UIScreen::mainScreen()->bounds().size.width;
    UIView::initWithFrame(CGRectMake(0, 20, width, 44));
    userInteractionEnabled = false;
    if (type != chatTitleType)
        return;
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(0, 0, 0, 44));
    labTitle->setFont(UIFont::systemFontOfSize(17));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    addSubview(labTitle);
    imgvState = std::make_shared<UIImageView>();
    imgvState->initWithFrame(CGRectMake(0, 19, 6, 6));
    addSubview(imgvState);
}

void TLFZXKFNumTitleView::setImgvIsOnline(bool online, const std::string& title)
{
    if (!labTitle)
        return;
    isOnline = online;
    double width = bounds().size.width;
    labTitle->setText(title);
    double textWidth = std::min(
        labTitle->sizeThatFits(CGSizeMake(10000, 44)).width, UIScreen::mainScreen()->bounds().size.width - 176);
    labTitle->setFrame(CGRectMake((width - textWidth) / 2, 0, textWidth, 44));
    imgvState->setImage(UIImage::imageNamed(online ? "ZXKF_chatzaixian" : "ZXKF_chatlixian"));
    imgvState->setFrame(CGRectMake((width + textWidth) / 2 + 10, 19, 6, 6));
}
