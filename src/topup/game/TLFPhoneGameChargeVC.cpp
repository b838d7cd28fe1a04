#include "src/topup/game/TLFPhoneGameChargeVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/shell/TPTabBarManager.h"
#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCManager.h"
#include "src/topup/common/TLMPhoneChargeDB.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/game/TLFMCGameFillOrderVC.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGenGameOderRequest.h"
#include "src/topup/phone/TLCMobileBottomView.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPhoneGameChargeVC,
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFPhoneGameChargeVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

constexpr const char* pickGame = "请选择游戏";
constexpr const char* pickPlatform = "请选择运营平台";
constexpr const char* pickArea = "请选择游戏区服";
constexpr const char* pickType = "请选择账号类型";
constexpr const char* pickOwner = "请选择账号归属";
constexpr const char* pickValue = "请选择充值面值";
constexpr const char* outOfStock = "暂时无货";

bool holds(const std::vector<std::string>& codes, const char* code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The first entry with a name, else the last one.
template <class Model, class Name> Ref<Model> firstNamed(const std::vector<Ref<Model>>& entries, Name name)
{
    for (const auto& entry : entries) {
        if (entry && !(entry.get()->*name).empty())
            return entry;
    }
    return entries.empty() ? nullptr : entries.back();
}

// The entry a picker chose when it has a name, else the first named one; `shown` takes its name.
template <class Model, class Name>
void takeChosen(
    Ref<Model>& chosen, std::string& shown, const Ref<Model>& picked, const std::vector<Ref<Model>>& entries, Name name)
{
    chosen = picked && !(picked.get()->*name).empty() ? picked : firstNamed(entries, name);
    shown = chosen ? chosen.get()->*name : std::string();
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The most a face value sells in one order: its `gdsc`, or 99 where that is below 1.
int mostCountOf(const TLFPhoneGameChargeValueTypeModel& value) { return value.gdsc < 1 ? 99 : value.gdsc; }

double gameBannerHeight() { return ControlStyle::screenWidth() / 320.0 * 114.0; }

template <class Request> void lookupSettings(Request& request, const Ref<UIView>& host)
{
    request.setReqMode(1);
    request.setHttpReqType(1);
    request.setIsNotShowToastView(true);
    request.setNetHUDShowView(host);
    request.setIsMask(true);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
}

}

TLFPhoneGameChargeVC::TLFPhoneGameChargeVC() { isSupportShouShiBack = false; }

bool TLFPhoneGameChargeVC::isLoggedIn() const
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

void TLFPhoneGameChargeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initMainViews();
}

void TLFPhoneGameChargeVC::initVariable()
{
    maryData = { "A" };
    aryResultData = maryData;
    marymTextField = { "", "" };
    modelItem = std::make_shared<TLFPhoneGameChargeItemModel>();
    modelValueType = std::make_shared<TLFPhoneGameChargeValueTypeModel>();
    modelVipPrice = std::make_shared<TLFPhoneGameChargeVIPPriceModel>();
    modDB = TLMPhoneChargeDB::initWithVC(self<TLFPhoneGameChargeVC>());
    intCoupCount = 0;
}

void TLFPhoneGameChargeVC::initMainViews()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    view()->setFrame(CGRectMake(0, height - fltControllerH, width, fltControllerH));
    createTableViewWithFrame(CGRectMake(0, 0, width, fltControllerH - 50), UITableViewStyle::Plain, false, false, true);

    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    if (!viewLoopAD) {
        viewLoopAD = std::make_shared<TLCLoopPageScrollView>();
        viewLoopAD->initWithFrame(CGRectMake(0, 0, width, gameBannerHeight()));
        viewLoopAD->viewClickBlock = [weakSelf](long index) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || index < 0 || static_cast<size_t>(index) >= strongSelf->aryCMSAd.size())
                return;
            TLFMCMaiMa::trackMobileChargeMainWithType(2, index + 1, 1);
            const auto& item = strongSelf->aryCMSAd[static_cast<size_t>(index)];
            if (item)
                TLMMCManager::pushTLWebViewControllerFromNav(strongSelf->navigationController(),
                    item->keyProms.empty() ? item->promsUrl
                                           : TLMCService::promotionPageBase() + "-" + item->keyProms + ".html",
                    item->promsName);
        };
        sbTableView->setTableHeaderView(viewLoopAD);
    }

    viewC = std::make_shared<UIView>();
    viewC->initWithFrame(CGRectMake(0, 0, width, 44));
    viewC->setBackgroundColor(UIColor::whiteColor());
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 0, width - 15, 44));
    label->setText("领取优惠券");
    label->setTextColor(UIColor::colorWithWhite(0.4, 1));
    label->setFont(UIFont::systemFontOfSize(14));
    viewC->addSubview(label);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 35, 12, 20, 20));
    arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
    viewC->addSubview(arrow);
    auto tap = std::make_shared<UIButton>();
    tap->initWithFrame(CGRectMake(0, 0, width, 44));
    tap->addTarget(self<TLFPhoneGameChargeVC>(), &TLFPhoneGameChargeVC::btnCoupClick, UIControlEvents::TouchUpInside);
    viewC->addSubview(tap);
    viewC->setHidden(true);
    sbTableView->setTableFooterView(viewC);

    auto remembered = TLBTool::getNSUserDefaultsValueForKey(gameIdKey);
    auto rememberedName = TLBTool::getNSUserDefaultsValueForKey(gameNameKey);
    strGdId = remembered.is_string() ? remembered.get<std::string>() : std::string();
    strGameName = rememberedName.is_string() ? rememberedName.get<std::string>() : std::string();
    if (!strGdId.empty()) {
        req_URL_GameDetail();
    } else if (SBReachability::currentNetworkStatus() != 0) {
        openGamePicker();
    } else {
        loadEndedWithoutNetwork(true);
    }
    req_URL_CMCMSAd();
}

