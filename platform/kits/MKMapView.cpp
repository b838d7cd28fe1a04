/*
 * Places annotation views over a plain ground by projecting their coordinates through the current
 * region. Adding an annotation only lists it as due; one queued flush, or an earlier lookup, asks
 * the delegate for the view and puts it in the container, and layoutSubviews gives it its centre.
 * Removal takes the view out and may park it in the reuse pool, from which later flushes or the
 * delegate draw. Delegate calls can re-enter the map or release it, so methods hold a strong
 * reference to the map and lock the delegate afresh for each call.
 */
#include "platform/kits/MKMapView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <algorithm>

TULO_REGISTER_CLASS(MKUserLocation)
TULO_REGISTER_CLASS(MKMapView)
TULO_REGISTER_CLASS(MKPointAnnotation)

void MKMapView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // Made once here, so hiding and showing the position again adds the same annotation, with its
    // title and last location.
    _userLocation = std::make_shared<MKUserLocation>();
    _annotationContainer = std::make_shared<UIView>();
    _annotationContainer->initWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height });
    // The markers' layer covers the map at every size, also one made with a zero frame and sized later.
    _annotationContainer->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(_annotationContainer);
    // The ground of a standard map where no tiles are drawn: the views at their places are what it shows.
    setBackgroundColor(UIColor::colorWithRed(233 / 255.0, 229 / 255.0, 220 / 255.0, 1));
    // Annotations outside the region still get views, at points beyond the bounds; clipping hides
    // them.
    setClipsToBounds(true);
}

// A linear projection measured from the region's west and north edges. With centre 0, 0, a span of
// 180 by 360 degrees and bounds 360 wide and 180 high, latitude 45 and longitude 90 give x = (90 +
// 180) / 360 * 360 = 270 and y = (90 - 45) / 180 * 180 = 45. Results aren't clamped to the bounds.
// A span of zero or less would make the division meaningless, so that axis uses the middle.
CGPoint MKMapView::convertCoordinateToPoint(CLLocationCoordinate2D coordinate) const
{
    auto size = bounds().size;
    auto span = _region.span;
    double x = span.longitudeDelta > 0
        ? (coordinate.longitude - (_region.center.longitude - span.longitudeDelta / 2)) / span.longitudeDelta * size.width
        : size.width / 2;
    double y = span.latitudeDelta > 0
        ? ((_region.center.latitude + span.latitudeDelta / 2) - coordinate.latitude) / span.latitudeDelta * size.height
        : size.height / 2;
    return { x, y };
}

void MKMapView::layoutSubviews()
{
    UIView::layoutSubviews();
    for (auto& [annotation, view] : _views) {
        auto point = convertCoordinateToPoint(annotation->coordinate());
        // The offset is added after projection, so it stays the same at every zoom: a point of
        // 270, 45 with offset 0, -10 centres the view at 270, 35.
        view->setCenter({ point.x + view->centerOffset.x, point.y + view->centerOffset.y });
    }
}

void MKMapView::setRegion(const MKCoordinateRegion& region, bool animated)
{
    // The delegate may drop the last other reference to the map during a call; this one keeps it
    // alive to the end.
    auto protectedSelf = self<MKMapView>();
    if (auto listener = delegate.lock())
        listener->mapViewRegionWillChangeAnimated(*this, animated);
    _region = region;
    setNeedsLayout();
    // Locked again, since the first call may have replaced or released the delegate.
    if (auto listener = delegate.lock())
        listener->mapViewRegionDidChangeAnimated(*this, animated);
}

void MKMapView::setCenterCoordinate(CLLocationCoordinate2D center, bool animated)
{
    setRegion(MKCoordinateRegion { center, _region.span }, animated);
}

void MKMapView::setShowsUserLocation(bool shows)
{
    if (shows == _showsUserLocation)
        return;
    _showsUserLocation = shows;
    if (shows)
        addAnnotation(_userLocation);
    else
        removeAnnotation(_userLocation);
}

