#pragma once
// The equipment usage of a timesheet line, "Equipment Usage Entry": which equipment the employee
// ran, its units and charge rate, the charge, where the charge goes (a ledger account, or a job and
// cost code) and where the equipment now stands. One window class for the two kinds of line:
// WeeklyEquipment over the current line of PRTempQ() (units per day of the line), LogEquipmentTime
// over the PRTimDet buffer (units of the line's one day). The window edits the caller's line in
// place and writes no file; Cancel puts back what the fields held when it opened.
#include <array>
#include <string>

#include "platform/framework/window_manager.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

// The equipment fields of one line, wherever the line is kept.
struct EquipmentFields {
    FixedString<10>& Used;
    double& Rate;
    DecimalField<15, 2>& Charge;
    FixedString<11>& DetailType;
    FixedString<10>& Account;
    FixedString<10>& Job;
    FixedString<14>& CostCode;
    FixedString<10>& Location;
};

// The line's own distribution, from which a line without an equipment distribution takes one.
struct LineDistributionOf {
    std::string DetailType;
    std::string Account;
    std::string Job;
    std::string CostCode;
};

// The cost code the equipment share of a job line is charged to: the line's cost code proper
// with the equipment type letter and the characters that follow the line's own type letter.
std::string EquipmentCostCode(const std::string& line_cost_code, int code_length);
// The charge of units at a rate, to the cent, half away from zero.
Decimal EquipmentCharge(const Decimal& units, double rate);

class EquipmentUsageWindow : public framework::WindowManager {
  public:
    EquipmentUsageWindow(const char* procedure, const char* label, EquipmentFields fields);

    int init() override;
    int take_accepted() override;
    int take_completed() override;

  protected:
    bool ask_cancel() override;
    // Hooks of each kind of line.
    virtual Decimal units() const = 0;  // the units the charge is worked from
    virtual void keep_units() = 0;      // for Cancel
    virtual void restore_units() = 0;
    virtual void open_units() {}  // the units part of opening
    virtual LineDistributionOf line_distribution() const = 0;
    // A units control was accepted (true when the name was one of the hook's).
    virtual bool units_accepted(const std::string& /*name*/) { return false; }
    // OK, before the window closes.
    virtual void completing() {}

    void work_out_charge();
    EquipmentFields f_;

  private:
    struct Saved {
        std::string Used, DetailType, Account, Job, CostCode, Location;
        double Rate = 0;
        Decimal Charge;
    };
    void add_lookups();
    void distribution_default();
    void show_kind();
    void show_descriptions();
    void take_equipment();
    bool inactive_equipment_refused();
    bool job_refused();
    void cancel();

    Saved saved_;
    FixedString<40> EQUIPMENTDESCRIPTION;
    FixedString<40> ACCOUNTJOBDESCRIPTION;
    FixedString<40> COSTCODEDESCRIPTION;
    FixedString<10> USAGEUNIT;
};

}  // namespace qal::timesheets