void TLFPhoneGameChargeVC::openGamePicker()
{
    isFromSelec = true;
    req_URL_CMCMSAd();
    jumpToSelectGame();
}

void TLFPhoneGameChargeVC::loadEndedWithoutNetwork(bool openPicker)
{
    isLoaded = false;
    showNoNetwork(openPicker);
}

void TLFPhoneGameChargeVC::showNoNetwork(bool openPicker)
{
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    showNoNetOnSelfWithFrame(openPicker ? sbTableView->bounds() : view()->bounds(), [weakSelf, openPicker](long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (openPicker) {
            strongSelf->openGamePicker();
        } else {
            strongSelf->req_URL_GameDetail();
            strongSelf->req_URL_CMCMSAd();
        }
    });
}

void TLFPhoneGameChargeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    if (isFromSelec && strGdId.empty() && sbTableView) {
        aryResultData = { "A" };
        sbTableView->setHidden(false);
        strGameName = pickGame;
        updatePriceView();
        sbTableView->reloadData();
    }
}

void TLFPhoneGameChargeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPhoneGameChargeVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long)
{
    // The bar may ask before it shows the page: the set-up comes first.
    view();
    if (!isLoaded) {
        if (!strGdId.empty()) {
            req_URL_GameDetail();
            req_URL_CMCMSAd();
        } else if (SBReachability::currentNetworkStatus() != 0) {
            hiddenWarningView();
            if (!isFromSelec)
                openGamePicker();
        } else {
            hiddenWarningView();
            loadEndedWithoutNetwork(true);
        }
    }
    if (auto super = entry())
        super->setEnumMainType(2);
    updatePriceView();
}

void TLFPhoneGameChargeVC::jumpToSelectGame()
{
    auto picker = std::make_shared<TLFMCSelectGameVC>();
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    picker->blockSelectGame = [weakSelf](const Ref<TLMMCGameModel>& game) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->gamePicked(game, false);
    };
    auto super = entry();
    if (auto navigation = super ? super->navigationController() : navigationController())
        navigation->pushViewController(picker, !(super && super->isJump));
}

void TLFPhoneGameChargeVC::gamePicked(const Ref<TLMMCGameModel>& game, bool fromRow)
{
    if (!game)
        return;
    strGdId = std::to_string(game->gdid);
    strGameName = game->bdzn;
    TLBTool::setNSUserDefaultsValue(strGdId, gameIdKey);
    TLBTool::setNSUserDefaultsValue(strGameName, gameNameKey);
    if (fromRow) {
        isFromSelec = true;
        strJinEr.reset();
        updatePriceView();
    }
    req_URL_GameDetail();
}

void TLFPhoneGameChargeVC::showOnlyGameRow()
{
    aryResultData = { "A" };
    sbTableView->setHidden(false);
    strGameName = pickGame;
    updatePriceView();
    sbTableView->reloadData();
}

void TLFPhoneGameChargeVC::toastFailure(long long kind, int code)
{
    auto self = this->self<TLFPhoneGameChargeVC>();
    auto message = TLMMCGameErrorInf::getErrorMessageWithReq(kind, code, self, self);
    if (!message.empty())
        showToastWithMessage(message);
}

void TLFPhoneGameChargeVC::req_URL_GameDetail()
{
    isLoaded = true;
    sbTableView->setHidden(true);
    hiddenWarningView();
    if (SBReachability::currentNetworkStatus() == 0) {
        isFromSelec = false;
        loadEndedWithoutNetwork(false);
        return;
    }
    if (!reqPGCDetail)
        reqPGCDetail = std::make_shared<TLFPhoneGameChargeDetailRequest>();
    reqPGCDetail->intGdId = saturatingCast<int>(std::strtol(strGdId.c_str(), nullptr, 10));
    lookupSettings(*reqPGCDetail, view());
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    reqPGCDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto detail = static_cast<TLFPhoneGameChargeDetailRequest&>(request).modelDetail;
            if (!detail)
                detail = std::make_shared<TLFPhoneGameChargeDetalModel>();
            strongSelf->sbTableView->setHidden(false);
            TLFMCMaiMa::stateMobileChargeMainWithProp27(strongSelf->prop27, 2);
            strongSelf->maryData = { "A" };
            strongSelf->maryGameYunYing = detail->gpit;
            if (detail->gpit.size() >= 2)
                strongSelf->maryData.push_back("B");
            if (!detail->gpit.empty() && detail->gpit[0]) {
                auto platform = detail->gpit[0];
                strongSelf->modelGameDetailItem = platform;
                strongSelf->strPingTai = platform->gpzn;
                strongSelf->strBiaoqian = platform->labacc;
                strongSelf->strPass = platform->labp;
                strongSelf->intPlatId = platform->platid;
            }
            strongSelf->intHasCoup = detail->hreccp;
            strongSelf->viewC->setHidden(detail->hreccp == 0);
            strongSelf->req_URL_GameYunYing();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->sbTableView->setHidden(true);
            if (RequestFailure::beingReported().kind != RequestFailure::Kind::Network) {
                strongSelf->showOnlyGameRow();
                strongSelf->toastFailure(2, static_cast<TLFPhoneGameChargeDetailRequest&>(request).intResPonseCOde);
                strongSelf->isFromSelec = false;
            } else {
                strongSelf->loadEndedWithoutNetwork(false);
            }
        },
        [](TLBaseDataRequest&) {});
}

