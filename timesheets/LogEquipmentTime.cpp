// LogEquipmentTime: the equipment usage of a single timesheet line in the PRTimDet buffer (the
// single-day and salary lines): its units, rate, charge and distribution. The line's form saves
// them with the line.
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/framework/binding.h"
#include "timesheets/LogEquipmentTime.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

EquipmentFields line_fields() {
    return {PRTD.EquipmentUsed,    PRTD.EQUIPMENTRATE, PRTD.EQUIPMENTCHARGE,   PRTD.EQUIPMENTDETAILTYPE,
            PRTD.EquipmentAccount, PRTD.EquipmentJob,  PRTD.EquipmentCostCode, PRTD.EquipmentLocation};
}

class LogEquipmentTime final : public EquipmentUsageWindow {
  public:
    LogEquipmentTime() : EquipmentUsageWindow("LogEquipmentTime", "", line_fields()) {
        window_.add(K::Prompt, "?PRTD:EQUIPMENTUNITS:PROMPT", "Units Used");
        auto& units = window_.add(K::Entry, "?PRTD:EQUIPMENTUNITS");
        units.picture = "@n-7.2b";
        units.bind(framework::bind([] { return Value(PRTD.EQUIPMENTUNITS.value()); },
                                   [](const Value& v) { PRTD.EQUIPMENTUNITS = v.as_decimal(); },
                                   [](const Value& v) { return fits_decimal(v, 7, 2); }));
    }

  protected:
    Decimal units() const override { return PRTD.EQUIPMENTUNITS.value(); }
    void keep_units() override { kept_ = PRTD.EQUIPMENTUNITS.value(); }
    void restore_units() override { PRTD.EQUIPMENTUNITS = kept_; }
    // A line without units yet proposes its own hours, as the weekly line's units follow its hours.
    void open_units() override {
        const Decimal hours = PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value();
        if (PRTD.EQUIPMENTUNITS.is_zero() && hours.fits(7, 2)) PRTD.EQUIPMENTUNITS = hours;
    }
    bool units_accepted(const std::string& name) override { return name == "?PRTD:EQUIPMENTUNITS"; }
    LineDistributionOf line_distribution() const override {
        return {PRTD.DETAILTYPE.clip(), PRTD.GLAccount.clip(), PRTD.JobID.clip(), PRTD.CostCode.str()};
    }

  private:
    Decimal kept_;
};

}  // namespace

QALPR_WINDOW(LogEquipmentTime, Window);

}  // namespace qal::timesheets
