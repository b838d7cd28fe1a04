// The consignee requests and the address editor against the demo store's address book.

#include "tests/checkout/ConsigneeScreens.h"

#include "demo/store/DemoStore.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/ui/controls/TLBButton.h"

#include <memory>

namespace {

// Replaces canned replies with a running demo store, so a change made through a request or the
// editor can be read back by a later request.
class DemoAddressBookTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        // The store's data goes under the test's sandbox folder, apart from any other data folder.
        store = std::make_unique<DemoStore>(
            DemoStore::Options { .dataFolder = (TestSupport::sandboxRoot() / "demo-data").string() });
        ASSERT_TRUE(store->start());
        // Set after the start, when the store's port is known. The final 1 overwrites a host that
        // is already in the environment.
        setenv("TULO_MOBILE_HOST", ("http://127.0.0.1:" + std::to_string(store->httpPort())).c_str(), 1);
    }
    void TearDown() override
    {
        // The store goes before the base fixture is torn down, in the reverse order of SetUp.
        store.reset();
        ConsigneeScreensTest::TearDown();
    }

    // The type is set on each send, 0 unless the caller asks for another; making an address the
    // default needs 2.
    bool send(const Ref<SBRequest>& request, long long type = 0)
    {
        std::optional<bool> succeeded;
        request->setHttpReqType(type);
        request->reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, {});
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    // Uses a new request each time, so the records show the store's present state and not an
    // earlier reply.
    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> book()
    {
        auto list = std::make_shared<TLFMTShouHuoDiZhiRequest>();
        EXPECT_TRUE(send(list));
        return list->maryDiZhi;
    }

    // The editor's save of a filled form, waited for until the editor has closed.
    void saveInEditor(const Json& address, const std::string& name)
    {
        // Each save starts a new navigation stack with a plain screen below the editor, so the
        // editor has something to return to when it closes.
        start(std::make_shared<SBViewController>());
        auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
        editor->businessType = 201;
        editor->mDicAddress = address;
        push(editor);
        editor->_textFieldShouHuoRen->setText(name);
        // An empty dictionary stands for a new address, which needs a phone, a street and a
        // region. An existing one keeps its own values and only its name is changed.
        if (address.empty()) {
            editor->_textFieldPhoneNum->setText("13611112222");
            editor->_textViewAddress->setText("东直门1号");
            auto region = std::make_shared<TLAddressModel>();
            region->setLevel(1, "11", "北京");
            region->setLevel(2, "1101", "北京市");
            region->setLevel(3, "110108", "海淀区");
            // Hands the region over as a confirmed choice, without opening the picker.
            editor->addressSelectDidConfirmAddress(region);
        }
        editor->saveBtnClick(*editor->_btn_save);
        // Settling inside the condition moves the platform clock on by 0.1 at each turn, so that
        // the closing transition can finish while the reply is awaited.
        EXPECT_TRUE(TestSupport::runUntil([&] {
            settle(0.1);
            return navigation->topViewController() != editor;
        }));
    }

    std::unique_ptr<DemoStore> store;
};

TEST_F(DemoAddressBookTest, TheBookAnswersMaskedAndKeepsWhatTheScreensChange)
{
    auto seeds = book();
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[0]->isDefault, "true");
    EXPECT_EQ(seeds[0]->mobile, "138****5678");
    EXPECT_FALSE(seeds[1]->townId.empty());
    EXPECT_TRUE(seeds[2]->townId.empty());

    auto makeDefault = std::make_shared<TLFMTSaveShouHuoDiZhiRequest>();
    makeDefault->strId = seeds[2]->ID;
    ASSERT_TRUE(send(makeDefault, 2));
    auto remove = std::make_shared<TLFMTDelShouHuoDiZhiRequest>();
    remove->strId = seeds[1]->ID;
    ASSERT_TRUE(send(remove));

    // An untouched masked number goes back encrypted as received and keeps the stored one.
    saveInEditor(TLMMTShouHuoDiZhiListModel::addressDictionary(*seeds[0]), "张三丰");
    saveInEditor(Json::object(), "赵六");
    auto changed = book();
    // Three seeds less the removed one plus the new one. The former third address has moved up to
    // index 1 and carries the default mark, and the new one comes last.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0]->name, "张三丰");
    EXPECT_EQ(changed[0]->mobile, "138****5678");
    EXPECT_EQ(changed[0]->isDefault, "false");
    EXPECT_EQ(changed[1]->isDefault, "true");
    EXPECT_EQ(changed[2]->name, "赵六");
    // The number typed in the editor, 13611112222, comes back with its first three and last four
    // digits.
    EXPECT_EQ(changed[2]->mobile, "136****2222");
    EXPECT_EQ(changed[2]->districtName, "海淀区");
}

TEST_F(DemoAddressBookTest, TheCheckoutConsigneeFollowsModAddressExceptWhereGoodsCannotGo)
{
    auto checkout = [&] {
        auto request = std::make_shared<TLFAddressListRequest>();
        EXPECT_TRUE(send(request));
        // Returns the reply as JSON, so the current address and the list can be checked by key.
        return request->idHandleredResult;
    };
    auto first = checkout();
    EXPECT_EQ(first["currentAddress"]["id"], "1");
    EXPECT_EQ(first["addressList"].size(), 3u);

    start(std::make_shared<ConsigneeStandIns::TLFPTTianXieDingDanVC>());
    auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    editor->businessType = 1;
    editor->mDicAddress = first["addressList"][2];
    push(editor);
    // Works on a copy, so the editor's own region stays as it is until the choice is confirmed.
    // Only city and district are replaced; the province is kept.
    auto region = editor->addressModel->copy();
    region->setLevel(2, "1102", "北京县");
    region->setLevel(3, "110228", "密云区");
    editor->addressSelectDidConfirmAddress(region);
    editor->saveBtnClick(*editor->_btn_save);
    // Here the wait is for an alert and not for the editor to close, because the store is expected
    // to turn this region down.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        settle(0.1);
        return topAlert() != nullptr;
    }));
    EXPECT_EQ(topAlert()->title, "购物车中有商品无法配送您所在的地区");
    // Asks the store again, to show that the refused save has not moved the checkout to the edited
    // address.
    EXPECT_EQ(checkout()["currentAddress"]["id"], "1") << "unchanged";
}

}