void TLFPhoneGameChargeVC::req_URL_GameYunYing()
{
    if (!reqPGCYunYing)
        reqPGCYunYing = std::make_shared<TLFPhoneGameChargeYunYingRequest>();
    reqPGCYunYing->strUrl
        = TLMCService::url(isLoggedIn() ? "/gamecard/v1/app/platforminfowithtlp" : "/gamecard/v1/app/platforminfo");
    reqPGCYunYing->intGdId = saturatingCast<int>(std::strtol(strGdId.c_str(), nullptr, 10));
    reqPGCYunYing->intPlatId = intPlatId;
    lookupSettings(*reqPGCYunYing, view());
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    reqPGCYunYing->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& self = *strongSelf;
            auto platform = static_cast<TLFPhoneGameChargeYunYingRequest&>(request).modeYunYing;
            if (!platform)
                platform = std::make_shared<TLFPhoneGameChargeYunYingModel>();
            bool hadPlatformRow = holds(self.maryData, "B");
            self.maryData = { "A" };
            if (hadPlatformRow)
                self.maryData.push_back("B");
            // A new platform starts without a face-value list.
            self.hasValueList = false;
            self.maryQuFu = platform->gait;
            self.isOnly = self.maryQuFu.size() == 1 && self.maryQuFu[0] && self.maryQuFu[0]->gsit.size() < 2;
            if (!self.maryQuFu.empty())
                self.modelFenQu = firstNamed(self.maryQuFu, &TLFPhoneGameChargeYunYingFenQuModel::gafn);
            switch (platform->stgs) {
            case 0:
                self.modelFenQu = nullptr;
                self.modelFenQuServer = nullptr;
                break;
            case 1:
                self.maryData.push_back("C");
                self.modelFenQuServer = nullptr;
                self.strQuFu = self.modelFenQu && !self.modelFenQu->gafn.empty() ? self.modelFenQu->gafn : pickArea;
                break;
            case 3: {
                self.maryData.push_back("C");
                auto area = self.modelFenQu ? self.modelFenQu : std::make_shared<TLFPhoneGameChargeYunYingFenQuModel>();
                self.modelFenQuServer = !area->gsit.empty() && area->gsit[0]
                    ? area->gsit[0]
                    : std::make_shared<TLFPhoneGameChargeYunYingFenQuServerModel>();
                self.strQuFu = area->gafn + "-" + self.modelFenQuServer->gsfn;
                break;
            }
            default:
                // No area row: no area or server goes with the order either.
                self.modelFenQu = nullptr;
                self.modelFenQuServer = nullptr;
                break;
            }
            self.maryFangShi.clear();
            if (platform->grtit.is_array()) {
                for (const auto& mode : platform->grtit)
                    self.maryFangShi.push_back(JsonDescription::longLongValue(mode));
            }
            if (self.maryFangShi.size() >= 2)
                self.maryData.push_back("D");
            self.intDefaut = platform->defrt;
            self.maryCategory = platform->cateit;
            self.initCategoryWithArray(self.maryCategory);
            self.sortRows();
            self.marymTextField = { "", "" };
            self.isUpdateYunYing = false;
            self.updatePriceView();
            self.sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& self = *strongSelf;
            if (self.isUpdateYunYing) {
                self.strPingTai = pickPlatform;
            } else {
                if (holds(self.maryData, "B"))
                    self.strPingTai = pickPlatform;
                else
                    self.strGameName = pickGame;
                self.sortRows();
            }
            self.isUpdateYunYing = false;
            self.updatePriceView();
            self.sbTableView->reloadData();
            self.toastFailure(3, static_cast<TLFPhoneGameChargeYunYingRequest&>(request).intResPonseCOde);
        },
        [](TLBaseDataRequest&) {});
}

void TLFPhoneGameChargeVC::sortRows()
{
    aryResultData = maryData;
    std::sort(aryResultData.begin(), aryResultData.end());
    aryResultData.erase(std::unique(aryResultData.begin(), aryResultData.end()), aryResultData.end());
}

void TLFPhoneGameChargeVC::initCategoryWithArray(const std::vector<Ref<TLFPhoneGameChargeValueTypeModel>>& values)
{
    if (values.empty())
        return;
    for (const auto& value : values) {
        if (value && value->isdef == 1) {
            modelValueType = value;
            break;
        }
    }
    initValueType();
    getTuloPrice();
}

