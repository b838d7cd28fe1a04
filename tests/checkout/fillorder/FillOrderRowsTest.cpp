/*
 * Checks the fill-order rows on their own, without a screen or a back end. A test builds a cell,
 * hands it JSON and compares the visible label texts, image names and a few frames with what is
 * expected. Several tests feed the same cell case after case, so a label left over from an earlier
 * case shows up as an extra text. Expected texts are listed in the order of the view tree, which
 * need not be the order on the screen, and checks on the last entry rely on the newest part being
 * added last.
 */
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"
#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"
#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXieYiCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangXinXiCell.h"
#include "src/checkout/fillorder/TLFPTTXDDRuWangZiFeiCell.h"
#include "src/checkout/fillorder/TLFPTTXDDTuloBeanRuleView.h"
#include "src/checkout/fillorder/TLFTXDDShiYongXDKCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Construction takes two steps: the cell is made first and then initialised with its class name as
// the reuse identifier, and it must not be used between the two.
template <class Cell> Ref<Cell> fillOrderRow()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
    return cell;
}

// The non-empty texts of the labels under the view, in view order.
std::vector<std::string> fillOrderLabelTexts(const Ref<UIView>& root)
{
    std::vector<std::string> texts;
    for (auto& view : UIDriver::findAllByClass(root, "UILabel")) {
        auto label = std::dynamic_pointer_cast<UILabel>(view);
        // Only the label's own hidden flag counts; a visible label inside a hidden parent is still
        // listed.
        if (!label->text().empty() && !label->isHidden())
            texts.push_back(label->text());
    }
    return texts;
}

// Collects the image names in view order, leaving out hidden views and views without an image, so
// the last name belongs to the last visible picture.
std::vector<std::string> fillOrderRowImages(const Ref<UIView>& root)
{
    std::vector<std::string> names;
    for (auto& view : UIDriver::findAllByClass(root, "UIImageView")) {
        auto image = std::dynamic_pointer_cast<UIImageView>(view)->image();
        if (image && !view->isHidden())
            names.push_back(image->name());
    }
    return names;
}

// The mobile is left empty so that the row has to fall back to the phone. The default flag is the
// string "true" or "false", not a JSON boolean.
Json fillOrderRowAddress(bool isDefault)
{
    return { { "name", "张三" }, { "consignee", "张三" }, { "mobile", "" }, { "phone", "010-12345678" },
        { "provinceName", "北京" }, { "cityName", "北京市" }, { "districtName", "朝阳区" }, { "townName", "" },
        { "address", "建国路1号" }, { "isDefault", isDefault ? "true" : "false" } };
}

}

TEST(TLFPPTXDDAddressCell, ShowsTheConsigneeOrThePrompt)
{
    auto spaced = TLFPPTXDDAddressCell::getDefaultAddressString("北京");
    // Sizes are in bytes, so taking off the bytes of the address leaves the number of leading
    // one-byte spaces.
    auto blanks = spaced.size() - std::string("北京").size();
    auto blankWidth = TextMetrics::advanceOfCharacter(U' ', *UIFont::systemFontOfSize(13));
    // The indent is the smallest number of spaces at least 28.5 wide. If a space were 3.5 wide,
    // nine would do with 31.5, while eight would give 28 and fall short.
    EXPECT_GE(blanks * blankWidth, 28.5);
    EXPECT_LT((blanks - 1) * blankWidth, 28.5);

    struct Case {
        const char* name;
        Json address;
        std::vector<std::string> texts;
    };
    // A null district is enough to make the row treat the address as missing and show the prompt.
    auto noDistrict = fillOrderRowAddress(false);
    noDistrict["districtName"] = nullptr;
    // Only "name" changes while "consignee" stays, so the expected text also shows which of the
    // two keys the row reads. Eight characters are cut to five plus dots.
    auto longName = fillOrderRowAddress(false);
    longName["name"] = "欧阳诸葛司马上官";
    // The phone is masked by position, dash included: in 010-12345678 the first three characters
    // stay, the next four, "-123", become stars, and "45678" follows. The indent appears for the
    // default address alone.
    const Case cases[] = {
        { "no address", Json(), { "请先填写收货地址" } },
        { "no district", noDistrict, { "请先填写收货地址" } },
        { "default, phone when no mobile", fillOrderRowAddress(true),
            { "张三", "010****45678", spaced.substr(0, blanks) + "北京北京市朝阳区建国路1号", "默认" } },
        { "long name", longName, { "欧阳诸葛司...", "010****45678", "北京北京市朝阳区建国路1号" } },
    };
    auto cell = fillOrderRow<TLFPPTXDDAddressCell>();
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        cell->shouHuoRenCell(80, entry.address);
        EXPECT_EQ(fillOrderLabelTexts(cell), entry.texts);
    }
}

