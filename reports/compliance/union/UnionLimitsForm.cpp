#include "reports/compliance/union/UnionLimitsForm.h"

#include "core/EmployeeRangeForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/framework/event.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ControlKind;

// The union selection on either trio of fields.
constexpr framework::ControlSpec kUnionOnFiscal[] = {
    {ControlKind::Group, "?UNIONGROUP", "Unions", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDFP", "", "?UNIONGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDFP:RADIO1", "All", "?PRLIM:SELECTEDFP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDFP:RADIO2", "Range", "?PRLIM:SELECTEDFP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDFP:RADIO3", "List", "?PRLIM:SELECTEDFP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?UNIONGROUP"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?UNIONGROUP"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?UNIONGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?UNIONGROUP"},
    {ControlKind::Entry, "?PRLIM:FPTO", "", "?UNIONGROUP"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?UNIONGROUP"},
    {ControlKind::Button, "?EDITUNIONLIST", "Edit Union List", "?UNIONGROUP"},
};
constexpr framework::ControlSpec kUnionOnReferences[] = {
    {ControlKind::Group, "?UNIONGROUP", "Unions", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDREF", "", "?UNIONGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDREF:RADIO1", "All", "?PRLIM:SELECTEDREF"},
    {ControlKind::Radio, "?PRLIM:SELECTEDREF:RADIO2", "Range", "?PRLIM:SELECTEDREF"},
    {ControlKind::Radio, "?PRLIM:SELECTEDREF:RADIO3", "List", "?PRLIM:SELECTEDREF"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "From", "?UNIONGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?UNIONGROUP"},
    {ControlKind::Button, "?CALLLOOKUP:REFFROM", "", "?UNIONGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "To", "?UNIONGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?UNIONGROUP"},
    {ControlKind::Button, "?CALLLOOKUP:REFTO", "", "?UNIONGROUP"},
    {ControlKind::Button, "?EDITUNIONLIST", "Edit Union List", "?UNIONGROUP"},
};
// The wage-table range behind its check box, on either trio.
constexpr framework::ControlSpec kTablesOnFiscal[] = {
    {ControlKind::Group, "?TABLEGROUP", "Tables", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDFP", "Select Tables:", "?TABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?TABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?TABLEGROUP", "@n6_b"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?TABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?TABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:FPTO", "", "?TABLEGROUP", "@n6_b"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?TABLEGROUP"},
};
constexpr framework::ControlSpec kTablesOnReferences[] = {
    {ControlKind::Group, "?TABLEGROUP", "Fringe Benefit Tables", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDREF", "Select Tables:", "?TABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "From", "?TABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?TABLEGROUP", "@n11_b"},
    {ControlKind::Button, "?CALLLOOKUP:REFFROM", "", "?TABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "To", "?TABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?TABLEGROUP", "@n11_b"},
    {ControlKind::Button, "?CALLLOOKUP:REFTO", "", "?TABLEGROUP"},
};
constexpr framework::ControlSpec kEmployeeControls[] = {
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?EMPLOYEEGROUP"},
};

constexpr framework::FormField kFiscalFields[] = {
    {"?PRLIM:SELECTEDFP", "PRLIM:SELECTEDFP"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
};
constexpr framework::FormField kReferenceFields[] = {
    {"?PRLIM:SELECTEDREF", "PRLIM:SELECTEDREF"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
};
constexpr framework::FormField kEmployeeFields[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
};

std::span<const framework::FormField> fields_of(RangeFields f) {
    return f == RangeFields::FiscalPeriods ? std::span<const framework::FormField>(kFiscalFields)
                                           : std::span<const framework::FormField>(kReferenceFields);
}

std::uint32_t number_of(const Value& v) {
    const auto n = v.as_decimal().to_int64();
    return n <= 0 ? 0 : static_cast<std::uint32_t>(n);
}

bool union_on_file(const Value& v) {
    const std::uint32_t n = number_of(v);
    if (n == 0) return true;
    if (n > 0xFFFF) return false;
    Access_PRUnHd().Clear();
    PRUH.UNIONID = static_cast<std::uint16_t>(n);
    return Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign;
}

bool table_on_file(const Value& v) {
    const std::uint32_t n = number_of(v);
    if (n == 0) return true;
    if (n > 0xFFFF) return false;
    Access_PRUnTabl().Clear();
    PRUT.TABLEID = static_cast<std::uint16_t>(n);
    return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == data::Level::Benign;
}

std::string control_of(std::string_view field) {
    return "?" + std::string(field);
}

}  // namespace

UnionLimitsForm::UnionLimitsForm(const UnionFamily& family)
    : ReportLimitsForm(std::string(family.definitions.form), family.definitions, std::string(family.noun)),
      union_family_(family) {
    window_.title = std::string(family.form_title);
    add_union_controls();
    add_table_controls();
    if (family.fields.employees) add_employee_controls();
    add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
}

void UnionLimitsForm::add_union_controls() {
    const RangeFields f = union_family_.fields.unions;
    window_.add_controls(f == RangeFields::FiscalPeriods
                             ? std::span<const framework::ControlSpec>(kUnionOnFiscal)
                             : std::span<const framework::ControlSpec>(kUnionOnReferences));
    bind_fields(fields_of(f));
    const RangeFieldNames n = field_names(f);
    const std::string option = control_of(n.selected);
    for (int i = 1; i <= 3; ++i) control(option + ":RADIO" + std::to_string(i)).radio_value = Value(i - 1);
    for (bool to : {false, true}) {
        const std::string entry = union_entry(to);
        control(entry).picture = std::string(union_family_.union_picture);
        const std::string button = "?CALLLOOKUP:" + entry.substr(7);
        control(button).icon = "Lookup.ico";
        add_lookup(
            {.entry = entry,
             .find = &union_on_file,
             .picker = "BrowsePRUnHd",
             .picked = [] { return Value(static_cast<long long>(PRUH.UNIONID)); },
             .button = button,
             .position = [](const Value& v) { PRUH.UNIONID = static_cast<std::uint16_t>(number_of(v)); },
             .after = [this] { unions_changed(); }});
    }
    copies_.push_back({union_entry(true), "?CALLLOOKUP:" + union_entry(true).substr(7), std::string(n.from),
                       std::string(n.to)});
}

void UnionLimitsForm::add_table_controls() {
    const RangeFields f = union_family_.fields.tables;
    if (f == RangeFields::None) return;
    window_.add_controls(f == RangeFields::FiscalPeriods
                             ? std::span<const framework::ControlSpec>(kTablesOnFiscal)
                             : std::span<const framework::ControlSpec>(kTablesOnReferences));
    bind_fields(fields_of(f));
    const RangeFieldNames n = field_names(f);
    for (bool to : {false, true}) {
        const std::string entry = table_entry(to);
        const std::string button = "?CALLLOOKUP:" + entry.substr(7);
        control(button).icon = "Lookup.ico";
        add_lookup(
            {.entry = entry,
             .find = &table_on_file,
             .picker = "BrowsePRUnTabl",
             .picked = [] { return Value(static_cast<long long>(PRUT.TABLEID)); },
             .button = button,
             .position = [](const Value& v) { PRUT.TABLEID = static_cast<std::uint16_t>(number_of(v)); }});
    }
    copies_.push_back({table_entry(true), "?CALLLOOKUP:" + table_entry(true).substr(7), std::string(n.from),
                       std::string(n.to)});
}

void UnionLimitsForm::add_employee_controls() {
    window_.add_controls(kEmployeeControls);
    bind_fields(kEmployeeFields);
    for (int i = 1; i <= 3; ++i)
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO" + std::to_string(i)).radio_value = Value(i - 1);
    for (const char* button : {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO"})
        control(button).icon = "Lookup.ico";
    core::add_employee_range_lookups(*this);
    employee_range_ = true;
}

std::string UnionLimitsForm::union_entry(bool to) const {
    const RangeFieldNames n = field_names(union_family_.fields.unions);
    return control_of(to ? n.to : n.from);
}

std::string UnionLimitsForm::table_entry(bool to) const {
    const RangeFieldNames n = field_names(union_family_.fields.tables);
    return n.from.empty() ? std::string() : control_of(to ? n.to : n.from);
}

void UnionLimitsForm::copy_from_when_empty(std::string to_entry, std::string to_button,
                                           std::string from_field, std::string to_field) {
    copies_.push_back(
        {std::move(to_entry), std::move(to_button), std::move(from_field), std::move(to_field)});
}

int UnionLimitsForm::init() {
    const int rc = ReportLimitsForm::init();
    if (request == framework::DeleteRecord) {
        window_.title = "  (" + PRLIM.ReportTitle.clip() + ")";
        return rc;
    }
    set_help("?HELP", std::string(union_family_.form_help));
    show_selections();
    note_shown();
    return rc;
}

void UnionLimitsForm::prime_fields() {
    ReportLimitsForm::prime_fields();
    PRLIM.USERID = UserID.view();
    PRLIM.BarColor = kDefaultBarColour;
}

void UnionLimitsForm::load_defaults() {
    PRLIM.USERID = UserID.view();
    PRLIM.BarColor = kDefaultBarColour;
}

bool UnionLimitsForm::may_edit_lists() {
    if (request == framework::ViewRecord || locked()) return false;
    return !core::refuse_read_only_write(family());
}

void UnionLimitsForm::enable_switch(const std::string& option, const std::vector<std::string>& range,
                                    const std::string& list_button, bool hide) {
    const auto how = primary().get(option.substr(1)).value_or(Value(0)).as_int();
    for (const std::string& c : range) {
        if (hide)
            control(c).hidden = how != 1;
        else
            control(c).disabled = how != 1;
    }
    if (hide)
        control(list_button).hidden = how != 2;
    else
        control(list_button).disabled = how != 2;
}

void UnionLimitsForm::show_selections() {
    const auto range_controls = [](const std::string& from, const std::string& to) {
        return std::vector<std::string>{from + ":PROMPT", from, "?CALLLOOKUP:" + from.substr(7),
                                        to + ":PROMPT",   to,   "?CALLLOOKUP:" + to.substr(7)};
    };
    enable_switch(control_of(field_names(union_family_.fields.unions).selected),
                  range_controls(union_entry(false), union_entry(true)), "?EDITUNIONLIST", false);
    if (union_family_.fields.tables != RangeFields::None) {
        const bool on = range_switch(union_family_.fields.tables) == 1;
        for (const std::string& c : range_controls(table_entry(false), table_entry(true)))
            control(c).disabled = !on;
    }
    if (union_family_.fields.employees)
        enable_switch("?PRLIM:SELECTEDEMPLOYEES", range_controls("?PRLIM:EMPLOYEEFROM", "?PRLIM:EMPLOYEETO"),
                      "?EDITLIST", hides_employee_range_);
    window_.display();
}

int UnionLimitsForm::take_accepted() {
    const std::string name = window_.control(field()).name();
    window_.update();
    if (name == "?EDITUNIONLIST") {
        if (may_edit_lists()) core::edit_definition_list("UnionID");
        return framework::Benign;
    }
    // The employee list's editor is the template's; another user's lock holds here too.
    if (name == "?EDITLIST" && !may_edit_lists()) return framework::Benign;
    const int rc = ReportLimitsForm::take_accepted();
    if (from_sets_to_ && !accept_all()) {
        // After the look-up, so a picked From is what the To takes.
        window_.update();
        const RangeFieldNames u = field_names(union_family_.fields.unions);
        if (name == union_entry(false)) (void)primary().set(u.to, primary().get(u.from).value_or(Value(0)));
        if (name == "?PRLIM:EMPLOYEEFROM") core::take_employee_from(false);
    }
    if (name.rfind("?PRLIM:SELECTED", 0) == 0) show_selections();
    if (name == union_entry(false) || name == union_entry(true) || name.rfind("?CALLLOOKUP:", 0) == 0)
        unions_changed();
    window_.display();
    return rc;
}

int UnionLimitsForm::take_selected() {
    const std::string& name = window_.control(field()).name();
    window_.update();
    for (const CopyPair& c : copies_)
        if (name == c.entry || name == c.button) {
            const Value to = primary().get(c.to_field).value_or(Value(0));
            if (to.as_decimal().is_zero())
                (void)primary().set(c.to_field, primary().get(c.from_field).value_or(Value(0)));
        }
    if (employee_range_) (void)core::employee_to_takes_from(name);
    window_.display();
    return ReportLimitsForm::take_selected();
}

}  // namespace qal::reports::compliance::unions
