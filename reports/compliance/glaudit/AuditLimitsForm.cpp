#include "reports/compliance/glaudit/AuditLimitsForm.h"

#include "core/EmployeeRangeForm.h"
#include "core/JobSearch.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::glaudit {

namespace {

std::uint8_t PRLimitsRecord::*const kFormCostTypes[] = {
    &PRLimitsRecord::LABOR,     &PRLimitsRecord::MATERIAL, &PRLimitsRecord::SUBCONTRACT,
    &PRLimitsRecord::EQUIPMENT, &PRLimitsRecord::GENERAL,  &PRLimitsRecord::BURDEN};

std::string audit_fiscal_text(std::uint16_t period) {
    if (period == 0) return {};
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    return Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) == data::Level::Benign ? GLF.Description.clip()
                                                                                      : std::string();
}

}  // namespace

AuditLimitsForm::AuditLimitsForm(const AuditFormSpec& spec)
    : ReportLimitsForm(spec.procedure, spec.family, spec.caption), spec_(spec) {
    window_.add_controls(spec.controls);
    window_.title = spec.caption;
    bind_fields(spec.fields);
    for (const RadioValues& r : spec.radios)
        for (int n = 0; n < r.count; ++n)
            control(std::string(r.option) + ":RADIO" + std::to_string(n + 1)).radio_value =
                Value(r.values[n]);
    // The title's case is remembered per field; Ctrl with the left button offers it.
    add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
    keep_type_ahead({"?PRLIM:STATEID", "?PRLIM:WCIDFROM", "?PRLIM:WCIDTO", "?PRLIM:JOBFROM", "?PRLIM:JOBTO",
                     "?PRLIM:COSTCODEFROM", "?PRLIM:COSTCODETO", "?PRLIM:REPORTTITLE"});
    for (const char* b :
         {"?CALLLOOKUP:STATE", "?CALLLOOKUP:FPFROM", "?CALLLOOKUP:FPTO", "?CALLLOOKUP:WCIDFROM",
          "?CALLLOOKUP:WCIDTO", "?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO", "?CALLLOOKUP:JOBFROM",
          "?CALLLOOKUP:JOBTO", "?CALLLOOKUP:COSTCODEFROM", "?CALLLOOKUP:COSTCODETO"})
        control(b).icon = "Lookup.ico";
    add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
    add_date_entry("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATETO");
    add_lookups();
    if (!spec.bars)
        for (const char* c : {"?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"}) control(c).hidden = true;
}

int AuditLimitsForm::init() {
    const int rc = ReportLimitsForm::init();
    if (request == framework::DeleteRecord) return rc;
    set_help("?HELP", spec_.help);
    if (PRLIM.QUARTER == 0) PRLIM.QUARTER = 1;
    if (spec_.primes_layout && PRLIM.ORIENTATION.clip().empty()) PRLIM.ORIENTATION = "P";
    // A family without bars keeps the colour unset.
    if (!spec_.bars) PRLIM.BarColor = 0;
    if (request == framework::InsertRecord)
        window_.title = std::string(spec_.adding) + "  (New)";
    else if (request == framework::ChangeRecord)
        window_.title = std::string(spec_.changing) + "  (" + PRLIM.ReportTitle.clip() + ")";
    fiscal_spin_range();
    show_all();
    note_shown();
    return rc;
}

void AuditLimitsForm::fiscal_spin_range() {
    // The spin boxes run from the first to the last fiscal period on file.
    auto& f = Access_GLFISCAL();
    const GLFISCALRecord saved = GLF;
    std::optional<std::uint16_t> first;
    std::uint16_t last = 0;
    f.Set();
    while (f.Next() == data::Level::Benign) {
        if (!first) first = GLF.FiscalPeriod;
        last = GLF.FiscalPeriod;
    }
    GLF = saved;
    if (!first) return;
    for (const char* spin : {"?PRLIM:FPFROM", "?PRLIM:FPTO"}) {
        control(spin).low = Value(static_cast<long long>(*first));
        control(spin).high = Value(static_cast<long long>(last));
    }
}

