/*
 * Holds the steps the consignee screens share: reading flags, encrypting the mobile number,
 * building order-modification parameters, showing the saving indicator and choosing the screen to
 * open or return to. The functions keep no state; they work on their arguments and on the shared
 * application, device profile and queues. Replies are checked for their JSON type before they are
 * read, so a null or oddly shaped one leads to defaults. The town lookup alone changes threads.
 */
#include "src/checkout/consignee/ConsigneeSupport.h"

#include "src/checkout/area/TLAddress4LevelDataManager.h"
#include "src/checkout/area/TLAddress4levelView.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ScreenCover.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Json.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <array>

bool consigneeFlagIsTrue(const Json& dictionary, std::string_view key)
{
    // Null, an array or a text counts as a dictionary without the key.
    if (!dictionary.is_object())
        return false;
    auto found = dictionary.find(std::string(key));
    return found != dictionary.end() && JsonDescription::boolValue(*found);
}

std::string consigneeEncryptedMobile(const std::string& mobile)
{
    return TLBCommonCrypto::desEncrypt(mobile, TLBCommonCrypto::keyOfPhone()).value_or(std::string());
}

double consigneeScreenWidth() { return DeviceProfile::shared().screenWidth; }

Json consigneeOrderModifyParameters(const Json& orderData, const Json& queryReply, const std::string& name,
    const std::string& phone, const std::string& detail)
{
    std::string deliverTime;
    // A non-object takes its own end() here, so one comparison below covers both a missing key and
    // a wrong type.
    auto options = orderData.is_object() ? orderData.find("deliverTimeOptions") : orderData.end();
    if (options != orderData.end() && options->is_array()) {
        for (auto& option : *options) {
            auto selected = option.is_object() ? option.find("selected") : option.end();
            // The mark counts as the number 1 or the text "1"; 2 or "true" does not select an
            // option.
            bool isOne = selected != option.end()
                && ((selected->is_number() && selected->get<double>() == 1)
                    || (selected->is_string() && selected->get<std::string>() == "1"));
            if (isOne) {
                deliverTime = JsonField::text(option, "code");
                // The first selected option wins. With none selected the time stays empty and is
                // still sent.
                break;
            }
        }
    }
    // Each level becomes null Json when its parent is not an object, so the reads below can go on
    // without checking the whole path again.
    Json invoiceInfo = queryReply.is_object() ? queryReply.value("invoiceUnionInfo", Json()) : Json();
    Json invoice = invoiceInfo.is_object() ? invoiceInfo.value("invoice", Json()) : Json();
    Json classes = Json::array();
    auto classArray = invoiceInfo.is_object() ? invoiceInfo.find("invoiceClassArray") : invoiceInfo.end();
    if (classArray != invoiceInfo.end() && classArray->is_array()) {
        // One entry goes out for each received, in the same order: invoiceClassId "3" with
        // contextTypeId "1" becomes invoiceContClass "3" and contType "1".
        for (auto& entry : *classArray) {
            Json context = entry.is_object() ? entry.value("currentContextType", Json()) : Json();
            classes.push_back(Json { { "invoiceContClass", JsonField::text(entry, "invoiceClassId") },
                { "contType", JsonField::text(context, "contextTypeId") } });
        }
    }
    std::string mobile = consigneeEncryptedMobile(phone);
    return Json { { "address", detail }, { "deliverTimeOption", deliverTime },
        { "email", JsonField::text(orderData, "email") }, { "head", JsonField::text(invoice, "head") },
        { "headType", JsonField::text(invoice, "headType") }, { "mobileNumber", mobile }, { "phoneNumber", mobile },
        { "name", name }, { "needInvoice", JsonField::text(orderData, "needInvoice") },
        { "orderId", JsonField::text(orderData, "orderId") }, { "shippingAddress", "" }, { "shippingName", "" },
        { "shippingPhone", "" }, { "taxpayerNo", "" }, { "invoiceContClasses", classes } };
}

