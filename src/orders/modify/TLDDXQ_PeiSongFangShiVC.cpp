/*
 * Lists the delivery-time options as table rows and sends the chosen one when the user goes back.
 * The opener must set dictFromDiangDanXiangQing before the view loads, since viewDidLoad takes the
 * options from it; dictQueryOrderForModify is read only when saving. The choice lives in btn_flag,
 * an index into the options that is set while the marked row is built and changed by a tap. The
 * save and the leaving run apart: the request is held in a list at file level, while a timer
 * closes the screen.
 */
#include "src/orders/modify/TLDDXQ_PeiSongFangShiVC.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/orders/TLDDXQ_DingdanShuJuXGRequest.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/modify/TLFXGDD_PeiSongCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

// The saves on their way, each kept until it ends so that it still reaches the store once its screen has gone. They
// are held here rather than by their own blocks: a save whose end never comes (called off, or its reply dropped)
// would keep itself, its indicator and its body through them for good. Main thread.
std::vector<Ref<TLDDXQ_DingdanShuJuXGRequest>>& olderSavesInFlight()
{
    // Allocated once and never deleted, so the list stays valid even while the process is shutting
    // down.
    static auto* saves = new std::vector<Ref<TLDDXQ_DingdanShuJuXGRequest>>;
    return *saves;
}

// Matches by address only and does nothing when the request is no longer listed, so it does no
// harm if a save is removed by hand and its end block runs afterwards.
void olderSaveEnded(const TLDDXQ_DingdanShuJuXGRequest* request)
{
    auto& saves = olderSavesInFlight();
    std::erase_if(saves, [request](const auto& each) { return each.get() == request; });
}

// A missing argument, a null or an array all turn the field into an empty object, so the lookups
// made later always start from an object.
Value olderDeliverySetDictionary(Json& field, const Values& arguments)
{
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    field = value && value->is_object() ? *value : Json::object();
    return Value();
}

}

TULO_REGISTER_CLASS(TLDDXQ_PeiSongFangShiVC, TULO_PROPERTY(dictQueryOrderForModify),
    TULO_PROPERTY(dictFromDiangDanXiangQing), TULO_PROPERTY(prop27),
    TULO_METHOD("setDictQueryOrderForModify:",
        [](TLDDXQ_PeiSongFangShiVC& self, const Values& arguments) {
            return olderDeliverySetDictionary(self.dictQueryOrderForModify, arguments);
        }),
    TULO_METHOD("setDictFromDiangDanXiangQing:", [](TLDDXQ_PeiSongFangShiVC& self, const Values& arguments) {
        return olderDeliverySetDictionary(self.dictFromDiangDanXiangQing, arguments);
    }))

void TLDDXQ_PeiSongFangShiVC::viewDidLoad()
{
    // Set ahead of the base viewDidLoad, so that any read of it there gets false.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // Must come before drawTableView, whose data source methods count and read this array. A
    // missing key or a value that is not an array becomes an empty array, which gives a table
    // without rows.
    auto options = dictFromDiangDanXiangQing.find("deliverTimeOptions");
    ary_DeliverTimeOptions
        = options != dictFromDiangDanXiangQing.end() && options->is_array() ? *options : Json::array();
    initNecessaryViews();
    drawTableView();
}

void TLDDXQ_PeiSongFangShiVC::initNecessaryViews()
{
    createNavBarViewWithTitle(std::string("配送方式"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLDDXQ_PeiSongFangShiVC>(), &TLDDXQ_PeiSongFangShiVC::backAndRequestBtn });
}

void TLDDXQ_PeiSongFangShiVC::drawTableView()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    tabv_DDXQPSFS = std::make_shared<UITableView>();
    tabv_DDXQPSFS->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
    auto protectedSelf = self<TLDDXQ_PeiSongFangShiVC>();
    tabv_DDXQPSFS->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tabv_DDXQPSFS->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    tabv_DDXQPSFS->setBackgroundColor(rgb(242, 242, 242));
    tabv_DDXQPSFS->showsVerticalScrollIndicator = false;
    // The cells draw their own hairlines, at y 54 in the heading and 43 in an option row, so the
    // table's separators are made invisible.
    tabv_DDXQPSFS->separatorColor = UIColor::clearColor();
    view()->addSubview(tabv_DDXQPSFS);
}

