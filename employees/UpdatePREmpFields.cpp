#include "employees/UpdatePREmpFields.h"

#include <cctype>

#include "employees/EmployeeRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using R = CodeRule;

const std::array<CodeEntry, 15>& CodeEntries() {
    static const std::array<CodeEntry, 15> entries{{
        {"?PRE:TAXSTATE", "TaxState", "?CALLLOOKUP", 1, &Access_PRState, PRS_KEYSTATEID, "StateID", "",
         R::TaxState, ""},
        {"?PRE:WCOMPSTATE", "WCompState", "?CALLLOOKUP:2", 1, &Access_PRState, PRS_KEYSTATEID, "StateID", "",
         R::StateRow, ""},
        {"?PRE:LBSTATE", "LBState", "?CALLLOOKUP:10", 1, &Access_PRState, PRS_KEYSTATEID, "StateID", "",
         R::StateRow, ""},
        {"?PRE:UNEMPSTATE", "UnempState", "?CALLLOOKUP:3", 1, &Access_PRState, PRS_KEYSTATEID, "StateID", "",
         R::StateRow, ""},
        {"?PRE:DEFAULTLOCALITY1", "DefaultLocality1", "?CALLLOOKUP:5", 5, &Access_PRLocal, PRLO_KEYLOCALID,
         "LocalID", "", R::LocalityRow, ""},
        {"?PRE:DEFAULTLOCALITY2", "DefaultLocality2", "?CALLLOOKUP:6", 5, &Access_PRLocal, PRLO_KEYLOCALID,
         "LocalID", "", R::LocalityRow, ""},
        {"?PRE:DEFAULTACCOUNT", "DefaultAccount", "?CALLLOOKUP:DEFAULTGL", 7, &Access_GLMaster,
         GLM_KEYACCOUNT, "Account", "Description", R::Described, "?GLACCOUNTDESC"},
        {"?PRE:WCOMP", "WComp", "?CALLLOOKUP:DEFAULTWC", 8, &Access_PRWC, PRWC_KEYWCID, "WCID", "DESCRIPTION",
         R::Described, "?WCDESCRIPTION"},
        {"?PRE:LIABILITY", "Liability", "?CALLLOOKUP:DEFAULTLB", 9, &Access_PRLiab, PRL_KEYLBID, "LBID",
         "Description", R::Described, "?LBDESCRIPTION"},
        {"?PRE:CERTIFIED", "Certified", "?CALLLOOKUP:DEFAULTCERT", 10, &Access_PRCert, PRC_KEYCERTIFIEDID,
         "CertifiedID", "Description", R::Described, "?CERTDESCRIPTION"},
        {"?PRE:DEFAULTUNION", "DefaultUnion", "?CALLLOOKUP:DEFAULTFRINGE", 11, &Access_PRUnTabl,
         PRUT_KEYTABLEID, "TABLEID", "Description", R::Described, "?FRINGEDESCRIPTION"},
        {"?PRE:SHIFT", "Shift", "?CALLLOOKUP:DEFAULTSHIFT", 12, &Access_PRShift, PRSH_KEYSHIFTID, "ShiftID",
         "Description", R::Described, "?SHIFTDESCRIPTION"},
        {"?PRE:DEFAULTJOB", "DefaultJob", "?CALLLOOKUP:DEFAULTJOB", 13, &Access_JCHeader, JCH_KEYJOBID,
         "JOBID", "JOBNAME", R::Job, "?JOBNAME"},
        {"?PRE:DEFAULTCOSTCODE", "DefaultCostCode", "?CALLLOOKUP:DEFAULTCOSTCODE", 14, &Access_JCCODE,
         JCD_KEYCOSTCODE, "CostCode", "Description", R::CostCode, "?COSTCODEDESCRIPTION"},
        {"?PRE:DEFAULTPAYPAK", "DEFAULTPAYPAK", "?CALLLOOKUP:PRPAYPAK", 15, &Access_PRPayPak,
         PRPP_KEYRECORDID, "RECORDID", "Description", R::Described, "?PAYPACKAGEDESCRIPTION"},
    }};
    return entries;
}

const CodeEntry* CodeEntryOf(std::string_view entry) {
    const std::string up = upper(entry);
    for (const auto& c : CodeEntries())
        if (up == c.entry) return &c;
    return nullptr;
}

int CostCodeLength() {
    return COSTCODELEN > 0 && COSTCODELEN <= 14 ? COSTCODELEN : 10;
}

