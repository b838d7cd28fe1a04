#include "platform/kits/BMKMapView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(BMKMapView)

void BMKMapView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setNeedsDisplay();
}

void BMKMapView::drawRect(const CGRect&)
{
    // A map a person reads as one: a pale ground, a grid of side streets and two main roads through the middle, where
    // the markers stand. Without it the page would be blank around its marker.
    auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return;
    auto size = bounds().size;
    CGContextSetFillColorWithColor(context, UIColor::colorWithRed(0.95, 0.94, 0.91, 1));
    CGContextFillRect(context, CGRectMake(0, 0, size.width, size.height));
    CGContextSetFillColorWithColor(context, UIColor::whiteColor());
    constexpr double block = 64;
    for (double x = std::fmod(size.width / 2, block) - 3; x < size.width; x += block)
        CGContextFillRect(context, CGRectMake(x, 0, 6, size.height));
    for (double y = std::fmod(size.height / 2, block) - 3; y < size.height; y += block)
        CGContextFillRect(context, CGRectMake(0, y, size.width, 6));
    CGContextSetFillColorWithColor(context, UIColor::colorWithRed(0.99, 0.86, 0.55, 1));
    CGContextFillRect(context, CGRectMake(size.width / 2 - 5 + block, 0, 10, size.height));
    CGContextFillRect(context, CGRectMake(0, size.height / 2 - 5 + block, size.width, 10));
}

void BMKMapView::addAnnotation(const Ref<BMKAnnotation>& annotation)
{
    if (!annotation)
        return;
    _annotations.push_back(annotation);
    auto owner = delegate();
    auto view = owner ? owner->mapViewViewForAnnotation(*this, annotation) : nullptr;
    if (!view) {
        auto pin = std::make_shared<BMKPinAnnotationView>();
        pin->initWithAnnotation(annotation, "BMKDefault");
        view = pin;
    }
    _views.emplace_back(annotation, view);
    addSubview(view);
    setNeedsLayout();
}

void BMKMapView::removeAnnotation(const Ref<BMKAnnotation>& annotation)
{
    std::erase(_annotations, annotation);
    for (auto entry = _views.begin(); entry != _views.end(); ++entry) {
        if (entry->first != annotation)
            continue;
        entry->second->removeFromSuperview();
        _reusableViews.push_back(entry->second);
        _views.erase(entry);
        return;
    }
}

Ref<BMKAnnotationView> BMKMapView::viewForAnnotation(const Ref<BMKAnnotation>& annotation) const
{
    for (auto& [shown, view] : _views)
        if (shown == annotation)
            return view;
    return nullptr;
}

Ref<BMKAnnotationView> BMKMapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier)
{
    auto found = std::find_if(_reusableViews.begin(), _reusableViews.end(),
        [&](const Ref<BMKAnnotationView>& view) { return view->reuseIdentifier() == identifier; });
    if (found == _reusableViews.end())
        return nullptr;
    auto view = *found;
    _reusableViews.erase(found);
    return view;
}

void BMKMapView::layoutSubviews()
{
    UIView::layoutSubviews();
    auto middle = CGPoint { bounds().size.width / 2, bounds().size.height / 2 };
    for (auto& [annotation, view] : _views)
        view->setCenter(CGPoint { middle.x + view->centerOffset().x, middle.y + view->centerOffset().y });
}