void consigneeShowSavingIndicator(bool show)
{
    // Showing and hiding both act on the window that is key at that moment.
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window)
        return;
    if (!show) {
        // Takes down every HUD on the window, not just one made by this function.
        MBProgressHUD::hideAllHUDsForView(window, true);
        return;
    }
    auto indicator = MBProgressHUD::showHUDAddedTo(window, true);
    indicator->setLabelText("保存中...");
    // A form that goes while it saves never hears the reply: its indicator goes with it.
    ScreenCover::closesWith(nullptr, [weakIndicator = WeakRef<MBProgressHUD>(indicator)] {
        // The normal reply may have taken the HUD down already; without a superview there is
        // nothing left to do.
        if (auto strongIndicator = weakIndicator.lock(); strongIndicator && strongIndicator->superview()) {
            strongIndicator->removeFromSuperViewOnHide = true;
            strongIndicator->hide(false);
        }
    });
}

void consigneeFirstTownOf(const Ref<TLAddress4LevelDataManager>& manager, const std::string& district,
    std::function<void(const std::optional<Json>& town)> done)
{
    // The task copies the manager and done, so both live until the lookup ends even if the caller
    // has let go of them.
    DispatchQueue::global()->async([manager, district, done = std::move(done)] {
        auto towns = manager->getAddressListWithLevel("4", district);
        std::optional<Json> first;
        // Null, a non-array and an empty array leave first unset; done is still called, with
        // nothing.
        if (towns && towns->is_array() && !towns->empty())
            first = towns->front();
        DispatchQueue::main()->async([first, done] { done(first); });
    });
}

Ref<TLAddress4levelView> consigneeAreaPicker(const WeakRef<TLAddress4levelViewCompleteDelegate>& delegate)
{
    auto picker = std::make_shared<TLAddress4levelView>();
    picker->init();
    picker->setAddressRequestType(2);
    picker->setConfirmDelegate(delegate);
    return picker;
}

bool consigneeHasUpperLevel(SBViewController& screen, const TLAddressModel& model, long level)
{
    // Level 3, for example, needs both levelCode(2) and levelName(2). Below level 2 the model is
    // not looked at.
    if (level < 2
        || (!model.levelCode(static_cast<int>(level) - 1).empty()
            && !model.levelName(static_cast<int>(level) - 1).empty()))
        return true;
    screen.showToastWithMessage(std::string("请选择上一级地址"));
    return false;
}

void consigneePopToFillOrder(UINavigationController& navigation, bool isPresale)
{
    // Screens are found by class name: a screen renamed elsewhere must be renamed here too, or the
    // pop finds no match and does nothing.
    static constexpr std::array<std::string_view, 4> fillOrders { "TLFPTTianXieDingDanVC", "TLFHaiWaiGouTXDingDanVC",
        "TLFQHFillOrderVC", "TLFTQFillOrderViewController" };
    for (auto& screen : navigation.viewControllers()) {
        std::string_view name = screen->className();
        bool matches = isPresale ? name == "TLYuShouTianXieDingDanVC"
                                 : std::find(fillOrders.begin(), fillOrders.end(), name) != fillOrders.end();
        if (matches) {
            navigation.popToViewController(screen, true);
            // Ends the walk at the first match, before the list changed by the pop could be read
            // again.
            return;
        }
    }
}

Ref<UIViewController> consigneeScreenForAddressList(const Json& reply, unsigned long businessType)
{
    auto addresses = reply.is_object() ? reply.value("addressList", Json()) : Json();
    if (!addresses.is_array() || addresses.empty()) {
        auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
        // Set before the editor is shown, because its viewDidLoad chooses rows and statistics by
        // the type.
        editor->businessType = businessType;
        return editor;
    }
    auto list = std::make_shared<TLPuTongShouHuoRenXinXiVC>();
    list->businessType = businessType;
    list->addressList = addresses;
    // Only an object can have given a non-empty list, so value needs no further check here.
    auto current = reply.value("currentAddress", Json());
    list->currentAddress = current.is_object() ? current : Json::object();
    return list;
}