void TLFPhoneGameChargeVC::initValueType()
{
    hasValueList = true;
    std::vector<std::string> rows { "A" };
    for (const char* code : { "B", "C", "D" }) {
        if (holds(maryData, code))
            rows.push_back(code);
    }
    if (!strPass.empty())
        rows.push_back("E");
    for (const char* code : { "F", "I", "J" })
        rows.push_back(code);
    maryData = rows;

    auto value = modelValueType ? modelValueType : std::make_shared<TLFPhoneGameChargeValueTypeModel>();
    intCateid = value->cateid;
    intGdsc = mostCountOf(*value);
    strBuyNum = value->sp <= 0 ? "0" : "1";
    maryExChange = value->gruit;
    if (!maryExChange.empty() && maryExChange[0])
        strExchange = maryExChange[0]->ruer;

    auto platform = reqPGCYunYing ? reqPGCYunYing->modeYunYing : nullptr;
    maryLeiXing = platform ? platform->gacit : decltype(maryLeiXing) {};
    // A type or owner only counts while its row is shown: one chosen for an earlier face value is dropped.
    modelLeiXing = nullptr;
    modelGuiShu = nullptr;
    if (value->gacc > 0 && maryLeiXing.size() >= 2) {
        modelLeiXing = firstNamed(maryLeiXing, &TLFPhoneGameChargeYunYingLeiXingModel::acfn);
        strLeiXing = modelLeiXing && !modelLeiXing->acfn.empty() ? modelLeiXing->acfn : pickType;
        maryData.push_back("G");
    }
    maryGuiShu = platform ? platform->gaoit : decltype(maryGuiShu) {};
    if (value->gaot == 1 && maryGuiShu.size() >= 2) {
        modelGuiShu = firstNamed(maryGuiShu, &TLFPhoneGameChargeYunYingGuiShuModel::aofn);
        strGuiShu = modelGuiShu && !modelGuiShu->aofn.empty() ? modelGuiShu->aofn : pickOwner;
        maryData.push_back("H");
    }
}

std::optional<long long> TLFPhoneGameChargeVC::buyCount() const
{
    long long count = std::atoll(strBuyNum.c_str());
    if (std::to_string(count) != strBuyNum || count < 1 || count > intGdsc)
        return std::nullopt;
    return count;
}

std::string TLFPhoneGameChargeVC::guestAmount(const std::string& quantity) const
{
    long long count = std::atoll(quantity.c_str());
    long long price = modelValueType ? modelValueType->sp : 0;
    return TLMCService::yuanOfFen(price * count);
}

void TLFPhoneGameChargeVC::getTuloPrice()
{
    strMianZhi = modelValueType && !modelValueType->gdfn.empty() ? modelValueType->gdfn : pickValue;
    auto platform = reqPGCYunYing ? reqPGCYunYing->modeYunYing : nullptr;
    if (!isLoggedIn()) {
        strJinEr = guestAmount(strBuyNum);
    } else if (platform && platform->tlpobj) {
        modelVipPrice = platform->tlpobj;
        strJinEr = TLMCService::yuanOfFen(modelVipPrice->osp);
        intYanZheng = !modelVipPrice->act.empty() && modelVipPrice->act[0] ? modelVipPrice->act[0]->nvc : 0;
        // Used once: every later list asks the server.
        platform->tlpobj = nullptr;
        req_URL_YHQCanUsed(modelVipPrice);
    } else {
        req_URL_GameVipPrice();
    }
}

void TLFPhoneGameChargeVC::req_URL_GameValueType()
{
    if (!reqValueType)
        reqValueType = std::make_shared<TLFPhoneGameChargeValueTypeRequest>();
    reqValueType->intGdId = saturatingCast<int>(std::strtol(strGdId.c_str(), nullptr, 10));
    reqValueType->intPlatId = intPlatId;
    reqValueType->intGrtp = static_cast<int>(interBtnTag != 0 ? interBtnTag : intDefaut);
    lookupSettings(*reqValueType, view());
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    reqValueType->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->intDefaut = static_cast<int>(strongSelf->interBtnTag);
            strongSelf->interBtnTag = 0;
            strongSelf->maryCategory = static_cast<TLFPhoneGameChargeValueTypeRequest&>(request).maryValueType;
            strongSelf->initCategoryWithArray(strongSelf->maryCategory);
            strongSelf->sortRows();
            strongSelf->updatePriceView();
            strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->interBtnTag = 0;
            strongSelf->sbTableView->reloadData();
            strongSelf->toastFailure(5, static_cast<TLFPhoneGameChargeValueTypeRequest&>(request).intResPonseCOde);
        },
        [](TLBaseDataRequest&) {});
}

void TLFPhoneGameChargeVC::req_URL_CMCMSAd()
{
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    modDB->getMCCMSAd(2, [weakSelf](const std::optional<std::vector<Ref<TLMMCAdModel>>>& banners) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->aryCMSAd = banners.value_or(std::vector<Ref<TLMMCAdModel>>());
        std::vector<Value> pages;
        for (const auto& banner : strongSelf->aryCMSAd)
            pages.emplace_back(banner ? banner->imageUrl : std::string());
        if (pages.empty()) {
            auto picture = std::make_shared<UIImageView>();
            picture->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), gameBannerHeight()));
            picture->setImage(UIImage::imageNamed("MC_game_ad"));
            pages.emplace_back(Ref<NSObject>(picture));
        }
        strongSelf->viewLoopAD->setMaryData(pages);
    });
}

void TLFPhoneGameChargeVC::updatePriceView()
{
    auto shown = aryResultData.size();
    bool payable = shown > 2 || (shown == 2 && aryResultData != std::vector<std::string> { "A", "B" });
    // Nothing can be ordered before a face-value list has been applied.
    payable = payable && hasValueList;
    for (const auto& code : aryResultData) {
        if ((code == "A" && strGameName == pickGame) || (code == "B" && strPingTai == pickPlatform)
            || (code == "C" && strQuFu == pickArea)
            || (code == "D" && intDefaut != 2 && intDefaut != 4 && intDefaut != 5)
            || (code == "E" && marymTextField.at(1).empty()) || (code == "F" && marymTextField.at(0).empty())
            || (code == "G" && strLeiXing == pickType) || (code == "H" && strGuiShu == pickOwner)
            || (code == "I" && strMianZhi == pickValue) || (code == "J" && strBuyNum == "0"))
            payable = false;
    }
    if (hasValueList && strBuyNum == "0") {
        strJinEr = outOfStock;
        payable = false;
    }
    // A quantity outside what the face value sells is never ordered.
    if (!buyCount())
        payable = false;
    isPayAble = payable;
    auto super = entry();
    if (!super || super->enumMainType != 2 || !super->viewPrice)
        return;
    super->viewPrice->setEnumBVType(strBuyNum == "0" && hasValueList ? 3 : 2);
    super->viewPrice->setStrJE(strJinEr ? Json(*strJinEr) : Json());
    super->viewPrice->setIsAllowPay(isPayAble);
}