namespace {

// The key a code is looked up by: a cost code without its category suffix.
Value key_of(const CodeEntry& c, const Value& code) {
    if (c.rule != R::CostCode) return code;
    return Value(clip(code.as_text()).substr(0, static_cast<std::size_t>(CostCodeLength())));
}

}  // namespace

Value CodeValue(const CodeEntry& c) {
    return Access_PREmp().Get(c.field).value_or(Value());
}

bool CodeExists(const CodeEntry& c, const Value& code) {
    auto& f = c.file();
    f.Clear();
    if (!f.Put(c.key_field, key_of(c, code))) return false;
    return f.TryFetch(c.key) == data::Level::Benign;
}

void PositionCode(const CodeEntry& c, const Value& code) {
    auto& f = c.file();
    f.Clear();
    (void)f.Put(c.key_field, key_of(c, code));
}

Value PickedCode(const CodeEntry& c) {
    return c.file().Get(c.key_field).value_or(Value());
}

std::string CodeDescription(const CodeEntry& c) {
    if (!*c.name_field || !CodeExists(c, CodeValue(c))) return {};
    return clip(c.file().Get(c.name_field).value_or(Value()).as_text().substr(0, 30));
}

std::string CostCodeSuffix(std::string_view code) {
    const std::string bare = clip(code);
    const auto n = static_cast<std::size_t>(CostCodeLength());
    return bare.size() > n ? bare.substr(n, 4) : std::string();
}

std::string CostCodeWithSuffix(std::string_view code, std::string_view suffix) {
    const std::string bare = clip(code);
    if (bare.empty()) return bare;
    const auto n = static_cast<std::size_t>(CostCodeLength());
    if (!clip(suffix).empty()) return clip(bare.substr(0, n) + std::string(suffix));
    if (bare.size() == n) return bare + "L";
    return bare;
}

// ---- the employee's state and locality rows -----------------------------------------------------

bool EmployeeHasState(std::uint32_t employee, std::string_view state) {
    auto& f = Access_PREmpS();
    KeptRecord keep(f);
    PRES = PREmpSRecord{};
    PRES.EmployeeID = employee;
    PRES.StateID = state;
    f.Set(PRES_KEYEMPLOYEESTATE, PRES_KEYEMPLOYEESTATE);
    return f.Next() == data::Level::Benign && PRES.EmployeeID == employee && PRES.StateID == state;
}

bool EmployeeHasLocality(std::uint32_t employee, std::string_view locality) {
    auto& f = Access_PREmpL();
    KeptRecord keep(f);
    PREL = PREmpLRecord{};
    PREL.EmployeeID = employee;
    PREL.LocalityID = locality;
    f.Set(PREL_KEYEMPLOYEELOCALITY, PREL_KEYEMPLOYEELOCALITY);
    return f.Next() == data::Level::Benign && PREL.EmployeeID == employee && PREL.LocalityID == locality;
}

namespace {

// The withholding table a new state row starts with.
std::uint16_t first_table(std::string_view state, char marital) {
    auto& t = Access_PRTaxTbl();
    KeptRecord keep(t);
    PRTT = PRTaxTblRecord{};
    PRTT.StateID = state;
    t.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
    std::optional<std::uint16_t> first;
    while (t.Next() == data::Level::Benign && PRTT.StateID == state) {
        if (!first) first = PRTT.TABLEID;
        const std::string name = PRTT.TableName.clip();
        if (!marital || (!name.empty() && std::toupper(static_cast<unsigned char>(name[0])) ==
                                              std::toupper(static_cast<unsigned char>(marital))))
            return PRTT.TABLEID;
    }
    return first.value_or(0);
}

}  // namespace

bool AddEmployeeState(std::uint32_t employee, std::string_view state, char marital) {
    if (clip(state).empty() || EmployeeHasState(employee, state)) return false;
    const std::uint16_t table = first_table(state, marital);
    auto& f = Access_PREmpS();
    KeptRecord keep(f);
    if (f.PrimeRecord() != data::Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Autoincrementing PREmpS");
        return false;
    }
    PRES.EmployeeID = employee;
    PRES.StateID = state;
    PRES.TaxTable = table;
    if (f.TryInsert() != data::Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Inserting PREmpS");
        return false;
    }
    return true;
}

// ---- duplicates ----------------------------------------------------------------------------------

namespace {
OtherEmployee other_in_alias() {
    return {PRE1.EmployeeID, PRE1.FullName.clip(), PRE1.Executive == 1};
}
}  // namespace

