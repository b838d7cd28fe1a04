/*
 * Drives the return and exchange application form against a fake back end, from the page request
 * to the submit. The page reply fills the form's models, type and method decide which address rows
 * stand in the keyed table, and the cells write what is typed or picked back to the form. A submit
 * gathers this into modelApplySubmit, checks it and sends it. The fixture records what the form
 * tells its list screen and its block, and reads request bodies back from the server. Cells are
 * made as their rows come into view, so tests fetch them through row.
 */
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"

#include "tests/network/ScreenObserver.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/orders/TLRWDTLTHHUploadImage.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHADAddressCells.h"
#include "src/orders/returns/TLFWdtlTHHADProblemCell.h"
#include "src/orders/returns/TLFWdtlTHHADReasonCell.h"
#include "src/orders/returns/TLFWdtlTHHADReturnCell.h"
#include "src/orders/returns/TLFWdtlTHHADTypeCell.h"
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/orders/returns/TLRWdtlTHHApplyDetail.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char* const pagePath = "/mobile/profile/return/newGoApplyReturn.jsp";
const char* const submitPath = "/mobile/profile/return/newReturnRequestSubmit.jsp";

// Gives code that asks the application for its window the one this fixture made.
class FormAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The application list as the form sees it: asked to show the progress list.
class ListRecorder : public TLFWdtlTHHApplyListVC {
public:
    void gotoProgress() override { ++progressCalls; }
    int progressCalls { 0 };
};

// Code 1 is pick-up, 2 sending by courier and 3 handing in at a shop, as the buttons of the method
// row show. A method that is not allowed is not offered, even when it is the selected one.
Json method(const char* code, const char* selected, const char* allowed = "Y")
{
    return { { "isSelected", selected }, { "returnMethod", code }, { "isCanSelected", allowed } };
}

// The defaults allow both types with pick-up chosen, which gives the form its two address rows.
// The first reason has no name and the second item is there to be left out, so any test using this
// page meets both rules. The name and phone of the contact stand in pageHideParam and not with the
// address.
Json page(const std::string& returnType = "3", Json methods = Json::array({ method("1", "Y"), method("2", "N") }))
{
    auto unit = [](const char* code, const char* name) {
        return Json { { "selectedAddressCode", code }, { "selectedAddressName", name } };
    };
    return { { "isSuccess", "Y" },
        { "submitROPageInitInfo",
            { { "md5str", "M5" }, { "tips", "分别申请" }, { "returnType", returnType },
                { "roReturnReason",
                    Json::array({ { { "code", "" }, { "name", "" } }, { { "code", "R1" }, { "name", "质量问题" } },
                        { { "code", "R2" }, { "name", "不想要了" } } }) },
                { "prodAppearance", Json::array({ { { "code", "A1" }, { "name", "良好" } } }) },
                { "prodwrapper", Json::array({ { { "code", "W2" }, { "name", "包装破损" } } }) },
                { "returnMethodInfoList", methods },
                { "baseAddressInfo",
                    { { "stateCode", "11" }, { "stateName", "北京" }, { "cityCode", "1101" }, { "cityName", "北京市" },
                        { "countyAddressInfo", unit("110105", "朝阳区") },
                        { "townAddressInfo", unit("110105001", "建外街道") } } },
                { "pageHideParam",
                    { { "returnProdDetailAddress", "建国路1号" }, { "returnProdConsignee", "张三" },
                        { "returnProdPhone", "138****5678" }, { "orderId", "O1" }, { "shippingGroupId", "S1" },
                        { "commerceItemId", "C1" }, { "itemDetailId", "D1" }, { "warrantType", "0" } } } } },
        { "returnItemInfo",
            { { "returnItemList",
                Json::array({ { { "returnItemBaseInfo",
                                  { { "prodName", "电视" }, { "salePrice", "99.00" }, { "quantity", "2" } } } },
                    { { "returnItemBaseInfo", { { "prodName", "第二件" } } } } }) } } } };
}

class ApplicationFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The form's requests go to the host in this variable, so it has to hold the server's
        // address before a form is opened.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        // The presenter is shared by the whole process, so an alert left by an earlier test could
        // otherwise be taken for this one's.
        AlertPresenter::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        delegate = std::make_shared<FormAppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        list = std::make_shared<ListRecorder>();
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        backEnd.stop();
        // Without this the variable would keep pointing later tests at a server that has stopped.
        unsetenv("TULO_MOBILE_HOST");
    }

    Ref<TLFWdtlTHHApplyDetailVC> open(const Json& reply = page(), long long count = 2)
    {
        backEnd.route("POST", pagePath, FakeReply { .body = reply.dump() });
        auto form = std::make_shared<TLFWdtlTHHApplyDetailVC>();
        form->strOrderId = "O1";
        form->strSkuID = "K1";
        form->intProductCount = count;
        form->superListVC = list;
        // Keeps the arguments and a count, so a test can tell a block that was not called from one
        // called with a null marker.
        form->submitReturnBlock = [this](const Values& arguments) {
            blockArguments = arguments;
            ++blockCalls;
            return Value();
        };
        navigation->pushViewController(form, false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
        // The form is handed back with its page reply handled and its rows laid out, so tests can
        // read models and cells at once.
        TestSupport::settleNetwork();
        window->layoutIfNeeded();
        return form;
    }

    // The row of a key, scrolled into view.
    template <class Cell> static Ref<Cell> row(const Ref<TLFWdtlTHHApplyDetailVC>& form, const std::string& key)
    {
        // The position of a key is its section, and a section has one row. The table makes cells
        // for rows in view, so the row is scrolled in before it is asked for. A key that is absent
        // or a cell of another class gives null. Fetch the row again after a change, since the
        // table may show another cell by then.
        auto& keys = form->maryTableCellKey;
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end())
            return nullptr;
        auto indexPath = NSIndexPath::indexPathForRow(0, found - keys.begin());
        form->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::None, false);
        form->sbTableView->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(form->sbTableView->cellForRowAtIndexPath(indexPath));
    }

    // A form ready to go: reason, texts.
    static void fill(const Ref<TLFWdtlTHHApplyDetailVC>& form)
    {
        // These three are what the page reply leaves open; address, phone and method come with it,
        // so a form filled here passes validation.
        form->setStrReason("质量问题");
        form->setStrProblem("坏了");
        form->setStrAttachment("无");
    }

    bool toastShown(const std::string& text)
    {
        // A toast may follow an answer that is still on its way, so the network settles before the
        // window is searched.
        TestSupport::settleNetwork();
        return ScreenObserver::visibleToasts(window, text) > 0;
    }

    Json lastBody(const char* path) const
    {
        Json body;
        // The loop runs to the end, so the latest request to the path wins. The result stays null
        // when none was sent, which the check on the blocked submits relies on.
        for (auto& request : backEnd.requests())
            if (request.path == path)
                body = Json::parse(request.field("body").value_or("{}"));
        return body;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<FormAppDelegate> delegate;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
    Ref<ListRecorder> list;
    Values blockArguments;
    int blockCalls { 0 };
};

TEST_F(ApplicationFormTest, PageRequestBodiesAndParsing)
{
    auto request = std::make_shared<TLRWdtlTHHApplyDetail>();
    request->strOrderId = "O1";
    request->strShipId = "";
    request->strSkuID = "K1";
    // An empty shipping group is left out of the body and not sent as an empty string; once the
    // fields have values there are five keys.
    EXPECT_EQ(request->getDicParam(), (Json { { "orderId", "O1" }, { "skuID", "K1" } }));
    request->strCommerceItemId = "C1";
    request->strDetailId = "D1";
    request->strShipId = "S1";
    EXPECT_EQ(request->getDicParam().size(), 5u);

    auto form = open();
    ASSERT_TRUE(form->modelDetail && form->modelProduct);
    EXPECT_EQ(form->modelDetail->baseAddressInfo->strName, "张三");
    EXPECT_EQ(form->modelDetail->baseAddressInfo->strTelephone, "138****5678");
    // The receipt address starts as a copy that edits never share.
    ASSERT_TRUE(form->modelDetail->replShipDeliveryAddressInfo);
    EXPECT_NE(form->modelDetail->replShipDeliveryAddressInfo, form->modelDetail->baseAddressInfo);
    // Changed one level down, because a copy that shared its countyAddressInfo would pass the
    // pointer check above and still change the pick-up address.
    form->modelDetail->replShipDeliveryAddressInfo->countyAddressInfo->selectedAddressName = "东城区";
    EXPECT_EQ(form->modelDetail->baseAddressInfo->countyAddressInfo->selectedAddressName, "朝阳区");
    // The first item shows; quantity 2 shows the tips.
    EXPECT_TRUE(UIDriver::findByText(window, "电视"));
    EXPECT_TRUE(UIDriver::findByText(window, "售价：￥99.00"));
    EXPECT_EQ(form->sbTableView->tableHeaderView().get(), form->viewHeaderBack.get());
    navigation->popToRootViewControllerAnimated(false);
    // The header follows the count handed to the form, not the quantity in the reply: the page is
    // the same in both rounds, and a count of 1 gets viewHeaderNon.
    form = open(page(), 1);
    EXPECT_EQ(form->sbTableView->tableHeaderView().get(), form->viewHeaderNon.get());
}

