/*
 * Sends two encrypted requests about one P2P package, its overview and the member's invest check,
 * and opens the replies into models for the screen. Both go to the same service address with the
 * package and user numbers, and only reqType tells them apart. In each handler the base class runs
 * first, then the reply is opened, and the model is published last, once it is filled.
 */
#include "src/finance/p2p/TLFP2PGaiShuRequest.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"
#include "src/finance/p2p/TLMP2PGaiShuModel.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <limits>

TULO_REGISTER_CLASS(TLFP2PGaiShuRequest, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strUserNo))
TULO_REGISTER_CLASS(TLFP2PGSTouZiRequest, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strUserNo))

namespace {

// Points: a tag this wide or wider takes a line of its own above the text.
constexpr double ownLineTagWidth = 100;

}

std::string TLFP2PGaiShuRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PGaiShuRequest::getDicParam()
{
    return TLP2PPublicUnit::getP2PRequestEncryptDict(
        Json { { "reqType", "P200000002" }, { "packageNo", strPackageNo }, { "userNo", strUserNo } });
}

// The tag and the text share a line until the tag is 100 points wide. With 2 activities and a
// 40-point tag, 40 + 2 + 21 + 15 = 78 points are kept from the text's width. With 3 activities and
// a 120-point tag, 70 are kept and the tag's own line adds 15 to the height. From 3 activities on,
// 40 more points are reserved in either layout.
double TLFP2PGaiShuRequest::activityHeight(const std::string& shortName, const std::string& name, size_t count)
{
    auto tag = TLBUITools::getTextFrameWithText(
        shortName, UIFont::systemFontOfSize(10), CGSize { 320, 12 }, NSLineBreakMode::ByWordWrapping)
                   .width;
    bool ownLine = tag >= ownLineTagWidth;
    double reserved = count < 3 ? (ownLine ? 30 : tag + 2 + 21 + 15) : (ownLine ? 70 : tag + 2 + 21 + 55);
    auto text = TLBUITools::getTextFrameWithText(name, UIFont::systemFontOfSize(12),
        CGSize { financeScreenWidth() - reserved, std::numeric_limits<float>::max() }, NSLineBreakMode::ByWordWrapping)
                    .height;
    return text + 8 + (ownLine ? 15 : 0);
}

void TLFP2PGaiShuRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMP2PGaiShuModel>();
    model->toSelf(TLP2PPublicUnit::openedReply(idHandleredResult));
    // Read from the outer reply, not the opened one. The object test comes first because value()
    // throws on other JSON types; a missing or non-string time becomes "".
    auto serverTime = idHandleredResult.is_object() ? idHandleredResult.value("serverTime", Json()) : Json();
    model->serverTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
    // Null entries count here too, though they get no height: the width left for a text depends on
    // the length of the whole list.
    auto count = model->activityPackageTitle.size();
    for (auto& activity : model->activityPackageTitle)
        if (activity)
            activity->fltHeight = activityHeight(activity->atShortName, activity->atName, count);
    modelP2PGaiShu = model;
}

std::string TLFP2PGSTouZiRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PGSTouZiRequest::getDicParam()
{
    return TLP2PPublicUnit::getP2PRequestEncryptDict(
        Json { { "reqType", "P200000005" }, { "packageNo", strPackageNo }, { "userNo", strUserNo } });
}

void TLFP2PGSTouZiRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMP2PGSTouZiModel>();
    model->toSelf(TLP2PPublicUnit::openedReply(idHandleredResult));
    modelP2PTouZi = model;
}

void TLFP2PGSTouZiRequest::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    if (!opened.is_object())
        return;
    auto model = std::make_shared<TLMP2PGSTouZiModel>();
    model->toSelf(opened);
    // Set after toSelf, so the outer reply's words win over whatever the opened figures put there.
    model->resDesc = financeResDesc(idHandleredResult).value_or("");
    modelP2PTouZi = model;
}
