#include "platform/framework/open_maximised.h"

namespace qal::framework {

bool OpenMaximised(Window& w, long rows, long more_than) {
    if (OPENMAX != 1 || MAXHEIGHT <= 0) return false;
    if (more_than >= 0 && rows <= more_than) return false;
    if (w.at.h == MAXHEIGHT) return false;
    w.at.h = MAXHEIGHT;
    return true;
}

}  // namespace qal::framework
