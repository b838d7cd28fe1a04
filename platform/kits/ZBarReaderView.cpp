#include "platform/kits/ZBarReaderView.h"

#include "platform/core/Registration.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/PermissionQuestion.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(ZBarReaderView)

void ZBarReaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::blackColor());
}

void ZBarReaderView::initWithImageScanner(const Ref<ZBarImageScanner>& scanner)
{
    _scanner = scanner ? scanner : std::make_shared<ZBarImageScanner>();
}

void ZBarReaderView::start()
{
    _isRunning = true;
    PermissionQuestion::ask(PermissionKind::Camera, nullptr);
}

ZBarSymbolSet ZBarReaderView::handleFrame(const Ref<UIImage>& frame)
{
    auto camera = PermissionQuestion::stateOf(PermissionKind::Camera);
    bool isDark = PermissionQuestion::isDue(PermissionKind::Camera) || camera == PermissionState::Denied
        || camera == PermissionState::Restricted;
    if (!_isRunning || !frame || isDark)
        return {};
    if (!_scanner)
        _scanner = std::make_shared<ZBarImageScanner>();
    auto pixels = frame->decodedPixels();
    if (!pixels)
        return {};
    auto symbols = _scanner->scanImage(*pixels);
    if (symbols.empty())
        return symbols;
    auto protectedSelf = self<ZBarReaderView>();
    if (auto delegate = readerDelegate.lock())
        delegate->readerView(*this, symbols, frame);
    return symbols;
}