void TLDDXQ_PeiSongFangShiVC::backAndRequestBtn(TLBButton&) { req_orderModify_URL(); }

// Sends the save even when the choice was not changed. The body joins two sources: invoice data
// from dictQueryOrderForModify, and address, name and order id from dictFromDiangDanXiangQing.
void TLDDXQ_PeiSongFangShiVC::req_orderModify_URL()
{
    auto protectedSelf = self<TLDDXQ_PeiSongFangShiVC>();
    // A second tap on back before the screen has gone replaces the first save. The cancelled
    // request is taken off the list by hand, because its end blocks may never run.
    if (requestDingdanShuJuXG) {
        requestDingdanShuJuXG->cancelRequest();
        olderSaveEnded(requestDingdanShuJuXG.get());
    }
    requestDingdanShuJuXG = std::make_shared<TLDDXQ_DingdanShuJuXGRequest>();

    auto unionInfo = JsonField::object(dictQueryOrderForModify, "invoiceUnionInfo");
    auto invoice = JsonField::object(unionInfo, "invoice");
    // Starts as an array so that an order without invoice classes sends [] and not null. An entry
    // with invoiceClassId "2" and a currentContextType whose contextTypeId is "1" becomes
    // invoiceContClass "2" with contType "1".
    Json classes = Json::array();
    auto classArray = unionInfo.find("invoiceClassArray");
    if (classArray != unionInfo.end() && classArray->is_array())
        for (const auto& each : *classArray)
            classes.push_back({ { "invoiceContClass", JsonField::textOrNumber(each, "invoiceClassId") },
                { "contType",
                    JsonField::textOrNumber(JsonField::object(each, "currentContextType"), "contextTypeId") } });
    // Stays empty when btn_flag lies outside the options, as it does when there are none. Since
    // btn_flag starts at 0, the first option's code goes out if no row has set another index.
    std::string option;
    if (btn_flag >= 0 && static_cast<size_t>(btn_flag) < ary_DeliverTimeOptions.size())
        option = JsonField::textOrNumber(ary_DeliverTimeOptions[static_cast<size_t>(btn_flag)], "code");
    const auto& edit = dictFromDiangDanXiangQing;
    // Every mobile number of an order change leaves the app encrypted with the phone key.
    Json body { { "address", JsonField::textOrNumber(edit, "address") }, { "deliverTimeOption", option },
        { "email", JsonField::textOrNumber(edit, "email") }, { "head", JsonField::textOrNumber(invoice, "head") },
        { "headType", JsonField::textOrNumber(invoice, "headType") },
        { "mobileNumber",
            TLBCommonCrypto::desEncrypt(JsonField::textOrNumber(edit, "mobileNumber"), TLBCommonCrypto::keyOfPhone())
                .value_or(std::string()) },
        { "name", JsonField::textOrNumber(edit, "name") },
        { "needInvoice", JsonField::textOrNumber(edit, "needInvoice") },
        { "orderId", JsonField::textOrNumber(edit, "orderId") }, { "shippingAddress", "" }, { "shippingName", "" },
        { "shippingPhone", "" }, { "taxpayerNo", "" }, { "invoiceContClasses", classes } };
    // Listed before it is sent, so that the end block finds the entry to remove even if the
    // request ends during the call.
    olderSavesInFlight().push_back(requestDingdanShuJuXG);
    auto release = [request = requestDingdanShuJuXG.get()](TLBaseDataRequest&) { olderSaveEnded(request); };
    requestDingdanShuJuXG->reqWithViewParamsUrl(view(), body, std::string(), release, release);

    // A weak reference lets the screen be destroyed during the wait; the timer then finds nothing
    // and does nothing.
    WeakRef<TLDDXQ_PeiSongFangShiVC> weakSelf = protectedSelf;
    DispatchQueue::main()->after(leaveSeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->popVC();
    });
}

