/*
 * Shows a friend's avatar in a table row and fetches it when asked. startDownloadHead hands the
 * address to a downloader that reports back to the cell; the arriving bytes become the picture in
 * headView and, if headPath is set, a file too. Reuse and destruction both cancel the running
 * download.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UITableViewFriendCell.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(UITableViewFriendCell)

UITableViewFriendCell::~UITableViewFriendCell() { stopDownloadHead(); }

void UITableViewFriendCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    headView = std::make_shared<UIImageView>();
    headView->initWithFrame(CGRect { { 10, 10 }, { 35, 35 } });
    headView->layer()->cornerRadius = 5;
    headView->setClipsToBounds(true);
    contentView()->addSubview(headView);
}

void UITableViewFriendCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    stopDownloadHead();
}

void UITableViewFriendCell::startDownloadHead(const std::string& url)
{
    // Made at the first request and then kept, so later addresses go through the same downloader
    // and the delegate is set once.
    if (!downloader) {
        downloader = std::make_shared<ImageDownloader>();
        downloader->delegate = std::static_pointer_cast<ImageDownloaderDelegate>(self<UITableViewFriendCell>());
    }
    downloader->startDownload(url);
}

void UITableViewFriendCell::stopDownloadHead()
{
    if (downloader)
        downloader->cancelDownload();
}

void UITableViewFriendCell::imageDidFishLoad(const std::string& data)
{
    auto image = UIImage::imageWithData(data);
    // Bytes that give no image leave both the shown picture and the saved file as they were.
    if (!image)
        return;
    headView->setImage(image);
    if (!headPath.empty())
        FileStreame::saveHeadToFile(image, headPath);
}
