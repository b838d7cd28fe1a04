#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SBRequest;
class TLAddressModel;
class TLLocationManager;
class TLMCMSBottomColumnTemplet;
class TLMCMSTopColumnTemplet;
class TLMPromsCMS;
class TLMPromsCMSTempletItem;
class TLMShopTempletItem;
class TLMSYCaiNiXiHuanGoods;
class TLMSYDefaultKeyWordItem;
class TLMSYGuessULikePageInfo;
class TLMSYPopHuoDong;
class TLRPromsCMS_New;
class TLRSYDefaultKeywords;
class TLRSYGuessULike;
class TLRSYHomePagePop;
class TLRSYShopRecommend;
class UIViewController;

// The data side of the home tab: shows the cached page at once, fetches the current page for the delivery area,
// keeps the skins up to date, decorates the shop floor, fetches the search bar's keywords, the guess-you-like
// pages and the home pop-up. It owns every request it starts and reports only through its callbacks; at most
// one request of each kind runs (the older one is cancelled without a report). Main thread.
class TLFSYViewModel : public NSObject {
    TULO_OBJECT(TLFSYViewModel, NSObject)
public:
    using BlockBeginRequestCMS = std::function<void()>;
    using BlockPage = std::function<void(const Ref<TLMPromsCMS>& page)>;
    using BlockRequestGoodsFinished = std::function<void(const Ref<TLMSYGuessULikePageInfo>& pageInfo,
        const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods)>;
    using BlockRequestKeywordsFinished = std::function<void(const std::vector<Ref<TLMSYDefaultKeyWordItem>>& keywords)>;
    // 0 top skin, 1 bottom skin.
    using BlockDownloadSkinFinished = std::function<void(long long skinType)>;

    static constexpr const char* pageKey = "homeAp2HmunFW6New";
    static constexpr const char* serverTimeDefaultsKey = "ShouYeCMSRequestServerTime";
    static constexpr const char* lastOnceOnlyPopDefaultsKey = "HOME_MORE_FIRST";
    static constexpr const char* usedUpMoneyRainDefaultsKey = "HOME_XCTJ_ID";
    // Seconds.
    static constexpr double shopRecommendTimeOut = 30;

    ~TLFSYViewModel() override;

    // Whether the stored area names a province and a city; then they are sent with the page request.
    static bool isAreaKnown();

    void loadHomeFloorsData();
    // Synchronous: reads the cached page, drops unsupported floors, decorates the first shop floor and reports.
    void loadHomeFloorsCache();
    // The begin callback, then the page (after locating when no area is stored) and the keywords.
    void requestHomeData();
    void requestPromsCMS();
    void requestShopRecommandList();
    void requestGoodsListWithPageNo(long long pageNo);
    // Ends the goods page on its way without a report.
    void cancelGoodsList();
    void requestHomePagePop();

    // Skins, after every successful fetch: download a named skin that is not installed, remove one the page no
    // longer names.
    void handleShouYeSkin();
    bool isNeedDownloadSkinTopWithUrl(const std::string& url);
    bool isNeedDownloadSkinBottomWithUrl(const std::string& url);
    void requestSkinTopWithUrl(const std::string& url);
    void requestSkinBottomWithUrl(const std::string& url);

    // The pop-up rules: money rain, a picture pop-up or a page, shown once or every time by its type.
    void isShowFenQuDao(const Ref<NSObject>& model);
    void showViewFenQuDaoWithModel(const TLMSYPopHuoDong& model);
    void jumpToWapWithModel(const TLMSYPopHuoDong& model);
    // The page a pop-up opens: the digital promotion page of its key on the mobile web site, else its address.
    static std::string pageUrlOfPop(const TLMSYPopHuoDong& model);

    WeakRef<UIViewController> vcRoot;
    BlockBeginRequestCMS blockBeginRequestCMS;
    BlockPage blockLoadCacheFinished;
    // Nothing when the fetch failed.
    BlockPage blockRequestCMSFinished;
    BlockRequestGoodsFinished blockRequestGoodsFinished;
    BlockRequestKeywordsFinished blockRequestKeywordsFinished;
    BlockDownloadSkinFinished blockDownloadSkinFinished;

    Ref<TLRPromsCMS_New> requestCMS;
    Ref<TLRSYHomePagePop> reqHomePagePop;
    Ref<SBRequest> reqSkinTop;
    Ref<SBRequest> reqSkinBottom;
    Ref<TLRSYDefaultKeywords> reqKeywords;
    Ref<TLRSYGuessULike> reqGuessULike;
    Ref<TLRSYShopRecommend> reqShopRecommend;
    Ref<TLMPromsCMS> modelCMS;

private:
    bool isNeedDownloadSkin(const std::string& url, long long skinType);
    void requestSkin(const std::string& url, long long skinType);
    void skinDownloadArrived(const std::string& name, long long skinType);
    // The page request for the stored area as it was read.
    void requestPromsCMS(const TLAddressModel& area);
    // The cached page again for a fetched reply that repeats the cached one (`shownReply`) but for its server time
    // and the rush-buy floors' countdowns, as a mapping of the reply would make it (see _shownReply); only the
    // reply's server time is read of it.
    Ref<TLMPromsCMS> repeatOfShownPage(
        const Json& shownReply, const Json& reply, const std::vector<std::pair<size_t, Json>>& countdowns);
    void forgetShownReply();

    Ref<TLLocationManager> _locationManager;
    Ref<TLMCMSTopColumnTemplet> _modelTopColumn;
    Ref<TLMCMSBottomColumnTemplet> _modelBottomColumn;

    // The cached reply and the page shown from it, until a fetch ends. A fetched reply most often repeats the
    // cached one but for its server time and the rush-buy countdowns; its page is then the shown one with the
    // reply's server time, the first shop floor's own shops (the cached recommendation was put in their place) and
    // new models where a view keeps the one it was given: the rush-buy floors with the reply's countdowns (their
    // countdown restarts from the new server time) and the floating ball (a picture that failed is asked again).
    std::shared_ptr<const Json> _shownReply;
    std::shared_ptr<const std::string> _shownReplyText;
    Ref<TLMPromsCMS> _shownPage;
    std::vector<Ref<TLMShopTempletItem>> _shopsOfShownReply;
    // Each rush-buy floor of the shown page with its place in the reply's floor list.
    std::vector<std::pair<Ref<TLMPromsCMSTempletItem>, size_t>> _rushBuyFloorsOfShownReply;
};
