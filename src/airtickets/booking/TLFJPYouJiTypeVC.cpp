/*
 * Shows the delivery list, marks the handed-in choice and asks for the pick-up counters, which are
 * appended when the answer comes. Taps only change `intYouJi`; Back translates it into the fill
 * order's fields, reloads that screen's table and pops. The reply and retry callbacks hold the
 * screen weakly, so neither keeps it alive.
 */
#include "src/airtickets/booking/TLFJPYouJiTypeVC.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPTianXieOrderVC.h"
#include "src/airtickets/booking/TLFJPZiQuRequest.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPYouJiTypeVC, TULO_PROPERTY(intYouJi), TULO_PROPERTY(strGuiTaiId), TULO_PROPERTY(arrJcs))

TLFJPYouJiTypeVC::~TLFJPYouJiTypeVC()
{
    if (reqZiQu)
        reqZiQu->cancelRequest();
}

void TLFJPYouJiTypeVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("邮寄类型"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPYouJiTypeVC>(), &TLFJPYouJiTypeVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("邮寄说明")),
        TLBControlAction { self<TLFJPYouJiTypeVC>(), &TLFJPYouJiTypeVC::explanationClicked });
    viewSendType = std::make_shared<TLFJPYouJiTypeV>();
    viewSendType->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    viewSendType->delegate = std::static_pointer_cast<sendTypeSelectedDelegate>(self<TLFJPYouJiTypeVC>());
    // Both setters reload the table that initWithFrame creates, so they follow it. The query comes
    // last because its answer adds rows to this view.
    viewSendType->setSelectedType(intYouJi);
    viewSendType->setStrGuiTaiId(strGuiTaiId);
    view()->addSubview(viewSendType);
    req_Counters_URL();
}

void TLFJPYouJiTypeVC::req_Counters_URL()
{
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        WeakRef<TLFJPYouJiTypeVC> weakSelf = self<TLFJPYouJiTypeVC>();
        showNoNetOnSelfWithFrame(
            CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), [weakSelf](long) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->req_Counters_URL();
            });
        return;
    }
    if (reqZiQu)
        reqZiQu->cancelRequest();
    reqZiQu = std::make_shared<TLFJPZiQuRequest>();
    // Only the first leg's airports are asked about, also when the trip has several legs.
    auto first = arrJcs.is_array() && !arrJcs.empty() ? arrJcs[0] : Json();
    reqZiQu->qfjc = JsonField::textOrNumber(first, "departPort");
    reqZiQu->ddjc = JsonField::textOrNumber(first, "arrivelPort");
    WeakRef<TLFJPYouJiTypeVC> weakSelf = self<TLFJPYouJiTypeVC>();
    auto request = reqZiQu;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            // An answer counts only while the screen exists and its request is still the current
            // one; a later query replaces `reqZiQu`.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->reqZiQu.get())
                return;
            auto places = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            // Anything but an array becomes an empty list, which leaves the two postal rows as
            // they are, as a failed request does.
            strongSelf->arrZiQu = places.is_array() ? places : Json::array();
            strongSelf->viewSendType->addPickUpPlaces(strongSelf->arrZiQu);
        },
        [](TLBaseDataRequest&) {});
}

void TLFJPYouJiTypeVC::selectedSendType(const NSIndexPath& indexPath)
{
    intYouJi = static_cast<std::int32_t>(indexPath.row() + 2);
}

void TLFJPYouJiTypeVC::btnClickBack(UIControl&)
{
    // The pop may drop the last outside reference to this screen while the method still runs.
    auto protectedSelf = self<TLFJPYouJiTypeVC>();
    auto navigation = navigationController();
    if (!navigation)
        return;
    const auto& stack = navigation->viewControllers();
    // Only the fill order takes the choice; below any other screen leaving is all.
    Ref<TLFJPTianXieOrderVC> fillOrder;
    if (stack.size() >= 2 && stack.back().get() == this)
        fillOrder = std::dynamic_pointer_cast<TLFJPTianXieOrderVC>(stack[stack.size() - 2]);
    if (fillOrder) {
        const auto& rows = viewSendType->arrTypes;
        // Above 4 the number is turned back into a row: 6 gives row 4, the second place. The fill
        // order receives 4 plus that place's id and address. Exactly 4 means a handed-in pick-up
        // was left untouched, so neither branch writes and the fill order keeps its place.
        if (intYouJi > 4 && static_cast<size_t>(intYouJi - 2) < rows.size()) {
            const auto& place = rows[static_cast<size_t>(intYouJi - 2)];
            fillOrder->intYouJi = 4;
            fillOrder->strGuiTaiID = JsonField::textOrNumber(place, "id");
            fillOrder->dicAddress = { { "address",
                JsonField::textOrNumber(place, "servTime") + "\n" + JsonField::textOrNumber(place, "tip") } };
        } else if (intYouJi < 4) {
            // A postal type also clears the counter's id and address, so no earlier pick-up place
            // stays with the order.
            fillOrder->intYouJi = intYouJi;
            fillOrder->strGuiTaiID.clear();
            fillOrder->dicAddress = Json();
        }
        if (auto table = fillOrder->tableView())
            table->reloadData();
    }
    navigation->popViewControllerAnimated(true);
}

void TLFJPYouJiTypeVC::explanationClicked(UIControl&)
{
    auto base = NSBundle::mainBundle()->setting("TLVirtualWebBaseURL");
    // Class and method are named by strings, so the compiler does not notice a rename.
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushTLWebViewControllerFromNav:URL:title:",
        { Value(navigationController()),
            Value(Json((base.is_string() ? base.get<std::string>() : std::string()) + "/ticket_help_mail.html")),
            Value(Json("邮寄说明")) });
}
