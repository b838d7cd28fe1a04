/*
 * Brings a photo's image into memory from one of three sources and lays out its caption strip. A
 * load takes the first source that applies: an image already held, the file path, then the
 * address. File and network results pass through one decoding step before the notification is
 * posted. Downloads are cancelled through their operation, while file reads are outdated by a
 * generation number. The caption view measures its label with the same side margins that
 * layoutSubviews gives it.
 */
#include "src/ShareModule/MWPhoto.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(MWPhoto)
TULO_REGISTER_CLASS(MWCaptionView)

MWPhoto::~MWPhoto()
{
    if (_imageLoad)
        _imageLoad->cancel();
}

Ref<MWPhoto> MWPhoto::photoWithURL(const std::string& url)
{
    auto photo = std::make_shared<MWPhoto>();
    photo->_photoURL = url;
    return photo;
}

Ref<MWPhoto> MWPhoto::photoWithImage(const Ref<UIImage>& image)
{
    auto photo = std::make_shared<MWPhoto>();
    photo->_underlyingImage = image;
    return photo;
}

Ref<MWPhoto> MWPhoto::photoWithFilePath(const std::string& path)
{
    auto photo = std::make_shared<MWPhoto>();
    photo->_photoPath = path;
    return photo;
}

void MWPhoto::loadUnderlyingImageAndNotify()
{
    if (_underlyingImage) {
        imageLoadingComplete();
        return;
    }
    if (!_photoPath.empty()) {
        loadImageFromFileAsync();
        return;
    }
    // With no source at all the notification is still posted, so a waiting browser learns that
    // there is no image.
    if (_photoURL.empty()) {
        imageLoadingComplete();
        return;
    }
    if (auto cached = WebImageDownloader::shared().cachedImageForURL(_photoURL)) {
        _underlyingImage = cached;
        imageDidFinishLoadingSoDecompress();
        return;
    }
    cancelImageLoad();
    // The downloader takes only http(s) addresses (anything else fails at once); a photo waits at most its time
    // limit and takes no more than its byte limit, so a stalled or endless reply cannot hold the viewer.
    auto weakSelf = this->weakSelf<MWPhoto>();
    _imageLoad = WebImageDownloader::shared().downloadImageWithURL(_photoURL, ImageLoadOptionNone,
        ImageLoadLimits { downloadTimeoutSeconds, downloadMaximumBytes },
        [weakSelf](const Ref<UIImage>& image, const std::optional<Error>& error, ImageCacheType, bool finished,
            const std::string&) {
            // The photo may have gone, and unfinished progress reports carry no final image; both
            // are passed over.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !finished)
                return;
            strongSelf->_imageLoad = nullptr;
            strongSelf->_underlyingImage = error ? nullptr : image;
            strongSelf->imageDidFinishLoadingSoDecompress();
        });
    // The completion may run before the call above returns, and the assignment then puts back the
    // operation it had just cleared. A finished one is dropped here.
    if (_imageLoad && _imageLoad->isFinished())
        _imageLoad = nullptr;
}

void MWPhoto::loadImageFromFileAsync()
{
    // Only this photo's own path is read, without going through any cache. The read cannot be called off and
    // always ends with its notification, but one that ends after an unloading keeps nothing: the browser has let
    // the photo go, and its memory stays free.
    auto weakSelf = this->weakSelf<MWPhoto>();
    // Path and generation are copied because the worker thread must not touch the photo, which is
    // locked again only on the main queue.
    auto path = _photoPath;
    auto generation = _loadGeneration;
    DispatchQueue::global()->async([weakSelf, path, generation] {
        auto data = FileIO::readFile(path);
        auto image = data ? UIImage::imageWithData(*data) : nullptr;
        DispatchQueue::main()->async([weakSelf, image, generation] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // For example, a read started at generation 0 and followed by one unloading finds 1
            // here, and its image is discarded.
            if (generation == strongSelf->_loadGeneration)
                strongSelf->_underlyingImage = image;
            strongSelf->imageDidFinishLoadingSoDecompress();
        });
    });
}

void MWPhoto::imageDidFinishLoadingSoDecompress()
{
    // Decoded once here, so that showing the image costs no decoding.
    if (_underlyingImage) {
        // The scale is carried over so the size in points stays the same; an image that gives no
        // pixels is kept as it was.
        if (auto pixels = _underlyingImage->decodedPixels())
            _underlyingImage = UIImage::imageWithBitmap(pixels, _underlyingImage->scale());
    }
    imageLoadingComplete();
}

void MWPhoto::unloadUnderlyingImage()
{
    cancelImageLoad();
    ++_loadGeneration;
    // An image given outright has no path or address to come back from, so dropping it would lose
    // it for good.
    if (!_photoPath.empty() || !_photoURL.empty())
        _underlyingImage = nullptr;
}

void MWPhoto::cancelImageLoad()
{
    if (_imageLoad)
        _imageLoad->cancel();
    _imageLoad = nullptr;
}

void MWPhoto::imageLoadingComplete()
{
    // An observer may release the photo while the notification is being delivered.
    auto protectedSelf = self<MWPhoto>();
    NSNotificationCenter::defaultCenter().postNotificationName(loadingDidEndNotification, protectedSelf);
}

void MWCaptionView::initWithPhoto(const Ref<MWPhoto>& photo)
{
    initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 44));
    _photo = photo;
    opaque = false;
    setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin
            | UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin);
    _label = std::make_shared<UILabel>();
    _label->initWithFrame(CGRectIntegral(CGRectMake(10, 0, bounds().size.width - 20, bounds().size.height)));
    _label->setBackgroundColor(UIColor::clearColor());
    _label->setTextAlignment(NSTextAlignment::Center);
    _label->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    _label->numberOfLines = 3;
    _label->setTextColor(UIColor::whiteColor());
    _label->shadowColor = UIColor::blackColor();
    _label->shadowOffset = CGSizeMake(1, 1);
    _label->setFont(UIFont::systemFontOfSize(17));
    _label->setText(photo && photo->caption ? *photo->caption : std::string(" "));
    addSubview(_label);
}

CGSize MWCaptionView::sizeThatFits(CGSize size) const
{
    // Before initWithPhoto there is no label to measure, so the height is 0.
    if (!_label)
        return CGSizeMake(size.width, 0);
    // The height limit follows the line limit: three lines of 20 points allow 60, which makes the
    // strip at most 80 high. A line limit of 0 means no limit, hence the very large number.
    double maxHeight
        = _label->numberOfLines == 0 ? 9999 : _label->font()->lineHeight() * static_cast<double>(_label->numberOfLines);
    // A strip 320 wide measures its text at 300, the label's real width; any other value would
    // wrap the lines differently from what is shown.
    auto textSize = TextMetrics::sizeWithFont(
        _label->text(), _label->font(), CGSizeMake(size.width - 20, maxHeight), _label->lineBreakMode());
    return CGSizeMake(size.width, textSize.height + 20);
}

void MWCaptionView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (_label)
        _label->setFrame(CGRectMake(10, 0, bounds().size.width - 20, bounds().size.height));
}
