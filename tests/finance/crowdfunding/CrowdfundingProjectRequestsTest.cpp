// The project detail's and the fill order's crowdfunding requests: what each sends and what it reads back.

#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLFZCCheckAddressRequest.h"
#include "src/finance/crowdfunding/TLFZCCheckGradeRequest.h"
#include "src/finance/crowdfunding/TLFZCSponsorInfMainVC.h"
#include "src/finance/crowdfunding/TLMyZCNoticeRequest.h"
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"
#include "src/finance/crowdfunding/TLRZCSponsorInfRequest.h"
#include "src/finance/crowdfunding/TLZCFillOrderGetInfRequest.h"
#include "src/finance/crowdfunding/TLZCGetOderNORequest.h"
#include "src/finance/crowdfunding/TLZCOrderModel.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/finance/crowdfunding/TLZCXMXQInfoRequest.h"
#include "src/finance/crowdfunding/TLZCXQAttentionRequest.h"
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"
#include "src/finance/crowdfunding/TLZCXQInfoRequest.h"
#include "src/finance/crowdfunding/TLZCXQZanRequest.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Decrypts the request's encReqInfo, so the tests compare plain fields instead of ciphertext. The
// parameters are asked for again on each call, so a field changed between two calls shows in the
// second.
Json sentBy(SBRequest& request) { return TLZCPublicUnit::getZCResponseDecryptAES(request.getDicParam()["encReqInfo"]); }

// Builds the envelope that handleReqSuccResult is fed: isSuccess stays readable outside, while the
// data is dumped to text and encrypted into encReqInfo, the same field name the requests use.
Json sealedReply(const Json& data)
{
    return Json { { "isSuccess", "Y" }, { "encReqInfo", *TLZCPublicUnit::getZCRequestEncryptStr(data.dump()) } };
}

// Runs each test with a signed-in member. TLFUserInfo is a shared object, so it is reset
// afterwards; otherwise the member number would leak into whichever test runs next.
class CrowdfundingProjectRequests : public ::testing::Test {
protected:
    // The userNo checks below expect exactly this number, although most requests are never given
    // it by the test.
    void SetUp() override { TLFUserInfo::shared()->profileID = "D100000001"; }
    void TearDown() override { TLFUserInfo::resetForTesting(); }
};

}

// Where the whole object is compared, an extra field fails the test as well as a missing one. The
// other checks look only at the fields that set an operation apart.
TEST_F(CrowdfundingProjectRequests, EachOperationSendsItsCodeAndItsMember)
{
    TLZCXQInfoRequest detail;
    detail.strPackageNo = "ZC1";
    // The signed-in number is not filled in here: userNo stays "" until the request is given one
    // of its own, even with a profile present.
    EXPECT_EQ(sentBy(detail),
        (Json { { "reqType", "10000002" }, { "systemNo", "0002" }, { "version", "0.2" }, { "userNo", "" },
            { "packageNo", "ZC1" } }))
        << "the screen's own member number, \"\" for a visitor";

    TLZCXMXQInfoRequest description;
    // The key has to be missing altogether; an empty userNo, as the detail request sends, would
    // fail.
    EXPECT_FALSE(sentBy(description).contains("userNo"));

    TLZCXQZanRequest like;
    like.strRecodeNo = "device-1";
    like.strOperationType = "020";
    auto liked = sentBy(like);
    EXPECT_FALSE(liked.contains("userNo")) << "liking needs no login";
    EXPECT_EQ(liked["recodeNo"], "device-1");
    EXPECT_EQ(liked["reqType"], "10000004");

    TLFZCCheckGradeRequest grade;
    grade.strGradeNo = "G1";
    // Nothing was set on the request but the grade, so the number comes from the shared profile.
    EXPECT_EQ(sentBy(grade)["userNo"], "D100000001");

    TLFZCCheckAddressRequest address;
    // cityId is a JSON number on purpose: an address may hold ids as numbers or strings, and 1101
    // must go out as the string "1101". The entry this address cannot supply, address4Code, is
    // sent as "" and not dropped.
    address.setDicAddress(Json { { "provinceId", "11" }, { "cityId", 1101 }, { "districtId", "110105" } });
    auto checked = sentBy(address);
    EXPECT_EQ(checked["sysytemNo"], "0002");
    EXPECT_FALSE(checked.contains("systemNo"));
    EXPECT_FALSE(checked.contains("userNo"));
    EXPECT_EQ(checked["cityAddressNo"], "1101");
    EXPECT_EQ(checked["address4Code"], "");

    TLZCFillOrderGetInfRequest information;
    // A number assigned by the caller loses to the signed-in member's when the parameters are
    // built.
    information.userNo = "someone else";
    EXPECT_EQ(sentBy(information)["userNo"], "D100000001");
}

