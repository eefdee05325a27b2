// WeeklyEquipment: the equipment usage of the weekly or bi-weekly line being edited (the current
// line of PRTempQ()). Units follow the line's daily hours, or are typed per day for every day of
// the line (seven or fourteen); OK on a prevailing-wage job line raises the line's pay rates to
// the equipment operator's class where those are higher.
#include <array>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "timesheets/LogEquipmentTime.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr int kMaxDays = 14;

EquipmentFields line_fields() {
    return {TMPQ.QEQUIPMENTUSED,    TMPQ.QEQUIPMENTRATE, TMPQ.QEQUIPMENTCHARGE,   TMPQ.QEQUIPMENTDETAILTYPE,
            TMPQ.QEQUIPMENTACCOUNT, TMPQ.QEQUIPMENTJOB,  TMPQ.QEQUIPMENTCOSTCODE, TMPQ.QEQUIPMENTLOCATION};
}

Decimal day_hours(std::size_t d) {
    return (TMPQ.*kRegHours[d]).value() + (TMPQ.*kOvtHours[d]).value() + (TMPQ.*kPremHours[d]).value();
}

// A line of the bi-weekly grid has fourteen days; so has any line with hours or units in its
// second week.
int line_days() {
    if (TimesheetModule().GridMode == 2) return kMaxDays;
    for (std::size_t d = 7; d < kMaxDays; ++d)
        if (!day_hours(d).is_zero() || !(TMPQ.*kLogHours[d]).is_zero()) return kMaxDays;
    return 7;
}

class WeeklyEquipment final : public EquipmentUsageWindow {
  public:
    WeeklyEquipment()
        : EquipmentUsageWindow("WeeklyEquipment", "P349$QUICKWINDOW", line_fields()), days_(line_days()) {
        window_.add(K::Option, "?TRACKDAYS", "Equipment Units");
        const int option = window_.number("?TRACKDAYS");
        auto& all = window_.add(K::Radio, "?TRACKDAYS:RADIO1",
                                "Use total employee hours as equipment units used", option);
        all.radio_value = Value(0);
        auto& each = window_.add(K::Radio, "?TRACKDAYS:RADIO2",
                                 "Specify number of equipment units used each day", option);
        each.radio_value = Value(1);
        control("?TRACKDAYS").bind(framework::bind(TimesheetModule().TRACKDAYS));
        window_.add(K::Group, "?DAYGROUP", "Units Used");
        const int group = window_.number("?DAYGROUP");
        const auto& module = TimesheetModule();
        for (int n = 1; n <= kMaxDays; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            const std::string s = std::to_string(n);
            window_.add(K::Prompt, "?DAY" + s + "NAME", module.DAYNAME[i].clip(), group).hidden = n > days_;
            window_.add(K::Prompt, "?DAY" + s + "DATE", module.DAYDATE[i].clip(), group).hidden = n > days_;
            auto& units = window_.add(K::Entry, "?QLOGHOURS" + s, "", group);
            units.picture = "@n-7.2b";
            units.hidden = n > days_;
            DecimalField<15, 2>& cell = TMPQ.*kLogHours[i];
            units.bind(framework::bind([&cell] { return Value(cell.value()); },
                                       [&cell](const Value& v) { cell = v.as_decimal(); },
                                       [](const Value& v) { return fits_decimal(v, 15, 2); }));
        }
        window_.properties["WIDTH"] = Value(days_ == kMaxDays ? 440 : 260);
    }

  protected:
    Decimal units() const override {
        Decimal sum;
        for (std::size_t d = 0; d < static_cast<std::size_t>(days_); ++d) sum += (TMPQ.*kLogHours[d]).value();
        return sum;
    }
    void keep_units() override {
        for (std::size_t d = 0; d < kMaxDays; ++d) kept_[d] = (TMPQ.*kLogHours[d]).value();
        kept_units_ = TMPQ.QEQUIPMENTUNITS.value();
    }
    void restore_units() override {
        for (std::size_t d = 0; d < kMaxDays; ++d) TMPQ.*kLogHours[d] = kept_[d];
        TMPQ.QEQUIPMENTUNITS = kept_units_;
    }

    // Units typed per day when some day's units differ from its hours; otherwise they follow them.
    void open_units() override {
        auto& track = TimesheetModule().TRACKDAYS;
        track = 0;
        for (std::size_t d = 0; d < static_cast<std::size_t>(days_); ++d)
            if (!(TMPQ.*kLogHours[d]).is_zero() && (TMPQ.*kLogHours[d]).value() != day_hours(d)) track = 1;
        units_follow_option();
    }

    bool units_accepted(const std::string& name) override {
        if (name == "?TRACKDAYS") {
            units_follow_option();
            return true;
        }
        return name.rfind("?QLOGHOURS", 0) == 0;
    }

    LineDistributionOf line_distribution() const override {
        return {TMPQ.QDETAILTYPE.clip(), TMPQ.QGLACCOUNT.clip(), TMPQ.QJOBID.clip(), TMPQ.QCOSTCODE.str()};
    }

    // The operator of the equipment on a prevailing-wage job earns at least the class's rates.
    void completing() override {
        EQH = EQHEADERRecord{};
        EQH.EquipmentID = TMPQ.QEQUIPMENTUSED.str();
        if (TMPQ.QEQUIPMENTUSED.empty() || Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) != Level::Benign)
            return;
        if (EQH.OperatorCertID.empty() || TMPQ.QDETAILTYPE.clip() != "Job") return;
        JCH.JOBID = TMPQ.QJOBID.str();
        if (TMPQ.QJOBID.empty() || Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign ||
            JCH.Certified != 1)
            return;
        const bool premium_raised = JCH.PremiumFlag == 0;
        TMPQ.QCERTID = EQH.OperatorCertID.str();
        auto& sys = Access_Systems();
        sys.Set();
        const bool class_table = sys.Next() == Level::Benign && SYS.PAYRATEDEFAULT == 1;
        double reg = 0, ovt = 0, prem = 0;
        if (class_table) {
            PRC = PRCertRecord{};
            PRC.CertifiedID = TMPQ.QCERTID.str();
            if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) != Level::Benign) return;
            reg = PRC.REGULARRATE, ovt = PRC.OVERTIMERATE, prem = PRC.PREMIUMRATE;
        } else {
            JCW = JCWAGERecord{};
            JCW.JobID = TMPQ.QJOBID.str();
            JCW.CertID = TMPQ.QCERTID.str();
            if (Access_JCWAGE().TryFetch(JCW_KEYJOBCERT) != Level::Benign) return;
            reg = JCW.REGRATE, ovt = JCW.OVTRATE, prem = JCW.PREMIUMRATE;
        }
        if (reg > PRE.RegularRate) TMPQ.QREGRATE = reg;
        if (ovt > PRE.OvertimeRate) TMPQ.QOVTRATE = ovt;
        if (prem > PRE.PremiumRate && premium_raised) TMPQ.QPREMIUMRATE = prem;
    }

  private:
    void units_follow_option() {
        const bool each_day = TimesheetModule().TRACKDAYS == 1;
        control("?DAYGROUP").hidden = !each_day;
        if (!each_day)
            for (std::size_t d = 0; d < static_cast<std::size_t>(days_); ++d)
                TMPQ.*kLogHours[d] = day_hours(d);
        window_.display();
    }

    int days_;
    std::array<Decimal, kMaxDays> kept_{};
    Decimal kept_units_;
};

}  // namespace

QALPR_WINDOW(WeeklyEquipment, Window);

}  // namespace qal::timesheets
