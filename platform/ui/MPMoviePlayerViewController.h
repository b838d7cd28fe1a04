#pragma once

#include "platform/ui/UIViewController.h"

#include <string>

enum class MPMovieSourceType { Unknown = 0, File = 1, Streaming = 2 };

// The system's full-screen movie player. Headless it plays nothing: it records the movie it was given, its source
// type and whether it was prepared, and shows the player's black screen with the movie's name and "完成", which
// closes it as the platform's player does.
class MPMoviePlayerViewController final : public UIViewController {
    TULO_OBJECT(MPMoviePlayerViewController, UIViewController)
public:
    void initWithContentURL(const std::string& url) { contentURL = url; }
    void prepareToPlay() { isPreparedToPlay = true; }
    void loadView() override;

    std::string contentURL;
    MPMovieSourceType movieSourceType { MPMovieSourceType::Unknown };
    bool isPreparedToPlay { false };
};