TEST(TLFPPTXDDGoodsCell, OneLineShowsItsPriceAndSeveralShowPicturesAndTheServersCount)
{
    // Every line has a quantity of 2, which keeps the sum of the quantities different from the
    // order's own count used below.
    auto goods = [](size_t count) {
        Json list = Json::array();
        for (size_t index = 0; index < count; ++index)
            list.push_back(
                { { "skuName", "商品" + std::to_string(index) }, { "originalPrice", "9.90" }, { "goodsCount", 2 } });
        return list;
    };
    auto cell = fillOrderRow<TLFPPTXDDGoodsCell>();
    cell->goodsCell(85, goods(1), { { "orderProdCount", 2 } }, 0);
    EXPECT_EQ(fillOrderLabelTexts(cell), (std::vector<std::string> { "¥9.90", "X2", "商品0" }));

    struct Case {
        size_t count;
        size_t pictures;
        bool ellipsis;
    };
    // At most three pictures are drawn, and the ellipsis appears once there are more goods than
    // that. The text takes the server's 12, although the lines add up to 6 for three goods and 14
    // for seven.
    for (auto entry : { Case { 3, 3, false }, Case { 7, 3, true } }) {
        SCOPED_TRACE(entry.count);
        cell->goodsCell(85, goods(entry.count), { { "orderProdCount", 12 } }, 0);
        EXPECT_EQ(fillOrderLabelTexts(cell), std::vector<std::string> { "共12件" });
        EXPECT_EQ(UIDriver::findAllByClass(cell->whitePanel, "TLBImageView").size(), entry.pictures);
        auto images = fillOrderRowImages(cell->whitePanel);
        EXPECT_EQ(std::find(images.begin(), images.end(), "icon_shenglue") != images.end(), entry.ellipsis);
    }

    // The subsidy layout has its rate tag and no arrow; the service tip follows the first goods of the first shop.
    auto subsidy = goods(1);
    subsidy[0]["allowanceRateDesc"] = "补贴13%";
    cell->goodsCell(100, subsidy, Json::object(), 2);
    EXPECT_TRUE(cell->arrow->isHidden());
    EXPECT_EQ(fillOrderLabelTexts(cell).back(), "补贴13%");
    // The same cell goes back to the plain layout before the tip is added, so the subsidy tag
    // cannot be mistaken for the last text.
    cell->goodsCell(85, goods(1), Json::object(), 0);
    cell->setupSupportTip({ { "shopCartInfoList",
        Json::array({ { { "shopGoodsList",
            Json::array({ { { "supportService",
                Json::array(
                    { { { "serviceType", "7" }, { "serviceDesc", "不支持7天无理由退货" } } }) } } }) } } }) } });
    EXPECT_EQ(fillOrderLabelTexts(cell).back(), "不支持7天无理由退货");
    EXPECT_EQ(fillOrderRowImages(cell->whitePanel).back(), "Details_Tag_Service_no7day");
}

TEST(TLFPPTXDDGoodsCell, ContractLinesGoUnderTheNameInOrder)
{
    auto cell = fillOrderRow<TLFPPTXDDGoodsCell>();
    cell->goodsCell(150, Json::array({ { { "skuName", "手机" }, { "originalPrice", "1999" } } }), Json::object(), 0);
    // The empty number takes no line, so the area moves up directly behind the plan name.
    cell->setupHYJ(
        { { "identificationBean", { { "setMealName", "畅享套餐" }, { "mobileNumber", "" }, { "area", "北京" } } } });
    auto texts = fillOrderLabelTexts(cell);
    // The contract lines are the last two texts; stepping back by two needs at least that many in
    // the list.
    EXPECT_EQ(
        std::vector<std::string>(texts.end() - 2, texts.end()), (std::vector<std::string> { "畅享套餐", "北京" }));
    auto plan = UIDriver::findByText(cell, "畅享套餐");
    // The first contract line starts 10 below the bottom edge of the name label, so it moves with
    // the height of the name.
    EXPECT_EQ(plan->frame().origin.y, cell->nameLabel->frame().origin.y + cell->nameLabel->frame().size.height + 10);
}

