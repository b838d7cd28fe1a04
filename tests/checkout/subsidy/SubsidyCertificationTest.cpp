/*
 * Tests the subsidy certification form: the form model, the saved record that fills it, the cells
 * that edit it, the photo upload and the notice page. Several tests open the screen through its
 * class method with a canned record, change the form held in modelJN, and then read the requests
 * at the fake back end or the toasts in the window. The push type given at opening decides whether
 * the bottom button saves the form or starts a purchase. Toasts and animations depend on a test
 * clock, so tests move it on before they look for the next message or page.
 */
#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/checkout/subsidy/TLCJNZiGeRenZhengBottonView.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengDefaultCell.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengInfoCell.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengTypeView.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengUploadCell.h"
#include "src/checkout/subsidy/TLFJNZiGeRenZhengTipView.h"
#include "src/checkout/subsidy/TLFJNZiGeRenZhengVC.h"
#include "src/checkout/subsidy/TLFJieNengBuTieXuZhiVC.h"
#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/web/UIWebView.h"

namespace {

// These paths leave off the "/mobile" prefix. The helpers reply and sent work with the short form,
// while a direct call to backEnd.route needs the prefix written out.
constexpr const char* subsidyInfoPath = "/order/checkoutV2/allowance/allowanceInfo.jsp";
constexpr const char* subsidySavePath = "/order/checkoutV2/allowance/saveAllowanceInfo.jsp";
constexpr const char* subsidyPurchasePath = "/order/cart/allowancePurchase.jsp";
constexpr const char* subsidyUploadPath = "/order/checkoutV2/allowance/uploadPicture.jsp";

// A grey picture of the size in points, held in few pixels.
Ref<UIImage> pictureOf(double width, double height, double scale = 1)
{
    // The bitmap has width times scale pixels, and the same scale turns them back into points. At
    // 0.01 a picture of 6000 by 4000 points needs just 60 by 40 pixels, so size limits can be
    // tested without large buffers.
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(static_cast<int>(width * scale),
                                        static_cast<int>(height * scale), RGBA { 128, 128, 128, 255 }),
        scale);
}

// A full record with the third kind of certificate marked. The server's type codes are one higher
// than the form's own, so the marked "3" becomes type 2 in the form.
Json savedRecord()
{
    return { { "isSuccess", "Y" }, { "allowanceInfoId", "A1" }, { "name", "张三" },
        { "cardBean",
            Json::array({ { { "type", "1" }, { "label", "身份证" }, { "isSelect", "N" } },
                { { "type", "3" }, { "label", "居住证" }, { "isSelect", "Y" } } }) },
        { "idCardNo", "110***********1234" }, { "otherCardNo", "JZ001" }, { "picServPath", "https://p.example/" },
        { "idCardFrontUrl", "f.png" }, { "idCardbackUrl", "b.png" }, { "otherUrl", "o.png" }, { "mess1", "m1" },
        { "mess2", "m2" } };
}

