#include "src/shell/TLFPGViewController.h"

#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/shell/TLFPGCell.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>

TULO_REGISTER_CLASS(TLFPGViewController)

namespace {

constexpr const char* proxyAddressSetting = "TLFPGViewController.defaultAddress";
constexpr double proxyTimeout = 15;

const std::array<const char*, 11>& proxySuccessTexts()
{
    static const std::array<const char*, 11> texts {
        "- 成功 - \n转发配置到手，可以开工了",
        "- 成功 - \n服务器今天心情不错",
        "- 成功 - \n又是顺利的一天",
        "- 成功 - \n配置已就位，咖啡可以续杯",
        "- 成功 - \n测试环境向你问好",
        "- 成功 - \n一切尽在掌握",
        "- 成功 - \n这次没有超时",
        "- 成功 - \n列表已刷新，bug 请排队",
        "- 成功 - \n网络畅通无阻",
        "- 成功 - \n地址都对上了",
        "- 成功 - \n收工前再测一次吧",
    };
    return texts;
}

}

TLFPGViewController::~TLFPGViewController()
{
    if (requestProxy)
        requestProxy->cancelRequest();
}

std::string TLFPGViewController::defaultAddress()
{
    auto value = NSBundle::mainBundle()->setting(proxyAddressSetting);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string TLFPGViewController::cacheFilePath()
{
    return TLBTool::getFilePathWithTuloDocuments() + "/" + cacheFileName;
}

void TLFPGViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("URL转发配置");
    createNavLeftBtnWithItem(std::string("离开"), { self<TLFPGViewController>(), &TLFPGViewController::back2N });
    auto reload = TLBButton::getTypeB21WithFrame(
        CGRectMake(0, 0, 60, 30), { self<TLFPGViewController>(), &TLFPGViewController::reloadData }, "重新加载");
    auto clear = TLBButton::getTypeB31WithFrame(
        CGRectMake(0, 0, 60, 30), { self<TLFPGViewController>(), &TLFPGViewController::clearData }, "清空");
    auto gap = [] {
        auto view = std::make_shared<UIView>();
        view->initWithFrame(CGRectMake(0, 0, 10, 30));
        return view;
    };
    if (superNavBarView)
        superNavBarView->setAryRightBtns({ reload, gap(), clear, gap() });
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
    if (sbTableView)
        sbTableView->showsVerticalScrollIndicator = true;
    originAddress = defaultAddress();
    address = originAddress;
    loadData();
}

void TLFPGViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFPGViewController::back2N(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPGViewController::loadData()
{
    // The platform's sequence, so that a run of the app goes the same way each time it is repeated.
    auto successText
        = std::string(proxySuccessTexts()[static_cast<size_t>(PlatformRandom::random()) % proxySuccessTexts().size()]);
    if (requestProxy)
        requestProxy->cancelRequest();
    else
        requestProxy = std::make_shared<SBRequest>();
    requestProxy->setIgnoreCommentReqSign(true);
    WeakRef<TLFPGViewController> weakSelf = self<TLFPGViewController>();
    requestProxy->reqWithViewParamsUrlTimeOutSeconds(
        nullptr, Json::object(), address, proxyTimeout,
        [weakSelf, successText](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleReply(request.idHandleredResult, successText);
        },
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const Json& reply = request.idHandleredResult;
            if (reply.is_object() && reply.value("failCode", Json()) == Json("E000"))
                strongSelf->showMessage(JsonField::text(reply, "failReason"));
            strongSelf->showMessage(failureText);
        });
}

void TLFPGViewController::handleReply(const Json& reply, const std::string& successText)
{
    clearData2Reload(false);
    std::string text;
    try {
        text = JsonDescription::jsonText(reply, 4);
    } catch (const std::exception&) {
        showMessage(failureText);
        return;
    }
    FileIO::writeFileAtomically(cacheFilePath(), text, FileAccess::OwnerOnly, FileIO::FileDurability::Cache);
    auto beans = reply.is_object() ? reply.value("redirectBeans", Json()) : Json();
    aryIP = beans.is_array() ? beans : Json::array();
    if (sbTableView)
        sbTableView->reloadData();
    showMessage(successText);
}

void TLFPGViewController::reloadData(UIControl&)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::string("输入接口地址"), "默认:\n" + originAddress, true,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFPGViewController>()), std::string("请求"),
        { "取消" });
    if (alert->textField)
        alert->textField->setPlaceholder(originAddress);
    alert->show();
}

void TLFPGViewController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (buttonIndex != 0)
        return;
    auto typed = alert.textField ? alert.textField->text() : std::string();
    address = typed.empty() ? originAddress : typed;
    loadData();
}

void TLFPGViewController::clearData(UIControl&)
{
    aryIP = Json::array();
    clearData2Reload(true);
}

void TLFPGViewController::clearData2Reload(bool reload)
{
    std::error_code error;
    std::filesystem::remove(cacheFilePath(), error);
    if (reload && sbTableView)
        sbTableView->reloadData();
}

void TLFPGViewController::showMessage(const std::string& message)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("", message, {}, std::string("确定"), {});
    alert->show();
}

long TLFPGViewController::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryIP.size()); }

Ref<UITableViewCell> TLFPGViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = TLFPGCell::pgCell(tableView);
    auto row = static_cast<size_t>(indexPath.row());
    const Json& entry = row < aryIP.size() ? aryIP[row] : Json();
    cell->setTile1(JsonField::text(entry, "url"), JsonField::text(entry, "redirectUrl"));
    return cell;
}
