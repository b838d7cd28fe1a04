#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBViewController;
class TLMPromsCMS;
class TLRPagePromsCMS_New;
class TLRPromsCMS_New;

// The rush-buy channel's data: the channel content page with the time state of every slot and the slot to show
// first, each slot's goods page (from the page cache or the content service), its further goods, and the
// header countdown's last values. The shared instance serves the channel and the brand goods lists; every time-slot
// list makes its own. Results reach the screens through the two blocks, on the main thread.
class TLFQGSYViewModel : public NSObject {
    TULO_OBJECT(TLFQGSYViewModel, NSObject)
public:
    static constexpr const char* channelPageKey = "channelrushLbuyBN89";
    static constexpr const char* timeStateRunning = "进行中";
    static constexpr const char* timeStateComing = "即将开始";
    static constexpr const char* timeStateOver = "已结束";
    static constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:ss";

    using PageBlock = std::function<void(const Ref<TLMPromsCMS>& page)>;
    using PageLoadBlock = std::function<void(const Ref<TLMPromsCMS>& page, bool isLoadMore)>;

    static Ref<TLFQGSYViewModel> shareInstance();
    static void resetForTesting();

    // The content page; the result through blockReqCMSFinished (nothing on failure).
    void requestPromsCMS();
    // A slot's goods page from the cache when allowed and cached, else from the content service.
    void refreshQGPageDataWithIndex(long long pageIndex, const std::string& keyProms, bool isFromCache);
    void reqGoodsListWithIndex(long long pageIndex, const std::string& keyProms);
    // The next goods of the current goods page; nothing is asked without an anchor.
    void loadMoreData();

    // The time state of a slot: both bounds belong to "进行中".
    static std::string compareStartDate(
        const std::string& startDate, const std::string& endDate, const std::string& currentDate);
    // "HH:mm" of a "yyyy-MM-dd HH:mm:ss" text; "" when it cannot be read.
    static std::string getTagName(const std::string& date);
    // A copy of the reply with its server time written into its goods floors and goods, and "haveMorePage".
    static Json addServiceTimeToTemplate(const Json& reply);
    // Writes the goods and picture floors of a stamped reply to the page cache under curTagIndex.
    void saveCatheData(const Json& stampedReply);
    void getCurTempletIdAndLastGoodsIdWithPromsCMS(const TLMPromsCMS& page);
    void setModelTimeStateAndBlock();

    // The area fields every request carries: both codes of the stored area, or none.
    static Json areaParameters();

    bool hasMore { false };
    WeakRef<SBViewController> rootVC;
    PageBlock blockReqCMSFinished;
    PageLoadBlock blockReqPageCMSFinished;
    long long curTagIndex { 0 };
    std::string curTagName;
    long long passTime { 0 }; // Seconds, the last value a time-slot header counted.
    std::string strCountDown; // The last countdown text a time-slot header showed.
    Ref<TLRPromsCMS_New> reqCMS;
    Ref<TLRPromsCMS_New> reqProductCMS;
    Ref<TLRPagePromsCMS_New> reqPageCMS;
    Ref<TLMPromsCMS> modelCMS;
    std::string strTempletId;
    std::string strGoodsId;
    std::string strKeyProms;

private:
    void goodsPageArrived(TLRPromsCMS_New& request);
    void moreGoodsArrived(const Json& reply);
    void deliverPage(const Ref<TLMPromsCMS>& page, bool isLoadMore);
    void clearAnchors();
};
