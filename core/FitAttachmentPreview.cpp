#include "core/FitAttachmentPreview.h"

#include "platform/data/globals.h"

namespace qal::core {

void FitAttachmentPreview(framework::Window& window, int frame_height, int picture_width,
                          int picture_height) {
    auto& image = window.control("?IMAGE");
    auto& region = window.control("?ATTACHMENTCLICKREGION");
    if (picture_width > 0 && picture_height > 0) {
        const double ratio = static_cast<double>(picture_width) / picture_height;
        int w = picture_width, h = picture_height;
        if (h > frame_height) {
            h = frame_height;
            w = static_cast<int>(h * ratio);
        }
        if (w > GLO.IMAGEWIDTH) {
            w = GLO.IMAGEWIDTH;
            h = static_cast<int>(w / ratio);
        }
        image.at.w = w;
        image.at.h = h;
        image.at.x = w < GLO.IMAGEWIDTH ? GLO.IMAGEX + GLO.IMAGEWIDTH / 2 - w / 2 : GLO.IMAGEX;
        image.at.y = h < frame_height ? GLO.IMAGEY + frame_height / 2 - h / 2 : GLO.IMAGEY;
    }
    region.at = image.at;
    region.hidden = window.control("?IMAGELIST").choice == 0;
}

}  // namespace qal::core
