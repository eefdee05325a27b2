// The driver's actions on the newer parts: trees, cell looks.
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
