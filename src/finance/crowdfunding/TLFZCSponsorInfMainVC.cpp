/*
 * Shows a sponsor's picture, name, description and three counts on a scrolling page filled from
 * one request. The screen builds the page with empty fields, sends the request for strCompanyNo,
 * and on success passes the reply's model to zcsponsorInfoReloadDataWithModel, which sets the
 * texts and works out the scroll height. On failure it shows a message and the no-network view.
 * The request field holds the one load in progress, and both handlers read their result from it.
 */
#include "src/finance/crowdfunding/TLFZCSponsorInfMainVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLRZCSponsorInfRequest.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCZCSponsorInfButton)
TULO_REGISTER_CLASS(TLCZCSponsorInfCustomView)
TULO_REGISTER_CLASS(TLFZCSponsorInfMainVC, TULO_PROPERTY(strCompanyNo))

namespace {

Ref<UILabel> sponsorLabel(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(NSTextAlignment::Center);
    return label;
}

}

// Splits the height left after the margins and the gap equally between number and caption. For a
// height of 55 with margins of 10 and a gap of 5, each gets 15: the number at 10, the caption at
// 30, ending 10 above the bottom.
void TLCZCSponsorInfButton::initWithFrame(const CGRect& frame, double topOrDownInterval, double middleInterval)
{
    TLBButton::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto height = (frame.size.height - 2 * topOrDownInterval - middleInterval) / 2;
    labNum = sponsorLabel(CGRect { 0, topOrDownInterval, frame.size.width, height }, UIFont::boldSystemFontOfSize(15),
        ControlStyle::rgbColor(51, 51, 51));
    addSubview(labNum);
    labName = sponsorLabel(CGRect { 0, height + topOrDownInterval + middleInterval, frame.size.width, height },
        UIFont::systemFontOfSize(12), ControlStyle::rgbColor(153, 153, 153));
    addSubview(labName);
}

Ref<UIView> TLCZCSponsorInfCustomView::backCustomViewWithframe(const CGRect& frame, const Ref<UIColor>& color)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(color);
    return view;
}

// Header and items are built here, so their labels exist before any model is applied.
void TLCZCSponsorInfCustomView::initWithFrame(const CGRect& frame)
{
    TLBScrollView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    createZCSponsorInfHeaderView();
    createZCSponsorInfThreeItems();
}