std::optional<OtherEmployee> EmployeeWithId(std::uint32_t id) {
    auto& f = Access_PREMPALIAS();
    PRE1 = PREmpRecord{};
    PRE1.EmployeeID = id;
    if (f.TryFetch(PRE1_KEYEMPLOYEEID) != data::Level::Benign || PRE1.FullName.empty()) return std::nullopt;
    return other_in_alias();
}

std::optional<OtherEmployee> OtherEmployeeWithSSN(std::int32_t ssn, std::uint32_t own_id) {
    if (ssn == 0) return std::nullopt;
    auto& f = Access_PREMPALIAS();
    f.Set();
    while (f.Next() == data::Level::Benign)
        if (PRE1.EmployeeID != own_id && PRE1.SSN == ssn) return other_in_alias();
    return std::nullopt;
}

bool MayName(const OtherEmployee& e) {
    return !e.executive || EXECPR != 0;
}

// ---- letter case of text fields ------------------------------------------------------------------

const std::array<CaseField, 24>& CaseFields() {
    static const std::array<CaseField, 24> fields{{
        {"?PRE:EXTERNALID", "PRE:ExternalID"},
        {"?PRE:FIRSTNAME", "PRE:FirstName"},
        {"?PRE:MIDDLE", "PRE:Middle"},
        {"?PRE:LASTNAME", "PRE:LastName"},
        {"?PRE:PREFERREDNAME", "PreferredName"},
        {"?PRE:ADDRESS1", "PRE:Address1"},
        {"?PRE:ADDRESS2", "PRE:Address2"},
        {"?PRE:CITY", "PRE:City"},
        {"?PRE:CLASSIFICATION", "PRE:Classification"},
        {"?PRE:UD1", "PRE:UD1"},
        {"?PRE:UD2", "PRE:UD2"},
        {"?PRE:UD3", "PRE:UD3"},
        {"?PRE:UD4", "PRE:UD4"},
        {"?PRE:UD5", "PRE:UD5"},
        {"?PRE:UD6", "PRE:UD6"},
        {"?PRE:UD7", "PRE:UD7"},
        {"?PRE:UD8", "PRE:UD8"},
        {"?PRE:UD9", "PRE:UD9"},
        {"?PRE:UD10", "PRE:UD10"},
        {"?PRE:UD11", "PRE:UD11"},
        {"?PRE:UD12", "PRE:UD12"},
        {"?PRE:UD13", "PRE:UD13"},
        {"?PRE:UD14", "PRE:UD14"},
        {"?PRE:UD15", "PRE:UD15"},
    }};
    return fields;
}

namespace {
struct CaseItem {
    const char* mode;
    const char* text;
};
constexpr CaseItem kCaseItems[] = {{"DEF", "small text"}, {"CAP", "Capitalized Text"}, {"UPR", "ALL CAPS"}};
constexpr const char* kBullet = "\u2022 ";
}  // namespace

std::string CaseMode(std::string_view remembered, bool upper_switch, bool capitalized) {
    const std::string r = clip(remembered).substr(0, 3);
    for (const auto& i : kCaseItems)
        if (r == i.mode) return r;
    return upper_switch ? "UPR" : capitalized ? "CAP" : "DEF";
}

std::string CaseMenuText(std::string_view mode) {
    std::string text;
    for (const auto& i : kCaseItems) {
        if (!text.empty()) text += "|";
        text += (mode == i.mode ? kBullet : "   ") + std::string(i.text);
    }
    return text;
}

framework::PopupMenu CaseMenu(std::string_view mode) {
    framework::PopupMenu menu;
    for (const auto& i : kCaseItems) {
        menu.add_item((mode == i.mode ? kBullet : "   ") + std::string(i.text), i.mode);
        menu.find(i.mode)->checked = mode == i.mode;
    }
    return menu;
}

// ---- date boxes ----------------------------------------------------------------------------------

const std::array<DateBox, 3>& DateBoxes() {
    static const std::array<DateBox, 3> boxes{{
        {"?PRE:BIRTHDATE", "?POPCALENDAR", "BirthDate", true},
        {"?PRE:LASTDATEWORKED", "?POPCALENDAR:5", "LASTDATEWORKED", true},
        {"?PRE:LASTRAISEDATE", "?CALENDAR:LASTRAISEDATE", "LASTRAISEDATE", false},
    }};
    return boxes;
}

}  // namespace qal::employees