TEST_F(ApplicationFormTest, TypesFromThePage)
{
    struct Case {
        const char* returnType;
        long long type;
        const char* sent;
        std::vector<const char*> shown;
    };
    // A page that allows both types starts on the exchange, 2. An unknown type such as 9 leaves 0,
    // sends an empty string, shows no button and brings no pick-up row.
    for (auto& each : { Case { "3", 2, "2", { "退货", "换货" } }, Case { "1", 1, "1", { "退货" } },
             Case { "2", 2, "2", { "换货" } }, Case { "9", 0, "", {} } }) {
        SCOPED_TRACE(each.returnType);
        auto form = open(page(each.returnType));
        EXPECT_EQ(form->currentReturnType, each.type);
        EXPECT_EQ(form->modelApplySubmit->returnType, each.sent);
        auto types = row<TLFWdtlTHHADTypeCell>(form, "Key_Type");
        ASSERT_TRUE(types);
        std::vector<const char*> shown;
        for (auto& button : { types->btnReturnGood, types->btnExchangeGood })
            if (!button->isHidden())
                shown.push_back(button == types->btnReturnGood ? "退货" : "换货");
        EXPECT_EQ(shown.size(), each.shown.size());
        // A lone "换货" stands at the first place.
        if (std::string(each.returnType) == "2") {
            EXPECT_EQ(types->btnExchangeGood->frame().origin.x, types->fltReturnX);
        }
        if (each.type == 0) {
            EXPECT_EQ(std::count(form->maryTableCellKey.begin(), form->maryTableCellKey.end(), "Key_Pick"), 0);
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ApplicationFormTest, AddressRowsByTypeAndMethod)
{
    struct Case {
        long long type;
        const char* method;
        long long layout;
        std::vector<std::string> addressKeys;
        long long receipt;
    };
    // The layout number comes from type and method together: a return gives 2 with pick-up and 1
    // with the courier, an exchange 4 and 3, and an exchange without a method gives 0. Pick-up
    // brings the pick-up row, an exchange with a method the receipt row. The receipt type is 2
    // while that address can equal the pick-up one, and 4 when there is no pick-up row to copy
    // from.
    for (auto& each : { Case { 1, "1", 2, { "Key_Pick" }, 0 }, Case { 1, "2", 1, {}, 0 },
             Case { 2, "1", 4, { "Key_Pick", "Key_Receipt" }, 2 }, Case { 2, "2", 3, { "Key_Receipt" }, 4 },
             Case { 2, "", 0, {}, 0 } }) {
        SCOPED_TRACE(std::to_string(each.type) + each.method);
        Json methods = Json::array({ method("1", std::string(each.method) == "1" ? "Y" : "N"),
            method("2", std::string(each.method) == "2" ? "Y" : "N"), method("3", "N", "N") });
        auto form = open(page(each.type == 1 ? "1" : "2", methods));
        EXPECT_EQ(form->combinationTypeMethod, each.layout);
        EXPECT_EQ(form->receiptCellType, each.receipt);
        // Seven rows stand before the address rows and the submit row after them. A row added
        // above the addresses moves this 7.
        std::vector<std::string> between(form->maryTableCellKey.begin() + 7, form->maryTableCellKey.end() - 1);
        EXPECT_EQ(between, each.addressKeys);
        EXPECT_EQ(form->maryTableCellKey.back(), "Key_Submit");
        // The count is a separate function of the layout, so it has to agree with the keys the
        // form built.
        EXPECT_EQ(TLFWdtlTHHApplyDetailVC::getAddressCellCountByType(each.layout),
            static_cast<long>(each.addressKeys.size()));
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ApplicationFormTest, MethodRowTapsAndTheNote)
{
    // The reply selects method 2 but does not allow it, which counts as no choice: the layout
    // stays 0 although an entry says Y.
    auto form = open(page("1", Json::array({ method("3", "N"), method("1", "N"), method("2", "Y", "N") })));
    auto methods = row<TLFWdtlTHHADReturnCell>(form, "Key_Method");
    ASSERT_TRUE(methods);
    // Offered methods in list order from the first place; none chosen, no note, no address row.
    EXPECT_EQ(methods->btnToShop->frame().origin.x, methods->fltBtnStartX);
    EXPECT_GT(methods->btnPickUp->frame().origin.x, methods->btnToShop->frame().origin.x);
    EXPECT_TRUE(methods->btnToTulo->isHidden());
    EXPECT_TRUE(methods->labIllustration->isHidden());
    EXPECT_EQ(form->combinationTypeMethod, 0);
    methods->btnClickedToShop(*methods->btnToShop);
    EXPECT_EQ(form->combinationTypeMethod, 1);
    methods = row<TLFWdtlTHHADReturnCell>(form, "Key_Method");
    EXPECT_TRUE(methods->btnToShop->isSelected());
    EXPECT_EQ(methods->labIllustration->text(), "售后申请通过后方可寄回");
    EXPECT_GT(TLFWdtlTHHADReturnCell::getCellHeightWithModel(form->modelDetail.get(), 1),
        TLFWdtlTHHADReturnCell::getCellHeightWithModel(form->modelDetail.get(), 0));
    methods->btnClickedPickUp(*methods->btnPickUp);
    // Choosing one method clears the others, including the Y that the reply had put on the method
    // it does not allow.
    auto& list = form->modelDetail->returnMethodInfoList;
    EXPECT_EQ(list[0]->isSelected, "N");
    EXPECT_EQ(list[1]->isSelected, "Y");
    EXPECT_EQ(list[2]->isSelected, "N");
    EXPECT_TRUE(row<TLFWdtlTHHADPickUpAddressCell>(form, "Key_Pick"));
}

TEST_F(ApplicationFormTest, ReceiptTickCopiesAndEditsStayApart)
{
    auto form = open();
    ASSERT_EQ(form->receiptCellType, 2);
    auto receipt = row<TLFWdtlTHHADReceiptAddressCell>(form, "Key_Receipt");
    ASSERT_TRUE(receipt);
    EXPECT_TRUE(receipt->btnEqualToPickUpAddress->isSelected());
    // Taking the tick off changes type 2 to 8, which opens the row to its own fields, 240 high and
    // filled with the copied address.
    receipt->btnClickedEqualTpPickUp(*receipt->btnEqualToPickUpAddress);
    EXPECT_EQ(form->receiptCellType, 8);
    EXPECT_EQ(TLFWdtlTHHADReceiptAddressCell::getCellHeightWithType(8), 240);
    receipt = row<TLFWdtlTHHADReceiptAddressCell>(form, "Key_Receipt");
    EXPECT_EQ(receipt->fields[1]->text(), "张三");
    // Receipt edits never touch the pick-up address.
    receipt->fields[1]->setText("李四");
    // The typed text is stored when editing ends, so the cell's handler for that is called after
    // setText, here and below.
    receipt->textFieldShouldEndEditing(*receipt->fields[1]);
    EXPECT_EQ(form->modelDetail->baseAddressInfo->strName, "张三");
    // A pick-up edit is not copied while the receipt address is its own; ticking again copies it.
    auto pickUp = row<TLFWdtlTHHADPickUpAddressCell>(form, "Key_Pick");
    pickUp->fields[0]->setText("新地址");
    pickUp->textFieldShouldEndEditing(*pickUp->fields[0]);
    EXPECT_EQ(form->modelDetail->replShipDeliveryAddressInfo->strDetailAddress, "建国路1号");
    // Going back to 2 copies the whole pick-up address again, so the receipt name typed above is
    // lost and the new street address arrives.
    form->setReceiptCellType(2);
    EXPECT_EQ(form->modelDetail->replShipDeliveryAddressInfo->strName, "张三");
    EXPECT_EQ(form->modelDetail->replShipDeliveryAddressInfo->strDetailAddress, "新地址");
    // A region confirm keeps the province and takes the city with the district and town chosen under it.
    auto cityBefore = form->modelDetail->baseAddressInfo->cityCode;
    auto chosen = pickUp->createAddressModel();
    // Level 1 is set to another province, which the confirm ignores. Level 2 is not set at first,
    // so the old city stays as well; after it is set below, the same model changes the city too.
    chosen->setLevel(1, "31", "上海");
    chosen->setLevel(3, "110101", "东城区");
    chosen->setLevel(4, "110101001", "东华门街道");
    pickUp->addressSelectDidConfirmAddress(chosen);
    // Bound after the first confirm and read after the second, so the confirm has to change this
    // address object in place.
    auto& base = *form->modelDetail->baseAddressInfo;
    EXPECT_EQ(base.stateCode, "11");
    EXPECT_EQ(base.cityCode, cityBefore);
    chosen->setLevel(2, "1102", "北京郊区");
    pickUp->addressSelectDidConfirmAddress(chosen);
    EXPECT_EQ(base.cityCode, "1102");
    EXPECT_EQ(base.cityName, "北京郊区");
    EXPECT_EQ(base.countyAddressInfo->selectedAddressCode, "110101");
    EXPECT_EQ(base.townAddressInfo->selectedAddressName, "东华门街道");
    // The tick is on again, so the confirmed region goes to the receipt address as well.
    EXPECT_EQ(form->modelDetail->replShipDeliveryAddressInfo->townAddressInfo->selectedAddressCode, "110101001");
}

TEST_F(ApplicationFormTest, PickersAndTicks)
{
    auto form = open();
    auto reason = row<TLFWdtlTHHADReasonCell>(form, "Key_Reason");
    ASSERT_TRUE(reason);
    // Nameless entries are skipped; the wheel stands on the first name; confirming at once takes it.
    reason->btnClickedResion(*reason->btnReason);
    ASSERT_TRUE(reason->pickViewReason);
    EXPECT_EQ(
        reason->pickViewReason->dataList(), (std::vector<std::vector<std::string>> { { "质量问题", "不想要了" } }));
    reason->pickerFinished(*reason->pickViewReason);
    EXPECT_EQ(form->strReason, "质量问题");
    EXPECT_FALSE(reason->pickViewReason);
    // The wheel opens on the current title; a cancel keeps title and value.
    reason->btnClickedResion(*reason->btnReason);
    EXPECT_EQ(reason->pickViewReason->selectedValue, (std::vector<std::string> { "质量问题" }));
    // Stands for a turn of the wheel that has not been confirmed.
    reason->pickViewReason->selectedValue = { "不想要了" };
    reason->pickerCancled(*reason->pickViewReason);
    EXPECT_EQ(reason->btnReason->titleForState(UIControlState::Normal), "质量问题");
    EXPECT_EQ(form->strReason, "质量问题");
    // Two taps on a tick hand "true" then "false".
    reason->btnClickedInvoice(*reason->btnInvoice);
    EXPECT_EQ(form->strInvoice, "true");
    reason->btnClickedInvoice(*reason->btnInvoice);
    EXPECT_EQ(form->strInvoice, "false");
}

TEST_F(ApplicationFormTest, TextLimitAndPhoneKeys)
{
    auto form = open();
    auto problem = row<TLFWdtlTHHADProblemCell>(form, "Key_Problem");
    ASSERT_TRUE(problem);
    auto& box = *problem->textViewContent;
    box.becomeFirstResponder();
    box.insertText(std::string(150, 'a'));
    // These calls ask whether a change may happen and do not make it. One more character on 150 is
    // refused, while replacing ten of them gives 150 - 10 + 1 = 141 and is allowed.
    EXPECT_EQ(problem->textView(box, NSMakeRange(150, 0), "b"), false);
    EXPECT_EQ(problem->textView(box, NSMakeRange(10, 0), "b"), true);
    // Pasted past the limit: the first 150 units, never half an emoji.
    box.setText(std::string(149, 'a'));
    // The emoji takes two units, so 149 + 2 = 151 is over the limit. Cutting at 150 would leave
    // half of it, so it goes as a whole, and the x after it as well.
    box.insertText("😀x");
    EXPECT_EQ(box.text(), std::string(149, 'a'));
    EXPECT_EQ(problem->labWordNum->attributedText()->string(), "149/150");
    form->view()->endEditing(true);
    EXPECT_EQ(form->strProblem, std::string(149, 'a'));
    // Problem and attachment share a cell class, so ending one must write to its own value and
    // leave the other. A box left empty stores an empty string.
    auto attach = row<TLFWdtlTHHADProblemCell>(form, "Key_Attach");
    attach->textViewDidEndEditing(*attach->textViewContent);
    EXPECT_EQ(form->strAttachment, "");
    EXPECT_EQ(form->strProblem, std::string(149, 'a'));

    // A masked number is emptied when editing begins.
    auto pickUp = row<TLFWdtlTHHADPickUpAddressCell>(form, "Key_Pick");
    EXPECT_EQ(pickUp->fields[2]->text(), "138****5678");
    pickUp->textFieldDidBeginEditing(*pickUp->fields[2]);
    EXPECT_EQ(pickUp->fields[2]->text(), "");
    // The number keeps the phone rule, pasted as a card writes it; nothing past eleven digits or not a digit.
    auto& phone = *pickUp->fields[2];
    // The handler answers false because it has put the number in itself, without the country code
    // and the blanks. value_or(true) makes a missing answer fail the check.
    EXPECT_FALSE(pickUp->textField(phone, NSMakeRange(0, 0), "+86 138 0013 8000").value_or(true));
    EXPECT_EQ(phone.text(), "13800138000");
    EXPECT_FALSE(pickUp->textField(phone, NSMakeRange(11, 0), "1").value_or(true));
    EXPECT_FALSE(pickUp->textField(phone, NSMakeRange(11, 0), "a").value_or(true));
    // Deleting the last digit is allowed. The number is still whole in the check below because the
    // handler is only asked.
    EXPECT_TRUE(pickUp->textField(phone, NSMakeRange(10, 1), "").value_or(false));
    EXPECT_EQ(phone.text(), "13800138000");
}

TEST_F(ApplicationFormTest, ValidationInOrder)
{
    struct Case {
        std::function<void(TLFWdtlTHHApplyDetailVC&)> change;
        const char* failure;
    };
    auto base = [](TLFWdtlTHHApplyDetailVC& form) -> TLMWdtlTHHApplyDetailAddressOverall& {
        return *form.modelDetail->baseAddressInfo;
    };
    // Each change alters one value of a filled form, and a null failure expects it to pass. A
    // reason has to match a name from the page, so unknown text counts as none chosen. The masked
    // phone of the page passes, but not one with a digit missing, and a full number starting with
    // 2 is refused.
    std::vector<Case> cases { { [](auto& form) { form.strReason.reset(); }, "请选择售后原因" },
        { [](auto& form) { form.setStrReason("没有这个"); }, "请选择售后原因" },
        { [](auto& form) { form.setStrProblem(""); }, "请输入问题描述" },
        { [](auto& form) { form.strAttachment.reset(); }, "请输入附件情况" },
        { [&](auto& form) { base(form).townAddressInfo->selectedAddressCode = ""; }, "请输入取货地址" },
        { [&](auto& form) { base(form).strDetailAddress = ""; }, "请输入详细地址" },
        { [&](auto& form) { base(form).strName = ""; }, "请输入联系人" },
        { [&](auto& form) { base(form).strTelephone = "138****567"; }, "请输入正确手机号码" },
        { [&](auto& form) { base(form).strTelephone = "23800138000"; }, "请输入正确手机号码" },
        { [&](auto& form) { base(form).strTelephone = "13800138000"; }, nullptr },
        // Layout 4 does not check the receipt address.
        { [](auto& form) { form.modelDetail->replShipDeliveryAddressInfo->strName = ""; }, nullptr } };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        auto form = open();
        // Filled before the change, so that the altered value is the only thing left to complain
        // about.
        fill(form);
        cases[index].change(*form);
        // The changes are made on the form, so the record is gathered before it is checked.
        form->createSubmitData();
        auto failure = form->validationFailure();
        if (cases[index].failure)
            EXPECT_EQ(failure, std::optional<std::string>(cases[index].failure));
        else
            EXPECT_FALSE(failure);
        navigation->popToRootViewControllerAnimated(false);
    }
    // Layout 3 checks the receipt address with its own region text.
    auto form = open(page("2", Json::array({ method("2", "Y") })));
    fill(form);
    // An exchange without pick-up has no pick-up row, so here one missing region code on the
    // receipt side is enough to stop it.
    form->modelDetail->replShipDeliveryAddressInfo->cityCode = "";
    form->createSubmitData();
    EXPECT_EQ(form->validationFailure(), std::optional<std::string>("请输入收货地址"));
}

TEST_F(ApplicationFormTest, SubmitBodiesPicturesAndSuccess)
{
    // The delay leaves the first submit unanswered while the second tap comes.
    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 100 });
    // A return with pick-up: the pick-up fields; no receipt, post codes, invoice number or empty picture list.
    auto form = open(page("1"));
    fill(form);
    auto slots = form->imageSlots();
    ASSERT_EQ(slots.size(), 0u);
    // The slots belong to the picture row, so there are none until that row has been made.
    // Fetching it is what counts here, not the returned cell.
    row<UITableViewCell>(form, "Key_Image");
    slots = form->imageSlots();
    ASSERT_EQ(slots.size(), 5u);
    // Unfinished pictures block the submit; a failed one says it waits for a tap or a removal.
    const std::pair<long long, std::string> blocking[] = {
        { TLFAddPhotoImgv::waiting, "您还有未上传完的图片，请稍等" },
        { TLFAddPhotoImgv::uploading, "您还有未上传完的图片，请稍等" },
        { TLFAddPhotoImgv::failed, TLFAddPhotoImgv::failedUploadMessage },
    };
    for (auto& [state, message] : blocking) {
        SCOPED_TRACE(state);
        // One slot that is not finished is enough to block; the other four are left untouched.
        slots[0]->setStatusOfImgv(state);
        form->btnClickSubmit(nullptr);
        EXPECT_TRUE(toastShown(message));
    }
    // Null means that none of the three taps sent a body.
    EXPECT_TRUE(lastBody(submitPath).is_null());
    for (size_t index = 0; index < 3; ++index) {
        slots[index]->strImageAlbumUrl = "/a/" + std::to_string(index);
        slots[index]->strImageServerUrl = "https://r/" + std::to_string(index);
        slots[index]->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
    }
    form->btnClickSubmit(nullptr);
    // A second tap while it goes is ignored.
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    UIViewController::finishTransitionsInFlight();
    size_t submits = 0;
    for (auto& request : backEnd.requests())
        submits += request.path == submitPath ? 1 : 0;
    EXPECT_EQ(submits, 1u);
    // The whole body is compared, so an extra key fails too. Reason and appearance go out as
    // codes, R1 for the chosen name and A1 without any choice made; untouched ticks go as false;
    // the picture URLs are joined by commas; md5str and the ids come back as the page gave them.
    EXPECT_EQ(lastBody(submitPath),
        (Json { { "returnType", "1" }, { "problemDesc", "坏了" }, { "attachment", "无" }, { "orderId", "O1" },
            { "shippingGroupId", "S1" }, { "commerceItemId", "C1" }, { "itemDetailId", "D1" }, { "returnReason", "R1" },
            { "prodAppearance", "A1" }, { "hasInvoice", "false" }, { "hasInspectionReport", "false" },
            { "roUploadImageUrls", "https://r/0,https://r/1,https://r/2" }, { "returnMethod", "1" },
            { "warrantType", "0" }, { "returnProdState", "11" }, { "returnProdCity", "1101" },
            { "returnProdCounty", "110105" }, { "returnProdTown", "110105001" },
            { "returnProdDetailAddress", "建国路1号" }, { "returnProdConsignee", "张三" },
            { "returnProdPhone", "138****5678" }, { "invokeFrom", "ESTORE" }, { "md5str", "M5" } }));
    EXPECT_TRUE(toastShown("提交成功"));
    EXPECT_EQ(list->progressCalls, 1);
    ASSERT_EQ(blockCalls, 1);
    EXPECT_TRUE(blockArguments.size() == 1 && blockArguments[0].isNullMarker());

    // An exchange by courier: the receipt fields, no pick-up method.
    form = open(page("2", Json::array({ method("1", "N"), method("2", "Y") })));
    fill(form);
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    auto body = lastBody(submitPath);
    EXPECT_EQ(body["returnMethod"], "2");
    EXPECT_EQ(body["replShipConsignee"], "张三");
    EXPECT_EQ(body["replShipTown"], "110105001");
    EXPECT_FALSE(body.contains("roUploadImageUrls"));
    EXPECT_FALSE(body.contains("replShipPostCode"));
    EXPECT_FALSE(body.contains("invoiceNum"));
}

