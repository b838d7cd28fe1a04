#include "src/finance/wallet/TLFWQDBangCardVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDTexfCell.h"
#include "src/finance/wallet/TLFBankAbleListVC.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCWQDBangCardBottomView)
TULO_REGISTER_CLASS(TLFWQDBangCardVC, TULO_PROPERTY(prop27), TULO_PROPERTY(isFirstBind), TULO_PROPERTY(strName),
    TULO_PROPERTY(strCardID), TULO_PROPERTY(modWQDTool), TULO_PROPERTY(isAllowEdit), TULO_PROPERTY(isHasCertificate))

// MARK: - The footer

void TLCWQDBangCardBottomView::initWithFrame(const CGRect& frame, const Ref<TLFWQDBangCardVC>& form)
{
    UIView::initWithFrame(frame);
    vcBindCard = form;
    setBackgroundColor(UIColor::clearColor());
    auto self = this->self<TLCWQDBangCardBottomView>();
    btnAgree = TLBButton::getWithFrame(
        CGRect { 15, 10, 18, 18 }, TLBControlAction { self, &TLCWQDBangCardBottomView::btnAgreeClick });
    btnAgree->setImage(UIImage::imageNamed("WQD_Choose_BaiKuang"), UIControlState::Normal);
    btnAgree->setImage(UIImage::imageNamed("WQD_Choose_Press_RedDuiGou"), UIControlState::Selected);
    btnAgree->setSelected(true);
    addSubview(btnAgree);
    labAgree = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(btnAgree->frame()) + 12, 10, 0, 18 }, "我已阅读并同意",
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    labAgree->sizeToFit();
    addSubview(labAgree);
    btnProtol = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(labAgree->frame()), 10, 160, 15 },
        TLBControlAction { form, &TLFWQDBangCardVC::btnWQDPayProtocolClick });
    btnProtol->setTitle("《稳钱袋服务协议》", UIControlState::Normal);
    btnProtol->setTitleColor(ControlStyle::rgbColor(106, 161, 234), UIControlState::Normal);
    btnProtol->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnProtol->setTitleEdgeInsets(UIEdgeInsetsMake(0, -10, 0, 40));
    addSubview(btnProtol);
    btnSure = TLBButton::getTypeB21WithFrame(
        CGRect { 15, CGRectGetMaxY(btnAgree->frame()) + 20, frame.size.width - 30, 40 },
        TLBControlAction { form, &TLFWQDBangCardVC::btnFinalSureClick }, "提交");
    addSubview(btnSure);
    labSecret = TLBLabel::getWithFrame(CGRect { 15, CGRectGetMaxY(btnSure->frame()) + 10, frame.size.width - 30, 13 },
        "途洛在线不会以任何形式泄露或者滥用您的个人信息", ControlStyle::rgbColor(153, 153, 153),
        UIFont::systemFontOfSize(12));
    addSubview(labSecret);
    updateSubmit();
}

bool TLCWQDBangCardBottomView::isAgree() const { return btnAgree->isSelected(); }

void TLCWQDBangCardBottomView::updateSubmit()
{
    auto form = vcBindCard.lock();
    isAbleBtnTJ = form && form->isAllowTiJiao && isAgree();
    btnSure->setEnabled(isAbleBtnTJ);
}

void TLCWQDBangCardBottomView::btnAgreeClick(UIControl&)
{
    btnAgree->setSelected(!btnAgree->isSelected());
    updateSubmit();
}

// MARK: - The form

void TLFWQDBangCardVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (!modWQDTool)
        modWQDTool = std::make_shared<TLFWQDPublicUnit>();
    auto self = this->self<TLFWQDBangCardVC>();
    if (modWQDTool->isFromWQDHomeOnVC(self)) {
        buildScreen();
        return;
    }
    WeakRef<TLFWQDBangCardVC> weakSelf = self;
    modWQDTool->showShouShiViewOnVC(self, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buildScreen();
    });
}

void TLFWQDBangCardVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWQDBangCardVC::buildScreen()
{
    isAllowEdit = true;
    strPageName = "稳钱袋:填写银行卡信息";
    if (!reqWQDHome)
        reqWQDHome = std::make_shared<TLFWQDHomeReq>();
    reqWQDHome->setNetHUDShowView(view());
    WeakRef<TLFWQDBangCardVC> weakSelf = self<TLFWQDBangCardVC>();
    reqWQDHome->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto home = static_cast<TLFWQDHomeReq&>(done).modWQDHome;
            if (!strongSelf || !home)
                return;
            strongSelf->strCardID = home->idCardNo;
            strongSelf->strName = home->name;
            // Only a "Y" says the wallet knows the holder; anything else needs the identity-card rule.
            strongSelf->isHasCertificate = home->isBindingIDCard == "Y";
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        nullptr, nullptr);
    if (!superNavBarView) {
        createNavBarViewWithTitle("填写银行信息");
        createNavLeftBtnWithItem(
            SBNavItem(std::string()), TLBControlAction { self<TLFWQDBangCardVC>(), &TLFWQDBangCardVC::btnClickBack });
    }
    if (!sbTableView)
        createTableViewWithIsKeyBoardResponse(true);
    TLFWQDMaiMa::stateWQDMaiMaChiKanRenInfoProp27(Json(prop27));
}

void TLFWQDBangCardVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

Ref<TLCWQDTexfCell> TLFWQDBangCardVC::rowAt(long section, long row)
{
    if (_rows.empty()) {
        for (int i = 0; i < 6; ++i) {
            auto cell = std::make_shared<TLCWQDTexfCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "WQDTexfIden", self<TLFWQDBangCardVC>());
            cell->setEnumInputType(i + 1);
            _rows.push_back(cell);
        }
    }
    auto index = static_cast<size_t>(section * 2 + row);
    return index < _rows.size() ? _rows[index] : nullptr;
}

std::optional<long> TLFWQDBangCardVC::numberOfSectionsInTableView(UITableView&) { return 3; }

long TLFWQDBangCardVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 2; }

Ref<UITableViewCell> TLFWQDBangCardVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = rowAt(indexPath.section(), indexPath.row());
    if (!cell)
        return std::make_shared<UITableViewCell>();
    cell->setIndexPath(indexPath);
    cell->setEnumInputType(indexPath.section() * 2 + indexPath.row() + 1);
    return cell;
}

std::optional<CGFloat> TLFWQDBangCardVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

std::optional<CGFloat> TLFWQDBangCardVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLFWQDBangCardVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 2 ? 120 : 0.001;
}

Ref<UIView> TLFWQDBangCardVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 2)
        return nullptr;
    viewBottom = std::make_shared<TLCWQDBangCardBottomView>();
    viewBottom->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 120 }, self<TLFWQDBangCardVC>());
    return viewBottom;
}

void TLFWQDBangCardVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() != 0 || indexPath.row() != 0 || !isAllowEdit)
        return;
    auto list = std::make_shared<TLFBankAbleListVC>();
    list->prop27 = strPageName;
    WeakRef<TLFWQDBangCardVC> weakSelf = self<TLFWQDBangCardVC>();
    list->BlockBankSelected = [weakSelf](const Ref<TLMBankCardInfMod>& bank) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !bank)
            return;
        strongSelf->modBankInf = bank;
        if (auto row = strongSelf->rowAt(0, 0))
            row->setStrContent(bank->bankName);
    };
    if (auto nav = navigationController())
        nav->pushViewController(list, true);
}

void TLFWQDBangCardVC::getTextContent(const std::string& text, long long type)
{
    switch (type) {
    case 2:
        strCardNo = TLBExtension::tlSpaceTrimAll(text);
        break;
    case 3:
        strName = text;
        break;
    case 4:
        strCardID = text;
        break;
    case 5:
        strPhone = TLBExtension::tlSpaceTrimAll(text);
        break;
    case 6:
        strCheckCode = TLBExtension::tlSpaceTrimAll(text);
        break;
    default:
        break;
    }
    recomputeSubmit();
}

void TLFWQDBangCardVC::recomputeSubmit()
{
    bool identityHolds = isHasCertificate || TLBCheckRule::tlCheckIdentityCard(strCardID);
    setIsAllowTiJiao(modBankInf && !modBankInf->bankType.empty() && !strCardNo.empty() && !strName.empty()
        && !strCardID.empty() && identityHolds && TLBCheckRule::isMobileNumberForCode(strPhone)
        && !strCheckCode.empty());
}

void TLFWQDBangCardVC::setIsAllowTiJiao(bool allow)
{
    isAllowTiJiao = allow;
    if (viewBottom)
        viewBottom->updateSubmit();
}

std::optional<std::string> TLFWQDBangCardVC::checkIsAllowSendCheckCode() const
{
    if (!modBankInf || modBankInf->bankType.empty())
        return std::string("请选择银行卡类型");
    if (strCardNo.empty() || Text::utf16Length(strCardNo) >= 20)
        return std::string("请输入正确的银行卡号");
    if (strName.empty())
        return std::string("请输入正确的持卡人姓名");
    if (strCardID.empty() || (!isHasCertificate && !TLBCheckRule::tlCheckIdentityCard(strCardID)))
        return std::string("请输入正确的身份证号");
    if (strPhone.empty() || !TLBCheckRule::isMobileNumberForCode(strPhone))
        return std::string("请输入正确的手机号码");
    return std::nullopt;
}