void MKMapView::addAnnotation(const Ref<MKAnnotation>& annotation)
{
    // Annotations are compared by identity: adding the same object twice does nothing, while two
    // pins at one coordinate both stay.
    if (!annotation || std::find(_annotations.begin(), _annotations.end(), annotation) != _annotations.end())
        return;
    _annotations.push_back(annotation);
    _dueViews.push_back(annotation);
    scheduleDueViews();
}

void MKMapView::addAnnotations(const std::vector<Ref<MKAnnotation>>& annotations)
{
    for (auto& annotation : annotations)
        addAnnotation(annotation);
}

void MKMapView::removeAnnotation(const Ref<MKAnnotation>& annotation)
{
    auto found = std::find(_annotations.begin(), _annotations.end(), annotation);
    if (!annotation || found == _annotations.end())
        return;
    // Deselecting comes before the view is dropped, because deselectAnnotation looks the view up
    // to clear its selected state and tell the delegate.
    if (_selected == annotation)
        deselectAnnotation(annotation, false);
    _annotations.erase(found);
    // An annotation removed before the flush must not have a view made for it.
    std::erase(_dueViews, annotation);
    auto view = std::find_if(_views.begin(), _views.end(), [&](auto& entry) { return entry.first == annotation; });
    if (view != _views.end()) {
        // Holds the view once its entry in _views is gone, so it can still be detached and pooled.
        auto annotationView = view->second;
        _views.erase(view);
        annotationView->removeFromSuperview();
        if (!annotationView->reuseIdentifier().empty())
            _reusableViews.push_back(annotationView);
    }
}

void MKMapView::removeAnnotations(const std::vector<Ref<MKAnnotation>>& annotations)
{
    for (auto& annotation : annotations)
        removeAnnotation(annotation);
}

void MKMapView::scheduleDueViews()
{
    // One queued block serves all the additions made before it runs: three calls to addAnnotation
    // in a row queue one block, which makes three views.
    if (_isFlushScheduled)
        return;
    _isFlushScheduled = true;
    // Weak, so a queued flush doesn't prolong the life of a map that is already gone.
    WeakRef<MKMapView> weakSelf = self<MKMapView>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->makeDueAnnotationViews();
    });
}

void MKMapView::makeDueAnnotationViews()
{
    // Cleared before any delegate call, so annotations added during the flush can schedule
    // another. If a lookup has already made the views, the queued block finds nothing due and
    // stops here.
    _isFlushScheduled = false;
    if (_dueViews.empty())
        return;
    auto protectedSelf = self<MKMapView>();
    // The batch is moved out first, as the delegate may add annotations or look up views while the
    // loop runs, which would otherwise change the list under it.
    auto due = std::move(_dueViews);
    _dueViews.clear();
    std::vector<Ref<MKAnnotationView>> added;
    for (auto& annotation : due) {
        // A delegate call for an earlier annotation may have removed this one.
        if (std::find(_annotations.begin(), _annotations.end(), annotation) == _annotations.end())
            continue;
        Ref<MKAnnotationView> view;
        if (auto listener = delegate.lock())
            view = listener->mapViewViewForAnnotation(*this, annotation);
        if (!view) {
            view = dequeueReusableAnnotationViewWithIdentifier("MKDefault");
            if (view) {
                view->setAnnotation(annotation);
            } else {
                view = std::make_shared<MKAnnotationView>();
                view->initWithAnnotation(annotation, "MKDefault");
            }
        }
        // A view the delegate took from the reuse pool may still carry its former annotation.
        view->setAnnotation(annotation);
        _views.emplace_back(annotation, view);
        // Pooled views were detached when their annotation went, so they are added again here.
        if (!view->superview())
            _annotationContainer->addSubview(view);
        view->listenForTaps();
        added.push_back(view);
    }
    // The new views get their places in layoutSubviews.
    setNeedsLayout();
    if (added.empty())
        return;
    if (auto listener = delegate.lock())
        listener->mapViewDidAddAnnotationViews(*this, added);
}

