/*
 * Fills itself with a FacialView, becomes its delegate and relays each of its events to its own
 * delegate. That delegate is locked for each call, and an event is dropped once it is gone.
 */
#include "src/chat/screens/DXFaceView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(DXFaceView)

void DXFaceView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1));
    facialView = std::make_shared<FacialView>();
    facialView->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    facialView->delegate = std::static_pointer_cast<FacialViewDelegate>(self<DXFaceView>());
    addSubview(facialView);
}

void DXFaceView::selectedFacialView(const std::string& face)
{
    // One delegate method serves both faces and the delete key: false marks a face to insert.
    if (auto target = delegate.lock())
        target->selectedFacialView(face, false);
}

void DXFaceView::deleteSelected()
{
    // Deletion carries an empty face, with the flag telling it apart.
    if (auto target = delegate.lock())
        target->selectedFacialView("", true);
}

void DXFaceView::sendFace()
{
    if (auto target = delegate.lock())
        target->sendFace();
}

void DXFaceView::sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle)
{
    if (auto target = delegate.lock())
        target->sendBigFaceWithFaceTitle(title, chineseTitle);
}