void TLFPhoneGameChargeVC::btnCoupClick(UIControl&)
{
    TLMMCManager::pushTLWebViewControllerFromNav(navigationController(),
        TLMCService::webHost() + "/game_recharge_coupon_list-" + TLBTool::UrlValueEncode(strGdId) + "-"
            + std::to_string(intPlatId) + ".html",
        "领取优惠券");
}

void TLFPhoneGameChargeVC::initActionSheetView()
{
    double width = ControlStyle::screenWidth();
    actionSheet = std::make_shared<TLCActionSheet>();
    actionSheet->initWithFrame(CGRectZero);
    actionSheet->initTopViewWithTitle("选择面额", 50);
    actionSheet->setTitleTextAlignment(NSTextAlignment::Left);
    actionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    actionSheet->setEnumAnimationType(0);
    actionSheet->setBlockCloseCompletion([](const Ref<NSObject>&) {});
    tableviewPrice = std::make_shared<TLBTableView>();
    tableviewPrice->initWithFrame(CGRectMake(0, 0, width, 300), UITableViewStyle::Plain);
    tableviewPrice->setDataSource(weakSelf<TLFPhoneGameChargeVC>());
    tableviewPrice->setDelegate(weakSelf<TLFPhoneGameChargeVC>());
    actionSheet->initMainViewWithView(tableviewPrice);
    actionSheet->showInView(TPTabBarManager::share()->delegateWindow(), nullptr);
}

void TLFPhoneGameChargeVC::showBuyNumView()
{
    if (viewNum)
        viewNum->removeFromSuperview();
    viewNum = std::make_shared<TLFPhoneGameChargeBuyNumView>();
    viewNum->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    viewNum->intBuyNum = intGdsc;
    viewNum->initInputViewWithBuyNum(strBuyNum);
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    viewNum->blockBtnOtherClick = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->viewNum)
            return;
        strongSelf->viewNum->removeFromSuperview();
        strongSelf->viewNum = nullptr;
    };
    viewNum->blockBtnQueRenClick = [weakSelf](const std::string& count) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buyNumConfirmed(count);
    };
    if (auto window = TPTabBarManager::share()->delegateWindow()) {
        window->addSubview(viewNum);
        ScreenCover::removesWith(self(), viewNum);
    }
}

void TLFPhoneGameChargeVC::buyNumConfirmed(const std::string& count)
{
    strWillNum = count;
    if (viewNum) {
        viewNum->removeFromSuperview();
        viewNum = nullptr;
    }
    if (isLoggedIn()) {
        req_URL_GameVipPrice();
        return;
    }
    strJinEr = guestAmount(count);
    strBuyNum = count;
    updatePriceView();
    auto rows = tableViewNumberOfRowsInSection(*sbTableView, 0);
    if (rows > 0)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath(0, rows - 1) }, UITableViewRowAnimation::Automatic);
}

void TLFPhoneGameChargeVC::btnOptionClick(TLCOptionBtn& sender)
{
    if (actionSheet)
        actionSheet->close(nullptr);
    inteMianIn = sender.intIndex;
    isUpdateMianZHi = true;
    if (maryCategory.empty())
        return;
    auto index = static_cast<size_t>(inteMianIn);
    auto value = index < maryCategory.size() && maryCategory[index]
        ? maryCategory[index]
        : std::make_shared<TLFPhoneGameChargeValueTypeModel>();
    intCateidReq = value->cateid;
    if (strBuyNum == "0")
        strBuyNum = value->sp > 0 ? "1" : "0";
    else if (value->sp <= 0)
        strBuyNum = "0";
    // A quantity above what the new face value sells comes down to its most: at once for a guest, with the member
    // price that prices it for a member (a failed price keeps the face value and the quantity it had).
    if (std::atoll(strBuyNum.c_str()) > mostCountOf(*value)) {
        auto most = std::to_string(mostCountOf(*value));
        if (isLoggedIn())
            strWillNum = most;
        else
            strBuyNum = most;
    }
    if (isLoggedIn()) {
        req_URL_GameVipPrice();
        return;
    }
    selectValueType(value);
    strJinEr = guestAmount(strBuyNum);
    updatePriceView();
    sbTableView->reloadData();
}

void TLFPhoneGameChargeVC::selectValueType(const Ref<TLFPhoneGameChargeValueTypeModel>& value)
{
    for (const auto& entry : maryCategory) {
        if (entry)
            entry->isdef = 0;
    }
    value->isdef = 1;
    modelValueType = value;
    strMianZhi = value->gdfn;
    takeValueTypeTerms();
}

void TLFPhoneGameChargeVC::takeValueTypeTerms()
{
    intCateid = modelValueType->cateid;
    intGdsc = mostCountOf(*modelValueType);
    if (!modelValueType->gruit.empty() && modelValueType->gruit[0])
        strExchange = modelValueType->gruit[0]->ruer;
}

void TLFPhoneGameChargeVC::req_URL_GameVipPrice()
{
    if (!reqVipPrice)
        reqVipPrice = std::make_shared<TLFPhoneGameChargeVipPriceRequest>();
    reqVipPrice->intGdId = saturatingCast<int>(std::strtol(strGdId.c_str(), nullptr, 10));
    reqVipPrice->intPlatId = intPlatId;
    reqVipPrice->intCateid = intCateidReq != 0 ? intCateidReq : intCateid;
    reqVipPrice->intGdco
        = saturatingCast<int>(std::strtol((strWillNum ? *strWillNum : strBuyNum).c_str(), nullptr, 10));
    lookupSettings(*reqVipPrice, view());
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    reqVipPrice->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& self = *strongSelf;
            if (self.strWillNum) {
                self.strBuyNum = *self.strWillNum;
                self.strWillNum.reset();
            }
            if (self.isUpdateMianZHi) {
                auto index = static_cast<size_t>(self.inteMianIn);
                if (index < self.maryCategory.size() && self.maryCategory[index])
                    self.selectValueType(self.maryCategory[index]);
                else
                    self.takeValueTypeTerms();
            }
            auto price = static_cast<TLFPhoneGameChargeVipPriceRequest&>(request).modelVipPrice;
            self.modelVipPrice = price ? price : std::make_shared<TLFPhoneGameChargeVIPPriceModel>();
            self.strJinEr = TLMCService::yuanOfFen(self.modelVipPrice->osp);
            self.req_URL_YHQCanUsed(self.modelVipPrice);
            self.intYanZheng
                = !self.modelVipPrice->act.empty() && self.modelVipPrice->act[0] ? self.modelVipPrice->act[0]->nvc : 0;
            self.isUpdateMianZHi = false;
            self.intCateidReq = 0;
            if (self.isChangePrice) {
                self.showAlertWithTitle("亲，您购买的商品价格有变动，实际应付￥" + self.strJinEr.value_or("") + "元",
                    "是否继续支付", std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), std::string("取消"),
                    std::string("继续支付"));
                self.isChangePrice = false;
            } else {
                self.updatePriceView();
            }
            self.sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->strWillNum.reset();
            strongSelf->isUpdateMianZHi = false;
            strongSelf->intCateidReq = 0;
            strongSelf->isChangePrice = false;
            strongSelf->toastFailure(6, static_cast<TLFPhoneGameChargeVipPriceRequest&>(request).intResPonseCOde);
        },
        [](TLBaseDataRequest&) {});
}

void TLFPhoneGameChargeVC::req_URL_YHQCanUsed(const Ref<TLFPhoneGameChargeVIPPriceModel>& price)
{
    if (!modDB || !price)
        return;
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    modDB->getYHQAbleType(701, price->bid, price->cid, [weakSelf](bool hasCoupon, long long count) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->intCoupCount = hasCoupon ? count : 0;
    });
}

void TLFPhoneGameChargeVC::tldOp_loginSuccessAndWillDismiss() { req_URL_GameVipPrice(); }

void TLFPhoneGameChargeVC::btnPayClick(UIControl&)
{
    if (!isLoggedIn()) {
        auto super = entry();
        TLFLoginTool::toLoginVCWithCurrentVC(
            super ? std::static_pointer_cast<NSObject>(super) : self(), self(), Json(), [] {});
        return;
    }
    if (!buyCount())
        return;
    if (intYanZheng != 1 && intCoupCount < 1)
        req_URL_GenOrder();
    else
        openFillOrder();
}

Ref<TLFPhoneGameChargeYunYingModel> TLFPhoneGameChargeVC::platformInfo() const
{
    return reqPGCYunYing ? reqPGCYunYing->modeYunYing : nullptr;
}

void TLFPhoneGameChargeVC::openFillOrder()
{
    auto fillOrder = std::make_shared<TLFMCGameFillOrderVC>();
    fillOrder->modelTlPrice = modelVipPrice;
    fillOrder->strAcco = marymTextField.at(0);
    fillOrder->strGamePass = marymTextField.at(1);
    fillOrder->modelPlatform = platformInfo();
    fillOrder->strGamePlatform = strPingTai;
    fillOrder->modelArea = modelFenQu;
    fillOrder->modelServe = modelFenQuServer;
    fillOrder->intBuyCount = buyCount().value_or(0);
    fillOrder->strGameName = strGameName;
    // The sale mode chosen on the tab.
    auto mode = intDefaut;
    if (mode == 5)
        fillOrder->strFangShi = "寄售";
    else if (mode == 4)
        fillOrder->strFangShi = "包时";
    else if (mode == 2)
        fillOrder->strFangShi = "点售";
    fillOrder->modelValueType = modelValueType;
    fillOrder->modelLeiXing = modelLeiXing;
    fillOrder->modelOwner = modelGuiShu;
    fillOrder->isVerCode = intYanZheng == 1;
    fillOrder->aryGameInfo = aryResultData;
    fillOrder->enumMCMainType = 2;
    fillOrder->prop27 = "游戏充值:首页";
    fillOrder->intCouponTotal = intCoupCount;
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = 2;
    auto super = entry();
    if (auto navigation = super ? super->navigationController() : navigationController())
        navigation->pushViewController(fillOrder, true);
}

