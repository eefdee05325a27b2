#include "reports/compliance/railroad/RailroadDefinition.h"

#include <string>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRRuia.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

// Item 10 of the G-440 for the form just printed: the BA-3 with its regular compensation line,
// the BA-11 or the BA-6a.
void mark_report_type(std::string_view code) {
    RailroadState& m = RailroadModule();
    for (auto* box : {&m.BOX10A, &m.BOX10A1, &m.BOX10A2, &m.BOX10A3, &m.BOX10B, &m.BOX10B1, &m.BOX10B2,
                      &m.BOX10C, &m.BOX10D, &m.BOX10E})
        *box = "";
    if (code == kTypeBA3) {
        m.BOX10A = "X";
        m.BOX10A1 = "X";
    } else if (code == kTypeBA11) {
        m.BOX10D = "X";
    } else if (code == kTypeBA6) {
        m.BOX10E = "X";
    }
}

void call(std::string_view procedure) {
    if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
        message("The Procedure " + std::string(procedure) + " has not been defined.", "Procedure not defined",
                Icon::Exclamation);
}

}  // namespace

const RailroadType* railroad_type(std::string_view code) {
    for (const RailroadType& t : kRailroadTypes)
        if (t.code == code) return &t;
    return nullptr;
}

void RunRailroadDispatch() {
    ReportFilter = std::to_string(PRLIM.LimitID);
    const std::string code = PRLIM.REPORTTYPE.clip();
    // The sheet's no-sample mark belongs to the BA-11 about to run, never to an earlier one.
    RailroadModule().IAM2 = "";
    const RailroadType* type = railroad_type(code);
    if (!type) return;
    call(type->procedure);
    if (!type->board_form) return;
    // The sheet accompanies only a form the user was allowed to print.
    if (!may_print_full_ssn()) return;
    mark_report_type(code);
    call("PrintFormG440");
}

void prime_railroad_defaults() {
    PRLIM.Report = kRailroadReport;
    PRLIM.REPORTTYPE = kTypeBA11;
    PRLIM.LABELFORMAT = "Annual";
    PRLIM.DATEFROM = today();
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
}

bool may_print_full_ssn() {
    return core::UserHasRight(&UserFileRecord::ViewConfidential);
}

AddressBlock company_address_block() {
    const std::string city = SYS.CITY.clip() + ", " + SYS.STATE.clip() + " " + SYS.ZIP.clip();
    const std::string one = SYS.ADDRESS1.clip();
    const std::string two = SYS.ADDRESS2.clip();
    AddressBlock b;
    if (!one.empty() && !two.empty())
        b = {{one, two, city}};
    else if (!one.empty() || !two.empty())
        b = {{one.empty() ? two : one, city, ""}};
    else
        b = {{city, "", ""}};
    return b;
}

std::string board_name() {
    std::string name = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " ";
    const std::string middle = trim(PRE.Middle.view());
    if (!middle.empty()) name += middle.front();
    return name;
}

namespace {

// Where the figures were kept before they were the company's data: each station's company INI.
constexpr const char* kRuiaSection = "Railroad Unemployment";

std::string company_ini() {
    return INIPATH.empty() ? join_path(clip(DATAPATH), "qalpr.ini") : INIPATH;
}

std::optional<Decimal> ruia_value(const std::string& key) {
    const std::optional<Decimal> d = Decimal::parse(clip(IniFile(company_ini()).read(kRuiaSection, key, "")));
    if (!d || d->sign() <= 0) return std::nullopt;
    return d;
}

std::optional<Decimal> positive(const Decimal& d) {
    return d.sign() > 0 ? std::optional<Decimal>(d) : std::nullopt;
}

// The year's row into PRRU; false when there is none.
bool fetch_year(int year) {
    PRRU = PRRuiaRecord{};
    PRRU.Year = static_cast<std::uint16_t>(year);
    return Access_PRRuia().TryFetch(PRRU_KEYYEAR) == data::Level::Benign;
}

FileResult write_year(int year, const RuiaYear& figures) {
    const bool found = fetch_year(year);
    PRRU.Year = static_cast<std::uint16_t>(year);
    PRRU.MonthlyBase = figures.base.value_or(Decimal{});
    PRRU.Rate = figures.rate.value_or(Decimal{});
    const data::Level done = found ? Access_PRRuia().TryUpdate() : Access_PRRuia().TryInsert();
    if (done == data::Level::Benign) return {};
    return {FILE_ACCESS_DENIED, "The RUIA figures of " + std::to_string(year) +
                                    " could not be kept: " + data::warning_error_text()};
}

}  // namespace

RuiaYear read_ruia_year(int year) {
    if (fetch_year(year)) return {positive(PRRU.MonthlyBase), positive(PRRU.Rate)};
    // A company whose figures a station's INI kept: taken over once, the same for every station.
    const std::string y = std::to_string(year);
    const RuiaYear kept{ruia_value("Monthly Compensation Base " + y), ruia_value("Contribution Rate " + y)};
    if (kept.base || kept.rate) (void)write_year(year, kept);
    return kept;
}

FileResult keep_ruia_year(int year, const RuiaYear& figures) {
    return write_year(year, figures);
}

}  // namespace qal::reports::compliance::railroad
