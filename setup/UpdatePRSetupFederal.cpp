// The payroll setup options window: the Federal Taxes tab (tax years, their figures and
// withholding tables, the federal edit mode, a new year, the yearly federal tax data file).
#include <algorithm>
#include <array>
#include <map>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/module_entry.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/relation_manager.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "setup/CreateFedTaxIni.h"
#include "setup/FederalTableEditMode.h"
#include "setup/FederalTaxRecords.h"
#include "setup/REFRESHFEDTAXTABLES.h"
#include "setup/UpdatePRFedTax.h"
#include "setup/UpdatePRSetup.h"

namespace qal::setup {
namespace {

using framework::ControlKind;
namespace event = framework::event;

// Builds the federal tab, moves a tax year's figures between the PRTAXYR record and the screen,
// and handles the tab's buttons. The year in tax_year_ ties the parts together: picking a year
// loads its record into figures_, to which the entries are bound, and the same number limits the
// list of withholding tables. Saving goes the other way, fetching the year's record again before
// the figures are laid over it. build_federal must run first, because the other methods use the
// controls, browses and figures it creates. Adding a year copies the newest one with its tables
// and bracket lines inside one transaction, while refreshing leaves the work to
// RefreshFedTaxTables and reports the result.
struct FigureControl {
    const char* control;
    const char* field;  // PRTAXYR field
    bool whole;         // shown and stored in whole dollars
    const char* picture;
    const char* prompt;
    const char* parent;
};

// A row's position here is also its index in YearFigures::values, so the two arrays must keep the
// same length. Building, loading, saving and locking the entries all loop over this table, so a
// new figure needs a row here and a larger array there, but no further code in those loops.
constexpr std::array<FigureControl, 20> kFigureControls{{
    {"?LOC:EXEMPTIONAMT", "EXEMPTIONAMOUNT", true, "@N10b", "Exemption Amt (Pre-2020 W4)",
     "?GENERALINFOGROUP"},
    {"?LOC:SINGLEEXEMPTION", "SINGLEEXEMPTION", true, "@N10b", "Single Exemption (2020 W4)",
     "?GENERALINFOGROUP"},
    {"?LOC:MARRIEDEXEMPTION", "MARRIEDEXEMPTION", true, "@N10b", "Married Exemption (2020 W4)",
     "?GENERALINFOGROUP"},
    {"?LOC:SSRATE2", "SSRATE2", false, "@N7.3~%~b", "Withholding Rate (Employee)", "?SOCIALSECURITYGROUP"},
    {"?LOC:SSRATE", "SSRATE", false, "@N7.3~%~b", "Accrual Rate (Employer)", "?SOCIALSECURITYGROUP"},
    {"?LOC:SSLIMIT", "SSLIMIT", true, "@N8b", "Wage Limit", "?SOCIALSECURITYGROUP"},
    {"?LOC:MCRATE", "MCRATE", false, "@N7.3~%~b", "Medicare Rate", "?MEDICAREGROUP"},
    {"?LOC:MCLIMIT", "MCLIMIT", true, "@N8b", "Wage Limit", "?MEDICAREGROUP"},
    {"?LOC:MCADDITIONALRATE", "MCADDITIONALRATE", false, "@n-6.1~%~", "Additional MC Rate", "?MEDICAREGROUP"},
    {"?LOC:MCADDITIONALTHRESHOLD", "MCADDITIONALTHRESHOLD", true, "@n13", "Wage Min. for Additional MC",
     "?MEDICAREGROUP"},
    {"?LOC:FEDUNEMPRATE", "FEDUNEMPRATE", false, "@N7.3~%~b", "Unemployment Rate", "?UNEMPLOYMENTGROUP"},
    {"?LOC:FEDUNEMPLIMIT", "FEDUNEMPLIMIT", true, "@N8b", "Wage Limit", "?UNEMPLOYMENTGROUP"},
    {"?LOC:T2EMPLERATE", "T2EMPLERATE", false, "@N7.3~%~b", "Tier II Rate", "?TIER2GROUP"},
    {"?LOC:T2EMPLRRATE", "T2EMPLRRATE", false, "@N7.3~%~b", "", "?TIER2GROUP"},
    {"?LOC:T2EMPLELIMIT", "T2EMPLELIMIT", true, "@N8b", "Wage Limit", "?TIER2GROUP"},
    {"?LOC:T2EMPLRLIMIT", "T2EMPLRLIMIT", true, "@N8b", "", "?TIER2GROUP"},
    {"?LOC:SINGLESTDDEDUCTION", "SINGLESTDDEDUCTION", true, "@N10b", "Single Standard Deduction",
     "?INCOMETAXGROUP"},
    {"?LOC:MARRIEDSTDDEDUCTION", "MARRIEDSTDDEDUCTION", true, "@N10b", "Married Standard Deduction",
     "?INCOMETAXGROUP"},
    {"?LOC:NONRESIDENTALIENAMOUNT", "NONRESIDENTALIENAMOUNT", true, "@n10b",
     "Nonresident Alien (Pre-2020 W4)", "?INCOMETAXGROUP"},
    {"?LOC:NONRESIDENTALIENAMOUNT2020", "NONRESIDENTALIENAMOUNT2020", true, "@n10b",
     "Nonresident Alien (2020 W4)", "?INCOMETAXGROUP"},
}};

// Shown only in the federal edit mode.
constexpr std::array<const char*, 8> kEditModeControls{
    "?ADDYEAR",         "?LOC:EFFECTIVEDATE:PROMPT", "?LOC:EFFECTIVEDATE", "?CALENDAR",
    "?CREATEFEDTAXINI", "?ADDFEDTAXTABLE",           "?CHANGEFEDTAXTABLE", "?DELETEFEDTAXTABLE"};

// std::max needs both arguments to have one type, while the record numbers compared here come from
// fields of differing integer types. Widening both to 64 bits settles that and keeps their values
// intact.
std::int64_t largest(std::int64_t a, std::int64_t b) {
    return std::max(a, b);
}

}  // namespace

// Expects the tab and the group boxes named as parents to be in the window already, since it looks
// up their numbers to place its controls. The figures are allocated first because the entries are
// bound to them; replacing figures_ later would cut the entries off from the values that are
// loaded and saved.
void UpdatePRSetup::build_federal() {
    figures_ = std::make_unique<YearFigures>();
    const int tab = window_.number("?TAB6");
    window_.add(ControlKind::Prompt, "?LOC:TAXYEAR:PROMPT", "Show Settings for Tax Year", tab);
    auto& years = window_.add(ControlKind::List, "?LOC:TAXYEAR", "", tab);
    years.columns = {{.heading = "Year", .picture = "@n04"}};
    window_.add(ControlKind::Button, "?UPDATEFEDTAXTABLES", "Refresh", tab);
    window_.add(ControlKind::Button, "?VIEWFEDTAXES", "View by Year", tab);
    window_.add(ControlKind::Button, "?ADDYEAR", "Add a New Year", tab);
    window_.add(ControlKind::Button, "?CREATEFEDTAXINI", "Create FedTax.ini", tab);
    const int income = window_.number("?INCOMETAXGROUP");
    auto& tables = window_.add(ControlKind::List, "?LIST:FEDERALTAXTABLES", "", income);
    tables.columns = {{.heading = "Tax Withholding Tables", .picture = "@s30"}};
    window_.add(ControlKind::Button, "?ADDFEDTAXTABLE", "&Add", income);
    window_.add(ControlKind::Button, "?CHANGEFEDTAXTABLE", "&Change", income);
    window_.add(ControlKind::Button, "?DELETEFEDTAXTABLE", "&Delete", income);
    window_.add(ControlKind::Button, "?VIEWFEDTAXTABLE", "&View", income);
    for (std::size_t i = 0; i < kFigureControls.size(); ++i) {
        const auto& f = kFigureControls[i];
        const int parent = window_.number(f.parent);
        window_.add(ControlKind::Prompt, std::string(f.control) + ":PROMPT", f.prompt, parent);
        auto& c = window_.add(ControlKind::Entry, f.control, "", parent);
        c.picture = f.picture;
        // The entry edits the element of figures_, not the record, so typed changes reach PRTAXYR
        // only through SaveFedTaxYearFields.
        c.bind(framework::bind_for_field(figures_->values[i], Access_PRTAXYR(), f.field));
    }
    window_.add(ControlKind::Prompt, "?LOC:EFFECTIVEDATE:PROMPT", "EffectiveDate:", tab);
    auto& date = window_.add(ControlKind::Entry, "?LOC:EFFECTIVEDATE", "", tab);
    date.picture = "@d1";
    // The date cannot be typed; it is set through the calendar button, which keeps malformed dates
    // out.
    date.read_only = true;
    date.bind(framework::bind(figures_->effective));
    window_.add(ControlKind::Button, "?CALENDAR", "", tab);
    // Closing the calendar without a date yields no value, which is kept apart from a chosen date.
    // A chosen day is passed on as a 64-bit number.
    add_lookup({.entry = "?LOC:EFFECTIVEDATE",
                .find = {},
                .button = "?CALENDAR",
                .choose = [this]() -> std::optional<Value> {
                    const auto d = framework::calendar("Select a Date", figures_->effective);
                    if (!d) return std::nullopt;
                    return Value(static_cast<std::int64_t>(*d));
                }});

    // Bound as a function rather than a fixed value, so the table list's range reads whatever
    // tax_year_ holds when it is evaluated.
    bind_name("LOC:TaxYear", [this] { return Value(static_cast<int>(tax_year_)); });
    bind_name("LOC:FederalState", [] { return Value(kFederalState); });
    years_ = std::make_unique<framework::BrowseList>(*this, "?LOC:TAXYEAR", Access_PRTAXYR(), PRTY_KEYYEAR);
    years_->add_fields({{"PRTY:YEAR"}});
    tables_ = std::make_unique<framework::BrowseList>(*this, "?LIST:FEDERALTAXTABLES", Access_PRTaxTbl(),
                                                      PRTT_KEYSTATEYEARNAME);
    tables_->add_fields({{"PRTT:TableName"}, {"PRTT:TABLEID", false}});
    // Names run downwards within the state and year, which puts Single before Married and Married
    // before Head of Household. The condition set for this order is constantly true.
    const int by_name =
        tables_->add_sort_order(framework::SortOrder::parse("+PRTT:StateID,+PRTT:Year,-PRTT:TableName"));
    tables_->set_sort_condition(by_name, [] { return true; });
    // Both sort orders need the same two limits; an order without them would list tables of other
    // states or years.
    for (int order : {1, by_name}) {
        tables_->add_range(order, "PRTT:StateID", "LOC:FederalState");
        tables_->add_range(order, "PRTT:Year", "LOC:TaxYear");
    }
    // Ties the list to the year, so that a change of tax_year_ makes it rebuild for the new range.
    tables_->add_reset_field("LOC:TaxYear");
    tables_->set_update_controls("?ADDFEDTAXTABLE", "?CHANGEFEDTAXTABLE", "?DELETEFEDTAXTABLE");
    // This number links the browse to the form registered below. The dictionary lists count up
    // from 1 to 5, so 20 stays clear of them; a clash would attach the wrong form.
    tables_->set_update_number(20);
    // the federal table form is the module's own, not exported
    set_update(20, [] { (void)core::RunWindow<UpdatePRFedTax>({}); });
    set_edit_look(false);
}

// Switches the whole tab between viewing and editing. Off, the figure entries are read-only and
// skipped when tabbing, and the controls for changing years and tables are hidden. It changes only
// the look; take_federal_accepted tests FederalTableEditMode itself.
void UpdatePRSetup::set_edit_look(bool on) {
    edit_look_ = on;
    for (const auto& f : kFigureControls) {
        control(f.control).read_only = !on;
        control(f.control).skip = !on;
    }
    for (const char* c : kEditModeControls) control(c).hidden = !on;
    // Viewing a table is offered just where changing one is not, so this button runs opposite to
    // the ones above.
    control("?VIEWFEDTAXTABLE").hidden = on;
}

// Opens on the current year, or on the year before when that has no record yet. In 2025, for
// example, it tries 2025, then 2024, and with neither present leaves tax_year_ at 0, which the
// saving code takes to mean that no year is chosen.
void UpdatePRSetup::load_first_year() {
    auto& file = Access_PRTAXYR();
    const int year = year_of(today());
    PRTY.YEAR = year;
    bool found = file.TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    if (!found) {
        PRTY.YEAR = year - 1;
        found = file.TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    }
    // Both fetches failed with a year already put in the key field, so the record is emptied
    // before its figures are loaded.
    if (!found) file.Clear();
    tax_year_ = found ? static_cast<std::uint16_t>(PRTY.YEAR) : 0;
    LoadFedTaxYearFields();
    years_->reload();
    if (found) {
        // Rows are numbered from 1 for select_row but stored from 0, hence the subtraction. The
        // year is value 0 because it is the one field added to this browse.
        for (int r = 1; r <= years_->row_count(); ++r)
            if (years_->rows()[static_cast<std::size_t>(r - 1)].values[0].as_int() == tax_year_)
                years_->select_row(r);
    }
    // Must come after tax_year_ is set, since the list's range depends on it.
    tables_->reload();
}

// Reads whatever record is in the PRTAXYR buffer, so the caller has to fetch or clear it first.
// The display call at the end brings the new values to the screen.
void UpdatePRSetup::LoadFedTaxYearFields() {
    auto& file = Access_PRTAXYR();
    for (std::size_t i = 0; i < kFigureControls.size(); ++i) {
        // A field that yields no value counts as 0. Whole-dollar figures lose their cents instead
        // of being rounded, so 1234.56 becomes 1234, while rates keep their decimals.
        const Decimal v = file.Get(kFigureControls[i].field).value_or(Value(0)).as_decimal();
        figures_->values[i] = kFigureControls[i].whole ? v.truncated(0) : v;
    }
    figures_->effective = PRTY.EFFECTIVEDATE;
    window_.display();
}

// Fills the record buffer only and writes nothing to disk. The caller must have the right year's
// record loaded beforehand and update it afterwards, as save_tax_year does.
void UpdatePRSetup::SaveFedTaxYearFields() {
    auto& file = Access_PRTAXYR();
    for (std::size_t i = 0; i < kFigureControls.size(); ++i) {
        const Decimal v = kFigureControls[i].whole ? figures_->values[i].truncated(0) : figures_->values[i];
        (void)file.Put(kFigureControls[i].field, Value(v));
    }
    PRTY.EFFECTIVEDATE = figures_->effective;
}

// Returns true when no year is chosen, because there is nothing to save, and false when the year
// cannot be fetched or updated.
bool UpdatePRSetup::save_tax_year() {
    if (tax_year_ == 0) return true;
    auto& file = Access_PRTAXYR();
    PRTY.YEAR = tax_year_;
    // The buffer may hold another year by now, as browsing and scanning share it. Fetching again
    // puts the right record under the figures and keeps its other fields as stored.
    if (file.TryFetch(PRTY_KEYYEAR) != data::Level::Benign) return false;
    SaveFedTaxYearFields();
    return file.TryUpdate() == data::Level::Benign;
}

void UpdatePRSetup::SetRailroadLabels() {
    const bool railroad = SYS.PAYROLLTYPE == 1;
    control("?TIER2GROUP").hidden = !railroad;
    control("?SOCIALSECURITYGROUP").text = railroad ? "Tier I" : "Social Security";
    control("?SYS:SSDEDUCT:PROMPT").text = railroad ? "Tier I Deducted" : "Social Security Withheld";
    control("?SYS:SSACCRUAL:PROMPT").text = railroad ? "Tier I Accrued" : "Social Security Accrued";
    control("?LOC:SSRATE:PROMPT").text = railroad ? "Tier I Rate" : "Accrual Rate (Employer)";
    control("?UNEMPLOYMENTGROUP").text = railroad ? "Railroad Unemployment (RUIA)" : "Unemployment";
    control("?LOC:FEDUNEMPLIMIT:PROMPT").text = railroad ? "Monthly Wage Limit" : "Wage Limit";
}

// The highlighted row's record must be loaded before PRTY.YEAR is read. The base class still gets
// the event, whichever control it came from.
int UpdatePRSetup::take_new_selection() {
    if (field() == window_.number("?LOC:TAXYEAR") && years_->update_view_record()) {
        tax_year_ = static_cast<std::uint16_t>(PRTY.YEAR);
        LoadFedTaxYearFields();
    }
    return UpdateForm::take_new_selection();
}

// Returning true means the click is finished here; false lets it travel on, either because the
// control is not of this tab or because an add or delete has passed its checks and the browse
// should carry it out.
bool UpdatePRSetup::take_federal_accepted(int f) {
    auto is = [&](const char* name) { return f == window_.number(name); };
    if (is("?ADDFEDTAXTABLE")) {
        if (core::RefuseSetupReadOnly()) return true;
        // Hiding the button is not enough, because press_add_of_tab can post its event on this tab
        // without a click.
        if (!FederalTableEditMode) {
            message("Federal Tax Tables cannot be added|by the user.", "Cannot Add", Icon::Information);
            return true;
        }
        // The list is limited to the chosen year, so the ceiling of three applies to each year by
        // itself: with two tables listed a third may be added, with three the request ends here.
        if (tables_->row_count() >= 3) {
            message(
                "Only three tax tables, Single, Married, and Head of Household |are necessary for "
                "calculating federal tax withholdings.",
                "Cannot Add Tax Table", Icon::Information);
            return true;
        }
        return false;
    }
    if (is("?DELETEFEDTAXTABLE")) {
        if (core::RefuseSetupReadOnly()) return true;
        if (!FederalTableEditMode) {
            message("Federal Tax Tables cannot be deleted|by the user.", "Cannot Delete", Icon::Information);
            return true;
        }
        return false;
    }
    if (is("?VIEWFEDTAXTABLE")) {
        // Loads the highlighted table's record before the viewer is called; with no row to load,
        // the click does nothing.
        if (tables_->update_view_record()) (void)ProcedureTable::instance().call("ViewPRTaxTbl");
        return true;
    }
    if (is("?UPDATEFEDTAXTABLES")) {
        refresh_tables();
        return true;
    }
    if (is("?VIEWFEDTAXES")) {
        (void)ProcedureTable::instance().call("ViewFedTaxesByYear");
        return true;
    }
    if (is("?ADDYEAR")) {
        if (!core::RefuseSetupReadOnly()) add_new_year();
        return true;
    }
    if (is("?CREATEFEDTAXINI")) {
        // It writes the year's figures, so it is refused to read-only users as OK is.
        if (!core::RefuseSetupReadOnly()) create_fed_tax_ini();
        return true;
    }
    return false;
}

// The result is reported by the first case that fits, so the order of the tests matters: railroad
// payroll, a source that was not reached, refreshed years, then refusals and failures. The final
// message is right only because all of those have been ruled out.
void UpdatePRSetup::refresh_tables() {
    // it rewrites every federal year, so it is refused to read-only users as OK is
    if (core::RefuseSetupReadOnly()) return;
    // The answer is the number of the button, counted from 1, so anything but Yes leaves before
    // the source is looked up.
    if (message("This will refresh federal tax tables|for the current year. Do you wish to|proceed?",
                "Confirm Refresh Tax Tables", Icon::Question, std::string("&Yes|&No")) != 1)
        return;
    const std::string source = FedTaxSource(core::ini_manager());
    const auto done = RefreshFedTaxTables(1, source);
    if (done.railroad) {
        message("Railroad payroll does not use the federal tax tables.|Nothing was refreshed.", "Refresh");
    } else if (!done.reached) {
        message(UnreachedFedTaxSource(source) + "|The tax tables are as they were.", "Refresh Failed",
                Icon::Exclamation);
    } else if (done.newer > 0) {
        message("Tax tables have been refreshed: " + std::to_string(done.newer) +
                    (done.newer == 1 ? " year" : " years") + " refreshed.",
                "Process Complete");
    } else if (done.refused + done.failed > 0) {
        message("No tax table was refreshed.", "Refresh Failed", Icon::Exclamation);
    } else {
        message("Nothing newer was found: the tax tables are up to date.", "Process Complete");
    }
    years_->reload();
    tables_->reload();
}

// Makes the year after the newest one by copying: if 2024 is the newest, 2025 starts with its
// figures, tables and bracket lines. All three files belong to one unit of work, so year, tables
// and lines are committed together.
void UpdatePRSetup::add_new_year() {
    auto& years = Access_PRTAXYR();
    auto& tables = Access_PRTaxTbl();
    auto& lines = Access_PRTaxItm();
    data::UnitOfWork t({&lines, &tables, &years});
    if (!t) return;  // the user was told; no year added
    std::int32_t newest = 0;
    std::int64_t last_record = 0;
    // One pass over all years finds both the newest year and the highest record number. They are
    // tracked separately because the newest year need not carry the highest number.
    years.Set();
    while (years.Next() == data::Level::Benign) {
        newest = std::max(newest, PRTY.YEAR);
        last_record = largest(last_record, PRTY.RECORDID);
    }
    std::int32_t added = 0;
    if (newest != 0) {
        // Collected first, written after, so no insert disturbs a read.
        const auto old_tables = ReadFederalTables(newest);
        // Keyed by the old table number, because each copied table gets a new one and its lines
        // must still be found under the old.
        std::map<std::uint16_t, std::vector<BracketLine>> old_lines;
        for (const auto& table : old_tables) old_lines[table.id] = ReadBracketLines(table.id);
        std::int64_t last_line = 0;
        lines.Set();
        while (lines.Next() == data::Level::Benign) last_line = largest(last_line, PRTI.RECORDID);

        // Loads the newest year into the buffer. Only the record number and the year are then
        // replaced, so the insert carries the other fields over unchanged.
        PRTY.YEAR = newest;
        (void)years.TryFetch(PRTY_KEYYEAR);
        PRTY.RECORDID = static_cast<std::int32_t>(last_record + 1);
        PRTY.YEAR = newest + 1;
        (void)years.TryInsert();
        for (const auto& table : old_tables) {
            // Brings the whole old row back into the buffer, which the previous round's insert has
            // left on another table. A row that cannot be read again is skipped along with its
            // lines.
            if (tables.Reget(table.position) != data::Level::Benign) continue;
            PRTT.Year = newest + 1;
            // The old number is cleared before the next one is drawn; keeping it would leave the
            // copy claiming its source's identity.
            PRTT.TABLEID = 0;
            if (tables.TryPrimeAutoInc() != data::Level::Benign) continue;
            if (tables.TryInsert() != data::Level::Benign) continue;
            const std::uint16_t new_id = PRTT.TABLEID;
            for (const auto& line : old_lines[table.id]) {
                if (lines.Reget(line.position) != data::Level::Benign) continue;
                PRTI.TableID = new_id;
                // Numbers continue across all tables without starting over: if the highest was
                // 500, the first copied line gets 501 and the next 502.
                PRTI.RECORDID = static_cast<std::uint32_t>(++last_line);
                (void)lines.TryInsert();
            }
        }
        added = newest + 1;
    } else {
        // With no year on file there is nothing to copy, so a blank record for the current year is
        // inserted, without tables.
        years.Clear();
        PRTY.RECORDID = static_cast<std::int32_t>(last_record + 1);
        PRTY.YEAR = year_of(today());
        (void)years.TryInsert();
        added = PRTY.YEAR;
    }
    // The list is reloaded and the year announced only after a successful commit, so the message
    // never names a year that was not stored.
    if (t.Commit() != data::Level::Benign) return;
    years_->reload();
    message("Added tax year " + std::to_string(added) + ".", "Tax Year Added");
}

// The order counts: pending input is taken from the screen, the year is saved, and only then is
// the file created in the current folder. With no year chosen, or when saving fails, no file is
// written.
void UpdatePRSetup::create_fed_tax_ini() {
    if (tax_year_ == 0) return;
    window_.update();
    if (!save_tax_year()) return;
    const auto r = CreateFedTaxIni(current_folder());
    if (!r.written) {
        data::ShowFailure(r.error + " Writing " + r.path);
        return;
    }
    // The file opens in the desktop's editor for it: an argument vector, never a shell line.
    (void)open_document(r.path);
}

}  // namespace qal::setup
