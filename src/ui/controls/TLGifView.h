#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Plays an animated GIF fetched from a URL as a keyframe animation of its layer's contents, each frame held for
// its own delay, without end. Every downloaded picture is kept in the caches folder "TLGifCache" under the MD5
// of its URL's path, so the next showing needs no download (pictures of one path on different hosts share a
// file). A picture whose delays add up to 0 shows its first frame still. Loading runs on a global queue and
// reaches the view weakly; the animation is added on the main thread.
class TLGifView : public UIView {
    TULO_OBJECT(TLGifView, UIView)
public:
    static constexpr const char* animationKey = "gifAnimation";

    void initWithFrame(const CGRect& frame) override;

    // Returns at once. A URL that is empty, has no path extension or does not end in ".gif" is refused with
    // "gif url不合法!" on the standard output; a download that gives no picture shows nothing and is not kept.
    void starGifWithUrl(const std::string& url);
    static bool isImage(const std::string& data);
    // Decodes the picture and plays it. Main thread.
    void getGifInfoWithData(const std::string& data);

    // The URL's path, percent-decoded: scheme, host and query do not count.
    static std::string getURL(const std::string& url);
    static std::string getFilePath(const std::string& url);
    // Removes the whole cache folder; answers whether it did.
    static bool deleteCacheImage();

    std::vector<Ref<UIImage>> frames;
    // Seconds.
    std::vector<double> delayTimes;

private:
    static std::string cacheFolder();
    // On a global queue: the cached or downloaded picture's bytes, or nothing.
    static std::optional<std::string> loadPicture(const std::string& url);
};