class SubsidyCertificationTest : public FillOrderScreenTest {
protected:
    void SetUp() override
    {
        FillOrderScreenTest::SetUp();
        ScreenStandIns::registerScreen("TLFJNBTTianXieDingDanVC", {});
    }

    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
    }

    // Keeps the order of the recorded calls, so the last name is the page tracked most recently.
    // Calls of other kinds are passed over.
    static std::vector<std::string> pageViews()
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        }
        return names;
    }

    Ref<TLFJNZiGeRenZhengVC> open(long pushType, const Json& record = savedRecord())
    {
        // The record is routed before the screen is pushed because appearing is what triggers the
        // read.
        reply(subsidyInfoPath, record);
        auto answer = ClassRegistry::shared().perform("TLFJNZiGeRenZhengVC", "jnzgrzVCWithParams:push:",
            { Value(Json { { "skuID", "1012001" }, { "goodsNo", "P1012" }, { "buyCount", "1" } }),
                Value(static_cast<long long>(pushType)) });
        auto screen = answer.objectAs<TLFJNZiGeRenZhengVC>();
        EXPECT_TRUE(screen);
        // The push is followed by settling the network and a layout pass, so on return the record
        // has been answered and the table can be asked for its rows.
        push(screen);
        TestSupport::settleNetwork();
        window->layoutIfNeeded();
        return screen;
    }

    // Fills the form to pass every check for the type.
    static void fillIn(TLMJNZiGeRenZhengModel& form, unsigned long type)
    {
        // The type goes first because the caption written by the third photo's setter depends on
        // it: with type 0 it stays empty, with type 1 it names that certificate.
        form.setEnumCertificateType(type);
        form.strRealName = "张三";
        form.strIDCardNum = "110101199003071234";
        form.setStrIDCardFrontPath("f.png");
        form.setStrIDCardReversePath("b.png");
        // Type 0 is the plain identity card and needs neither a second number nor a third photo.
        // Values left from another type are not cleared here, so a form that changes to type 0
        // should be a new one.
        if (type != 0) {
            form.strSerialNum = "JZ001";
            form.setStrOtherPath("o.png");
        }
    }

    // The body the bottom button sent; null when nothing went out.
    Json saved(TLFJNZiGeRenZhengVC& screen)
    {
        // The number of requests before the tap is the index of the first one after it. A refused
        // form sends nothing, so the wait then runs its full 0.5 and the result is null.
        auto before = backEnd.requests().size();
        screen.saveTapped();
        TestSupport::settleNetwork();
        TestSupport::runUntil([&] { return backEnd.requests().size() > before; }, 0.5);
        return backEnd.requests().size() > before ? bodies()[before] : Json();
    }

    // Counts requests to one path over the whole test, so callers compare it with an earlier count
    // when they want the effect of one step.
    size_t sent(const std::string& path) const
    {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == "/mobile" + path;
        return count;
    }
};

}

TEST_F(SubsidyCertificationTest, TheFormSettersKeepRowsAndCaptionsInStep)
{
    auto form = TLMJNZiGeRenZhengModel::demo();
    // The demo form starts with 9 rows and with the notice agreed to; the cell test further down
    // relies on that agreement.
    EXPECT_EQ(form->intCellCount, 9);
    EXPECT_TRUE(form->isAgree);
    EXPECT_EQ(form->strOther, "上传军官证");
    struct Case {
        unsigned long type;
        long long rows;
        const char* other;
    } types[] = { { 2, 11, "上传居住证" }, { 0, 9, "" }, { 3, 11, "上传暂住证" }, { 7, 11, "上传暂住证" } };
    for (auto& entry : types) {
        SCOPED_TRACE(entry.type);
        form->setEnumCertificateType(entry.type);
        EXPECT_EQ(form->intCellCount, entry.rows);
        EXPECT_EQ(form->strOther, entry.other);
    }
    form->setEnumCertificateType(0);
    // The caption depends on whether a path is present, not on what it holds: no value asks for an
    // upload, while even an empty string offers a change.
    form->setStrIDCardFrontPath(std::nullopt);
    EXPECT_EQ(form->strIDCardFront, "上传身份证正面");
    form->setStrIDCardFrontPath("");
    EXPECT_EQ(form->strIDCardFront, "修改身份证正面");
    // With type 0 there is no third photo to name, so setting its path leaves the caption empty.
    // The same call under type 1 gives the caption for a change.
    form->setStrOtherPath("o.png");
    EXPECT_EQ(form->strOther, "");
    form->setEnumCertificateType(1);
    form->setStrOtherPath("o.png");
    EXPECT_EQ(form->strOther, "修改军官证");
    EXPECT_EQ(TLJNZGRZCertificate::serverCode(3), "4");
}