// One request object goes through three stages: sent without an address, sent with one, then fed
// two replies. Each stage relies on the state left by the one before, so their order matters.
TEST_F(CrowdfundingProjectRequests, TheSubmissionLeavesOutWhatWasNeverSet)
{
    TLZCGetOderNORequest submit;
    auto order = std::make_shared<TLZCOrderModel>();
    order->packageNo = "ZC1";
    order->gradeNo = "G1";
    order->orderAmount = "12.50";
    order->merType = "0001";
    // The order's merType travels under another name: "0001" set here is expected as payType
    // below.
    submit.setModelXMInf(order);
    submit.note.reset();
    // A default Json is null, not an empty object, and stands for no address chosen.
    submit.setDicAddress(Json());
    auto sent = sentBy(submit);
    EXPECT_EQ(sent["payType"], "0001");
    EXPECT_EQ(sent["orderAmount"], "12.50");
    EXPECT_EQ(sent["userNo"], "D100000001");
    // Without an address only its name, street and id travel, empty.
    EXPECT_EQ(sent["consignerNm"], "");
    EXPECT_EQ(sent["consignerAddr"], "");
    EXPECT_EQ(sent["consigneeId"], "");
    // Unset values must leave no key at all. The invoice fields were never touched, the note was
    // reset and the other three would come from the address.
    for (auto key : { "consignerMobile", "zipCode", "provinceCode", "note", "needInvoice", "invoiceTitle" })
        EXPECT_FALSE(sent.contains(key)) << key;

    // The id is a number here and must be sent as the string "7", like the city id in the address
    // check.
    submit.setDicAddress(Json { { "name", "张三" }, { "mobile", "13800000000" }, { "provinceId", "11" }, { "id", 7 } });
    submit.note = "尽快发货";
    // Built anew from the same object, so the keys left out the first time now appear.
    sent = sentBy(submit);
    EXPECT_EQ(sent["consignerNm"], "张三");
    EXPECT_EQ(sent["consigneeId"], "7");
    EXPECT_EQ(sent["provinceCode"], "11");
    EXPECT_EQ(sent["note"], "尽快发货");

    submit.idHandleredResult = sealedReply({ { "orderNo", "ZCO1" } });
    submit.handleReqSuccResult();
    EXPECT_EQ(submit.strOrderNo, "ZCO1");
    // A success without encReqInfo has to clear the order number. This comes after the reply that
    // set ZCO1, because on a fresh request the last check would pass without proving anything.
    submit.idHandleredResult = Json { { "isSuccess", "Y" } };
    submit.handleReqSuccResult();
    EXPECT_FALSE(submit.strOrderNo);
}

TEST_F(CrowdfundingProjectRequests, RepliesFillTheirModels)
{
    TLZCXQInfoRequest detail;
    // In these nested initialisers a list of name and value pairs becomes an object, and one more
    // pair of braces around it makes an array. gradeInfo is thus an array of one tier, while
    // companyInfo is a plain object.
    detail.idHandleredResult = sealedReply({ { "packageNo", "ZC1" }, { "imgPaths", { "a.png", "b.png" } },
        { "gradeInfo",
            { { { "gradeNo", "G1" }, { "isNoLimit", "N" },
                { "gradeImgList", { { { "gradeImgPath", "g.png" } } } } } } },
        { "companyInfo", { { "companyNo", "C1" } } } });
    detail.handleReqSuccResult();
    // This reference belongs to the first reply's model. The check after the second reply goes
    // through detail again and does not use it.
    auto& project = *detail.modelZCXQInfo;
    EXPECT_EQ(project.imgPaths, (Json { "a.png", "b.png" }));
    ASSERT_EQ(project.gradeInfo.size(), 1u);
    EXPECT_EQ(project.gradeInfo[0]->gradeImgList.at(0)->gradeImgPath, "g.png");
    // A list the reply does not mention comes out empty, so callers can loop over it without a
    // separate test.
    EXPECT_TRUE(project.gradeInfo[0]->gradeReturn.empty());
    EXPECT_EQ(project.companyInfo->companyNo, "C1");
    // Without tiers the project has none.
    detail.idHandleredResult = sealedReply({ { "packageNo", "ZC2" } });
    detail.handleReqSuccResult();
    // The second reply must not inherit tier G1 from the first.
    EXPECT_TRUE(detail.modelZCXQInfo->gradeInfo.empty());

    TLZCXQAttentionRequest follow;
    // The count arrives as a number and is kept as text, 12 becoming "12".
    follow.idHandleredResult = sealedReply({ { "attentionCount", 12 }, { "resDesc", "关注成功" } });
    follow.handleReqSuccResult();
    EXPECT_EQ(follow.strAttentionCount, "12");
    EXPECT_EQ(follow.strReqDesc, "关注成功");

    TLZCFillOrderGetInfRequest information;
    // No screen is attached; filling the model has to work without one.
    information.initWithVC(nullptr);
    information.idHandleredResult = sealedReply({ { "orderAmount", "99.00" },
        { "invoiceContentTypeList", { { { "invoiceContentType", "01" }, { "invoiceContentTypeNm", "明细" } } } } });
    information.handleReqSuccResult();
    EXPECT_EQ(information.modelOrderXM->orderAmount, "99.00");
    EXPECT_EQ(information.modelOrderXM->invoiceContentTypeList.at(0)->invoiceContentTypeNm, "明细");
}