void TLCZCSponsorInfCustomView::createZCSponsorInfHeaderView()
{
    auto width = financeScreenWidth();
    addSubview(backCustomViewWithframe(CGRect { 0, 0, width, 114 }, ControlStyle::rgbColor(238, 69, 66)));
    // Centred: on a 375-point screen the 60-point picture starts at 157.5. It ends at 75, which
    // leaves 10 points before the name.
    imgvFqrHead_ = TLBImageView::getTypeI30WithFrame(CGRect { (width - 60) / 2, 15, 60, 60 });
    addSubview(imgvFqrHead_);
    labFqrHeadName_ = TLBLabel::getWithFrame(
        CGRect { 0, 85, width, 15 }, "", UIColor::whiteColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    addSubview(labFqrHeadName_);
    labFqrDetail_ = TLBLabel::getWithFrame(
        CGRect { 15, 190, width - 30, 0 }, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    // Zero lets the text wrap over as many lines as it needs; the frame has no height until a
    // model has been measured.
    labFqrDetail_->numberOfLines = 0;
    addSubview(labFqrDetail_);
}

// Places the three counters in a 55-point row directly below the 114-point header, then draws the
// separators.
void TLCZCSponsorInfCustomView::createZCSponsorInfThreeItems()
{
    auto width = financeScreenWidth();
    // One point is kept back for the two half-point separators. At a width of 375 each item is
    // about 124.67 wide, and the second starts at about 125.17, just after the first separator.
    auto third = (width - 1) / 3;
    const char* captions[] = { "发起", "支持", "关注" };
    const double xs[] = { 0, third + 0.5, 2 * third + 0.5 };
    // Pointers to the fields let the loop fill them in the same order as the captions;
    // enumBtnIndex follows that order from 0 to 2.
    Ref<TLCZCSponsorInfButton>* items[] = { &btnFaQ_, &btnZhiC_, &btnGuanZ_ };
    for (int index = 0; index < 3; ++index) {
        auto item = std::make_shared<TLCZCSponsorInfButton>();
        item->initWithFrame(CGRect { xs[index], 114, third, 55 }, 10, 5);
        item->labName->setText(captions[index]);
        item->enumBtnIndex = index;
        addSubview(item);
        *items[index] = item;
    }
    auto grey = ControlStyle::rgbColor(230, 230, 230);
    // Added after the items, whose white backgrounds would otherwise cover a separator lying on an
    // item's edge. Each is 25 high from 129, which leaves 15 points free above and below within
    // the row.
    addSubview(backCustomViewWithframe(CGRect { third, 129, 0.5, 25 }, grey));
    addSubview(backCustomViewWithframe(CGRect { 2 * third + 0.5, 129, 0.5, 25 }, grey));
    addSubview(backCustomViewWithframe(CGRect { 0, 169, width, 1 }, grey));
}

// Replaces everything shown, so it can be called again with a newer model. A null model counts as
// an empty one and blanks the fields.
void TLCZCSponsorInfCustomView::zcsponsorInfoReloadDataWithModel(const Ref<TLMZCSponsorInfModel>& model)
{
    auto sponsor = model ? model : std::make_shared<TLMZCSponsorInfModel>();
    auto description = sponsor->companyDesc;
    // Phone and email each get a line of their own only when present, so a sponsor without them
    // shows no bare caption.
    if (!sponsor->companyConnPhone.empty())
        description += "\n电话：" + sponsor->companyConnPhone;
    if (!sponsor->companyEmail.empty())
        description += "\n邮箱：" + sponsor->companyEmail;
    auto width = financeScreenWidth();
    // Measured with the label's own font and width, and in practice no height limit; a different
    // font or width here would cut the text off or leave a gap.
    auto measured
        = TLBExtension::tlHeightForString(description, CGSize { width - 30, 1e9 }, UIFont::systemFontOfSize(13));
    labFqrHeadName_->setText(sponsor->companyNm);
    imgvFqrHead_->setImageURL(sponsor->companyImgPath);
    labFqrDetail_->setText(description);
    btnFaQ_->labNum->setText(sponsor->supplierCount);
    btnZhiC_->labNum->setText(sponsor->supportCount);
    btnGuanZ_->labNum->setText(sponsor->attentionCount);
    labFqrDetail_->setFrame(CGRect { 15, 190, measured.size.width, measured.size.height });
    // The text starts at 190, so the total of 210 plus its height leaves 20 points below it: a
    // text 100 high ends at 290 in a content height of 310.
    setContentSize(CGSize { width, measured.size.height + 114 + 96 });
}

// Calls off a load still under way when the screen goes.
TLFZCSponsorInfMainVC::~TLFZCSponsorInfMainVC()
{
    if (reqZCSponsorInfo)
        reqZCSponsorInfo->cancelRequest();
}

// Sends the request at once, so strCompanyNo must be set before the view loads. The page is
// created first because the success handler writes into it.
void TLFZCSponsorInfMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("发起人");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFZCSponsorInfMainVC>(), &TLFZCSponsorInfMainVC::btnClickBack });
    scrvMain = std::make_shared<TLCZCSponsorInfCustomView>();
    scrvMain->initWithFrame(CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 });
    view()->addSubview(scrvMain);
    req_ZCSponsorInfo_URL();
}

void TLFZCSponsorInfMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZCSponsorInfMainVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// Starts a fresh load each time: an earlier request is cancelled and dropped first, so two loads
// never compete for the page.
void TLFZCSponsorInfMainVC::req_ZCSponsorInfo_URL()
{
    if (reqZCSponsorInfo) {
        reqZCSponsorInfo->cancelRequest();
        reqZCSponsorInfo = nullptr;
    }
    auto request = std::make_shared<TLRZCSponsorInfRequest>();
    request->strCompanyNo = strCompanyNo;
    request->setReqMode(1);
    request->setNetHUDShowView(view());
    // Stored before the handlers are attached, since both the check below and the result methods
    // go through this field.
    reqZCSponsorInfo = request;
    auto current
        = financeWhileCurrent(self<TLFZCSponsorInfMainVC>(), &TLFZCSponsorInfMainVC::reqZCSponsorInfo, request);
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_ZCSponsorInfo();
        },
        [current](TLBaseDataRequest&, long long) {
            if (auto screen = current())
                screen->reqFail_URL_ZCSponsorInfo();
        },
        [](TLBaseDataRequest&) {});
}

// Clears the warning a failed load may have left, then fills the page; without a model the page is
// blanked.
void TLFZCSponsorInfMainVC::reqSucc_URL_ZCSponsorInfo()
{
    hiddenWarningView();
    scrvMain->zcsponsorInfoReloadDataWithModel(reqZCSponsorInfo ? reqZCSponsorInfo->modelZCSponsorInfo : nullptr);
}

void TLFZCSponsorInfMainVC::reqFail_URL_ZCSponsorInfo()
{
    auto reply = reqZCSponsorInfo ? reqZCSponsorInfo->idHandleredResult : Json();
    // The type is tested before the text is taken, as get would throw on a description that is not
    // a string. A reply with no usable description gives an empty message.
    auto text = reply.is_object() && reply.contains("resDesc") && reply["resDesc"].is_string()
        ? reply["resDesc"].get<std::string>()
        : std::string();
    showToastWithMessage(text, 1.5f);
    // Passes the request method along with the screen, so the load can be started again from
    // there.
    financeShowNoNet(self<TLFZCSponsorInfMainVC>(), &TLFZCSponsorInfMainVC::req_ZCSponsorInfo_URL);
}
