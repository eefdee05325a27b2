#include "reports/aca/HealthCoverageModule.h"
#include "platform/data/error_manager.h"

#include <sstream>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRInsure.h"
#include "platform/runtime/message.h"

namespace qal::reports::aca {

HealthCoverageState& HealthCoverage() {
    static HealthCoverageState state;
    return state;
}

std::string Chars(std::string_view s, std::size_t from, std::size_t length) {
    std::string out = from - 1 < s.size() ? std::string(s.substr(from - 1, length)) : std::string();
    out.resize(length, ' ');
    return out;
}

std::string AllYearChoice(std::string_view codes) {
    const std::string head = Chars(codes, 1, 2);
    if (head == "No") return "None all year";
    if (head == "Di") return "Different by month";
    if (head == "--" || clip(head).empty()) return "";
    return clip(head) + " all year";
}

std::string StoreCodes(std::string_view choice, const std::array<std::string, 12>& months,
                       std::string_view start_month) {
    std::string out;
    const std::string c = clip(choice);
    const bool by_month = c.empty() || c[0] == 'D';
    if (by_month) {
        out = c.empty() ? "--" : "Di";
        for (const auto& m : months) out += Chars(m, 1, 2);
    } else if (c[0] == '1' || c[0] == '2') {
        out = c.substr(0, 2);
    } else {
        out = "No";
    }
    out.resize(28, ' ');
    out += Chars(start_month, 1, 2);
    return out;
}

std::array<std::string, 12> MonthCodes(std::string_view codes) {
    std::array<std::string, 12> out;
    for (std::size_t m = 0; m < 12; ++m) out[m] = clip(Chars(codes, 3 + 2 * m, 2));
    return out;
}

std::string PlanStartMonth(std::string_view line14) {
    const std::string m = Chars(line14, 29, 2);
    return clip(m).empty() ? "01" : m;
}

std::string CoverageDescription(std::string_view months) {
    if (clip(months).empty()) return kNoCoverage;
    if (months.substr(0, 1) == "X") return kCoveredAllYear;
    return kCoveredPartYear;
}

int AgeOnJanuaryFirst(Day birth, int year) {
    if (birth == 0) return 0;
    const int age = year - year_of(birth) - ((month_of(birth) > 1 || day_of(birth) > 1) ? 1 : 0);
    return age < 0 ? 0 : age;
}

std::int64_t SsnDigits(std::string_view text) {
    std::int64_t n = 0;
    int digits = 0;
    for (char c : text)
        if (c >= '0' && c <= '9' && digits < 9) {
            n = n * 10 + (c - '0');
            ++digits;
        }
    return n;
}

std::string ContactName(std::string_view first, std::string_view middle, std::string_view last,
                        std::string_view suffix) {
    std::string name = clip(first);
    if (!clip(middle).empty()) name += " " + clip(middle) + ".";
    if (!clip(last).empty()) name += " " + clip(last);
    if (!clip(suffix).empty()) name += " " + clip(suffix);
    return cut(trim(name), 30);
}

void BuildContactNames(PRInsureRecord& row) {
    row.INSURANCECONTACT = ContactName(row.InsuranceContactFirst, row.InsuranceContactMiddle,
                                       row.InsuranceContactLast, row.InsuranceContactSuffix);
    row.DGECONTACT =
        ContactName(row.DGEContactFirst, row.DGEContactMiddle, row.DGEContactLast, row.DGEContactSuffix);
}

namespace {

template <std::size_t A, std::size_t B, std::size_t C, std::size_t D, std::size_t E>
bool SplitName(const FixedString<A>& full, FixedString<B>& first, FixedString<C>& middle,
               FixedString<D>& last, FixedString<E>& suffix) {
    if (full.empty() || !first.empty() || !last.empty()) return false;
    std::vector<std::string> words;
    std::istringstream in(full.str());
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() == 2) {
        first = words[0];
        last = words[1];
    } else if (words.size() == 3 || words.size() == 4) {
        first = words[0];
        middle = words[1].substr(0, 1);
        last = words[2];
        if (words.size() == 4) suffix = words[3];
    } else {
        first = cut(full.clip(), 15);
    }
    return true;
}

}  // namespace

bool SplitContactNames(PRInsureRecord& row) {
    const bool a = SplitName(row.INSURANCECONTACT, row.InsuranceContactFirst, row.InsuranceContactMiddle,
                             row.InsuranceContactLast, row.InsuranceContactSuffix);
    const bool b = SplitName(row.DGECONTACT, row.DGEContactFirst, row.DGEContactMiddle, row.DGEContactLast,
                             row.DGEContactSuffix);
    return a || b;
}

std::string EmployeeFormName(const PREmpRecord& e) {
    std::string name = e.FirstName.clip();
    const std::string middle = e.Middle.clip();
    if (!middle.empty()) name += " " + middle + (middle.size() == 1 ? "." : "");
    if (!e.LastName.empty()) name += " " + e.LastName.clip();
    if (!e.Suffix.empty()) name += ", " + e.Suffix.clip();
    return trim(name);
}

std::string JoinStreet(std::string_view line1, std::string_view line2) {
    std::string s = clip(line1);
    if (!clip(line2).empty()) s += ", " + clip(line2);
    return s;
}

std::string CountryZip(std::string_view country, std::string_view zip) {
    const std::string c = clip(country);
    return (c.empty() ? std::string("USA") : c) + "  " + clip(zip);
}

bool FetchFilerRow() {
    auto& file = Access_PRInsure();
    PRIN = PRInsureRecord{};
    PRIN.RecordID = kFilerRow;
    if (file.TryFetch(PRIN_KEYRECORDID) == data::Level::Benign) return true;
    const bool empty = file.Records() == 0;
    PRIN = PRInsureRecord{};
    PRIN.RecordID = kFilerRow;
    PRIN.ProviderName = kFilerName;
    if (empty) PRIN.AGGREGATEDGROUP = 2;
    if (file.TryInsert() != data::Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Adding PRInsure");
        return false;
    }
    return true;
}

void FetchProvider(std::uint32_t provider_id) {
    PRIN = PRInsureRecord{};
    if (provider_id <= kFilerRow) return;
    PRIN.RecordID = provider_id;
    if (Access_PRInsure().TryFetch(PRIN_KEYRECORDID) != data::Level::Benign) PRIN = PRInsureRecord{};
}

std::vector<PREmpDepRecord> Dependents(std::uint32_t employee) {
    std::vector<PREmpDepRecord> out;
    auto& deps = Access_PREmpDep();
    PREP = PREmpDepRecord{};
    PREP.EMPLOYEEID = employee;
    deps.Set(PREP_KEYEMPLOYEEID, PREP_KEYEMPLOYEEID);
    while (deps.Next() == data::Level::Benign && PREP.EMPLOYEEID == employee) out.push_back(PREP);
    return out;
}

bool UserMaySeeSsn() {
    return core::UserHasRight(&UserFileRecord::ViewConfidential);
}

bool InCodeList(std::string_view list, std::string_view code) {
    const std::string c = Chars(code, 1, 2);
    for (std::size_t at = 0; at + 1 < list.size(); at += 2)
        if (list.substr(at, 2) == c) return true;
    return false;
}

}  // namespace qal::reports::aca
