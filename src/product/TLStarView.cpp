#include "src/product/TLStarView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

TULO_REGISTER_CLASS(TLStarView)

namespace {

// The star pictures decoded, by bundle folder and name: every review row makes a row of stars and shows a grade
// again as its review comes, and finding and reading the files each time cost most of a row's stars. The bundle's
// files do not change under a running app; a picture that could not be read is looked for again next time.
// Main thread only, as views are.
Ref<UIImage> cachedStarImage(const std::string& name)
{
    static auto* pictures = new std::map<std::string, Ref<UIImage>, std::less<>>;
    // The folder they were read from: another bundle's folder starts afresh.
    static auto* folder = new std::string;
    auto bundle = NSBundle::mainBundle();
    if (!bundle->isResourcePath(*folder)) {
        pictures->clear();
        *folder = bundle->resourcePath();
    }
    if (auto found = pictures->find(name); found != pictures->end())
        return found->second;
    auto image = UIImage::imageWithContentsOfFile(bundle->pathForResource(name, "png"));
    if (image)
        pictures->emplace(name, image);
    return image;
}

// The grade as the stars show it: a grade below 0 fills none and one above the count fills them all, so a grade the
// reply gives as 1e99, -1e99 or an infinity is held to that range before its whole stars are counted; NaN fills none.
double shownGrade(double grade, long long count)
{
    if (std::isnan(grade))
        return 0;
    return std::clamp(grade, 0.0, static_cast<double>(std::max(0LL, count)));
}

}

Ref<UIImage> TLStarView::starImage(const std::string& name) const { return cachedStarImage(name); }

void TLStarView::placeFrontStar(UIImageView& star, double x, bool partial, float fraction, const Ref<UIImage>& image)
{
    star.setFrame(CGRectMake(x, 0, partial ? fraction * size.width : size.width, size.height));
    star.setImage(image);
    star.contentMode = partial ? UIViewContentMode::Left : UIViewContentMode::ScaleToFill;
    star.setClipsToBounds(partial);
}

Ref<UIImageView> TLStarView::makeFrontStar(double x, bool partial, float fraction, const Ref<UIImage>& image)
{
    auto star = std::make_shared<UIImageView>();
    star->initWithFrame(CGRectMake(x, 0, size.width, size.height));
    placeFrontStar(*star, x, partial, fraction, image);
    addSubview(star);
    return star;
}

void TLStarView::initWithFrame(const CGRect& frame, CGSize oneSize, const std::string& front, const std::string& back,
    long long count, double defaultSelect, ChangeHandler block)
{
    UIView::initWithFrame(frame);
    getStarNumsBlock = std::move(block);
    jiangeX = count > 1 ? (frame.size.width - oneSize.width * count) / (count - 1) : 0;
    frontImageName = front;
    backImageName = back;
    numbers = count;
    index = defaultSelect;
    size = oneSize;
    addGestureRec();
    if (numbers < 1)
        return;
    auto shown = shownGrade(defaultSelect, numbers);
    auto whole = static_cast<long long>(std::trunc(shown));
    auto fraction = static_cast<float>(shown - whole);
    // Every star of a kind shows the same picture: each file is read once for the row.
    auto backImage = starImage(backImageName);
    auto frontImage = starImage(frontImageName);
    double x = 0;
    // A front star for each back one at the most: reserved so the lists grow no more.
    backStarArray_.reserve(static_cast<size_t>(numbers));
    selectStarArray_.reserve(static_cast<size_t>(numbers));
    for (long long i = 0; i < numbers; ++i) {
        auto backStar = std::make_shared<UIImageView>();
        backStar->initWithFrame(CGRectMake(x, 0, size.width, size.height));
        if (starBackColor)
            backStar->setBackgroundColor(starBackColor);
        backStar->setImage(backImage);
        addSubview(backStar);
        backStarArray_.push_back(backStar);
        if (i <= whole)
            selectStarArray_.push_back(makeFrontStar(x, i == whole, fraction, frontImage));
        x = std::trunc(CGRectGetMaxX(backStar->frame()) + jiangeX);
    }
    // A whole grade leaves a zero-width star after the last full one: it holds nothing.
    while (static_cast<long long>(selectStarArray_.size()) > whole + (fraction > 0 ? 1 : 0)) {
        selectStarArray_.back()->removeFromSuperview();
        selectStarArray_.pop_back();
    }
}

void TLStarView::resetSelectIndex(double grade)
{
    index = grade;
    auto shown = shownGrade(grade, numbers);
    auto whole = static_cast<long long>(std::trunc(shown));
    auto fraction = static_cast<float>(shown - whole);
    auto frontImage = starImage(frontImageName);
    double x = 0;
    for (long long i = 0; i < numbers; ++i) {
        if (i <= whole) {
            // A star already shown is placed again rather than made anew: review rows show a grade each time their
            // review comes.
            auto place = static_cast<size_t>(i);
            if (place < selectStarArray_.size())
                placeFrontStar(*selectStarArray_[place], x, i == whole, fraction, frontImage);
            else
                selectStarArray_.push_back(makeFrontStar(x, i == whole, fraction, frontImage));
        }
        x = std::trunc(CGRectGetMaxX(backStarArray_[static_cast<size_t>(i)]->frame()) + jiangeX);
    }
    auto keep = static_cast<size_t>(std::max<long long>(0, whole + (fraction > 0 ? 1 : 0)));
    while (selectStarArray_.size() > keep) {
        selectStarArray_.back()->removeFromSuperview();
        selectStarArray_.pop_back();
    }
    if (getStarNumsBlock)
        getStarNumsBlock(whole, *this);
}

void TLStarView::setStarBackColor(const Ref<UIColor>& color)
{
    starBackColor = color;
    for (const auto& star : backStarArray_)
        star->setBackgroundColor(color);
}

void TLStarView::addGestureRec()
{
    auto me = self<TLStarView>();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(me, &TLStarView::tapClick);
    tap->delegate = WeakRef<UIGestureRecognizerDelegate>(me);
    addGestureRecognizer(tap);
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->initWithTarget(me, &TLStarView::swipClick);
    pan->delegate = WeakRef<UIGestureRecognizerDelegate>(me);
    addGestureRecognizer(pan);
}

long long TLStarView::gradeAtX(double x) const
{
    double starWidth = size.width;
    double halfGap = jiangeX * 0.5;
    if (x <= starWidth + halfGap)
        return 1;
    auto stars = static_cast<float>((x - starWidth - halfGap) / (starWidth + jiangeX));
    return static_cast<long long>(std::ceil(stars)) + 1;
}

void TLStarView::tapClick(UIGestureRecognizer& sender)
{
    auto protectedSelf = self<TLStarView>();
    resetSelectIndex(static_cast<double>(gradeAtX(sender.locationInView(protectedSelf).x)));
}

void TLStarView::swipClick(UIGestureRecognizer& sender)
{
    // Every drag is capped at five stars, whatever the row holds.
    constexpr long long mostStars = 5;
    auto protectedSelf = self<TLStarView>();
    resetSelectIndex(static_cast<double>(std::min(mostStars, gradeAtX(sender.locationInView(protectedSelf).x))));
}

std::optional<bool> TLStarView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    auto view = touch.view();
    return !(view && view->className() == std::string_view("UITableViewCellContentView"));
}
