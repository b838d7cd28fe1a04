#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <memory>

// The plain base view of the app's composite views: clear and clipping, with the creation hooks of the base
// controls and free parameters.
class TLBView : public UIView {
    TULO_OBJECT(TLBView, UIView)
public:
    TLBView();
    ~TLBView() override;

    // A new view of the class asked for.
    template <class Self = TLBView> static Ref<Self> getWithFrame(const CGRect& frame)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame);
        return view;
    }

    // The platform's initialiser, then setCommonAttribute.
    void initWithFrame(const CGRect& frame) override;
    // Clear background, clipping to bounds.
    virtual void setCommonAttribute();
    // Empty hooks that TLBView does not call: a subclass calls them from its own initialiser or
    // setCommonAttribute.
    virtual void initVariable();
    virtual void setCustomAttribute();

    // Free parameters (a JSON object once used); the view never reads them.
    Json& mdicParam();

private:
    std::unique_ptr<Json> _mdicParam;
};

// Redeclares the factories in a subclass of TLBView (see ControlFactory.h).
#define TLB_VIEW_FACTORIES(ClassName)                                                                                \
public:                                                                                                              \
    TLB_FORWARD_FACTORY(TLBView, ClassName, getWithFrame, (const CGRect& frame), (frame))                            \
                                                                                                                     \
private:
