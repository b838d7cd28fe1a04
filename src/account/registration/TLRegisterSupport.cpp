#include "src/account/registration/TLRegisterSupport.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRegisterCaptchaLoader)

namespace {

std::string registerDeviceId()
{
    auto facts = TLBAppInfo::shared()->baseInfo;
    return facts ? facts->strUDID : std::string();
}

}

std::string TLRegisterSupport::deviceCode()
{
    return TLBCommonCrypto::desEncrypt(registerDeviceId(), TLBCommonCrypto::keyOfMDYZM()).value_or(std::string());
}

Json TLRegisterSupport::extendParams()
{
    auto deviceId = registerDeviceId();
    return { { "phoneMac", deviceId }, { "phoneImei", deviceId } };
}

void TLRegisterSupport::styleFlowNavigationBar(SBViewController& screen)
{
    auto& bar = screen.superNavBarView;
    if (!bar)
        return;
    bar->setBackgroundColor(UIColor::whiteColor());
    if (bar->imgvBackGround)
        bar->imgvBackGround->setHidden(true);
    if (bar->viewBottomLine)
        bar->viewBottomLine->setHidden(true);
    if (bar->labelTitle)
        bar->labelTitle->setTextColor(TLAccountViews::rgb(94, 100, 110));
    if (auto back = bar->btnLeft())
        back->setNorImg(UIImage::imageNamed("icon_jiantou_back_gray"));
}

Ref<UIWebView> TLRegisterSupport::makeWebView()
{
    auto webView = std::dynamic_pointer_cast<UIWebView>(ClassRegistry::shared().create("TLBWebView"));
    return webView ? webView : std::make_shared<UIWebView>();
}

Ref<TLBLabel> TLRegisterSupport::agreementLabel(const CGRect& frame, double fontSize, const Ref<UIColor>& textColor,
    const Ref<UIColor>& linkColor, const Ref<UIColor>& linkHighlightColor, const WeakRef<NSObject>& target,
    std::function<void()> onTap)
{
    auto label = TLBLabel::getWithFrame(
        frame, "我已阅读并同意《途洛在线服务协议》", textColor, UIFont::systemFontOfSize(fontSize));
    label->userInteractionEnabled = true;
    label->addTarget(TLBLabelAction { target,
                         [onTap](TLBLabel&) {
                             if (onTap)
                                 onTap();
                         } },
        linkColor, linkHighlightColor, nullptr, nullptr, NSRange { 7, 10 });
    return label;
}

TLRegisterCaptchaLoader::~TLRegisterCaptchaLoader() { cancel(); }

void TLRegisterCaptchaLoader::cancel()
{
    if (reqAddress)
        reqAddress->cancelRequest();
    if (reqPicture)
        reqPicture->cancelRequest();
    reqAddress = nullptr;
    reqPicture = nullptr;
}

void TLRegisterCaptchaLoader::loadPicture(
    const std::string& address, const Ref<UIView>& pictureView, Completion completion)
{
    if (reqPicture)
        reqPicture->cancelRequest();
    auto picture = std::make_shared<SBRequest>();
    reqPicture = picture;
    picture->setHttpReqType(1);
    if (pictureView)
        picture->setNetHUDShowView(pictureView);
    picture->setReqUrl(TLAccountAwait::mobileBase() + address);
    auto weakLoader = weakSelf<TLRegisterCaptchaLoader>();
    picture->reqSuccess(
        [weakLoader, completion](TLBaseDataRequest& loaded, long long) {
            if (!weakLoader.lock() || !completion)
                return;
            auto image
                = loaded.dataHandleredResult ? UIImage::imageWithData(*loaded.dataHandleredResult) : Ref<UIImage>();
            completion(image);
        },
        [weakLoader, completion](TLBaseDataRequest&, long long) {
            if (weakLoader.lock() && completion)
                completion(nullptr);
        },
        [](TLBaseDataRequest&) {});
}

void TLRegisterCaptchaLoader::load(
    const Ref<UIView>& addressView, const Ref<UIView>& pictureView, Completion completion)
{
    if (reqAddress)
        reqAddress->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqAddress = request;
    if (addressView)
        request->setNetHUDShowView(addressView);
    request->setReqUrl(TLAccountAwait::mobileBase() + TLRegisterSupport::captchaAddressPath);
    request->setReqParams(Json::object());
    auto weakSelf = this->weakSelf<TLRegisterCaptchaLoader>();
    WeakRef<UIView> weakPictureView = pictureView;
    request->reqSuccess(
        [weakSelf, weakPictureView, completion](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto address = JsonField::text(finished.idHandleredResult, "photoUrl");
            if (address.empty()) {
                if (completion)
                    completion(nullptr);
                return;
            }
            strongSelf->loadPicture(address, weakPictureView.lock(), completion);
        },
        [weakSelf, completion](TLBaseDataRequest&, long long) {
            if (weakSelf.lock() && completion)
                completion(nullptr);
        },
        [](TLBaseDataRequest&) {});
}