void TLFPhoneGameChargeVC::req_URL_GenOrder()
{
    auto count = buyCount();
    if (!count)
        return;
    // Calling a sent order off does not take it back from the store, so a second tap while it is on its way
    // sends nothing rather than a second order.
    if (!orderGuard.take())
        return;
    auto request = std::make_shared<TLRMCGenGameOderRequest>();
    request->releaseWhenEnded(orderGuard);
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(view());
    request->setReqMode(1);
    request->setHttpReqType(0);
    request->isHasCoupon = false;
    request->isHasVerCode = intYanZheng == 1;
    request->modelPlatform = platformInfo();
    request->modelTLPrice = modelVipPrice;
    request->modelArea = modelFenQu;
    request->modelServe = modelFenQuServer;
    request->modelLeiXing = modelLeiXing;
    request->modelOwner = modelGuiShu;
    request->strGameAccoun = marymTextField.at(0);
    request->strGamePassort = marymTextField.at(1);
    request->intGoodsDemandCount = *count;
    request->modelValueType = modelValueType;
    if (modelVipPrice) {
        request->aryACTivities = modelVipPrice->act;
        request->intActivitiesAMounT = modelVipPrice->aamt;
        request->intPayAMounT = modelVipPrice->osp;
    }
    reqGenOder = request;
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->jumpToSuccessPage();
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_GenOrder(static_cast<TLRMCGenGameOderRequest&>(reply));
        },
        [](TLBaseDataRequest&) {});
}

void TLFPhoneGameChargeVC::jumpToSuccessPage()
{
    // A success without the order it promises opens no cashier for "" at 0.00, as the game fill order refuses it.
    if (!reqGenOder || !reqGenOder->hasPayableOrder()) {
        auto code = reqGenOder ? reqGenOder->intResPonseCOde : 0;
        auto message = TLMMCGameErrorInf::getErrorMessageWithReq(7, code, self<NSObject>(), self<NSObject>());
        showToastWithMessage(message.empty() ? RequestFailure::unreadable().message() : message);
        return;
    }
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = 2;
    auto order = reqGenOder->modelGenOrder;
    auto super = entry();
    TLMCService::openCashier(super ? super->navigationController() : navigationController(), order->oid, order->ots, 10,
        2, 3, strBuyNum, order->pp, "N", prop27);
}

void TLFPhoneGameChargeVC::reqFail_URL_GenOrder(TLRMCGenGameOderRequest& request)
{
    auto code = request.intResPonseCOde;
    if (code == 41203 || code == 412) {
        // The server has a new price: ask for it, and its arrival asks whether to go on.
        isChangePrice = true;
        req_URL_GameVipPrice();
        return;
    }
    isChangePrice = false;
    toastFailure(7, code);
    if (code == 404) {
        strBuyNum = "0";
        updatePriceView();
        sbTableView->reloadData();
    }
}

void TLFPhoneGameChargeVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    auto protectedSelf = self<TLFPhoneGameChargeVC>();
    isChangePrice = false;
    updatePriceView();
    if (buttonIndex == 1)
        req_URL_GenOrder();
}

void TLFPhoneGameChargeVC::closeKeyboard()
{
    if (isViewLoaded())
        view()->endEditing(true);
}

void TLFPhoneGameChargeVC::platformChosen(const Ref<TLFPhoneGamePlatformItemModel>& platform)
{
    if (!platform)
        return;
    strPingTai = platform->gpzn;
    strBiaoqian = platform->labacc;
    strPass = platform->labp;
    intPlatId = platform->platid;
    modelGameDetailItem = platform;
    isUpdateYunYing = true;
    req_URL_GameYunYing();
}

void TLFPhoneGameChargeVC::tldRSelectGameArea(
    const Ref<TLFPhoneGameChargeYunYingFenQuModel>& area, const Ref<TLFPhoneGameChargeYunYingFenQuServerModel>& server)
{
    if (area && server && !area->gafn.empty() && !server->gsfn.empty())
        strQuFu = area->gafn + "-" + server->gsfn;
    else if (area && !server && !area->gafn.empty())
        strQuFu = area->gafn;
    else if (!area)
        strQuFu = pickArea;
    if (area && !area->gafn.empty()) {
        modelFenQu = area;
        modelFenQuServer = server;
    } else {
        modelFenQu = firstNamed(maryQuFu, &TLFPhoneGameChargeYunYingFenQuModel::gafn);
    }
    updatePriceView();
    sbTableView->reloadData();
}

long TLFPhoneGameChargeVC::tableViewNumberOfRowsInSection(UITableView& table, long)
{
    if (&table == tableviewPrice.get())
        return 1;
    return strGdId.empty() ? 1 : static_cast<long>(aryResultData.size());
}

std::optional<CGFloat> TLFPhoneGameChargeVC::tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath&)
{
    if (&table == tableviewPrice.get())
        return TLCMobileChargeOptionCell::getOptionListViewHeightWith(maryCategory.size());
    return 44;
}

