// BrowseW2Errors: the wage-file error list as the year-end module shows it, read from the source
// the payroll module sets; the rows are never changed here.
#include <mutex>
#include <optional>
#include <span>

#include "platform/framework/globals.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "platform/siblings/w2_error_list.h"

namespace qal::siblings {
namespace {

using namespace framework;
using K = ControlKind;

std::mutex& w2_source_lock() {
    static std::mutex m;
    return m;
}
std::function<std::vector<W2ErrorLine>()>& w2_source() {
    static std::function<std::vector<W2ErrorLine>()> s;
    return s;
}

std::vector<W2ErrorLine> w2_lines() {
    std::function<std::vector<W2ErrorLine>()> s;
    {
        std::lock_guard g(w2_source_lock());
        s = w2_source();
    }
    return s ? s() : std::vector<W2ErrorLine>{};
}

constexpr ControlSpec kW2ErrorControls[] = {
    {K::List, "?LIST"},
    {K::Button, "?PRINT", "Print"},
    {K::Button, "?CLOSE", "Close"},
};

class BrowseW2Errors final : public WindowManager {
  public:
    BrowseW2Errors() : WindowManager("BrowseW2Errors") {
        window_.title = "W-2 Errors";
        window_.add_controls(kW2ErrorControls);
        control("?LIST").columns = {
            {.heading = "Number", .width = 40, .picture = "@n13", .align = Align::Right},
            {.heading = "SSN or EIN", .width = 50, .picture = "@s11"},
            {.heading = "Reference", .width = 160, .picture = "@s100"},
            {.heading = "User Entry", .width = 160, .picture = "@s100"}};
        rows_.emplace(*this, "?LIST");
        set_close_control("?CLOSE");
    }

    int init() override {
        for (const auto& e : w2_lines())
            rows_->add({{Value(static_cast<long long>(e.number)),
                         Value(format(Decimal::from_text(e.ssn.empty() ? "0" : e.ssn), "@p###-##-####p")),
                         Value(e.reference), Value(e.user_entry)},
                        {}});
        const int rc = WindowManager::init();
        if (rows_->size() > 0) rows_->select(1);
        return rc;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        if (field() == window_.number("?PRINT")) {
            if (ProcedureTable::instance().find("PrintW2Errors"))
                (void)ProcedureTable::instance().call("PrintW2Errors");
            window_.display();
        }
        return Benign;
    }

  private:
    std::optional<QueueList> rows_;
};

Value browse_w2_errors(std::span<const Value>) {
    BrowseW2Errors w;
    w.run();
    return {};
}

}  // namespace

void set_w2_error_source(std::function<std::vector<W2ErrorLine>()> source) {
    std::lock_guard g(w2_source_lock());
    w2_source() = std::move(source);
}

void register_browse_w2_errors() {
    ProcedureTable::instance().add({"BrowseW2Errors", ProcedureKind::Window, "", &browse_w2_errors});
}

}  // namespace qal::siblings