TEST_F(SubsidyCertificationTest, TheSavedRecordFillsTheFormAndMapsBack)
{
    // Checks the info model's key mapping on the full record, before the cases below rely on it to
    // fill the form.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJNZiGeRenZhengInfoModel", savedRecord()));
    struct Case {
        const char* name;
        Json cards;
        // The form's own number, one below the server's code: the marked "4" of the first case
        // gives 3.
        unsigned long type;
    } cases[] = {
        { "the last mark wins",
            Json::array({ { { "type", "2" }, { "isSelect", "Y" } }, { { "type", "4" }, { "isSelect", "Y" } } }), 3 },
        { "none marked keeps the type", Json::array({ { { "type", "2" }, { "isSelect", "N" } } }), 1 },
        { "an unknown type is passed over",
            Json::array({ { { "type", "3" }, { "isSelect", "Y" } }, { { "type", "9" }, { "isSelect", "Y" } },
                { { "type", "x" }, { "isSelect", "Y" } } }),
            2 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto form = TLMJNZiGeRenZhengModel::demo();
        // Type 1 is set first so that the case without a mark has a known type to keep.
        form->setEnumCertificateType(1);
        auto info = std::make_shared<TLMJNZiGeRenZhengInfoModel>();
        auto record = savedRecord();
        record["cardBean"] = entry.cards;
        info->toSelf(record);
        form->fillFrom(*info);
        EXPECT_EQ(form->enumCertificateType(), entry.type);
        EXPECT_EQ(form->strRealName, "张三");
        EXPECT_EQ(form->strIDCardFrontPath(), "f.png");
        EXPECT_EQ(form->strIDCardFront, "修改身份证正面");
    }
    // A record without pictures keeps the upload captions.
    auto form = TLMJNZiGeRenZhengModel::demo();
    // The missing paths must reach the form as no value. As empty strings they would switch the
    // captions to those for changing a photo.
    auto bare = std::make_shared<TLMJNZiGeRenZhengInfoModel>();
    bare->toSelf(Json { { "name", "李四" } });
    form->fillFrom(*bare);
    EXPECT_EQ(form->strIDCardFront, "上传身份证正面");
    EXPECT_FALSE(form->strIDCardFrontPath());
}

TEST_F(SubsidyCertificationTest, TheRecordIsReadExceptOnReturnFromThePhotoRoadOrTheNotice)
{
    auto screen = open(TLJNZGRZPushTypeSave);
    EXPECT_EQ(sent(subsidyInfoPath), 1u);
    // The saved record marks code "3", hence type 2 with its 11 rows.
    EXPECT_EQ(screen->modelJN->enumCertificateType(), 2u);
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 11);
    struct Case {
        bool photo;
        bool notice;
        bool reads;
    } cases[] = { { false, false, true }, { true, false, false }, { false, true, false }, { true, true, true } };
    for (auto& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.photo) + std::to_string(entry.notice));
        auto before = sent(subsidyInfoPath);
        screen->isFromCorpImage = entry.photo;
        screen->isFromXunZhi = entry.notice;
        screen->viewWillAppear(false);
        TestSupport::settleNetwork();
        EXPECT_EQ(sent(subsidyInfoPath), before + (entry.reads ? 1 : 0));
        // Both flags are used up by one appearance. If one stayed set, it would decide the next
        // return as well.
        EXPECT_FALSE(screen->isFromCorpImage || screen->isFromXunZhi);
    }
    EXPECT_EQ(pageViews().back(), "节能补贴资格认证");
}

TEST_F(SubsidyCertificationTest, TheChecksRunInOrderAndTheNumberTravelsEncrypted)
{
    // The record holds nothing but its success mark, so every value the checks see comes from
    // fillIn, and there is no allowanceInfoId to send along.
    auto screen = open(TLJNZGRZPushTypeSave, Json { { "isSuccess", "Y" } });
    reply(subsidySavePath, Json { { "isSuccess", "Y" } });
    struct Case {
        const char* name;
        std::function<void(TLMJNZiGeRenZhengModel&)> change;
        const char* refusal;
    } cases[] = {
        { "no name", [](auto& form) { form.strRealName.reset(); }, "姓名不能为空" },
        { "21 units", [](auto& form) { form.strRealName = std::string(21, 'a'); }, "姓名不能大于20个字符" },
        { "an emoji counts two", [](auto& form) { form.strRealName = std::string(19, 'a') + "😀"; },
            "姓名不能大于20个字符" },
        { "no number", [](auto& form) { form.strIDCardNum = ""; }, "身份证号码不能为空" },
        { "no certificate number", [](auto& form) { form.strSerialNum.reset(); }, "证件编号不能为空" },
        { "no front", [](auto& form) { form.setStrIDCardFrontPath(""); }, "身份证图片不能为空" },
        { "no other photo", [](auto& form) { form.setStrOtherPath(std::nullopt); }, "证件图片不能为空" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The whole form is filled again for each case, so the one change made below is the only
        // thing wrong with it. Type 1 is used because it also needs the second number and the
        // third photo.
        fillIn(*screen->modelJN, 1);
        entry.change(*screen->modelJN);
        EXPECT_TRUE(saved(*screen).is_null());
        EXPECT_TRUE(shows(entry.refusal));
        // Moves the clock on so that the toast can go. Two neighbouring cases expect the same
        // words, and a toast still standing would satisfy the second one.
        Clock::advance(2);
    }
    // A new form is needed because the old one still holds the number and photo of type 1, which
    // fillIn does not clear for type 0.
    screen->modelJN = TLMJNZiGeRenZhengModel::demo();
    fillIn(*screen->modelJN, 0);
    // Exactly 20 units is the longest name that passes.
    screen->modelJN->strRealName = std::string(20, 'a');
    auto body = saved(*screen);
    // Type 0 goes out as code "1". The identity card number is compared after decryption with the
    // key of this form, which differs from the accessor used for the pay password.
    EXPECT_EQ(body["cardType"], "1");
    EXPECT_FALSE(body.contains("otherCardNo") || body.contains("otherUrl") || body.contains("allowanceInfoId"));
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body["idCardNo"].get<std::string>(), TLBCommonCrypto::keyOfZGRZ()),
        "110101199003071234");
}

