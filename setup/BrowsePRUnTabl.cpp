// The union wage table picker; job-specific tables show only when asked for.
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr SetupColumn kColumns[] = {
    {.field = "PRUT:TABLEID",
     .heading = "Table ID",
     .width = 34,
     .picture = "@n_6",
     .align = Align::Right,
     .resizable = false},
    {.field = "PRUT:Description",
     .heading = "Description",
     .width = 128,
     .picture = "@s30",
     .resizable = false},
    {.field = "PRUT:UNIONID",
     .heading = "",
     .width = 25,
     .picture = "@s10",
     .resizable = false,
     .group = "Union ID & Name"},
    {.field = "LOC:UnionName",
     .heading = "",
     .width = 84,
     .picture = "@s30",
     .resizable = false,
     .group = "Union ID & Name"},
};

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

class BrowsePRUnTabl final : public SetupList {
  public:
    BrowsePRUnTabl()
        : SetupList("BrowsePRUnTabl", "", "Union Fringe Benefit Tables", Access_PRUnTabl(), PRUT_KEYTABLEID,
                    kColumns, Locator::None, controls) {
        auto& check = control("?INCLUDEJOB");
        check.bind(bind([this] { return Value(include_job_); },
                        [this](const Value& v) { include_job_ = static_cast<int>(v.as_int()); }));
        bind_name("IncludeJob", [this] { return Value(include_job_); });
        bind_name("LOC:UnionName", union_name);
        (void)list().set_filter("(IncludeJob=1 OR (IncludeJob=0 AND PRUT:JobID=''))");
        list().add_reset_field("IncludeJob");
        send_to_name = "Union Fringe Benefit Tables";
        focus_select = false;
    }

  private:
    int include_job_ = 0;
};

QALPR_WINDOW(BrowsePRUnTabl, Picker);

}  // namespace qal::setup