int AuditLimitsForm::take_accepted() {
    const std::string name = window_.control(field()).name();
    window_.update();
    if (name == "?PRLIM:WCREPORTTYPE" || name == "?PRLIM:PRIORYEAR" || name == "?PRLIM:QUARTER" ||
        name.rfind("?PRLIM:SELECTED", 0) == 0) {
        if (name == "?PRLIM:QUARTER") include_rule();
        show_all();
    } else if (name == "?EDITJOBLIST" || name == "?EDITCOSTCODELIST") {
        if (!core::refuse_read_only_write(family()))
            core::edit_definition_list(name == "?EDITJOBLIST" ? "JobID" : "CostCode");
    } else if (name == "?USERDEFINED") {
        if (!core::refuse_read_only_write(family())) {
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
        }
    } else if (!accept_all() && (name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO")) {
        auto& job = name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo;
        if (!job.clip().empty() && !core::job_exists(job.clip())) {
            const std::string found = core::search_job(job.clip(), window_.at.x + control(name).at.x + 5);
            job = found;
            window_.display();
            if (found.empty()) {
                select(name);
                return framework::Notify;
            }
        }
    }
    const int rc = ReportLimitsForm::take_accepted();
    describe();
    return rc;
}

int AuditLimitsForm::take_selected() {
    // Reaching an empty To takes its From.
    const std::string& name = window_.control(field()).name();
    window_.update();
    if ((name == "?PRLIM:DATETO" || name == "?CALENDAR:2") && PRLIM.DATETO == 0)
        PRLIM.DATETO = PRLIM.DATEFROM;
    if ((name == "?PRLIM:WCIDTO" || name == "?CALLLOOKUP:WCIDTO") && PRLIM.WCIDTo.clip().empty())
        PRLIM.WCIDTo = PRLIM.WCIDFrom;
    (void)core::employee_to_takes_from(name);
    if ((name == "?PRLIM:JOBTO" || name == "?CALLLOOKUP:JOBTO") && PRLIM.JobTo.clip().empty())
        PRLIM.JobTo = PRLIM.JobFrom;
    if ((name == "?PRLIM:COSTCODETO" || name == "?CALLLOOKUP:COSTCODETO") && PRLIM.CostCodeTo.clip().empty())
        PRLIM.CostCodeTo = PRLIM.CostCodeFrom;
    if (name == "?PRLIM:FPTO" && PRLIM.FPTO == 0) PRLIM.FPTO = PRLIM.FPFROM;
    window_.display();
    return ReportLimitsForm::take_selected();
}

int AuditLimitsForm::take_completed() {
    window_.update();
    if (request != framework::ViewRecord && !locked() && PRLIM.QUARTER == 2 && no_cost_type()) {
        message("If you want to print job timesheets only, you must select some cost types", "NOTE...",
                Icon::Information);
        return framework::Notify;
    }
    return ReportLimitsForm::take_completed();
}

void AuditLimitsForm::prime_fields() {
    ReportLimitsForm::prime_fields();
    for (auto m : kFormCostTypes) PRLIM.*m = 1;
    PRLIM.WCREPORTTYPE = 1;
    PRLIM.QUARTER = 1;
    PRLIM.USERID = UserID.view();
    if (spec_.primes_layout) PRLIM.ORIENTATION = "P";
    if (spec_.bars) PRLIM.BarColor = kDefaultBarColour;
}

// A new definition's values, the ones the opening puts in for blanks included: the form does
// not show a definition it would change on opening again.
void AuditLimitsForm::load_defaults() {
    for (auto m : kFormCostTypes) PRLIM.*m = 1;
    PRLIM.WCREPORTTYPE = 1;
    PRLIM.USERID = UserID.view();
    PRLIM.QUARTER = 1;
    PRLIM.ORIENTATION = "P";
    if (spec_.bars) {
        PRLIM.BarColor = kDefaultBarColour;
        control("?COLORBOX").properties["FILL"] = Value(PRLIM.BarColor);
    }
}

bool AuditLimitsForm::no_cost_type() const {
    for (auto m : kFormCostTypes)
        if (PRLIM.*m) return false;
    return true;
}

void AuditLimitsForm::include_rule() {
    if (PRLIM.QUARTER != 3) return;
    PRLIM.SELECTEDJOBS = 0;
    PRLIM.SELECTEDCOSTCODES = 0;
    for (auto m : kFormCostTypes) PRLIM.*m = 0;
}

void AuditLimitsForm::show_all() {
    for (const GatedRange& g : spec_.gated) {
        const bool on = primary().get(std::string(g.check).substr(1)).value_or(Value(0)).as_int() != 0;
        for (const char* c : g.controls)
            if (c) control(c).disabled = !on;
    }
    for (const SelectionSwitch& s : spec_.switches) {
        const auto v = primary().get(std::string(s.option).substr(1)).value_or(Value(0)).as_int();
        for (const char* c : s.range)
            if (c) control(c).hidden = v != 1;
        control(s.list_button).hidden = v != 2;
    }
    const bool employee_type = PRLIM.WCREPORTTYPE == 2;
    if (spec_.payment_options) {
        for (const char* c : {"?PRLIM:INCLUDEEQUIPMENT", "?PRLIM:PRIORYEAR", "?PRLIM:DEFERREDCOMPENSATION"})
            control(c).hidden = !employee_type;
        control("?PRLIM:PRINTINACTIVE").hidden = PRLIM.WCREPORTTYPE != 3;
        control("?DATEGROUP").text = !employee_type    ? "Timesheet Dates"
                                     : PRLIM.PRIORYEAR ? "Payment Dates"
                                                       : "Period End Dates";
        control("?FPGROUP").text =
            employee_type && PRLIM.PRIORYEAR ? "Payment Fiscal Periods" : "Fiscal Periods";
    } else {
        // The stored choice stays while another type is chosen.
        control("?PRLIM:INCLUDEEQUIPMENT").disabled = !employee_type;
        control("?STRING1").hidden = !employee_type;
    }
    const bool non_job = PRLIM.QUARTER == 3;
    control("?JOBGROUP").disabled = non_job;
    if (framework::Control* c = window_.find("?COSTCODEGROUP")) c->disabled = non_job || locked();
    describe();
}

void AuditLimitsForm::describe() {
    control("?FPFROMDESC").text = audit_fiscal_text(PRLIM.FPFROM);
    control("?FPTODESC").text = audit_fiscal_text(PRLIM.FPTO);
    const auto job_name = [](std::string_view id) {
        return !clip(id).empty() && core::job_exists(clip(id)) ? JCH.JOBNAME.clip() : std::string();
    };
    control("?JOBFROMNAME").text = job_name(PRLIM.JobFrom.view());
    control("?JOBTONAME").text = job_name(PRLIM.JobTo.view());
    const auto code_text = [](std::string_view code) {
        if (clip(code).empty()) return std::string();
        Access_JCCODE().Clear();
        JCD.CostCode = clip(code);
        return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == data::Level::Benign ? JCD.Description.clip()
                                                                                : std::string();
    };
    control("?COSTCODEFROMDESC").text = code_text(PRLIM.CostCodeFrom.view());
    control("?COSTCODETODESC").text = code_text(PRLIM.CostCodeTo.view());
    window_.display();
}

void AuditLimitsForm::add_lookups() {
    add_lookup({.entry = "?PRLIM:STATEID",
                .find =
                    [](const Value& v) {
                        if (clip(v.as_text()).empty()) return true;
                        Access_PRState().Clear();
                        PRS.StateID = clip(v.as_text());
                        return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
                    },
                .picker = "BrowsePRState",
                .picked = [] { return Value(PRS.StateID.clip()); },
                .button = "?CALLLOOKUP:STATE",
                .position = [](const Value& v) { PRS.StateID = clip(v.as_text()); }});
    for (const char* e : {"?PRLIM:WCIDFROM", "?PRLIM:WCIDTO"})
        add_lookup({.entry = e,
                    .find =
                        [this](const Value& v) {
                            return clip(v.as_text()).empty() || spec_.class_exists(clip(v.as_text()));
                        },
                    .picker = spec_.class_picker,
                    .picked = [this] { return Value(spec_.class_picked()); },
                    .button = std::string("?CALLLOOKUP:") + (e + 7),
                    .position = [this](const Value& v) { spec_.class_position(clip(v.as_text())); }});
    core::add_employee_range_lookups(*this);
    for (const char* e : {"?PRLIM:JOBFROM", "?PRLIM:JOBTO"})
        add_lookup({.entry = e,
                    .find =
                        [](const Value& v) {
                            return clip(v.as_text()).empty() || core::job_exists(clip(v.as_text()));
                        },
                    .picker = "BROWSEJCHEADER",
                    .picked = [] { return Value(JCH.JOBID.clip()); },
                    .button = std::string("?CALLLOOKUP:") + (e + 7),
                    .position = [](const Value& v) { JCH.JOBID = clip(v.as_text()); }});
    for (const char* e : {"?PRLIM:COSTCODEFROM", "?PRLIM:COSTCODETO"})
        add_lookup({.entry = e,
                    .find =
                        [](const Value& v) {
                            if (clip(v.as_text()).empty()) return true;
                            Access_JCCODE().Clear();
                            JCD.CostCode = clip(v.as_text());
                            return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == data::Level::Benign;
                        },
                    .picker = "BROWSEJCCODE",
                    .picked = [] { return Value(JCD.CostCode.clip()); },
                    .button = std::string("?CALLLOOKUP:") + (e + 7),
                    .position = [](const Value& v) { JCD.CostCode = clip(v.as_text()); }});
    for (const char* e : {"?PRLIM:FPFROM", "?PRLIM:FPTO"})
        add_lookup({.entry = e,
                    .find = [](const Value&) { return true; },
                    .picker = "BROWSEGLFISCAL",
                    .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                    .button = std::string("?CALLLOOKUP:") + (e + 7),
                    .position =
                        [](const Value& v) {
                            GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                        }});
}

}  // namespace qal::reports::compliance::glaudit
