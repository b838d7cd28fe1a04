#pragma once

#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <functional>

class TLBButton;
class TLFZXKFViewModel;
class TLProgressView;
class UIControl;
class UIImageView;
class UILabel;

// The big-emoticon set while the package is not on the device: a prompt to download it, with a progress bar and a
// button that reads "下载" when idle and "取消" while downloading. Away from Wi-Fi, and before cancelling, it asks
// first. Main thread.
class FacialDownloadView final : public UIView, public TLCusomAlertViewDelegate {
    TULO_OBJECT(FacialDownloadView, UIView)
public:
    static constexpr long cancelAlertTag = 10000;
    static constexpr long mobileNetworkAlertTag = 10001;

    ~FacialDownloadView() override;

    void initWithFrame(const CGRect& frame) override;
    void btnDownloadClick(UIControl& sender);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void resetProgessViewIsHidden(bool hidden);
    void downloadSuccess();
    // Its own package manager, made on first use.
    Ref<TLFZXKFViewModel> model();

    // Hears the package's entries once it is on the device.
    std::function<void(const Json& emoticons)> blockDownloadFinished;
    Ref<UIImageView> imgIcon;
    Ref<UILabel> labTitle;
    Ref<TLProgressView> progressView;
    Ref<TLBButton> btnDownload;
    Ref<TLCusomAlertView> alertView;

private:
    void initMainView();
    void showQuestion(const std::string& message, long tag);
    void startDownload();

    Ref<TLFZXKFViewModel> _model;
};
