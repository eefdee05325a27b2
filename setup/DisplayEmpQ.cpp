// "Cannot Delete Deduction": the employees of EmpQ and an OK button.
#include "setup/DisplayEmpQ.h"

#include <array>
#include <optional>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {

using namespace framework;

bool FillEmpQ(std::uint16_t deduction) {
    EmpQ.free();
    auto& lines = Access_PREmpD();
    PRED = PREmpDRecord{};
    PRED.DedNumber = deduction;
    lines.Set(PRED_KEYDEDNUMBER, PRED_KEYDEDNUMBER);
    while (lines.Next() == data::Level::Benign && PRED.DedNumber == deduction) {
        auto& row = EmpQ.buffer();
        row = EmpQRow{};
        row.EmployeeID = PRED.EmployeeID;
        PRE.EmployeeID = PRED.EmployeeID;
        row.Name = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign ? PRE.FullName.str()
                                                                                     : "Employee Not Found";
        EmpQ.add();
    }
    if (EmpQ.records() == 0) return false;
    EmpQ.sort(asc(&EmpQRow::EmployeeID));
    for (std::size_t i = 1; i <= EmpQ.records(); ++i) {
        EmpQ.get(i);
        auto& row = EmpQ.buffer();
        row.IdBg = row.NameBg = i % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        EmpQ.put();
    }
    return true;
}

namespace {

using K = ControlKind;
constexpr std::array<ControlSpec, 3> controls{{
    {K::Text, "?STRING1",
     "This deduction cannot be deleted because the following employees have the deduction set up in their "
     "employee record:"},
    {K::List, "?LIST1"},
    {K::Button, "?OK", "OK"},
}};

}  // namespace

class DisplayEmpQ final : public WindowManager {
  public:
    DisplayEmpQ() : WindowManager("DisplayEmpQ", "P885$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Cannot Delete Deduction";
        window_.add_controls(controls);
        auto& list = control("?LIST1");
        list.columns = {{.width = 24, .picture = "@n6_", .align = Align::Right, .colours = true},
                        {.width = 200, .picture = "@s50", .colours = true}};
        rows_.emplace(*this, "?LIST1");
        set_close_control("?OK");
    }

    int init() override {
        // each entry with the colours its filler gave it
        for (std::size_t i = 1; i <= EmpQ.records(); ++i) {
            const auto& r = EmpQ.at(i);
            rows_->add(
                {{Value(static_cast<long long>(r.EmployeeID)), Value(r.Name.clip())},
                 {{r.IdFg, r.IdBg, r.IdSelFg, r.IdSelBg}, {r.NameFg, r.NameBg, r.NameSelFg, r.NameSelBg}}});
        }
        return WindowManager::init();
    }

  private:
    std::optional<QueueList> rows_;  // made once the list control is there
};

QALPR_WINDOW(DisplayEmpQ, Window);

}  // namespace qal::setup