void TLFWQDBangCardVC::btnCheckCodeClick(UIControl&)
{
    view()->endEditing(true);
    if (auto failure = checkIsAllowSendCheckCode()) {
        showToastWithMessage(failure);
        return;
    }
    if (!reqSendCode)
        reqSendCode = std::make_shared<TLFWQDKHCheckCodeReq>();
    auto request = reqSendCode;
    request->setNetHUDShowView(view());
    request->enumCodeType = 0;
    request->strBankCardNo = strCardNo;
    request->strBankCode = modBankInf->bankCode;
    request->strBankID = modBankInf->bankId;
    request->strBankType = modBankInf->bankType;
    request->strUserName = strName;
    request->strCerificateNo = strCardID;
    request->strMobileNumber = strPhone;
    WeakRef<TLFWQDBangCardVC> weakSelf = self<TLFWQDBangCardVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto& sent = static_cast<TLFWQDKHCheckCodeReq&>(done);
            if (!strongSelf || !sent.modCheckCode)
                return;
            strongSelf->isAllowEdit = false;
            auto serverTime = sent.idHandleredResult.value("serverTime", Json());
            if (auto row = strongSelf->rowAt(2, 1))
                row->startTimeDown(JsonDescription::floatValue(Json(sent.modCheckCode->leftSec)),
                    serverTime.is_string() ? serverTime.get<std::string>() : std::string());
            strongSelf->showToastWithMessage(
                "验证码已发送到银行预留手机:" + TLBExtension::tlEncryptPhoneNum(strongSelf->strPhone));
        },
        nullptr, nullptr);
}

void TLFWQDBangCardVC::btnWQDPayProtocolClick(UIControl&)
{
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<TLFWQDBangCardVC>()),
            Value(TLComUtilReqURL::wapDefaultUrl() + "/wenqiandai_service_agreement.html"), Value("稳钱袋服务协议"),
            Value(strPageName), Value(false) });
}

void TLFWQDBangCardVC::btnFinalSureClick(UIControl&)
{
    // One binding at a time: a second tap while it runs sends nothing.
    if (_isBinding)
        return;
    view()->endEditing(true);
    if (!reqSendCode || !reqSendCode->modCheckCode) {
        showToastWithMessage(std::string("请先获取验证码"));
        return;
    }
    if (auto failure = checkIsAllowSendCheckCode()) {
        showToastWithMessage(failure);
        return;
    }
    if (strCheckCode.empty())
        return;
    if (!reqBindCard) {
        reqBindCard = std::make_shared<TLFWQDBindCardReq>();
        // However a binding ends, an expired session included, the form may bind again.
        reqBindCard->addBlockRequestEnded([weakSelf = weakSelf<TLFWQDBangCardVC>()] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->_isBinding)
                strongSelf->bindingEnded(true);
        });
    }
    auto request = reqBindCard;
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    request->modBank = modBankInf;
    request->strBankCardNo = strCardNo;
    request->strUserName = strName;
    request->strCertificateNo = strCardID;
    request->strMobileNumber = strPhone;
    request->strVerifyCode = strCheckCode;
    request->strPlatformCode = modBankInf->strPlatformCode;
    request->strFundCode = modBankInf->strFundCode;
    request->strApplicationNo = reqSendCode->modCheckCode->applicationNo;
    _isBinding = true;
    WeakRef<TLFWQDBangCardVC> weakSelf = self<TLFWQDBangCardVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->bindingEnded(false);
            auto result = std::make_shared<TLFWQDResultVC>();
            auto tail = strongSelf->strCardNo.size() > 4
                ? strongSelf->strCardNo.substr(strongSelf->strCardNo.size() - 4)
                : strongSelf->strCardNo;
            auto bankName = strongSelf->modBankInf ? strongSelf->modBankInf->bankName : std::string();
            result->setStrNavTitle("绑定成功");
            result->strShowTitle = "恭喜，您的" + bankName + "卡（尾号" + tail + "）绑定成功";
            result->setEnumSuccessType(0);
            result->prop27 = strongSelf->strPageName;
            result->strBankName = bankName;
            if (auto nav = strongSelf->navigationController())
                nav->pushViewController(result, true);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->bindingEnded(true);
            strongSelf->showToastWithMessage(RequestFailure::ofAnswer(done.idHandleredResult).message());
        },
        nullptr);
}

void TLFWQDBangCardVC::bindingEnded(bool isEditable)
{
    _isBinding = false;
    if (isEditable)
        isAllowEdit = true;
}