TEST_F(SubsidyCertificationTest, PurchasePushesTheFillOrderAndRefusalsSayWhy)
{
    auto screen = open(TLJNZGRZPushTypePurchase);
    fillIn(*screen->modelJN, 2);
    reply(subsidyPurchasePath, Json { { "isSuccess", "N" }, { "failCode", "E000" }, { "failReason", "证件已过期" } });
    auto body = saved(*screen);
    EXPECT_EQ(body["skuID"], "1012001");
    // The record read at opening does have an allowanceInfoId, "A1", but a purchase does not send
    // it. The skuID comes from the parameters given to the class method.
    EXPECT_FALSE(body.contains("allowanceInfoId"));
    TestSupport::runUntil([&] { return shows("证件已过期"); }, 1);
    EXPECT_TRUE(shows("证件已过期"));
    // The clock moves past this toast before the next refusal is tried, so each text found belongs
    // to its own reply.
    Clock::advance(3);
    // Another refusal says the store's words too, and one without words the words of a reply that cannot be used.
    reply(subsidyPurchasePath, Json { { "isSuccess", "N" }, { "failReason", "系统繁忙" } });
    saved(*screen);
    TestSupport::runUntil([&] { return shows("系统繁忙"); }, 1);
    EXPECT_TRUE(shows("系统繁忙"));
    Clock::advance(3);
    reply(subsidyPurchasePath, Json { { "isSuccess", "N" } });
    saved(*screen);
    TestSupport::runUntil([&] { return shows("服务器开小差儿了，请稍后再试"); }, 1);
    EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试"));
    reply(subsidyPurchasePath, Json { { "isSuccess", "Y" } });
    saved(*screen);
    // The new page appears only after the reply has been handled, so the test waits for the top
    // screen to change before it reads the class name.
    TestSupport::runUntil([&] { return navigation->topViewController() != screen; }, 1);
    EXPECT_EQ(std::string(navigation->topViewController()->className()), "TLFJNBTTianXieDingDanVC");
}

