#pragma once

#include "src/chat/screens/FacialView.h"

#include "platform/ui/UIView.h"

#include <string>

// What the input bar takes from its emoticon panel: a face (or the delete key), the send button and a big
// emoticon.
class DXFaceDelegate {
public:
    virtual ~DXFaceDelegate() = default;
    virtual void selectedFacialView(const std::string& face, bool isDelete) = 0;
    virtual void sendFace() = 0;
    virtual void sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle) = 0;
};

// The emoticon panel under the input bar: its pages, passed on to the bar. Main thread.
class DXFaceView final : public UIView, public FacialViewDelegate {
    TULO_OBJECT(DXFaceView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    void selectedFacialView(const std::string& face) override;
    void deleteSelected() override;
    void sendFace() override;
    void sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle) override;

    WeakRef<DXFaceDelegate> delegate;
    Ref<FacialView> facialView;
};
