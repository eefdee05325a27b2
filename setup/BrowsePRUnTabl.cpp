// The union wage table picker; job-specific tables show only when asked for.
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 5> controls{{
    {K::List, "?BROWSE:1"},
    {K::Check, "?INCLUDEJOB", "Display Job Specific Fringe Tables"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
}};

// The description of the table's union; blank for a table without one.
Value union_name() {
    const std::string id = PRUT.UNIONID.clip();
    if (id.empty()) return Value("");
    PRUH = PRUnHdRecord{};
    PRUH.UNIONID = static_cast<std::uint16_t>(text_number(id).to_int64());
    return Value(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign ? PRUH.Description.str()
                                                                                  : std::string());
}

}  // namespace

class BrowsePRUnTabl final : public WindowManager {
  public:
    BrowsePRUnTabl() : WindowManager("BrowsePRUnTabl") {
        window_.title = "Union Fringe Benefit Tables";
        window_.add_controls(controls);
        control("?SENDTO").tip = "Send List Contents To...";
        control("?BROWSE:1").columns = {
            {.heading = "Table ID", .width = 34, .picture = "@n_6", .align = Align::Right, .colours = true},
            {.heading = "Description", .width = 128, .picture = "@s30", .colours = true},
            {.heading = "", .width = 25, .picture = "@s10", .colours = true, .group = "Union ID & Name"},
            {.heading = "", .width = 84, .picture = "@s30", .colours = true, .group = "Union ID & Name"}};
        auto& check = control("?INCLUDEJOB");
        check.bind(bind([this] { return Value(include_job_); },
                        [this](const Value& v) { include_job_ = static_cast<int>(v.as_int()); }));
        bind_name("IncludeJob", [this] { return Value(include_job_); });
        bind_name("LOC:UnionName", union_name);
        rows_ = std::make_unique<ViewSource>(Access_PRUnTabl());
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(framework::SortOrder::by_key("PRUT:KEYTABLEID"));
        list_->add_fields({{"PRUT:TABLEID"}, {"PRUT:Description"}, {"PRUT:UNIONID"}, {"LOC:UnionName"}});
        (void)list_->set_filter("(IncludeJob=1 OR (IncludeJob=0 AND PRUT:JobID=''))");
        list_->add_reset_field("IncludeJob");
        list_->set_select_control("?SELECT");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        add_item(*list_);
        set_close_control("?CLOSE");
    }

    void reset(bool force = false) override {
        WindowManager::reset(force);
        control("?SENDTO").disabled = list_->rows().empty();
    }

  private:
    int include_job_ = 0;
    std::unique_ptr<RowSource> rows_;
    std::unique_ptr<BrowseList> list_;
};

QALPR_WINDOW(BrowsePRUnTabl, Picker);

}  // namespace qal::setup
