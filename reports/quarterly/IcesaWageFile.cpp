#include "reports/quarterly/IcesaWageFile.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "core/AccessRights.h"
#include "core/ShowExportErrors.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/fixed_width.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/PayPeriodTwelfth.h"
#include "reports/quarterly/WageFileOutput.h"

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

// One record being laid out; the first value that does not fit is remembered.
class IcesaRecord {
  public:
    IcesaRecord(char kind, std::string& refused) : refused_(refused) { r_[0] = kind; }
    // Text from position `from` (counting from 1), ASCII, cut or blank-filled to width.
    void text(std::size_t from, std::size_t width, std::string_view value, bool in_upper = false) {
        std::string why;
        r_.replace(from - 1, width, fixed_text(value, width, in_upper, &why));
        if (!why.empty()) refuse(why);
    }
    void upper_text(std::size_t from, std::size_t width, std::string_view value) {
        text(from, width, value, true);
    }
    // Whole cents, zero-filled, no sign and no point.
    void amount(std::size_t from, std::size_t width, const Decimal& value, std::string_view what) {
        if (value.sign() < 0)
            return refuse("The " + std::string(what) + " " + value.to_string(2) + " is negative.");
        const Decimal cents = value.rounded(2) * Decimal(100);
        const std::string digits = zero_filled(static_cast<std::uint64_t>(cents.to_int64()), width);
        if (cents.overflowed() || digits.size() > width)
            return refuse("The " + std::string(what) + " " + value.to_string(2) +
                          " is too large for the file.");
        text(from, width, digits);
    }
    void count(std::size_t from, std::size_t width, std::uint64_t value, std::string_view what) {
        const std::string digits = zero_filled(value, width);
        if (digits.size() > width) return refuse("The " + std::string(what) + " is too large for the file.");
        text(from, width, digits);
    }
    void refuse(std::string why) {
        if (refused_.empty()) refused_ = std::move(why);
    }
    const std::string& str() const { return r_; }

  private:
    std::string r_ = std::string(kIcesaRecordLength, ' ');
    std::string& refused_;
};

struct IcesaTotals {
    std::uint64_t count = 0;
    std::array<std::uint64_t, 3> months{};
    Decimal gross, excess, taxable;
};

