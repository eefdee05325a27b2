#pragma once
// The attachment preview of a form with an attachments tab (?IMAGE, its click region
// ?ATTACHMENTCLICKREGION and the list ?IMAGELIST): the picture scaled into the suite's image
// frame, keeping its proportions, centred where it is smaller.
#include "platform/framework/window.h"

namespace qal::core {

// frame_height: the room the form's height leaves for the picture.
void FitAttachmentPreview(framework::Window& window, int frame_height, int picture_width, int picture_height);

}  // namespace qal::core
