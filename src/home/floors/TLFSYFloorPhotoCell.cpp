/*
 * Sizes and builds a picture row for two kinds of floor that differ in where the pictures and the
 * height come from. Each handleModel reads its own part of the model and passes plain values to
 * the shared buildRow, which replaces the row view. The tap handler is attached to the current row
 * view, so setTapViewBlock has to be called after each handleModel.
 */
#include "src/home/floors/TLFSYFloorPhotoCell.h"

#include "src/home/content/TLMAreaFloorPhotoTemplet.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFFloorPhotoTempletView.h"

#include "platform/core/Registration.h"

#include <cstdlib>

TLFSY_REGISTER_FLOOR_CELL(TLFSYFloorPhotoCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYAreaHuoDongCell)

namespace {

constexpr double defaultScaleWidth = 750;
constexpr double defaultScaleHeight = 160;

std::vector<std::string> photoAddresses(const std::vector<Ref<TLMImgListItem>>& images)
{
    std::vector<std::string> addresses;
    // Null images become empty addresses, which keeps the later pictures at their own positions.
    for (const auto& image : images)
        addresses.push_back(image ? image->imageUrl : std::string());
    return addresses;
}

}

double TLFSYFloorPhotoCell::scaleHeight(const std::string& imgScale)
{
    double w = 0;
    double h = 0;
    // On a screen 375 wide, "750*320" gives 375 × 320 / 750 = 160. atof yields 0 for text that is
    // not a number, so "750*" and a scale without a star both fall back to the default, giving 80,
    // and the division does not meet a zero width.
    if (auto star = imgScale.find('*'); star != std::string::npos) {
        w = std::atof(imgScale.substr(0, star).c_str());
        h = std::atof(imgScale.substr(star + 1).c_str());
    }
    if (w == 0 || h == 0) {
        w = defaultScaleWidth;
        h = defaultScaleHeight;
    }
    return screenWidth() * h / w;
}

CGSize TLFSYFloorPhotoCell::sizeWithModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    std::string scale = item && item->floorPhotoTemplet ? item->floorPhotoTemplet->imgScale : std::string();
    return CGSizeMake(screenWidth(), scaleHeight(scale) + headerBand(model));
}

CGSize TLFSYAreaHuoDongCell::sizeWithModel(const Ref<NSObject>& model)
{
    return CGSizeMake(screenWidth(), screenWidth() * defaultScaleHeight / defaultScaleWidth + headerBand(model));
}

void TLFSYFloorPhotoCell::buildRow(const Ref<NSObject>& model, double height, long long border, long long perRow,
    const std::vector<std::string>& addresses)
{
    TLFSYBaseCell::handleModel(model);
    if (_templetView) {
        _templetView->removeFromSuperview();
        _templetView = nullptr;
    }
    // The height passed in already includes the header band, so the band is taken off again to get
    // the row's own height.
    double band = headerBand(model);
    _templetView = std::make_shared<TLFFloorPhotoTempletView>();
    _templetView->initWithFrame(CGRectMake(0, band, screenWidth(), height - band), border);
    contentView()->addSubview(_templetView);
    _templetView->setIntImgNum(perRow);
    std::vector<Value> images(addresses.begin(), addresses.end());
    _templetView->setImageList(images);
}

void TLFSYFloorPhotoCell::handleModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    auto photo = item ? item->floorPhotoTemplet : nullptr;
    buildRow(model, sizeWithModel(model).height, photo ? photo->borderDisplay : 0, photo ? photo->imgRowNum : 0,
        photo ? photoAddresses(photo->imgList) : std::vector<std::string>());
}

void TLFSYAreaHuoDongCell::handleModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    auto area = item ? item->areaFloorPhotoTemplet : nullptr;
    // sizeWithModel is static, so the name here means this class's fixed-ratio version; buildRow
    // could not pick it by itself and therefore receives the height.
    buildRow(model, sizeWithModel(model).height, 0, area ? area->imgRowNum : 0,
        area ? photoAddresses(area->imgList) : std::vector<std::string>());
}

void TLFSYFloorPhotoCell::setTapViewBlock(TapViewBlock block)
{
    blockTap = std::move(block);
    if (_templetView)
        _templetView->setTapBlock(weakTapForwarder(0));
}