TEST(TLFPPTXDDRows, DeliveryAndInvoiceLinesFollowWhatIsGiven)
{
    struct DeliveryCase {
        Json info;
        std::vector<std::string> texts;
    };
    // Without a shipping method the times are dropped and the title stands alone. With a method,
    // each time is shown if given, so the second one can appear without the first.
    const DeliveryCase deliveries[] = {
        { { { "shippingMethod", "快递" }, { "shippingTimeG3pp", "工作日" }, { "shippingTimeSmi", "周末" } },
            { "配送方式", "快递", "工作日", "周末" } },
        { { { "shippingMethod", "快递" }, { "shippingTimeSmi", "周末" } }, { "配送方式", "快递", "周末" } },
        { { { "shippingTimeG3pp", "工作日" } }, { "配送方式" } },
    };
    auto delivery = fillOrderRow<TLFPPTXDDPeiSongFSCell>();
    for (auto& entry : deliveries) {
        SCOPED_TRACE(entry.info.dump());
        delivery->peiSongFSCell(80, entry.info);
        EXPECT_EQ(fillOrderLabelTexts(delivery), entry.texts);
    }
    // This reads the frame after the last case, in which no time text is visible.
    EXPECT_EQ(delivery->firstTimeLabel->frame().origin.y, 32);

    struct InvoiceCase {
        Json info;
        std::vector<std::string> texts;
    };
    // Type and content are shown only as a pair; a type alone leaves just the title. A description
    // under "onInviceDesc" replaces them all, even with type, head and content present.
    const InvoiceCase invoices[] = {
        { { { "invoiceType", "普通" }, { "invoiceContext", "明细" } }, { "发票信息", "普通", "明细" } },
        { { { "invoiceType", "普通" } }, { "发票信息" } },
        { { { "invoiceType", "普通" }, { "invoiceHead", "个人" }, { "invoiceContext", "明细" },
              { "onInviceDesc", "电子发票" } },
            { "发票信息", "电子发票" } },
    };
    auto invoice = fillOrderRow<TLFPPTXDDFaPiaoXXCell>();
    for (auto& entry : invoices) {
        SCOPED_TRACE(entry.info.dump());
        invoice->faPiaoXXCell(70, entry.info, 0);
        EXPECT_EQ(fillOrderLabelTexts(invoice), entry.texts);
    }
}