TEST_F(ApplicationFormTest, FailureKeepsAllAndLeavingAsksOnlyWithAnUploadedPicture)
{
    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"不行"})" });
    auto form = open();
    fill(form);
    // The refusal leaves the form in place with its texts, and neither the pop nor the block call
    // happens.
    form->btnClickSubmit(nullptr);
    TestSupport::settleNetwork();
    EXPECT_EQ(navigation->topViewController(), form);
    EXPECT_EQ(form->strProblem, "坏了");
    EXPECT_EQ(blockCalls, 0);

    row<UITableViewCell>(form, "Key_Image");
    auto slots = form->imageSlots();
    slots[0]->strImageAlbumUrl = "/a/0";
    slots[0]->setStatusOfImgv(TLFAddPhotoImgv::failed);
    // A picture that failed does not call for a question: the form closes at once. The next round,
    // with the same picture uploaded, has to ask.
    form->btnClickBack(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);

    form = open();
    row<UITableViewCell>(form, "Key_Image");
    slots = form->imageSlots();
    slots[0]->strImageAlbumUrl = "/a/0";
    slots[0]->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
    form->btnClickBack(*std::make_shared<UIControl>());
    TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; });
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "确认放弃操作？");
    ASSERT_TRUE(UIDriver::tapAlertButton("否"));
    EXPECT_EQ(navigation->topViewController(), form);
    // The first alert was answered with a no, so leaving is tried again to reach the other button.
    form->btnClickBack(*std::make_shared<UIControl>());
    TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; });
    ASSERT_TRUE(UIDriver::tapAlertButton("是"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(ApplicationFormTest, NoMethodLeavesAfterThreeSecondsOnlyFromTheTop)
{
    // The single method is selected but not allowed, so the form has no method to offer.
    auto methods = Json::array({ method("1", "Y", "N") });
    auto form = open(page("3", methods));
    EXPECT_TRUE(toastShown("很抱歉，您的售后申请单存在异常，请联系客服处理"));
    // Moves the clock by the three seconds instead of waiting for them.
    Clock::advance(3);
    TestSupport::settleNetwork();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);

    // A screen pushed over the form meanwhile stays, and so does the form.
    form = open(page("3", methods));
    auto over = std::make_shared<SBViewController>();
    navigation->pushViewController(over, false);
    UIViewController::finishTransitionsInFlight();
    Clock::advance(3);
    TestSupport::settleNetwork();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), over);
    // Root, form and the screen on top: a plain pop would have taken off the wrong one.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

