#pragma once

#include "platform/kits/ZBarImageScanner.h"
#include "platform/ui/UIView.h"

class UIImage;
class ZBarReaderView;

// Hears the codes a reader view decodes, on the main thread, with the camera frame they were read on.
class ZBarReaderViewDelegate {
public:
    virtual ~ZBarReaderViewDelegate() = default;
    virtual void readerView(ZBarReaderView& readerView, const ZBarSymbolSet& symbols, const Ref<UIImage>& image) = 0;
};

// The live camera picture with a decoder behind it. There is no camera here: frames are handed to it
// (handleFrame), as the camera would deliver them; between start and stop each frame is decoded and the codes it
// shows go to the delegate. Main thread.
class ZBarReaderView final : public UIView {
    TULO_OBJECT(ZBarReaderView, UIView)
public:
    // The picture is black until a frame shows, as a camera's is: the overlay's veil and its white words lie on it.
    void initWithFrame(const CGRect& frame) override;
    void initWithImageScanner(const Ref<ZBarImageScanner>& scanner);

    // The camera's first use asks the system's question where the device asks; the picture stays dark (no frame is
    // decoded) while it waits and after a refusal.
    void start();
    void stop() { _isRunning = false; }
    bool isRunning() const { return _isRunning; }
    const Ref<ZBarImageScanner>& scanner() const { return _scanner; }

    // A camera frame: decoded while running with the camera allowed; the delegate hears of it when it shows at least
    // one code. Answers the codes found (none when stopped).
    ZBarSymbolSet handleFrame(const Ref<UIImage>& frame);

    WeakRef<ZBarReaderViewDelegate> readerDelegate;

private:
    Ref<ZBarImageScanner> _scanner;
    bool _isRunning { false };
};