TEST(TLFPTTXDDDZXDKYZXXCell, TheNumberFieldHoldsAtMostElevenDigits)
{
    auto cell = fillOrderRow<TLFPTTXDDDZXDKYZXXCell>();
    struct Case {
        const char* name;
        std::string start;
        std::string inserted;
        bool accepted;
        std::string after;
    };
    // The handler is called without a real edit, so an accepted change leaves the text as it was:
    // ten digits stay ten. A refused paste is different, because the handler writes the cleaned
    // number itself. "0086 13812345678901" loses its space and country code, leaving 14 digits,
    // and is cut to the first eleven, 13812345678.
    const Case cases[] = {
        { "a digit", "1381234567", "8", true, "1381234567" },
        { "a twelfth digit", "13812345678", "9", false, "13812345678" },
        { "a long paste", "", "13812345678901", false, "13812345678" },
        { "a letter", "138", "a", false, "138" },
        { "a dot", "138", ".", false, "138" },
        { "a deletion", "13812345678", "", true, "13812345678" },
        { "a number with the country code", "", "+86 138-1234-5678", false, "13812345678" },
        { "a long paste with the country code", "", "0086 13812345678901", false, "13812345678" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        cell->tfMobile->setText(entry.start);
        // The insertion point is the end of the start text; the byte count serves as a character
        // position because these texts are plain digits.
        auto answer = cell->textField(*cell->tfMobile, NSRange { entry.start.size(), 0 }, entry.inserted);
        // No answer counts as acceptance here, so only an explicit refusal satisfies the rows that
        // expect one.
        EXPECT_EQ(answer.value_or(true), entry.accepted);
        EXPECT_EQ(cell->getMobileNumber(), entry.after);
    }
    EXPECT_GT(TLFPTTXDDDZXDKYZXXCell::cellHeight(), TLFPTTXDDDZXDKYZXXCell::getInfoHeight() + 108);
}

TEST(TLFPTTXDDContractRows, FeeAgreementAndOwnerRows)
{
    auto fee = fillOrderRow<TLFPTTXDDRuWangZiFeiCell>();
    EXPECT_EQ(fee->getDangYueZiFei(), "请选择");
    // An empty fee does not clear the row; it keeps the prompt, so callers get the prompt text
    // back rather than an empty string.
    fee->setupCell("");
    EXPECT_EQ(fee->getDangYueZiFei(), "请选择");
    fee->setupCell("全月套餐");
    EXPECT_EQ(fee->getDangYueZiFei(), "全月套餐");

    auto agreement = fillOrderRow<TLFPTTXDDRuWangXieYiCell>();
    EXPECT_TRUE(agreement->btnCheck->isSelected());

    auto owner = fillOrderRow<TLFPTTXDDRuWangXinXiCell>();
    owner->setupCellWithDic(Json::object());
    // Data of the wrong type is ignored like an empty object, and the name stays empty.
    owner->setupCellWithDic(Json::array({ "张三" }));
    EXPECT_EQ(owner->getCardName(), "");
    owner->setupCellWithDic({ { "name", "张三" }, { "identificationNum", "110101199001011234" } });
    EXPECT_EQ(owner->getCardNo(), "110101199001011234");
    // Once the user has edited the name, later data must not overwrite it. The getter returns the
    // text as typed, with its spaces.
    owner->tfName->setText(" 李四 ");
    owner->setupCellWithDic({ { "name", "王五" }, { "identificationNum", "1" } });
    EXPECT_EQ(owner->getCardName(), " 李四 ");
}

TEST(TLFTXDDShiYongXDKCell, ShowsTheAppliedAmountAndTheUsableCards)
{
    auto unused = fillOrderRow<TLFTXDDShiYongXDKCell>();
    // The key is spelled this way in the data and has to match. It may hold a number or a string:
    // 0 reads as unused, and "12.5" is shown with two decimals and a minus sign.
    unused->setupCell({ { "prepaidCardAomount", 0 }, { "availablePrepaidCardCount", 3 } });
    EXPECT_EQ(fillOrderLabelTexts(unused), (std::vector<std::string> { "星点卡", "未使用", "3张可用" }));
    auto used = fillOrderRow<TLFTXDDShiYongXDKCell>();
    used->setupCell({ { "prepaidCardAomount", "12.5" } });
    EXPECT_EQ(fillOrderLabelTexts(used), (std::vector<std::string> { "星点卡", "-￥12.50" }));
}

TEST(TLFPTTXDDTuloBeanRuleView, OneRowPerRuleMeasuredLargerThanDrawn)
{
    auto view = std::make_shared<TLFPTTXDDTuloBeanRuleView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 200));
    // An empty list creates no table at all, so the table may be null until rules arrive.
    view->setArrInfo(Json::array());
    EXPECT_FALSE(view->sbTableView);
    view->setArrInfo(
        Json::array({ "规则一", "规则二", "很长的规则三很长的规则三很长的规则三很长的规则三很长的规则三" }));
    ASSERT_EQ(view->mArrCellHeights.size(), 3u);
    // Repeats the row's measurement, with a width of 290 inside the 320 view and a height large
    // enough not to limit wrapping.
    auto measured = TLBUITools::getTextFrameWithText(
        "规则一", UIFont::systemFontOfSize(16), CGSizeMake(290, 100000), NSLineBreakMode::ByWordWrapping);
    // The height is rounded up before the 12 of padding is added: a measured 19.1 would give 20 +
    // 12 = 32.
    EXPECT_EQ(view->mArrCellHeights[0], std::ceil(measured.height) + 12);
    EXPECT_GT(view->mArrCellHeights[2], view->mArrCellHeights[0]);
}