// Flushes the due views first, so an annotation added a moment ago already has one. Called by the
// delegate during a flush, it gives nothing for an annotation whose turn in that batch has not
// come.
Ref<MKAnnotationView> MKMapView::viewForAnnotation(const Ref<MKAnnotation>& annotation)
{
    makeDueAnnotationViews();
    for (auto& [owner, view] : _views) {
        if (owner == annotation)
            return view;
    }
    return nullptr;
}

// Takes the view that has waited longest under the identifier. It leaves the pool before it is
// returned, so two annotations can't be given the same waiting view.
Ref<MKAnnotationView> MKMapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier)
{
    auto found = std::find_if(_reusableViews.begin(), _reusableViews.end(),
        [&](auto& view) { return view->reuseIdentifier() == identifier; });
    if (found == _reusableViews.end())
        return nullptr;
    auto view = *found;
    _reusableViews.erase(found);
    view->prepareForReuse();
    return view;
}

std::vector<Ref<MKAnnotationView>> MKMapView::annotationViews()
{
    makeDueAnnotationViews();
    std::vector<Ref<MKAnnotationView>> views;
    // Read from the container and not from _views, because the subviews' order is the stacking
    // order.
    for (auto& subview : _annotationContainer->subviews()) {
        if (auto view = dynamicCast<MKAnnotationView>(subview))
            views.push_back(view);
    }
    return views;
}

void MKMapView::selectAnnotation(const Ref<MKAnnotation>& annotation, bool animated)
{
    if (!annotation || annotation == _selected
        || std::find(_annotations.begin(), _annotations.end(), annotation) == _annotations.end())
        return;
    auto protectedSelf = self<MKMapView>();
    if (_selected)
        deselectAnnotation(_selected, animated);
    // Set before the lookup, which may call the delegate to make the view; the delegate then
    // already sees the new selection.
    _selected = annotation;
    auto view = viewForAnnotation(annotation);
    if (!view)
        return;
    view->setSelected(true);
    if (auto listener = delegate.lock())
        listener->mapViewDidSelectAnnotationView(*this, *view);
}

void MKMapView::deselectAnnotation(const Ref<MKAnnotation>& annotation, bool)
{
    if (!annotation || annotation != _selected)
        return;
    auto protectedSelf = self<MKMapView>();
    _selected = nullptr;
    auto view = viewForAnnotation(annotation);
    if (!view)
        return;
    view->setSelected(false);
    if (auto listener = delegate.lock())
        listener->mapViewDidDeselectAnnotationView(*this, *view);
}

std::vector<Ref<MKAnnotation>> MKMapView::selectedAnnotations() const
{
    if (_selected)
        return { _selected };
    return {};
}

void MKMapView::selectAnnotation(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= _annotations.size())
        return;
    // Passes its own reference, since delegate calls during the selection may change _annotations
    // and invalidate an element of it.
    selectAnnotation(Ref<MKAnnotation>(_annotations[static_cast<size_t>(index)]), true);
}

void MKMapView::deliverUserLocation(double latitude, double longitude)
{
    if (!_showsUserLocation || !_userLocation)
        return;
    // Updated before the delegate is told, so it reads the new position from the annotation.
    _userLocation->location = { latitude, longitude };
    auto protectedSelf = self<MKMapView>();
    if (auto listener = delegate.lock())
        listener->mapViewDidUpdateUserLocation(*this, *_userLocation);
}

// The user location keeps its last coordinate; only the delegate hears of the failure.
void MKMapView::failToLocateUser(const MKLocateError& error)
{
    if (!_showsUserLocation)
        return;
    auto protectedSelf = self<MKMapView>();
    if (auto listener = delegate.lock())
        listener->mapViewDidFailToLocateUserWithError(*this, error);
}
