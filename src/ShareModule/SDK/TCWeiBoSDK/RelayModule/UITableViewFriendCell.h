#pragma once

#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/ImageDownloader.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;

// A friend row with a 35-point avatar that downloads itself and keeps the picture at the cell's avatar path.
class UITableViewFriendCell final : public UITableViewCell, public ImageDownloaderDelegate {
    TULO_OBJECT(UITableViewFriendCell, UITableViewCell)
public:
    ~UITableViewFriendCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void prepareForReuse() override;

    void startDownloadHead(const std::string& url);
    void stopDownloadHead();
    void setHeadPath(const std::string& path) { headPath = path; }
    void imageDidFishLoad(const std::string& data) override;

    Ref<UIImageView> headView;
    Ref<ImageDownloader> downloader;
    std::string headPath;
};