void TLDDXQ_PeiSongFangShiVC::popVC()
{
    auto navigation = navigationController();
    // Pops only while this screen is on top. Two quick taps on back start two timers, and without
    // this check the second could close the screen underneath; it also spares a screen opened on
    // top in the meantime.
    if (navigation && navigation->topViewController().get() == this)
        navigation->popViewControllerAnimated(true);
}

long TLDDXQ_PeiSongFangShiVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The extra row is the heading, so three options give four rows and option i sits in row i +
    // 1. Without options the heading is left out too.
    return ary_DeliverTimeOptions.empty() ? 0 : static_cast<long>(ary_DeliverTimeOptions.size()) + 1;
}

std::optional<CGFloat> TLDDXQ_PeiSongFangShiVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.row() == 0 ? 55 : 44;
}

Ref<UITableViewCell> TLDDXQ_PeiSongFangShiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // With the row number in the identifier, a reused cell can only be one built for the same row.
    // It is therefore returned as it stands, with the radio picture that the last tap gave it.
    auto identifier = "TLDDXQ_PeiSongFangShiVC_" + std::to_string(indexPath.row());
    if (auto reused = tableView.dequeueReusableCellWithIdentifier(identifier))
        return reused;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto dark = rgb(51, 51, 51);
    if (indexPath.row() == 0) {
        auto header = plainView(CGRectMake(0, 0, width, 55), rgb(242, 242, 242));
        header->addSubview(label(CGRectMake(14, 33, width, 13), "配送时间", dark, 13));
        header->addSubview(hairLine(CGRectMake(0, 54, width, 1)));
        cell->contentView()->addSubview(header);
        return cell;
    }
    auto index = static_cast<size_t>(indexPath.row() - 1);
    auto row = plainView(CGRectMake(0, 0, width, 44), UIColor::whiteColor());
    if (index < ary_DeliverTimeOptions.size()) {
        const auto& option = ary_DeliverTimeOptions[index];
        bool isSelected = TLFXGDD_PeiSongCell::isOptionSelected(option);
        // This is where the store's current choice enters btn_flag. If several options are marked,
        // the one built last counts.
        if (isSelected)
            btn_flag = static_cast<long>(index);
        auto radio = std::make_shared<UIImageView>();
        radio->initWithFrame(CGRectMake(21, 12, 19, 19));
        radio->setImage(UIImage::imageNamed(isSelected ? "red_round" : "white_round"));
        // The tag lets a later tap find the picture without a stored reference; option 2 gets
        // 222222 + 2 = 222224.
        radio->tag = radioTagBase + static_cast<long long>(index);
        row->addSubview(radio);
        auto text = label(CGRectMake(60, 0, width - 75, 44), JsonField::textOrNumber(option, "label"), dark, 13);
        // Zero means no limit on lines, so a long label wraps instead of being cut after the
        // first.
        text->numberOfLines = 0;
        text->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        text->setBackgroundColor(UIColor::clearColor());
        row->addSubview(text);
    }
    row->addSubview(hairLine(CGRectMake(0, 43, width, 1)));
    cell->contentView()->addSubview(row);
    return cell;
}

void TLDDXQ_PeiSongFangShiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Row 0 is the heading. Going on with it would turn 0 - 1 into a huge size_t, which would
    // clear every radio and match none.
    if (indexPath.row() == 0 || ary_DeliverTimeOptions.empty())
        return;
    auto chosen = static_cast<size_t>(indexPath.row() - 1);
    // Repaints the radios in place instead of reloading the table. With three options, a tap on
    // row 2 gives chosen 1, so tag 222223 turns red while 222222 and 222224 turn white.
    for (size_t index = 0; index < ary_DeliverTimeOptions.size(); ++index) {
        auto radio = std::dynamic_pointer_cast<UIImageView>(
            tableView.viewWithTag(radioTagBase + static_cast<long long>(index)));
        // An option whose cell is not in the table at the moment has no view with its tag.
        if (!radio)
            continue;
        radio->setImage(UIImage::imageNamed(index == chosen ? "red_round" : "white_round"));
    }
    // Only remembered here; nothing is sent until the back button reads it.
    btn_flag = static_cast<long>(chosen);
}
