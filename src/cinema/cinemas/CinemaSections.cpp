/*
 * Supplies the shared parts of the sectioned cinema lists: query and request set-up, section
 * titles, row lookup, and the views for rows and headers. A list is held as two pieces, an ordered
 * vector of titles and a map from title to rows; a section number picks a title, and the title
 * finds the rows. The position comes from the shared location manager, and the functions keep no
 * state of their own.
 */
#include "src/cinema/cinemas/CinemaSections.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/cinemas/TLYingYuanCell.h"
#include "src/cinema/city/TLBaiduLocationManager.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CinemaSections {

namespace {

    constexpr const char* cellIdentifier = "TLYingYuanCell";

    Ref<UIImageView> line(CGFloat y, CGFloat width)
    {
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(CGRectMake(0, y, width, 1));
        image->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
        return image;
    }

}

bool isLocated()
{
    return TLBaiduLocationManager::shareLocationManager()->locationResault == TLBaiduLocationManager::located;
}

std::string devicePosition()
{
    auto manager = TLBaiduLocationManager::shareLocationManager();
    if (manager->locationResault != TLBaiduLocationManager::located)
        return {};
    // Prefers the service's full location record and falls back to the plain coordinate when there
    // is none.
    auto coordinate = manager->userLocation ? manager->userLocation->location.coordinate : manager->currentLocation;
    // Ample for valid coordinates: the longest text, "-90.000000,-180.000000", has 22 characters
    // plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f,%.6f", coordinate.latitude, coordinate.longitude);
    return text;
}

Ref<TLYingYuanListParam> query(int pageSize, const std::string& coord, const std::string& filmID)
{
    // Pages count from 1 here, unlike the param's default of 0. The city is left empty for the
    // caller to set.
    auto param = std::make_shared<TLYingYuanListParam>();
    param->pageIndex = 1;
    param->pageSize = pageSize;
    param->coord = coord;
    param->filmID = filmID;
    return param;
}

void start(const Ref<TLFMovieBaseReq>& request, const Ref<UIView>& hudView, bool noFailureToast,
    const WeakRef<TLFMovieRequestOwner>& owner)
{
    // Both display settings are made before startFor(), so they are in place when the request
    // begins.
    request->setNetHUDShowView(hudView);
    request->setIsNotShowToastView(noFailureToast);
    request->startFor(owner);
}

void insertNearbyTitle(std::vector<std::string>& titles)
{
    // The empty case comes first because front() needs an element. With "常去影院" in front, the list
    // "常去影院", "A" becomes "常去影院", "附近影院", "A". An existing nearby title is not looked for, so a
    // second call on the same list adds it again.
    if (titles.empty())
        titles.push_back(nearbyTitle);
    else if (titles.front() == oftenTitle)
        titles.insert(titles.begin() + 1, nearbyTitle);
    else
        titles.insert(titles.begin(), nearbyTitle);
}

std::vector<std::string> districtTitles(const std::vector<std::string>& titles)
{
    std::vector<std::string> districts;
    // Compares the texts, not the pointers, and keeps the remaining titles in their order.
    std::copy_if(titles.begin(), titles.end(), std::back_inserter(districts),
        [](const std::string& title) { return title != oftenTitle && title != nearbyTitle; });
    return districts;
}

const std::vector<Ref<TLYingYuanListItem>>* rowsOf(
    const std::vector<std::string>& titles, const Sections& sections, long section)
{
    // The sign is tested before the cast; a negative section would otherwise turn into a huge
    // index.
    if (section < 0 || static_cast<size_t>(section) >= titles.size())
        return nullptr;
    auto rows = sections.find(titles[static_cast<size_t>(section)]);
    // The pointer leads into the caller's map, so it must not be used after that map or this entry
    // is gone. find() is used so that a lookup adds no empty entry.
    return rows == sections.end() ? nullptr : &rows->second;
}

Ref<TLYingYuanListItem> cinemaAt(
    const std::vector<std::string>& titles, const Sections& sections, const NSIndexPath& indexPath)
{
    auto rows = rowsOf(titles, sections, indexPath.section());
    return rows ? objectAtindex::objectAtIndexOverstep(*rows, indexPath.row()) : nullptr;
}

CGFloat rowHeight(const Ref<TLYingYuanListItem>& cinema)
{
    // Must match the width the cell gives its address, or the row comes out too high or too low. A
    // 320-point screen gives 294.
    double width = UIScreen::mainScreen()->bounds().size.width - 26;
    // The height of 100000 serves as no limit, so the text wraps as far as it needs. A null cinema
    // is measured as empty text.
    auto address = TextMetrics::sizeWithFont(cinema ? cinema->cinemaAddress : std::string(),
        UIFont::systemFontOfSize(14), CGSizeMake(width, 100000), NSLineBreakMode::ByWordWrapping);
    // An address 33.4 points high gives 34 + 35 + 40 = 109.
    return std::ceil(address.height) + 35 + 40;
}

Ref<UITableViewCell> cinemaCell(UITableView& tableView, const Ref<TLYingYuanListItem>& cinema, bool showsDistance)
{
    // The cast gives null both when no cell is waiting and when the waiting one has another type;
    // either way a new cell is made.
    auto cell = std::dynamic_pointer_cast<TLYingYuanCell>(tableView.dequeueReusableCellWithIdentifier(cellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLYingYuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, cellIdentifier);
    }
    // Set in both directions, since a reused cell still has the state of its previous row.
    cell->distanceLabel->setHidden(!showsDistance);
    cell->setcontent(cinema);
    return cell;
}

Ref<UIView> headerView(const std::string& title, bool isFirst, CGFloat width, CGFloat labelWidth)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, headerHeight));
    header->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    if (isFirst)
        header->addSubview(line(0, width));
    // Starts at 34 and is one point high, so it ends exactly at the header's lower edge.
    header->addSubview(line(headerHeight - 1, width));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(13, 0, labelWidth, headerHeight));
    label->setTextAlignment(NSTextAlignment::Left);
    label->setTextColor(UIColor::grayColor());
    label->setFont(UIFont::systemFontOfSize(14));
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(title);
    header->addSubview(label);
    return header;
}

}