TEST_F(SubsidyCertificationTest, BackAsksBeforeLeavingTheFillOrdersForm)
{
    auto screen = open(TLJNZGRZPushTypeSave);
    // The button handed in is a throwaway; the call stands for a tap on the back button. Nothing
    // is popped until the question has been answered.
    screen->btnClickBack(*TLBButton::getWithFrame(CGRectZero));
    settle();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "是否保存当前页面信息");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("返回"));
    // Gives the pop time to finish before the top screen is compared.
    Clock::advance(1);
    EXPECT_EQ(navigation->topViewController(), opener);

    screen = open(TLJNZGRZPushTypeSave);
    // With saving switched off at the bottom view, the question is about agreeing to the notice
    // instead, and refusing it keeps the user on the form.
    screen->viewBottom.lock()->canClick2Save(false);
    screen->btnClickBack(*TLBButton::getWithFrame(CGRectZero));
    settle();
    alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "您是否同意《节能补贴须知》？");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("不同意"));
    EXPECT_EQ(navigation->topViewController(), screen);

    // A failed read of the fill order's form leaves the screen.
    backEnd.route("POST", std::string("/mobile") + subsidyInfoPath, FakeReply { .status = 500, .body = "" });
    // The screen kept by the last answer is made to appear again. Neither return flag is set, so
    // it reads the record and meets the failing route.
    screen->viewWillAppear(false);
    TestSupport::settleNetwork();
    TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2);
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(SubsidyCertificationTest, ATypeChangeClearsTheCertificateNumberAndThirdPhoto)
{
    auto screen = open(TLJNZGRZPushTypeSave);
    screen->showTypeList();
    ASSERT_TRUE(screen->typeSheet);
    // The list is looked up inside the sheet by class name, and its selection block is called
    // directly, as a tap on the first row would do.
    auto list = UIDriver::findAllByClass(screen->typeSheet, "TLCJNZiGeRenZhengTypeView");
    ASSERT_EQ(list.size(), 1u);
    auto typeList = dynamicCast<TLCJNZiGeRenZhengTypeView>(list[0]);
    typeList->blockSelectCertificateType(0);
    // The record came with type 2, the number "JZ001" and the photo "o.png". Changing to type 0
    // drops both, while the identity card photos, which each type needs, stay.
    EXPECT_EQ(screen->modelJN->intCellCount, 9);
    EXPECT_FALSE(screen->modelJN->strSerialNum);
    EXPECT_FALSE(screen->modelJN->strOtherPath());
    EXPECT_EQ(screen->modelJN->strIDCardFrontPath(), "f.png");
}

TEST_F(SubsidyCertificationTest, CellsShowOnlyTheirModeAndWriteTheForm)
{
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain);
    auto cell = TLCJNZiGeRenZhengDefaultCell::zgrzDefaultCell(*table);
    cell->setStrJNDesc("须知");
    EXPECT_FALSE(cell->labJNDesc->isHidden());
    // The modes exclude each other: setting the plain text hides both the description shown before
    // and the agreement button. A reused cell would otherwise show parts of two rows.
    cell->setStrNormal("XXOO");
    EXPECT_TRUE(cell->labJNDesc->isHidden() && cell->btnReadme->isHidden());
    auto form = TLMJNZiGeRenZhengModel::demo();
    // The cell is told that it is the agreement row before it gets the form.
    cell->setIsAgree(true);
    cell->setModelJN(form);
    EXPECT_FALSE(cell->btnReadme->isHidden());
    EXPECT_TRUE(cell->labJNDesc->isHidden() && cell->labUploadTitle->isHidden());
    int ticks = 0;
    cell->blockReadmeClick = [&] { ++ticks; };
    // The demo form starts as agreed, so the first tap takes the agreement back and the second
    // gives it again. The block runs on both taps.
    cell->btnReadme->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(form->isAgree);
    cell->btnReadme->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_TRUE(form->isAgree);
    EXPECT_EQ(ticks, 2);

    struct Case {
        unsigned long type;
        const char* shown;
        const char* placeholder;
        bool arrow;
    } infoTypes[] = { { 0, "", "请输入真实姓名", false }, { 1, "京籍身份证", "", true },
        { 2, "", "请输入身份证号码", false }, { 3, "", "请输入证件编号", false } };
    for (auto& entry : infoTypes) {
        SCOPED_TRACE(entry.type);
        auto info = TLCJNZiGeRenZhengInfoCell::zgrzInfoCell(*table, entry.type);
        info->infoCellTitle("标题", form);
        EXPECT_EQ(info->txtfInfo->text(), entry.shown);
        // An empty placeholder in the table means that it is not checked for this row.
        if (*entry.placeholder) {
            EXPECT_EQ(info->txtfInfo->placeholder(), entry.placeholder);
        }
        EXPECT_EQ(!info->imgvArrow->isHidden(), entry.arrow);
    }
    auto name = TLCJNZiGeRenZhengInfoCell::zgrzInfoCell(*table, 0);
    name->infoCellTitle("真实姓名:", form);
    name->txtfInfo->setText("王五");
    // The text reaches the form when editing ends, not when it is typed, so the delegate method is
    // called by hand.
    name->textFieldShouldEndEditing(*name->txtfInfo);
    EXPECT_EQ(form->strRealName, "王五");

    auto upload = TLCJNZiGeRenZhengUploadCell::zgrzUploadCell(*table);
    upload->uploadCell("https://p.example", "x.png", "修改身份证正面");
    // The address is the two parts joined as they are, with no slash put between them. The server
    // path therefore has to end in one, as it does in the saved record.
    EXPECT_EQ(upload->pictureURL(), "https://p.examplex.png");
}