TEST_F(ApplicationFormTest, PageFailureThenRetry)
{
    auto form = open(Json { { "isSuccess", "N" }, { "failReason", "忙" } });
    EXPECT_TRUE(form->maryTableCellKey.empty());
    ASSERT_TRUE(form->superViewWarning);
    backEnd.route("POST", pagePath, FakeReply { .body = page().dump() });
    // The good page is routed before the warning's button is pressed, because the press sends the
    // request again.
    form->superViewWarning->blockWarningBtnEvent(0);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !form->maryTableCellKey.empty(); }));
    EXPECT_EQ(form->maryTableCellKey.front(), "Key_Product");
}

TEST_F(ApplicationFormTest, UploadKindsAndTheRegionTitle)
{
    auto upload = std::make_shared<TLRWDTLTHHUploadImage>();
    upload->strOrderId = "O1";
    upload->strShippingGroupId = "S1";
    upload->strCommerceItemId = "C1";
    upload->strCommerceItemDetailId = "D1";
    upload->strUploadImageBusiness = "1";
    upload->imgLocalPath = "/p";
    // Kind 1 is a picture for an application and carries the order's ids; kind 2 is one for a
    // waybill and carries the return request and md5str. Fields that were not set are left out.
    EXPECT_EQ(upload->getDicParam(),
        (Json { { "orderId", "O1" }, { "shippingGroupId", "S1" }, { "commerceItemId", "C1" },
            { "commerceItemDetailId", "D1" }, { "uploadImageBusiness", "1" }, { "file", "/p" } }));
    auto waybill = std::make_shared<TLRWDTLTHHUploadImage>();
    waybill->strReturnRequestId = "R9";
    waybill->strMd5str = "M5";
    waybill->strUploadImageBusiness = "2";
    EXPECT_EQ(waybill->getDicParam(),
        (Json { { "md5str", "M5" }, { "returnRequestId", "R9" }, { "uploadImageBusiness", "2" } }));

    auto address = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    address->stateName = "北京";
    address->cityName = "北京市";
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 100, 30));
    THHSetAddressAreaTitle(address.get(), *button);
    auto title = button->attributedTitleForState(UIControlState::Normal);
    ASSERT_TRUE(title);
    // The district and town are missing, but their places keep their spaces, so three follow the
    // city.
    EXPECT_EQ(title->string(), "北京 北京市   ");
}

}

