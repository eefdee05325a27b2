// The driver's actions on the newer parts: trees, cell looks, drops with keys and files.
#include <algorithm>

#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/window_driver.h"

namespace qal::framework {

namespace {

const Control& list_of(const WindowManager& w, std::string_view list) {
    return const_cast<Window&>(w.window()).control(list);
}

}  // namespace

WindowDriver& WindowDriver::expand(std::string_view tree, int row) {
    auto& c = usable(tree, "expand a row of");
    w_.window().set_focus(c.number());
    c.choice = row;
    w_.post(event::Expanding, c.number());
    w_.post(event::Expanded, c.number());
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::collapse(std::string_view tree, int row) {
    auto& c = usable(tree, "collapse a row of");
    w_.window().set_focus(c.number());
    c.choice = row;
    w_.post(event::Contracting, c.number());
    w_.post(event::Contracted, c.number());
    w_.pump();
    return *this;
}

CellLook WindowDriver::look(std::string_view list, int row, int column) const {
    const auto& c = list_of(w_, list);
    return c.feed ? c.feed->look(row, column) : CellLook{};
}

int WindowDriver::level(std::string_view list, int row) const {
    const auto& c = list_of(w_, list);
    return c.feed ? c.feed->level(row) : 0;
}

}  // namespace qal::framework

namespace qal::framework {

WindowDriver& WindowDriver::drag(std::string_view from_list, int row, std::string_view to, int to_row,
                                 int keys) {
    KeyStateScope held(keys);
    return drag(from_list, row, to, to_row);
}

WindowDriver& WindowDriver::drop_files(std::string_view control, std::vector<std::string> files, int keys) {
    open_check("drop files onto", control);
    auto& win = w_.window();
    const Control* target = control.empty() ? nullptr : &usable(control, "drop files onto");
    const auto& ids = target ? target->drop_ids : win.drop_ids;
    if (std::find(ids.begin(), ids.end(), FileDropId) == ids.end()) return *this;  // takes no files
    KeyStateScope held(keys);
    DroppedFilesScope dropped(std::move(files));
    w_.set_drop_id(FileDropId);
    w_.post(event::Drop, target ? target->number() : 0);
    w_.pump();
    w_.set_drop_id({});
    return *this;
}

}  // namespace qal::framework

namespace qal::framework {

WindowDriver& WindowDriver::resize(int width, int height) {
    open_check("resize", "");
    w_.window().at.w = width;
    w_.window().at.h = height;
    w_.post(event::Sized);
    w_.pump();
    return *this;
}

}  // namespace qal::framework