TEST_F(SubsidyCertificationTest, TheExampleCardFitsTheTypeAndFadesAway)
{
    // Type 0 has no third example picture and gets the lower card of 264; type 2 has one and needs
    // 371.
    EXPECT_EQ(TLFJNZiGeRenZhengTipView::zgrzTipView(0)->card()->frame().size.height, 264);
    auto overlay = TLFJNZiGeRenZhengTipView::zgrzTipView(2);
    EXPECT_EQ(overlay->card()->frame().size.height, 371);
    EXPECT_TRUE(overlay->card()->imgvOther.lock());
    window->addSubview(overlay);
    overlay->card()->btnCloseClick(*TLBButton::getWithFrame(CGRectZero));
    // Closing fades the overlay first and removes it afterwards, so it is looked for only once 0.6
    // seconds have passed.
    Clock::advance(0.6);
    EXPECT_FALSE(overlay->superview());
}

TEST_F(SubsidyCertificationTest, PicturesAreReducedAndTheBigOnesRefused)
{
    // 4000 by 3000 is 12,000,000, far above 384,000. It comes back as about 96,000, a quarter of
    // the limit, with the sides still at 4 to 3. The 600 by 600 picture makes 360,000, which is
    // within the limit, so it keeps its size.
    auto reduced = TLFJNZiGeRenZhengVC::reducedSize(CGSizeMake(4000, 3000), 384000);
    EXPECT_NEAR(reduced.width, 357.8, 0.1);
    EXPECT_NEAR(reduced.height, 268.3, 0.1);
    EXPECT_EQ(TLFJNZiGeRenZhengVC::reducedSize(CGSizeMake(600, 600), 384000), CGSizeMake(600, 600));
    auto picture = pictureOf(600, 600);
    std::vector<double> qualities;
    // The list collects the qualities tried: ten of them, starting at 0.9 and ending below 0.01,
    // so the search stops even for a picture that never gets small enough.
    TLFJNZiGeRenZhengVC::compressImage(*picture, 384000, 1, &qualities);
    ASSERT_EQ(qualities.size(), 10u);
    EXPECT_DOUBLE_EQ(qualities.front(), 0.9);
    EXPECT_LT(qualities.back(), 0.01);

    auto screen = open(TLJNZGRZPushTypePurchase);
    // One picker serves all the cases. The accepted picture comes last because it leaves the crop
    // screen in the picker, where the refused cases expect nothing.
    auto picker = std::make_shared<UIImagePickerController>();
    struct Case {
        std::string type;
        CGSize size;
        const char* toast;
    } cases[] = { { "public.movie", CGSizeMake(10, 10), "请选择正确的证件图片" },
        { kUTTypeImage, CGSizeMake(6000, 4000), "选择图片过大，请重新选择或者直接拍照" },
        { kUTTypeImage, CGSizeMake(5000, 3000), nullptr } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.type);
        auto image = pictureOf(entry.size.width, entry.size.height, 0.01);
        screen->imagePickerControllerDidFinishPickingMediaWithInfo(*picker,
            { { UIImagePickerControllerMediaType, Value(entry.type) },
                { UIImagePickerControllerOriginalImage, Value(std::static_pointer_cast<NSObject>(image)) } });
        if (entry.toast) {
            TestSupport::runUntil([&] { return shows(entry.toast); }, 1);
            EXPECT_TRUE(shows(entry.toast));
            EXPECT_TRUE(picker->viewControllers().empty());
        } else {
            EXPECT_EQ(std::string(picker->viewControllers().back()->className()), "ImageCropViewController");
        }
        Clock::advance(2);
    }
}