class IcesaLayout {
  public:
    explicit IcesaLayout(const IcesaInput& in)
        : in_(in),
          md_(in.state == "MD"),
          fips_(fips_code(in.state)),
          fein_(icesa_digits(in.employer.fein).substr(0, 9)),
          zip_(icesa_left_justified(in.employer.zip)),
          year_(zero_filled(static_cast<std::uint64_t>(in.year), 4)),
          quarter_month_(zero_filled(static_cast<std::uint64_t>(in.quarter * 3), 2)) {}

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
        add(a_record());
        if (!md_) add(b_record());
        add(e_record());
        for (const IcesaWorker& w : in_.workers) add(s_record(w));
        add(t_record());
        out.text += f_record();  // the last record has no line end
        if (!refused_.empty()) {
            out.refused = refused_;
            out.text.clear();
            return out;
        }
        out.text = std::move(text_) + out.text;
        return out;
    }

  private:
    void add(const std::string& record) { text_ += record + "\r\n"; }

    std::string phone() {
        std::string d = icesa_digits(in_.employer.phone);
        d.erase(0, std::min(d.find_first_not_of('0'), d.size()));  // taken as a number
        if (d.size() > 10) {
            if (refused_.empty())
                refused_ = "The company's telephone number " + clip(in_.employer.phone) +
                           " has more than ten digits.";
            return std::string(10, '0');
        }
        return std::string(10 - d.size(), '0') + d;
    }

    std::string a_record() {
        IcesaRecord r('A', refused_);
        if (!md_) {
            r.text(2, 4, year_);
            r.text(15, 4, "UTAX");
            r.text(214, 1, "Y");
            const Day d = in_.made;
            r.text(243, 8,
                   zero_filled(static_cast<std::uint64_t>(month_of(d)), 2) +
                       zero_filled(static_cast<std::uint64_t>(day_of(d)), 2) +
                       zero_filled(static_cast<std::uint64_t>(year_of(d)), 4));
        }
        r.text(6, 9, fein_);
        r.upper_text(24, 40, in_.employer.name);
        r.upper_text(74, 40, in_.employer.address);
        r.upper_text(114, 20, in_.employer.city);
        r.upper_text(139, 2, in_.state);
        r.text(154, 5, zip_.substr(0, std::min<std::size_t>(5, zip_.size())));
        r.text(159, 5, zip_part(in_.employer.zip, 6, 10));
        r.text(164, 30, "HUMAN RESOURCES MGR");
        r.text(194, 10, phone());
        return r.str();
    }

    static std::string zip_part(std::string_view zip, std::size_t from, std::size_t to) {
        return from - 1 < zip.size() ? std::string(zip.substr(from - 1, to - from + 1)) : std::string();
    }

    std::string b_record() {
        IcesaRecord r('B', refused_);
        r.text(2, 4, year_);
        r.text(6, 9, fein_);
        r.text(35, 4, "UTAX");
        r.upper_text(147, 40, in_.employer.name);
        r.upper_text(191, 35, icesa_left_justified(in_.employer.address));
        r.upper_text(226, 20, in_.employer.city);
        r.upper_text(246, 2, in_.state);
        r.text(253, 5, zip_.substr(0, std::min<std::size_t>(5, zip_.size())));
        r.text(258, 5, zip_part(in_.employer.zip, 7, 10));
        return r.str();
    }

    std::string e_record() {
        IcesaRecord r('E', refused_);
        r.text(2, 4, year_);
        r.text(6, 9, fein_);
        r.upper_text(24, 40, in_.employer.name);
        r.upper_text(74, 40, in_.employer.address);
        r.upper_text(114, 20, in_.employer.city);
        r.upper_text(139, 2, in_.state);
        r.text(149, 5, zip_.substr(0, std::min<std::size_t>(5, zip_.size())));
        r.text(154, 5, zip_part(in_.employer.zip, 6, 10));
        r.text(167, 4, "UTAX");
        r.text(171, 2, fips_);
        r.text(173, 12, in_.account);
        r.text(188, 2, quarter_month_);
        r.text(190, 1, "1");
        return r.str();
    }

    std::string s_record(const IcesaWorker& w) {
        IcesaRecord r('S', refused_);
        if (w.ssn < 0 || w.ssn > 999999999)
            r.refuse("The Social Security number of " + clip(w.first) + " " + clip(w.last) +
                     " is not valid.");
        r.text(2, 9, zero_filled(static_cast<std::uint64_t>(std::max(w.ssn, 0)), 9));
        r.upper_text(11, 20, w.last);
        r.upper_text(31, 12, icesa_left_justified(w.first));
        r.upper_text(43, 1, icesa_left_justified(w.middle));
        r.text(44, 2, fips_);
        const std::string who = clip(w.first) + " " + clip(w.last);
        r.amount(64, 14, w.quarter_gross, "quarter's gross wages of " + who);
        for (std::size_t m = 0; m < 3; ++m) r.text(212 + m, 1, w.worked[m] ? "1" : "0");
        r.text(215, 2, quarter_month_);
        r.text(217, 4, year_);
        if (md_) {
            const std::string account = clip(in_.account);
            r.text(147, 15, std::string(15 - std::min<std::size_t>(15, account.size()), ' ') + account);
            r.text(210, 1, "0");
            r.text(248, 2, "00");
        } else {
            r.amount(78, 14, w.excess, "excess wages of " + who);
            r.amount(92, 14, w.taxable, "taxable wages of " + who);
            r.text(143, 4, "UTAX");
            r.text(147, 15, icesa_digits(in_.tax_id));
        }
        return r.str();
    }

    std::string t_record() {
        IcesaRecord r('T', refused_);
        r.count(2, 7, totals_.count, "number of employees");
        r.amount(27, 14, totals_.gross, "total of the quarter's gross wages");
        r.amount(41, 14, totals_.excess, "total of the excess wages");
        r.amount(55, 14, totals_.taxable, "total of the taxable wages");
        for (std::size_t m = 0; m < 3; ++m) r.count(227 + 7 * m, 7, totals_.months[m], "month's count");
        if (md_) {
            r.text(82, 2, quarter_month_);
            r.text(84, 4, year_);
            return r.str();
        }
        r.text(9, 4, "UTAX");
        const Decimal fraction = (in_.rate / Decimal(100)).rounded(5);
        if (in_.rate.sign() < 0 || fraction >= Decimal(1)) {
            r.refuse("The state's unemployment rate " + in_.rate.to_string() +
                     "% does not fit the file (0 to 99.999).");
        } else {
            const Decimal places = fraction * Decimal(100000);
            r.text(82, 6, "." + zero_filled(static_cast<std::uint64_t>(places.to_int64()), 5));
        }
        r.amount(88, 13, tax_due(), "tax due");
        r.text(248, 3, "201");
        r.text(251, 7, "0000000");
        return r.str();
    }

    Decimal tax_due() const { return (in_.rate / Decimal(100) * totals_.taxable).rounded(2); }

    std::string f_record() {
        IcesaRecord r('F', refused_);
        r.count(2, 10, totals_.count, "number of employees");
        r.amount(41, 15, totals_.gross, "total of the quarter's gross wages");
        if (!md_) {
            r.text(12, 10, "0000000001");
            r.text(22, 4, "UTAX");
            r.amount(71, 15, totals_.taxable, "total of the taxable wages");
        }
        return r.str();
    }

    const IcesaInput& in_;
    bool md_;
    std::string_view fips_;
    std::string fein_, zip_, year_, quarter_month_;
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
// quarter, read once through the period-end key over the quarter's window.
std::map<std::uint32_t, std::array<bool, 3>> icesa_month_flags(int year, int quarter) {
    std::map<std::uint32_t, std::array<bool, 3>> flags;
    std::map<std::uint32_t, int> frequency;
    int longest = quarterly::PayPeriodDays(0);
    {
        auto& employees = Access_PREmp();
        employees.UseFile();
        employees.Clear();
        employees.Set(PRE_KEYEMPLOYEEID);
        const data::FieldsRead employee_fields(employees, {"EmployeeID", "PayPeriods"});
        while (employees.Next() == Level::Benign) {
            const int periods = static_cast<int>(PRE.PayPeriods.to_int64());
            frequency[PRE.EmployeeID] = periods;
            longest = std::max(longest, quarterly::PayPeriodDays(periods));
        }
    }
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

// The quarter figures of every PRPriorS row of the state and year, by employee, in one pass.
std::map<std::uint32_t, std::vector<std::array<Decimal, 4>>> icesa_prior_rows(const std::string& state,
                                                                              int year) {
    std::map<std::uint32_t, std::vector<std::array<Decimal, 4>>> rows;
    auto& priors = Access_PRPriorS();
    priors.UseFile();
    priors.Clear();
    priors.Set(PRPS_KEYEMPLOYEESTATEYEAR);
    const data::FieldsRead prior_fields(
        priors, {"Q1StateGrossUser", "Q2StateGrossUser", "Q3StateGrossUser", "Q4StateGrossUser"});
    while (priors.Next() == Level::Benign)
        if (PRPS.EarningsYear == year && PRPS.StateID.clip() == state)
            rows[PRPS.EmployeeID].push_back({quarter_gross_of(PRPS, 1), quarter_gross_of(PRPS, 2),
                                             quarter_gross_of(PRPS, 3), quarter_gross_of(PRPS, 4)});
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

    const auto flags = icesa_month_flags(year, quarter);
    if (quarter < 1 || quarter > 4) return in;  // refused by the layout
    const auto priors = icesa_prior_rows(in.state, year);
    // The employees' names and numbers, read in one pass.
    struct Person {
        std::int32_t ssn = 0;
        std::string last, first, middle;
    };
    std::map<std::uint32_t, Person> people;
    auto& employees = Access_PREmp();
    employees.UseFile();
    employees.Clear();
    employees.Set(PRE_KEYEMPLOYEEID);
    const data::FieldsRead employee_fields(employees,
                                           {"EmployeeID", "SSN", "LastName", "FirstName", "Middle"});
    while (employees.Next() == Level::Benign)
        if (priors.count(PRE.EmployeeID))
            people[PRE.EmployeeID] = {PRE.SSN, PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip()};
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
    const std::string fein = icesa_digits(in.employer.fein).substr(0, 9);
    struct Field {
        char record;
        int from, width;
        const char* name;
        const std::string* value;
    };
    const std::string zip5 = icesa_left_justified(in.employer.zip).substr(0, 5);
    const Field fields[] = {
        {'A', 24, 40, "Employer Name", &in.employer.name},  {'A', 74, 40, "Employer Address", &in.employer.address},
        {'A', 114, 20, "City", &in.employer.city},          {'A', 154, 5, "Zip Code", &zip5},
        {'B', 147, 40, "Employer Name", &in.employer.name}, {'B', 191, 35, "Employer Address", &in.employer.address},
        {'B', 226, 20, "City", &in.employer.city},          {'B', 253, 5, "Zip Code", &zip5},
        {'E', 24, 40, "Employer Name", &in.employer.name},  {'E', 74, 40, "Employer Address", &in.employer.address},
        {'E', 114, 20, "City", &in.employer.city},          {'E', 149, 5, "Zip Code", &zip5},
    };
    std::uint32_t number = 0;
    char last = 0;
    const bool maryland = in.state == "MD";
    for (const Field& f : fields) {
        if (f.record == 'B' && maryland) continue;
        if (f.record != last) {
            ++number;
            last = f.record;
        }
        if (!clip(*f.value).empty()) continue;
        core::W2ErrorQRow r;
        r.ERRORSSN = fein;
        r.REFERENCE = std::string(f.name) + " [Position " + std::to_string(f.from) + " through " +
                      std::to_string(f.from + f.width - 1) + "]";
        r.USERENTRY = "[" + std::string(static_cast<std::size_t>(f.width), ' ') + "]";
        r.ERRORDESCRIPTION = kIcesaMandatory;
        r.ERRRECORDNUMBER = number;
        r.RECORDINDICATORCODE = std::string(1, f.record);
        core::W2ErrorQ::Add(r);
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