TEST_F(CrowdfundingProjectRequests, TheSponsorsContactsFollowItsDescription)
{
    auto view = std::make_shared<TLCZCSponsorInfCustomView>();
    view->initWithFrame(CGRect { 0, 64, 320, 504 });
    // One sponsor's three texts and the label text they must give together.
    struct Case {
        const char* description;
        const char* phone;
        const char* email;
        const char* shown;
    };
    // Phone and email each add a line that starts with its own line break, and an empty one adds
    // nothing. With no description the text therefore begins with the break: "" and "400" give
    // "\n电话：400". One view serves all three rows, so the text must be rebuilt each time, not
    // appended to.
    for (const auto& row : { Case { "简介", "", "", "简介" },
             Case { "简介", "400", "a@b.c", "简介\n电话：400\n邮箱：a@b.c" }, Case { "", "400", "", "\n电话：400" } }) {
        auto sponsor = std::make_shared<TLMZCSponsorInfModel>();
        sponsor->companyDesc = row.description;
        sponsor->companyConnPhone = row.phone;
        sponsor->companyEmail = row.email;
        view->zcsponsorInfoReloadDataWithModel(sponsor);
        EXPECT_EQ(view->labFqrDetail_->text(), row.shown);
    }
    EXPECT_EQ(view->btnFaQ_->labNum->text(), "") << "a missing count leaves its number empty";
    EXPECT_EQ(view->btnFaQ_->labName->text(), "发起");
    // Measured after the last row of the loop, so the scrollable height has to follow the label's
    // current height, with 210 points for the rest.
    EXPECT_DOUBLE_EQ(view->contentSize().height, view->labFqrDetail_->frame().size.height + 210);

    TLRZCSponsorInfRequest request;
    request.strCompanyNo = "C001";
    auto sent = sentBy(request);
    EXPECT_EQ(sent["reqType"], "10000014");
    EXPECT_EQ(sent["companyNo"], "C001");
    // The contacts are asked for without a member number, even though one is signed in.
    EXPECT_FALSE(sent.contains("userNo"));
}

TEST_F(CrowdfundingProjectRequests, TheMembersOrdersPageByPageNumber)
{
    TLMyZCSupportRequest orders;
    orders.intPageIndex = 3;
    auto sent = sentBy(orders);
    EXPECT_EQ(sent["reqType"], "10000007");
    // startIndex carries the page number itself as text, 3 giving "3", and not the offset of the
    // page's first row.
    EXPECT_EQ(sent["startIndex"], "3");
    EXPECT_EQ(sent["userNo"], "D100000001");
    // totalPageCount is a string in this reply, which must not keep the orders from being read.
    orders.idHandleredResult = sealedReply(
        { { "orderList", { { { "orderNo", "ZCO1" }, { "orderStat", "010" } } } }, { "totalPageCount", "2" } });
    orders.handleReqSuccResult();
    ASSERT_EQ(orders.modelDate->orderList.size(), 1u);
    EXPECT_EQ(orders.modelDate->orderList[0]->orderStat, "010");
}

TEST_F(CrowdfundingProjectRequests, TheMembersOrderAndFollowOperationsSendTheirNumbers)
{
    TLMZCSDeleteSupportRequest remove;
    remove.orderNO = "ZCO1";
    TLMZCSGoPayRequest payAgain;
    payAgain.orderNO = "ZCO2";
    TLMyZCNoticeRequest followed;
    followed.intPageIndex = 2;
    TLMZCNCancelNoticeRequest unfollow;
    unfollow.packageNo = "ZC3";
    const Json common = { { "systemNo", "0002" }, { "version", "0.2" }, { "userNo", "D100000001" } };
    // Copies the common fields and lays the operation's own over them. The result is compared as a
    // whole object, so a stray field in any of the four requests fails.
    auto with = [&](const Json& own) {
        Json all = common;
        all.update(own);
        return all;
    };
    EXPECT_EQ(sentBy(remove), with({ { "reqType", "10000010" }, { "orderNo", "ZCO1" } }));
    EXPECT_EQ(sentBy(payAgain), with({ { "reqType", "10000011" }, { "orderNo", "ZCO2" } }));
    EXPECT_EQ(sentBy(followed),
        with({ { "reqType", "10000008" }, { "pageFlag", "Y" }, { "pageSize", "10" }, { "startIndex", "2" } }));
    // Unfollowing uses the same reqType as liking, 10000004. operationType tells them apart, "030"
    // here against "020" there, and this one does carry the member number.
    EXPECT_EQ(
        sentBy(unfollow), with({ { "reqType", "10000004" }, { "packageNo", "ZC3" }, { "operationType", "030" } }));

    // showInfo is an object inside each project and is read into a model of its own.
    followed.idHandleredResult = sealedReply(
        { { "packageList", { { { "packageNo", "ZC3" }, { "showInfo", { { "packageProUnit", "%" } } } } } } });
    followed.handleReqSuccResult();
    ASSERT_EQ(followed.modelDate->packageList.size(), 1u);
    EXPECT_EQ(followed.modelDate->packageList[0]->showInfo->packageProUnit, "%");
}