namespace {

TEST_F(ApplicationFormTest, AnUploadWithoutAUsableURLFailsInsteadOfBlockingTheSubmit)
{
    PhotoLibrary::resetForTesting();
    TLFUserInfo::shared()->profileID = "u1";
    // The answer reports success without a URL, which the slot has to treat as a failed upload.
    backEnd.route("POST", "/mobile/profile/return/newReturnPicUploader.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","imgUrl":null})" });
    auto form = open();
    fill(form);
    auto pictures = row<TLFAppraiseImgvCell>(form, "Key_Image");
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->from, TLFAppraiseImgvCell::fromReturns);
    EXPECT_EQ(pictures->strMd5str, "M5");
    EXPECT_EQ(pictures->strCommerceItemDetailId, "D1");
    auto photo = std::make_shared<TLMPhotoCotent>();
    photo->strUrlPhoto = PhotoLibrary::urlOfAsset(1);
    pictures->didSelectedPhoto({ photo });
    auto slots = form->imageSlots();
    EXPECT_TRUE(TestSupport::runUntil([&] { return slots[0]->statusOfImgv() == TLFAddPhotoImgv::failed; }));
    EXPECT_TRUE(toastShown(RequestFailure::unreadableMessage));
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(toastShown(TLFAddPhotoImgv::failedUploadMessage));
    // A tap sends it again.
    auto sent = backEnd.requestCount();
    ASSERT_TRUE(slots[0]->reuploadPhotoBlock);
    slots[0]->reuploadPhotoBlock(*slots[0]);
    // The slot was failed before the tap as well, so the state alone proves nothing; the request
    // count shows that the picture was really sent again.
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return backEnd.requestCount() == sent + 1 && slots[0]->statusOfImgv() == TLFAddPhotoImgv::failed; }));
    // Deleted, the picture no longer holds the application back.
    pictures->deleteImage(PhotoLibrary::urlOfAsset(1));
    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    TLFUserInfo::resetForTesting();
}

}