TEST_F(SubsidyCertificationTest, AnUploadIsSignedFillsTheSlotAndLeavesNoFile)
{
    auto screen = open(TLJNZGRZPushTypeSave);
    reply(subsidyUploadPath,
        Json {
            { "isSuccess", "Y" }, { "picServPath", "https://p.example/" }, { "picUrls", Json::array({ "new.png" }) } });
    // The number picks the slot the answer is written to, here 1 for the back of the identity
    // card. It has to be set before the crop screen reports its picture.
    screen->enumUploadingImage = 1;
    auto picture = pictureOf(40, 30);
    screen->imageCropViewControllerDidCropImage(*std::make_shared<ImageCropViewController>(), picture, CGRectZero);
    TestSupport::settleNetwork();
    // Waits for the path in the form and not just for the request, since the slot is filled only
    // once the reply has been handled.
    TestSupport::runUntil([&] { return screen->modelJN->strIDCardReversePath() == "new.png"; }, 3);
    EXPECT_EQ(screen->modelJN->strIDCardReversePath(), "new.png");
    EXPECT_EQ(screen->modelJN->strServPath, "https://p.example/");
    ASSERT_FALSE(backEnd.requests().empty());
    auto upload = backEnd.requests().back();
    EXPECT_EQ(upload.field("suffix"), "jpg");
    // The signature depends on the user id, so the expected one is worked out from the id found in
    // the same request.
    EXPECT_EQ(upload.field("sign"), TLFJNZiGeRenZhengVC::uploadSignature(upload.field("userId").value_or("")));
    // The picture passes through a temporary file in the cache folder, which has to be gone once
    // the upload is over.
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(TLFJNZiGeRenZhengVC::cacheFolder() + "/temp"));

    // An empty first picture keeps the slot; a refusal shows its reason; no reply says the upload failed.
    screen->success_uploadImage(Json { { "picServPath", "https://q.example/" }, { "picUrls", Json::array({ "" }) } });
    EXPECT_EQ(screen->modelJN->strIDCardReversePath(), "new.png");
    screen->fail_uploadImage(Json { { "isSuccess", "N" }, { "failReason", "图片不清晰" } });
    TestSupport::runUntil([&] { return shows("图片不清晰"); }, 1);
    EXPECT_TRUE(shows("图片不清晰"));
    Clock::advance(2);
    screen->fail_uploadImage(Json());
    TestSupport::runUntil([&] { return shows("上传失败"); }, 1);
    EXPECT_TRUE(shows("上传失败"));
}

TEST_F(SubsidyCertificationTest, ANoticeThatGotNothingOffersItAgain)
{
    // Points the notice page at the fake back end, so the dropped connection and the later page
    // both come from routes of this test.
    NSBundle::mainBundle()->setSettingForTesting(
        "TLComUtil.host.wap.production", std::string("http://") + FillOrderBackEnd::host);
    backEnd.route("GET", "/allowance_notice.html", FakeReply { .dropsConnection = true });
    auto notice = std::make_shared<TLFJieNengBuTieXuZhiVC>();
    push(notice);
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(notice->view(), "重新加载") != nullptr; }, 3));

    backEnd.route("GET", "/allowance_notice.html",
        FakeReply { .contentType = "text/html", .body = "<html><title>须知</title><p>补贴规则</p></html>" });
    // The page is routed before the tap, because the tap loads the same address again. The button
    // disappears once something has arrived.
    ASSERT_TRUE(UIDriver::tapText(notice->view(), "重新加载").ok());
    EXPECT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(notice->view(), "重新加载") == nullptr; }, 3));
    // The host was set on the shared bundle, which outlives this test, so it is put back for the
    // tests that follow.
    NSBundle::resetForTesting();
}

TEST_F(SubsidyCertificationTest, TheNoticeComesFromTheEnvironmentsSiteAndBothButtonsClose)
{
    EXPECT_EQ(TLFJieNengBuTieXuZhiVC::noticeURL(), TLComUtilReqURL::wapDefaultUrl() + "/allowance_notice.html");
    // Each round closes its notice, so the next one pushes a new page on the same opener.
    for (long long tag : { 0LL, 1LL }) {
        auto notice = std::make_shared<TLFJieNengBuTieXuZhiVC>();
        push(notice);
        ASSERT_TRUE(notice->webvXuZhi_);
        auto buttons = UIDriver::findAllByClass(notice->superNavBarView, "TLBButton");
        // With fewer than two buttons, front and back would be the same one and the second round
        // would prove nothing.
        ASSERT_GE(buttons.size(), 2u);
        auto button = dynamicCast<UIControl>(tag == 0 ? buttons.front() : buttons.back());
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        Clock::advance(1);
        EXPECT_EQ(navigation->topViewController(), opener);
    }
}
