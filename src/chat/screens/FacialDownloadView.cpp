/*
 * Builds the download prompt and moves it between two states, idle and downloading. A tap on the
 * button goes to btnDownloadClick, which either starts at once or raises an alert whose answer
 * arrives in customAlertViewClickedButtonAtIndex. The model, made on first use, reports progress,
 * success and failure through closures that hold the view weakly, and resetProgessViewIsHidden
 * then brings button and bar into line. The button's selected flag is the record of the state:
 * selected means idle.
 */
#include "src/chat/screens/FacialDownloadView.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFViewModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(FacialDownloadView)

FacialDownloadView::~FacialDownloadView()
{
    // Reads the field, not model(), which would build a model and take a reference to a view
    // already being destroyed.
    if (_model)
        _model->cancelDownload();
}

void FacialDownloadView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    initMainView();
}

void FacialDownloadView::initMainView()
{
    double width = frame().size.width;
    imgIcon = std::make_shared<UIImageView>();
    imgIcon->initWithFrame(CGRectMake(45, 49, 80, 80));
    imgIcon->setImage(UIImage::imageNamed("ZXKFTiger"));
    addSubview(imgIcon);
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(136, 58, width - 145, 14));
    labTitle->setFont(UIFont::systemFontOfSize(14));
    labTitle->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    labTitle->setBackgroundColor(UIColor::clearColor());
    labTitle->setText("萌萌哒小老虎驾到~");
    addSubview(labTitle);
    progressView = TLProgressView::getProgressVWithFrame(CGRectMake(136, 82, 123, 7));
    progressView->setTintColor(TLBExtension::tlColorWithHexString("#007aff"));
    progressView->trackTintColor = UIColor::whiteColor();
    progressView->setHidden(true);
    addSubview(progressView);
    // The view owns the button, so a strong capture in the button's action would form a cycle and
    // keep the destructor, with its cancel, from running.
    WeakRef<FacialDownloadView> weakSelf = self<FacialDownloadView>();
    btnDownload
        = TLBButton::getTypeB41WithFrame(CGRectMake(156, 90, 80, 28), TLBControlAction([weakSelf](UIControl& sender) {
              if (auto strongSelf = weakSelf.lock())
                  strongSelf->btnDownloadClick(sender);
          }),
            "下载");
    btnDownload->setTitle("取消", UIControlState::Normal);
    btnDownload->setTitle("下载", UIControlState::Selected);
    // Selected is the idle state, so the first title shown is "下载" and the first tap takes the
    // download branch.
    btnDownload->setSelected(true);
    addSubview(btnDownload);
}

Ref<TLFZXKFViewModel> FacialDownloadView::model()
{
    if (!_model) {
        _model = TLFZXKFViewModel::make();
        WeakRef<FacialDownloadView> weakSelf = self<FacialDownloadView>();
        _model->progressBlOutSide = [weakSelf](const Ref<TLFFIleModel>&, double percent) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->progressView->setCurrentProgress(percent);
        };
        _model->blockDownloadPackageFinished = [weakSelf](const std::string&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The owner may drop this view while it handles the finished package; strongSelf keeps
            // it alive for the reset on the next line.
            strongSelf->downloadSuccess();
            strongSelf->resetProgessViewIsHidden(true);
        };
        _model->blockDownloadPackageFailed = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->resetProgessViewIsHidden(true);
        };
    }
    return _model;
}

void FacialDownloadView::startDownload()
{
    model()->sendReqDownload();
    resetProgessViewIsHidden(false);
}

void FacialDownloadView::showQuestion(const std::string& message, long tag)
{
    alertView = std::make_shared<TLCusomAlertView>();
    alertView->initWithContentView(nullptr, std::string("温馨提示"), message, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<FacialDownloadView>()), std::string("取消"),
        { "确定" });
    alertView->setButtonTitleColor(UIColor::redColor(), 1);
    alertView->tag = tag;
    alertView->show();
}

void FacialDownloadView::btnDownloadClick(UIControl&)
{
    auto protectedSelf = self<FacialDownloadView>();
    if (btnDownload->isSelected()) {
        // Any status other than Wi-Fi leads to the question, and the download then waits for the
        // answer.
        if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::ReachableViaWiFi)
            startDownload();
        else
            showQuestion("你当前处于非WIFI环境下，继续下载将会产生手机流量，确定继续？", mobileNetworkAlertTag);
        // Recorded at the tap, whatever the user later answers in the alert.
        TLFZXKFMaiMa::trackActionEmotion(1);
    } else {
        showQuestion("是否取消下载？如需重新下载，进入表情列表点击下载即可。", cancelAlertTag);
        TLFZXKFMaiMa::trackActionEmotion(2);
    }
}

void FacialDownloadView::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Index 1 is "确定", the button showQuestion colours red. Any other answer leaves a running
    // download running and an idle view idle.
    if (buttonIndex != 1)
        return;
    auto protectedSelf = self<FacialDownloadView>();
    if (alert.tag == cancelAlertTag) {
        model()->cancelDownload();
        resetProgessViewIsHidden(true);
    } else if (alert.tag == mobileNetworkAlertTag) {
        startDownload();
    }
}

// Sets the whole state from one flag: true is idle, false is downloading. The button's y follows
// the widget above it: idle gives 58 + 14 + 18 = 90 below the title, downloading gives 82 + 7 + 7
// = 96 below the bar.
void FacialDownloadView::resetProgessViewIsHidden(bool hidden)
{
    btnDownload->setSelected(hidden);
    progressView->setHidden(hidden);
    // Cleared in both directions, so a new download does not open with the last one's progress.
    progressView->setCurrentProgress(0);
    auto button = btnDownload->frame();
    if (hidden)
        button.origin.y = labTitle->frame().origin.y + labTitle->frame().size.height + 18;
    else
        button.origin.y = progressView->frame().origin.y + progressView->frame().size.height + 7;
    btnDownload->setFrame(button);
}

void FacialDownloadView::downloadSuccess()
{
    // The entries come from the shared instance, not from this view's own model. An empty or
    // non-array list is not passed on, so the prompt stays and returns to idle.
    auto list = TLFZXKFViewModel::shareInstance()->getBigEmotionArray();
    if (list.is_array() && !list.empty() && blockDownloadFinished)
        blockDownloadFinished(list);
}