Ref<UITableViewCell> TLFPhoneGameChargeVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    if (&table == tableviewPrice.get()) {
        auto cell = std::dynamic_pointer_cast<TLCMobileChargeOptionCell>(
            table.dequeueReusableCellWithIdentifier("optionIdentify"));
        if (!cell) {
            cell = std::make_shared<TLCMobileChargeOptionCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "optionIdentify");
        }
        cell->enumMCType = 2;
        cell->blockClickOptionBtn = [weakSelf](TLCOptionBtn& button) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnOptionClick(button);
        };
        cell->setAryOptions(std::vector<Ref<SBModel>>(maryCategory.begin(), maryCategory.end()));
        return cell;
    }
    auto row = static_cast<size_t>(path.row());
    auto code = row < aryResultData.size() ? aryResultData[row] : std::string("A");
    modelItem->strGdid = strGdId;
    modelItem->strGameName = strGameName;
    modelItem->strPingTai = strPingTai;
    modelItem->strQuFu = strQuFu;
    modelItem->strLeiXing = strLeiXing;
    modelItem->strGuiShu = strGuiShu;
    modelItem->strMianZhi = strMianZhi;
    modelItem->strExChange = strExchange;
    modelItem->strShuLiang = strBuyNum;
    modelItem->isOnly = isOnly;
    modelItem->strBiaoqian = strBiaoqian;
    modelItem->strPass = strPass;
    if (code == "D") {
        auto cell = std::dynamic_pointer_cast<TLCPhoneGameChargeFangShiCell>(
            table.dequeueReusableCellWithIdentifier("TLCPhoneGameChargeFangShiCell"));
        if (!cell) {
            cell = std::make_shared<TLCPhoneGameChargeFangShiCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCPhoneGameChargeFangShiCell");
        }
        cell->setIndexPath(path);
        cell->intSelectTag = intDefaut;
        cell->setAryFangShi(maryFangShi);
        cell->blockClickFangShiBtn = [weakSelf](UIButton& button) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->interBtnTag = button.tag;
            strongSelf->req_URL_GameValueType();
        };
        return cell;
    }
    if (code == "E" || code == "F") {
        auto cell = std::dynamic_pointer_cast<TLCPhoneGameChargeZhangHaoCell>(
            table.dequeueReusableCellWithIdentifier("TLCPhoneGameChargeZhangHaoCell"));
        if (!cell) {
            cell = std::make_shared<TLCPhoneGameChargeZhangHaoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCPhoneGameChargeZhangHaoCell");
        }
        cell->setIndexPath(path);
        cell->setContentCellwithModel(modelItem, aryResultData, marymTextField);
        auto index = code == "F" ? 0u : 1u;
        cell->blockMCGameTextField = [weakSelf, index](const std::string& text) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->marymTextField.at(index) = trimmed(text);
            strongSelf->updatePriceView();
        };
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCPhoneGameChargeCell>(
        table.dequeueReusableCellWithIdentifier("TLCPhoneGameChargeCell"));
    if (!cell) {
        cell = std::make_shared<TLCPhoneGameChargeCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLCPhoneGameChargeCell");
    }
    cell->setIndexPath(path);
    cell->setCellWithModel(modelItem, strGdId.empty() ? std::vector<std::string> { "A" } : aryResultData);
    return cell;
}

void TLFPhoneGameChargeVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    if (&table == tableviewPrice.get())
        return;
    auto row = static_cast<size_t>(path.row());
    auto code = row < aryResultData.size() ? aryResultData[row] : std::string("A");
    auto super = entry();
    auto navigation = super ? super->navigationController() : navigationController();
    auto weakSelf = this->weakSelf<TLFPhoneGameChargeVC>();
    if (code == "A") {
        auto picker = std::make_shared<TLFMCSelectGameVC>();
        picker->blockSelectGame = [weakSelf](const Ref<TLMMCGameModel>& game) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->gamePicked(game, true);
        };
        if (navigation)
            navigation->pushViewController(picker, true);
    } else if (code == "B" || code == "G" || code == "H") {
        auto picker = std::make_shared<TLFMCSelectGameContentVC>();
        // The account type and the account owner are chosen alike: the entry taken, then the price and the table.
        auto takeInto = [weakSelf](auto chosen, auto shown, auto entries, auto name) {
            return [weakSelf, chosen, shown, entries, name](const auto& picked) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                takeChosen((*strongSelf).*chosen, (*strongSelf).*shown, picked, (*strongSelf).*entries, name);
                strongSelf->updatePriceView();
                strongSelf->sbTableView->reloadData();
            };
        };
        if (code == "B") {
            picker->enumContentType = 0;
            picker->aryContent.assign(maryGameYunYing.begin(), maryGameYunYing.end());
            picker->blockSelectPlatform = [weakSelf](const Ref<TLFPhoneGamePlatformItemModel>& platform) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->platformChosen(platform);
            };
        } else if (code == "G") {
            picker->enumContentType = 1;
            picker->aryContent.assign(maryLeiXing.begin(), maryLeiXing.end());
            picker->blockSelectAccountType
                = takeInto(&TLFPhoneGameChargeVC::modelLeiXing, &TLFPhoneGameChargeVC::strLeiXing,
                    &TLFPhoneGameChargeVC::maryLeiXing, &TLFPhoneGameChargeYunYingLeiXingModel::acfn);
        } else {
            picker->enumContentType = 2;
            picker->aryContent.assign(maryGuiShu.begin(), maryGuiShu.end());
            picker->blockSelectAccountOwner
                = takeInto(&TLFPhoneGameChargeVC::modelGuiShu, &TLFPhoneGameChargeVC::strGuiShu,
                    &TLFPhoneGameChargeVC::maryGuiShu, &TLFPhoneGameChargeYunYingGuiShuModel::aofn);
        }
        if (navigation)
            navigation->pushViewController(picker, true);
    } else if (code == "C") {
        if (isOnly)
            return;
        auto picker = std::make_shared<TLFMCGameAreaVC>();
        picker->aryGameArea = maryQuFu;
        picker->delegate = std::static_pointer_cast<TLDMCGameAreaServerDelegate>(self<TLFPhoneGameChargeVC>());
        if (navigation)
            navigation->pushViewController(picker, true);
    } else if (code == "I") {
        initActionSheetView();
    } else if (code == "J") {
        if (strBuyNum != "0")
            showBuyNumView();
    }
}