namespace {

TEST_F(ApplicationFormTest, AnEarlierAttemptsReceiptFieldsStayInTheRecord)
{
    auto form = open(page("3", Json::array({ method("1", "N"), method("2", "Y") })));
    ASSERT_EQ(form->combinationTypeMethod, 3);
    // The form is not filled, so the check stops it, but the record is gathered before that and
    // already holds the receipt fields of the exchange.
    form->btnClickSubmit(nullptr);
    EXPECT_EQ(form->modelApplySubmit->replShipConsignee, "张三");
    // Switched to a return by courier: no receipt address is written, the earlier one stays and is sent.
    form->setCurrentReturnType(1);
    form->updateData();
    fill(form);
    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    auto body = lastBody(submitPath);
    EXPECT_EQ(body["returnType"], "1");
    EXPECT_EQ(body["replShipConsignee"], "张三");
}

}

// The store expires the session while the application is on its way: neither answer comes, yet the form keeps what
// was typed and, once the person has logged in again, the next "提交" sends the application once and goes on.
TEST_F(ApplicationFormTest, AfterAnExpiredSessionTheNextSubmitGoesOutOnce)
{
    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSessionExpired":"Y","isSuccess":"N"})" });
    auto form = open();
    fill(form);
    form->btnClickSubmit(nullptr);
    // The request held by the form marks a submit as still going, so its release is awaited here
    // before the next tap.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !form->reqSubmitApply; }));
    EXPECT_EQ(navigation->topViewController(), form);
    EXPECT_EQ(form->strProblem, "坏了");

    backEnd.route("POST", submitPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    form->btnClickSubmit(nullptr);
    form->btnClickSubmit(nullptr);
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    size_t submits = 0;
    for (auto& request : backEnd.requests())
        submits += request.path == submitPath ? 1 : 0;
    // One submit met the expired session and one went through; the second of the two quick taps
    // adds none.
    EXPECT_EQ(submits, 2u);
    EXPECT_EQ(blockCalls, 1);
}
