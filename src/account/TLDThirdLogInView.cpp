#include "src/account/TLDThirdLogInView.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFLoginVC.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDThirdLogInView)

void TLDThirdLogInView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto cover = std::make_shared<UIView>();
    cover->initWithFrame(bounds());
    cover->setBackgroundColor(UIColor::blackColor());
    cover->setAlpha(0.3);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLDThirdLogInView>(), &TLDThirdLogInView::coverTapped);
    cover->addGestureRecognizer(tap);
    addSubview(cover);
    viewThird = std::make_shared<UIView>();
    viewThird->initWithFrame(CGRect { (frame.size.width - 261) / 2, (frame.size.height - 250) / 2, 261, 250 });
    viewThird->setBackgroundColor(UIColor::whiteColor());
    viewThird->layer()->cornerRadius = 6;
    addSubview(viewThird);
    auto title
        = TLAccountViews::label(CGRect { 0, 0, 261, 50 }, "其他的登录方式", 16, TLAccountViews::rgb(94, 100, 110));
    title->setTextAlignment(NSTextAlignment::Center);
    viewThird->addSubview(title);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRect { 20, 49, 221, 1 });
    line->setImage(UIImage::imageNamed("line"));
    viewThird->addSubview(line);
    auto close = TLBButton::getWithFrame(CGRect { 261 - 55, 0, 50, 50 },
        TLBControlAction { self<TLDThirdLogInView>(), &TLDThirdLogInView::closeTapped });
    close->setImage(UIImage::imageNamed("address4_guanbi"), UIControlState::Normal);
    viewThird->addSubview(close);
}

void TLDThirdLogInView::setAryThirdLogin(const Json& items)
{
    _aryThirdLogin = items.is_array() ? items : Json::array();
    double width = DeviceProfile::shared().screenWidth;
    for (std::size_t index = 3; index < _aryThirdLogin.size(); ++index) {
        const auto& item = _aryThirdLogin[index];
        long n = static_cast<long>(index) - 3;
        double x = 33 + 75 * (n % 3);
        double y = 75 + 85 * (n / 3);
        auto button = TLBButton::getWithFrame(
            CGRect { x, y, 45, 45 }, TLBControlAction { self<TLDThirdLogInView>(), &TLDThirdLogInView::itemTapped });
        button->tag = firstItemTag + static_cast<long>(index);
        button->setPlaceholderImage(UIImage::imageNamed("default_49_11"));
        button->setImage(UIImage::imageNamed("default_49_11"), UIControlState::Normal);
        if (auto address = TLFLoginVC::quickLoginIconURL(JsonField::text(item, "quickLoginIcon"), width))
            button->setImageURL(*address);
        viewThird->addSubview(button);
        auto name = TLAccountViews::label(CGRect { x - 5, y + 45 + 9, 55, 15 }, JsonField::text(item, "quickLoginName"),
            12, UIColor::colorWithWhite(0.2, 1));
        name->setTextAlignment(NSTextAlignment::Center);
        viewThird->addSubview(name);
    }
}

void TLDThirdLogInView::showViewThird() { ScreenCover::showOnKeyWindow(nullptr, self<UIView>()); }

void TLDThirdLogInView::close() { removeFromSuperview(); }

void TLDThirdLogInView::coverTapped(UIGestureRecognizer&) { close(); }

void TLDThirdLogInView::closeTapped(UIControl&) { close(); }

void TLDThirdLogInView::itemTapped(UIControl& sender)
{
    auto protectedSelf = self<TLDThirdLogInView>();
    if (auto listener = delegate.lock())
        listener->thirdLoginView(*this, sender.tag - firstItemTag);
    close();
}
