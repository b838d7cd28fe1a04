#include "src/account/security/TLActivateSuccessViewController.h"

#include "src/account/TLAccountViews.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLZhangHuAnQuanVC.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivateSuccessViewController)
TULO_REGISTER_CLASS(TLActivateSuccessVC)

void TLActivateSuccessViewController::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("验证成功"));
    createNavRightBtnWithItem(std::string("完成"),
        { self<TLActivateSuccessViewController>(), &TLActivateSuccessViewController::finishBtnClick });
    auto& device = DeviceProfile::shared();
    tableView = TLBTableView::getWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, self(), UITableViewStyle::Grouped);
    tableView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tableView);
}

void TLActivateSuccessViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

long TLActivateSuccessViewController::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLActivateSuccessViewController::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    double width = DeviceProfile::shared().screenWidth;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "activateSuccess");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRect { 10, 8, 30, 30 });
    icon->setImage(UIImage::imageNamed("pay_success"));
    content->addSubview(icon);
    auto dark = TLAccountViews::rgb(51, 51, 51);
    content->addSubview(TLAccountViews::label(
        CGRect { 50, 15, width - 70, 20 }, "您已完成手机验证!", 15, TLAccountViews::rgb(6, 199, 11)));
    content->addSubview(TLBLabel::getWithFrame(
        CGRect { 50, 40, width - 70, 20 }, "账户名 :   " + userNameText, dark, UIFont::systemFontOfSize(15)));
    content->addSubview(TLBLabel::getWithFrame(
        CGRect { 50, 65, width - 70, 20 }, "手机号 :   " + phoneText, dark, UIFont::systemFontOfSize(15)));
    content->addSubview(TLAccountViews::label(
        CGRect { 50, 90, width - 70, 20 }, "(您还可以用手机号登录途洛在线)", 15, TLAccountViews::rgb(153, 153, 153)));
    return cell;
}

void TLActivateSuccessViewController::finishBtnClick(UIControl&)
{
    auto protectedSelf = self<TLActivateSuccessViewController>();
    // The number travels as the notification's user info: text is no object here.
    NSNotificationCenter::defaultCenter().postNotificationName(
        "ActivitySuccess", nullptr, phoneText.empty() ? Json() : Json { { "mobile", phoneText } });
    returnAfterFinish();
}

void TLActivateSuccessViewController::returnAfterFinish()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (fromZhangHuAnQuan) {
        for (auto& screen : navigation->viewControllers()) {
            if (std::dynamic_pointer_cast<TLZhangHuAnQuanVC>(screen)) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
        return;
    }
    if (navigation->presentingViewController()) {
        navigation->dismissViewControllerAnimated(true);
        return;
    }
    // A verification pushed onto a stack that is not presented: back to the screen that opened it.
    const auto& stack = navigation->viewControllers();
    for (std::size_t index = 0; index < stack.size(); ++index) {
        if (std::dynamic_pointer_cast<TLActivateCodeViewController>(stack[index])) {
            if (index > 0)
                navigation->popToViewController(stack[index - 1], true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}

void TLActivateSuccessVC::returnAfterFinish()
{
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}
