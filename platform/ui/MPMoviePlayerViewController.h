#pragma once

#include "platform/ui/UIViewController.h"

#include <string>

enum class MPMovieSourceType { Unknown = 0, File = 1, Streaming = 2 };

// The system's full-screen movie player. Headless it plays nothing: it records the movie it was given, its source
// type and whether it was prepared.
class MPMoviePlayerViewController final : public UIViewController {
    TULO_OBJECT(MPMoviePlayerViewController, UIViewController)
public:
    void initWithContentURL(const std::string& url) { contentURL = url; }
    void prepareToPlay() { isPreparedToPlay = true; }

    std::string contentURL;
    MPMovieSourceType movieSourceType { MPMovieSourceType::Unknown };
    bool isPreparedToPlay { false };
};
