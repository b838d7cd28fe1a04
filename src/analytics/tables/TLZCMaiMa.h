#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the crowdfunding module: home taps, search results, project detail and introduction, the support
// order and its payment result, and the user's followed and supported projects. The project goes under the
// lower-case key "evar7". Null texts are written as empty texts.
class TLZCMaiMa final : public NSObject {
    TULO_OBJECT(TLZCMaiMa, NSObject)
public:
    static void ZCHomePageActionMaiMa(const Json& word);
    // A null prop27 is left out here rather than written as empty.
    static void ZCSearchResaultPageStateMaiMa(
        const Json& prop27, const Json& searchName, long resultCount, long pageIndex);
    static void ZCSearchResaultPageActionMaiMa(const Json& searchName, const Json& searchAllName);
    // Click types: 0 the detail page, 1 share, 2 follow, 3 like; any other sends nothing. The login flag is not
    // recorded.
    static void ZCXiangQingMaiMa(const Json& shortName, bool withIsLogin, long withClickType, const Json& prop27);
    static void ZCXMXiangQingMaiMa(const Json& shortName, const Json& prop27);
    static void ZCWriteOlderMaiMa(const Json& projectName, const Json& prop27, const Json& dangWeiID);
    static void ZCOlderSuccessMaiMa(
        const Json& projectName, const Json& prop27, const Json& dangWeiID, const Json& olderNum);
    static void ZCPaySuccessMaiMaWithPayTepy(const Json& payType);
    // The followed list's page state, or the cancelled follow of one project.
    static void ZCMyZCNoticeProject(const Json& shortName, bool isClickCancelNotice);
    // The supported list's page state, or the deleted support of one project.
    static void ZCMyZCSupportProject(const Json& shortName, bool isDeleteSupPro);
};
