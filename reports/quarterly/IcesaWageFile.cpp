#include "reports/quarterly/IcesaWageFile.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>

#include "core/AccessRights.h"
#include "core/ShowExportErrors.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/PayPeriodTwelfth.h"
#include "reports/quarterly/WageFileOutput.h"
#include "reports/quarterly/wagefiles/StateWageFile.h"

namespace qal::reports::quarterly {

using data::Level;

namespace {

struct FipsPair {
    std::string_view state, code;
};
constexpr FipsPair kFipsCodes[] = {
    {"AL", "01"}, {"AK", "02"}, {"AZ", "04"}, {"AR", "05"}, {"CA", "06"}, {"CO", "08"}, {"CT", "09"},
    {"DE", "10"}, {"FL", "12"}, {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IL", "17"}, {"IN", "18"},
    {"IA", "19"}, {"KS", "20"}, {"KY", "21"}, {"LA", "22"}, {"ME", "23"}, {"MD", "24"}, {"MA", "25"},
    {"MI", "26"}, {"MN", "27"}, {"MS", "28"}, {"MO", "29"}, {"MT", "30"}, {"NE", "31"}, {"NV", "32"},
    {"NH", "33"}, {"NJ", "34"}, {"NM", "35"}, {"NY", "36"}, {"NC", "37"}, {"ND", "38"}, {"OH", "39"},
    {"OK", "40"}, {"OR", "41"}, {"PA", "42"}, {"RI", "44"}, {"SC", "45"}, {"SD", "46"}, {"TN", "47"},
    {"TX", "48"}, {"UT", "49"}, {"VT", "50"}, {"VA", "51"}, {"WA", "53"}, {"WV", "54"}, {"WI", "55"},
    {"WY", "56"}, {"AS", "60"}, {"GU", "66"}, {"MP", "69"}, {"PR", "72"}, {"VI", "78"},
};

constexpr const char* kIcesaMandatory =
    "Must NOT be blank.  This is a mandatory field and must contain valid data.";

std::string icesa_digits(std::string_view s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

std::string icesa_left_justified(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string zero_filled(std::uint64_t v, std::size_t width) {
    std::string s = std::to_string(v);
    return s.size() >= width ? s : std::string(width - s.size(), '0') + s;
}

// The records' tables. An amount or count is named by the words its refusal uses; an employee's
// amounts are "... of" the employee.
using wagefiles::WageField;
using wagefiles::WageRecordLayout;
using F = wagefiles::WageFill;
constexpr int kLength = static_cast<int>(kIcesaRecordLength);

constexpr WageField kIcesaA[] = {
    {1, 1, F::AsGiven, "=A"},
    {2, 4, F::AsGiven, "year"},
    {6, 9, F::AsGiven, "fein"},
    {15, 4, F::AsGiven, "=UTAX"},
    {24, 40, F::Upper, "name"},
    {74, 40, F::Upper, "address"},
    {114, 20, F::Upper, "city"},
    {139, 2, F::Upper, "state"},
    {154, 5, F::AsGiven, "zip5"},
    {159, 5, F::AsGiven, "zip 6-10"},
    {164, 30, F::AsGiven, "=HUMAN RESOURCES MGR"},
    {194, 10, F::AsGiven, "phone"},
    {214, 1, F::AsGiven, "=Y"},
    {243, 8, F::AsGiven, "made"},
};
// Maryland's records are the general ones changed.
constexpr auto kIcesaMarylandA = wagefiles::ChangedRecord(kIcesaA, {2, 15, 214, 243});
constexpr WageField kIcesaB[] = {
    {1, 1, F::AsGiven, "=B"},     {2, 4, F::AsGiven, "year"},
    {6, 9, F::AsGiven, "fein"},   {35, 4, F::AsGiven, "=UTAX"},
    {147, 40, F::Upper, "name"},  {191, 35, F::Upper, "address from its first letter"},
    {226, 20, F::Upper, "city"},  {246, 2, F::Upper, "state"},
    {253, 5, F::AsGiven, "zip5"}, {258, 5, F::AsGiven, "zip 7-10"},
};
constexpr WageField kIcesaE[] = {
    {1, 1, F::AsGiven, "=E"},
    {2, 4, F::AsGiven, "year"},
    {6, 9, F::AsGiven, "fein"},
    {24, 40, F::Upper, "name"},
    {74, 40, F::Upper, "address"},
    {114, 20, F::Upper, "city"},
    {139, 2, F::Upper, "state"},
    {149, 5, F::AsGiven, "zip5"},
    {154, 5, F::AsGiven, "zip 6-10"},
    {167, 4, F::AsGiven, "=UTAX"},
    {171, 2, F::AsGiven, "fips"},
    {173, 12, F::AsGiven, "account"},
    {188, 2, F::AsGiven, "quarter month"},
    {190, 1, F::AsGiven, "=1"},
};
constexpr WageField kIcesaS[] = {
    {1, 1, F::AsGiven, "=S"},
    {2, 9, F::Zeros, "ssn"},
    {11, 20, F::Upper, "last"},
    {31, 12, F::Upper, "first"},
    {43, 1, F::Upper, "middle"},
    {44, 2, F::AsGiven, "fips"},
    {64, 14, F::Zeros, "quarter's gross wages"},
    {78, 14, F::Zeros, "excess wages"},
    {92, 14, F::Zeros, "taxable wages"},
    {143, 4, F::AsGiven, "=UTAX"},
    {147, 15, F::AsGiven, "tax id"},
    {212, 1, F::AsGiven, "month 1"},
    {213, 1, F::AsGiven, "month 2"},
    {214, 1, F::AsGiven, "month 3"},
    {215, 2, F::AsGiven, "quarter month"},
    {217, 4, F::AsGiven, "year"},
};
constexpr WageField kIcesaMarylandSAdded[] = {
    {147, 15, F::AsGiven, "account to the right"},
    {210, 1, F::AsGiven, "=0"},
    {248, 2, F::AsGiven, "=00"},
};
constexpr auto kIcesaMarylandS = wagefiles::ChangedRecord(kIcesaS, {78, 92, 143, 147}, kIcesaMarylandSAdded);
constexpr WageField kIcesaT[] = {
    {1, 1, F::AsGiven, "=T"},
    {2, 7, F::Zeros, "number of employees"},
    {9, 4, F::AsGiven, "=UTAX"},
    {27, 14, F::Zeros, "total of the quarter's gross wages"},
    {41, 14, F::Zeros, "total of the excess wages"},
    {55, 14, F::Zeros, "total of the taxable wages"},
    {82, 6, F::AsGiven, "rate"},
    {88, 13, F::Zeros, "tax due"},
    {227, 7, F::Zeros, "month 1's count"},
    {234, 7, F::Zeros, "month 2's count"},
    {241, 7, F::Zeros, "month 3's count"},
    {248, 3, F::AsGiven, "=201"},
    {251, 7, F::AsGiven, "=0000000"},
};
constexpr WageField kIcesaMarylandTAdded[] = {
    {82, 2, F::AsGiven, "quarter month"},
    {84, 4, F::AsGiven, "year"},
};
constexpr auto kIcesaMarylandT =
    wagefiles::ChangedRecord(kIcesaT, {9, 82, 88, 248, 251}, kIcesaMarylandTAdded);
constexpr WageField kIcesaF[] = {
    {1, 1, F::AsGiven, "=F"},
    {2, 10, F::Zeros, "number of employees"},
    {12, 10, F::AsGiven, "=0000000001"},
    {22, 4, F::AsGiven, "=UTAX"},
    {41, 15, F::Zeros, "total of the quarter's gross wages"},
    {71, 15, F::Zeros, "total of the taxable wages"},
};
constexpr auto kIcesaMarylandF = wagefiles::ChangedRecord(kIcesaF, {12, 22, 71});

// A variant's records: the employer's (A, B, E; Maryland's have no B), one per employee, the
// totals and the final record.
struct IcesaRecords {
    std::span<const WageRecordLayout> employer;
    WageRecordLayout employee, totals, final;
};
constexpr WageRecordLayout kIcesaEmployer[] = {
    {"A", kLength, kIcesaA}, {"B", kLength, kIcesaB}, {"E", kLength, kIcesaE}};
constexpr WageRecordLayout kIcesaMarylandEmployer[] = {{"A", kLength, kIcesaMarylandA},
                                                       {"E", kLength, kIcesaE}};
constexpr IcesaRecords kIcesaGeneral{
    kIcesaEmployer, {"S", kLength, kIcesaS}, {"T", kLength, kIcesaT}, {"F", kLength, kIcesaF}};
constexpr IcesaRecords kIcesaMaryland{kIcesaMarylandEmployer,
                                      {"S", kLength, kIcesaMarylandS},
                                      {"T", kLength, kIcesaMarylandT},
                                      {"F", kLength, kIcesaMarylandF}};

const IcesaRecords& icesa_records(const IcesaInput& in) {
    return in.state == "MD" ? kIcesaMaryland : kIcesaGeneral;
}

std::string zip_part(std::string_view zip, std::size_t from, std::size_t to) {
    return from - 1 < zip.size() ? std::string(zip.substr(from - 1, to - from + 1)) : std::string();
}

// The employer's values of the A, B and E records.
wagefiles::WageValues icesa_employer_values(const IcesaInput& in) {
    const std::string zip = icesa_left_justified(in.employer.zip);
    const Day d = in.made;
    wagefiles::WageValues v;
    v.text = {{"year", zero_filled(static_cast<std::uint64_t>(in.year), 4)},
              {"fein", icesa_digits(in.employer.fein).substr(0, 9)},
              {"name", in.employer.name},
              {"address", in.employer.address},
              {"address from its first letter", icesa_left_justified(in.employer.address)},
              {"city", in.employer.city},
              {"state", in.state},
              {"zip5", zip.substr(0, std::min<std::size_t>(5, zip.size()))},
              {"zip 6-10", zip_part(in.employer.zip, 6, 10)},
              {"zip 7-10", zip_part(in.employer.zip, 7, 10)},
              {"made", zero_filled(static_cast<std::uint64_t>(month_of(d)), 2) +
                           zero_filled(static_cast<std::uint64_t>(day_of(d)), 2) +
                           zero_filled(static_cast<std::uint64_t>(year_of(d)), 4)},
              {"fips", std::string(fips_code(in.state))},
              {"account", in.account},
              {"quarter month", zero_filled(static_cast<std::uint64_t>(in.quarter * 3), 2)}};
    std::string phone = icesa_digits(in.employer.phone);
    phone.erase(0, std::min(phone.find_first_not_of('0'), phone.size()));  // taken as a number
    if (phone.size() > 10)
        v.refused["phone"] =
            "The company's telephone number " + clip(in.employer.phone) + " has more than ten digits.";
    else
        v.text["phone"] = std::string(10 - phone.size(), '0') + phone;
    return v;
}

struct IcesaTotals {
    std::uint64_t count = 0;
    std::array<std::uint64_t, 3> months{};
    Decimal gross, excess, taxable;
};

class IcesaLayout {
  public:
    explicit IcesaLayout(const IcesaInput& in) : in_(in), records_(icesa_records(in)) {}

    IcesaText text() {
        IcesaText out;
        if (clip(in_.state).empty())
            refused_ = "The definition names no state: the wage file is made for one state.";
        if (in_.quarter < 1 || in_.quarter > 4)
            refused_ = "The quarter " + std::to_string(in_.quarter) + " is not a calendar quarter.";
        if (in_.year < 1000 || in_.year > 9999)
            refused_ = "The year " + std::to_string(in_.year) + " is not valid.";
        if (!refused_.empty()) {
            out.refused = refused_;
            return out;
        }
        for (const IcesaWorker& w : in_.workers) {
            totals_.gross += w.quarter_gross;
            totals_.excess += w.excess;
            totals_.taxable += w.taxable;
            for (int m = 0; m < 3; ++m)
                if (w.worked[static_cast<std::size_t>(m)]) ++totals_.months[static_cast<std::size_t>(m)];
            ++totals_.count;
        }
        text_.reserve((in_.workers.size() + 5) * (kIcesaRecordLength + 2));
        const wagefiles::WageValues employer = icesa_employer_values(in_);
        for (const WageRecordLayout& layout : records_.employer) add(layout, employer);
        // One set of values for every employee record, its fields' texts overwritten in place.
        wagefiles::WageValues worker = worker_values_frame(employer);
        const WorkerSlots slots(worker);
        const wagefiles::BoundWageRecord employee(records_.employee, worker);
        for (const IcesaWorker& w : in_.workers) {
            fill_worker_values(w, slots, worker);
            add(employee, &w);
        }
        const wagefiles::WageValues totals = totals_values(employer);
        add(records_.totals, totals);
        add(records_.final, totals);
        if (!refused_.empty()) {
            out.refused = refused_;
            return out;
        }
        text_.resize(text_.size() - 2);  // the last record has no line end
        out.text = std::move(text_);
        return out;
    }

  private:
    static std::string worker_name(const IcesaWorker& w) { return clip(w.first) + " " + clip(w.last); }

    // Adds the record, or keeps the first refusal of the file in words.
    void add(const WageRecordLayout& layout, const wagefiles::WageValues& values) {
        add(wagefiles::BoundWageRecord(layout, values));
    }
    // worker: whom the record is about, named in a refusal.
    void add(const wagefiles::BoundWageRecord& record, const IcesaWorker* worker = nullptr) {
        const wagefiles::WageRecordText r = record.lay_out();
        if (!r.refused) {
            text_ += r.line;
            text_ += "\r\n";
            return;
        }
        if (!refused_.empty()) return;
        const std::string who = worker ? worker_name(*worker) : std::string();
        const wagefiles::WageRefusal& f = *r.refused;
        const std::string what = std::string(f.field->source) + (who.empty() ? "" : " of " + who);
        switch (f.why_kind) {
            case wagefiles::WageRefused::Amount:
                refused_ = "The " + what + " " + f.value +
                           (f.amount.sign() < 0 ? " is negative." : " is too large for the file.");
                break;
            case wagefiles::WageRefused::TooWide:
                refused_ = "The " + what + " is too large for the file.";
                break;
            case wagefiles::WageRefused::Character:
            case wagefiles::WageRefused::Given:
                refused_ = f.why;
                break;
        }
    }

    // The fields every employee record shares (the employer's, the state's), and the employee's
    // own fields named with no values yet.
    wagefiles::WageValues worker_values_frame(const wagefiles::WageValues& employer) const {
        wagefiles::WageValues v;
        const std::string account = clip(in_.account);
        v.text = {{"ssn", ""},
                  {"last", ""},
                  {"first", ""},
                  {"middle", ""},
                  {"fips", employer.text.at("fips")},
                  {"tax id", icesa_digits(in_.tax_id)},
                  {"account to the right",
                   std::string(15 - std::min<std::size_t>(15, account.size()), ' ') + account},
                  {"quarter month", employer.text.at("quarter month")},
                  {"year", employer.text.at("year")},
                  {"month 1", ""},
                  {"month 2", ""},
                  {"month 3", ""}};
        v.amount = {
            {"quarter's gross wages", Decimal()}, {"excess wages", Decimal()}, {"taxable wages", Decimal()}};
        return v;
    }

    // Where an employee's own values are in the employee record's values, found once.
    struct WorkerSlots {
        explicit WorkerSlots(wagefiles::WageValues& v)
            : ssn(v.text.at("ssn")),
              last(v.text.at("last")),
              first(v.text.at("first")),
              middle(v.text.at("middle")),
              months{&v.text.at("month 1"), &v.text.at("month 2"), &v.text.at("month 3")},
              gross(v.amount.at("quarter's gross wages")),
              excess(v.amount.at("excess wages")),
              taxable(v.amount.at("taxable wages")) {}
        std::string &ssn, &last, &first, &middle;
        std::array<std::string*, 3> months;
        Decimal &gross, &excess, &taxable;
    };

    void fill_worker_values(const IcesaWorker& w, const WorkerSlots& slots, wagefiles::WageValues& v) const {
        slots.ssn = std::to_string(std::max(w.ssn, 0));
        slots.last = w.last;
        slots.first = icesa_left_justified(w.first);
        slots.middle = icesa_left_justified(w.middle);
        for (std::size_t m = 0; m < 3; ++m) *slots.months[m] = w.worked[m] ? "1" : "0";
        slots.gross = w.quarter_gross;
        slots.excess = w.excess;
        slots.taxable = w.taxable;
        if (!v.refused.empty()) v.refused.clear();
        if (w.ssn < 0 || w.ssn > 999999999)
            v.refused["ssn"] = "The Social Security number of " + worker_name(w) + " is not valid.";
    }

    wagefiles::WageValues totals_values(const wagefiles::WageValues& employer) const {
        wagefiles::WageValues v;
        v.text = {{"number of employees", std::to_string(totals_.count)},
                  {"quarter month", employer.text.at("quarter month")},
                  {"year", employer.text.at("year")}};
        for (std::size_t m = 0; m < 3; ++m)
            v.text["month " + std::to_string(m + 1) + "'s count"] = std::to_string(totals_.months[m]);
        v.amount = {{"total of the quarter's gross wages", totals_.gross},
                    {"total of the excess wages", totals_.excess},
                    {"total of the taxable wages", totals_.taxable},
                    {"tax due", (in_.rate / Decimal(100) * totals_.taxable).rounded(2)}};
        const Decimal fraction = (in_.rate / Decimal(100)).rounded(5);
        if (in_.rate.sign() < 0 || fraction >= Decimal(1))
            v.refused["rate"] = "The state's unemployment rate " + in_.rate.to_string() +
                                "% does not fit the file (0 to 99.999).";
        else
            v.text["rate"] =
                "." + zero_filled(static_cast<std::uint64_t>((fraction * Decimal(100000)).to_int64()), 5);
        return v;
    }

    const IcesaInput& in_;
    const IcesaRecords& records_;
    IcesaTotals totals_;
    std::string text_, refused_;
};

Decimal quarter_gross_of(const PRPriorSRecord& p, int q) {
    switch (q) {
        case 1:
            return p.Q1StateGrossUser;
        case 2:
            return p.Q2StateGrossUser;
        case 3:
            return p.Q3StateGrossUser;
        case 4:
            return p.Q4StateGrossUser;
        default:
            return Decimal();
    }
}

// Employees with a distribution line whose pay period includes the 12th of each month of the
// quarter, read once through the period-end key over the quarter's window; frequency holds each
// employee's pay periods a year.
std::map<std::uint32_t, std::array<bool, 3>> icesa_month_flags(
    int year, int quarter, const std::unordered_map<std::uint32_t, int>& frequency) {
    std::map<std::uint32_t, std::array<bool, 3>> flags;
    int longest = quarterly::PayPeriodDays(0);
    for (const auto& [employee, periods] : frequency)
        longest = std::max(longest, quarterly::PayPeriodDays(periods));
    const int first_month = quarter * 3 - 2;
    const Day last = make_date(first_month + 2, 12, year) + longest - 1;
    auto& lines = Access_PRDetail();
    lines.UseFile();
    lines.Clear();
    PRDET.PeriodEndDate = make_date(first_month, 12, year);
    lines.Set(PRDET_KEYPERIODENDDATEJOB, PRDET_KEYPERIODENDDATEJOB);
    const data::FieldsRead line_fields(lines, {"PeriodEndDate", "EmployeeID"});
    while (lines.Next() == Level::Benign && PRDET.PeriodEndDate <= last) {
        const auto f = frequency.find(PRDET.EmployeeID);
        const int periods = f == frequency.end() ? 0 : f->second;
        for (int m = 0; m < 3; ++m)
            if (quarterly::PeriodIncludesTwelfth(PRDET.PeriodEndDate, periods, first_month + m, year))
                flags[PRDET.EmployeeID][static_cast<std::size_t>(m)] = true;
    }
    return flags;
}

// The quarter figures of every PRPriorS row of the state and year, by employee, in one pass of
// the file in record order; each employee's rows in the order of the employee, state and year key.
std::map<std::uint32_t, std::vector<std::array<Decimal, 4>>> icesa_prior_rows(const std::string& state,
                                                                              int year) {
    struct Found {
        std::uint32_t employee;
        std::string state;  // as stored: the key orders a state with trailing blanks after it
        std::array<Decimal, 4> gross;
    };
    std::vector<Found> found;
    static constexpr std::string_view kFields[] = {"EmployeeID",       "StateID",          "EarningsYear",
                                                   "Q1StateGrossUser", "Q2StateGrossUser", "Q3StateGrossUser",
                                                   "Q4StateGrossUser"};
    (void)Access_PRPriorS().ReadEach(kFields, [&](const void* row, std::int64_t) {
        const auto& p = *static_cast<const PRPriorSRecord*>(row);
        if (p.EarningsYear == year && p.StateID.clip() == state)
            found.push_back({p.EmployeeID,
                             std::string(p.StateID.view()),
                             {quarter_gross_of(p, 1), quarter_gross_of(p, 2), quarter_gross_of(p, 3),
                              quarter_gross_of(p, 4)}});
        return true;
    });
    // Record order kept among rows of the same key, as the key's walk has them.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.employee != b.employee ? a.employee < b.employee : a.state < b.state;
    });
    std::map<std::uint32_t, std::vector<std::array<Decimal, 4>>> rows;
    for (Found& f : found) rows[f.employee].push_back(f.gross);
    return rows;
}

}  // namespace

std::string_view fips_code(std::string_view state) {
    for (const FipsPair& p : kFipsCodes)
        if (p.state == state) return p.code;
    return {};
}

IcesaText icesa_file_text(const IcesaInput& in) {
    return IcesaLayout(in).text();
}

Decimal icesa_taxable_wages(const Decimal& quarter_gross, const Decimal& year_gross, const Decimal& limit) {
    if (year_gross <= limit) return quarter_gross;
    const Decimal excess_so_far = year_gross - limit;
    return quarter_gross > excess_so_far ? quarter_gross - excess_so_far : Decimal();
}

IcesaInput gather_icesa_input(std::string_view state, int year, int quarter, std::string_view account,
                              const std::vector<IcesaEntry>& entries) {
    IcesaInput in;
    in.state = clip(state);
    in.year = year;
    in.quarter = quarter;
    in.account = std::string(account);
    in.made = today();

    auto& company = Access_Systems();
    company.UseFile();
    company.Set();
    if (company.Next() != Level::Benign) company.Clear();
    in.employer = {SYS.COMPANYNAME.clip(),     SYS.ADDRESS1.clip(), SYS.CITY.clip(),
                   std::string(SYS.ZIP.str()), SYS.PHONE.clip(),    SYS.FedTaxID.clip()};

    Decimal limit;
    auto& states = Access_PRState();
    states.UseFile();
    states.Clear();
    PRS.StateID = in.state;
    if (states.TryFetch(PRS_KEYSTATEID) == Level::Benign) {
        in.tax_id = PRS.TaxID.clip();
        in.rate = Decimal::from_double(PRS.UnempEmployerRate, 6);
        limit = PRS.UnempWageLimit;
    }

    if (quarter < 1 || quarter > 4) return in;  // refused by the layout
    const auto priors = icesa_prior_rows(in.state, year);
    // The employees in one pass: every one's pay periods for the months' flags, and the names and
    // numbers of those with figures of the state.
    struct Person {
        std::int32_t ssn = 0;
        std::string last, first, middle;
    };
    std::unordered_map<std::uint32_t, int> frequency;
    std::unordered_map<std::uint32_t, Person> people;
    {
        static constexpr std::string_view kFields[] = {"EmployeeID", "PayPeriods", "SSN",
                                                       "LastName",   "FirstName",  "Middle"};
        (void)Access_PREmp().ReadEach(kFields, [&](const void* row, std::int64_t) {
            const auto& e = *static_cast<const PREmpRecord*>(row);
            frequency[e.EmployeeID] = static_cast<int>(e.PayPeriods.to_int64());
            if (priors.count(e.EmployeeID))
                people[e.EmployeeID] = {e.SSN, e.LastName.clip(), e.FirstName.clip(), e.Middle.clip()};
            return true;
        });
    }
    const auto flags = icesa_month_flags(year, quarter, frequency);
    for (const IcesaEntry& e : entries) {
        const auto rows = priors.find(e.employee);
        const auto person = people.find(e.employee);
        if (rows == priors.end() || person == people.end()) continue;
        for (const std::array<Decimal, 4>& gross : rows->second) {
            if (std::all_of(gross.begin(), gross.end(), [](const Decimal& g) { return g.is_zero(); }))
                continue;
            Decimal year_gross;
            for (int q = 1; q <= quarter; ++q) year_gross += gross[static_cast<std::size_t>(q - 1)];
            IcesaWorker w;
            w.ssn = person->second.ssn;
            w.last = person->second.last;
            w.first = person->second.first;
            w.middle = person->second.middle;
            w.quarter_gross = gross[static_cast<std::size_t>(quarter - 1)];
            w.taxable = icesa_taxable_wages(w.quarter_gross, year_gross, limit);
            w.excess = e.excess;
            if (const auto f = flags.find(e.employee); f != flags.end()) w.worked = f->second;
            in.workers.push_back(std::move(w));
        }
    }
    return in;
}

bool icesa_employer_complete(const IcesaInput& in) {
    core::W2ErrorQ::Free();
    // The employer's fields every A, B and E record must fill, found in the records' tables.
    struct Mandatory {
        const char* source;
        const char* name;
    };
    static constexpr Mandatory kMandatory[] = {{"name", "Employer Name"},
                                               {"address", "Employer Address"},
                                               {"address from its first letter", "Employer Address"},
                                               {"city", "City"},
                                               {"zip5", "Zip Code"}};
    const wagefiles::WageValues values = icesa_employer_values(in);
    const std::string& fein = values.text.at("fein");
    std::uint32_t number = 0;
    for (const WageRecordLayout& layout : icesa_records(in).employer) {
        ++number;
        for (const WageField& f : layout.fields)
            for (const Mandatory& m : kMandatory) {
                if (std::string_view(f.source) != m.source || !clip(values.text.at(m.source)).empty())
                    continue;
                core::W2ErrorQRow r;
                r.ERRORSSN = fein;
                r.REFERENCE = std::string(m.name) + " [Position " + std::to_string(f.from) + " through " +
                              std::to_string(f.from + f.width - 1) + "]";
                r.USERENTRY = "[" + std::string(static_cast<std::size_t>(f.width), ' ') + "]";
                r.ERRORDESCRIPTION = kIcesaMandatory;
                r.ERRRECORDNUMBER = number;
                r.RECORDINDICATORCODE = layout.kind;
                core::W2ErrorQ::Add(r);
            }
    }
    core::W2ErrorQ::SetRecordsTested(number);
    core::W2ErrorQ::SetSource({"", PRLIM.ReportTitle.clip()});  // checked before the file is named
    return core::W2ErrorQ::Records() == 0;
}

bool write_icesa_file(std::string_view state, int year, int quarter, std::string_view account,
                      const std::vector<IcesaEntry>& entries) {
    constexpr const char* kCaption = "ICESA File Not Created";
    if (!core::UserHasRight(&UserFileRecord::ViewConfidential)) {
        message(
            "The ICESA wage file was not created: it holds Social Security numbers,|which your user "
            "may not see.||The report itself has printed.",
            kCaption, Icon::Exclamation);
        return false;
    }
    const IcesaInput input = gather_icesa_input(state, year, quarter, account, entries);
    if (!icesa_employer_complete(input)) {
        core::ShowExportErrors();
        core::SayExportHalted();
        return false;
    }
    const IcesaText text = icesa_file_text(input);
    if (!text.ok()) {
        message("The ICESA wage file was not created.||" + text.refused, kCaption, Icon::Exclamation);
        return false;
    }
    const std::string folder = wage_file_folder();
    const std::string name = "Wages_Q" + std::to_string(quarter) + ".txt";
    switch (write_wage_file(folder, name, text.text, kCaption)) {
        case WageFileWrite::InUse:
            message("The existing text file: " + folder + "/" + name + "|" +
                        "is currently in use and a new file cannot be created at this time.",
                    "File In Use", Icon::Exclamation);
            return false;
        case WageFileWrite::Failed:
            return false;
        case WageFileWrite::Written:
            break;
    }
    tell_wage_file_created(folder, name);
    return true;
}

}  // namespace qal::reports::quarterly
