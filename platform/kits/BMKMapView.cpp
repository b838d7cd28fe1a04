#include "platform/kits/BMKMapView.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(BMKMapView)

void BMKMapView::initWithFrame(const CGRect& frame) { UIView::initWithFrame(frame); }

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
