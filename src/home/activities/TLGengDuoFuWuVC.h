#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <map>
#include <optional>
#include <string>

class SBRequest;
class TLFDownLoadView;

// The more-services page ("更多服务"): a title row and three tile sections on a full-screen picture. Featured
// channels come from the server and open web pages (through the page-URL table), modules over the plug-in bus or
// hybrid plug-ins that may first need a download; self-service and member tiles are fixed. Tiles that need a
// login show the login sheet instead; the user then taps again. Main thread.
class TLGengDuoFuWuVC : public SBViewController {
    TULO_OBJECT(TLGengDuoFuWuVC, SBViewController)
public:
    static constexpr const char* requestPath = "/promotion/moreservices/newMoreServices.jsp";
    static constexpr long firstSelfServiceTag = 1406251417;
    static constexpr long firstMemberTag = 1406251453;
    // The download states of a plug-in: prepared or failed, the transfer complete, downloading, paused by a tap.
    static constexpr long statePrepared = 0;
    static constexpr long stateComplete = 1;
    static constexpr long stateDownloading = 2;
    static constexpr long statePaused = 3;

    ~TLGengDuoFuWuVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initNecessaryViews();
    void initTableView();
    void btnClickBack(UIControl&);
    void post_moreServices_URL();
    void requestFinish(const Json& reply);
    void requestError();

    void click_Button_TeShePinDao(UIControl& sender);
    void click_Button_ZiZhuFuWu(UIControl& sender);
    void click_Button_HuiYuanDiDai(UIControl& sender);
    // Whether the tile needs a login that is missing; then the login sheet is shown.
    bool needLoginEventWithCellName(long number, const std::string& section);
    void loginButtonClick();
    void enterWeb(const std::string& url, const std::string& title, const std::string& prop27,
        const std::string& shareDesc, const Json& webBCL);

    // Hybrid plug-ins.
    void addProgressView4HybirdFuncInView(const Ref<UIView>& picture, const Json& entry);
    bool canJumpFromHybird(const Json& entry);
    bool jumpWithHybirdWithData(const Json& entry);
    void downloadPlugProgressView(const Ref<TLFDownLoadView>& progressView, const std::string& plugName);
    // The download's reports (percent 0 to 100); the finish is ignored while the download is paused.
    void plugDownloadProgress(const std::string& plugName, bool isFinish, bool isSuccess, double percent);
    void plugDownloadFinish(const std::string& plugName, bool isFinish, bool isSuccess);
    // The part of "plugId" after its last "_"; nothing for a name that could leave the plug-in folder.
    static std::optional<std::string> plugNameOf(const Json& entry);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    // Columns (6 on a tablet, 4 on a phone) and the side of a square tile.
    static long columns();
    static double tileSide();
    double featuredRowHeight() const;

    Ref<UITableView> myTableView;
    // Nothing before a reply with usable entries.
    std::optional<Json> moreServicesList;
    Ref<UIView> topView;
    Ref<UIView> teShePinDaoView;
    Ref<UIView> ziZhuFuWuView;
    Ref<UIView> huiYuanDiDaiView;
    Ref<SBRequest> reqNewMoreServices;
    std::map<std::string, Ref<TLFDownLoadView>> mdictProgressView;
    std::map<std::string, long> mdictProgressViewStatus;

private:
    Ref<UIView> buildTopView();
    Ref<UIView> buildFeaturedView();
    Ref<UIView> buildFixedView(bool isSelfService);
    Ref<UIView> makeSectionView(double height, const std::string& title);
    Ref<UILabel> makeTileTitle(const CGRect& tile, const std::string& title);
    void pushScreen(const Ref<UIViewController>& screen);
    void busCall(const char* manager, const char* method, Values arguments);
    std::map<std::string, double> _reportedPercent;
};
