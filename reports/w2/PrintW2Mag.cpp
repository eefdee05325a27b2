// The export file of a W-2 run: the electronic filing file (RA, RE, an RW per employee with its
// RO, RT, RU, RF records of 512 positions), checked as it is written, or the plain CSV file.
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/AccessRights.h"
#include "core/Box12Codes.h"
#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/spill_records.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "reports/w2/Efw2File.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Mag.h"
#include "reports/w2/W2Records.h"

namespace qal::reports::w2 {
namespace {

using data::Level;

// The software vendor code NACTP assigns, four digits; blank while the software has none.
constexpr std::string_view kVendorCode = "";
constexpr const char* kMustNotBeBlank =
    "Must NOT be blank.  This is a mandatory field and must contain valid data.";
constexpr const char* kNumericOrBlank = "Must be numeric or blank.";

// The amounts of one employee, in dollars.
struct Amounts {
    Decimal box1, box2, box3, box4, box5, box6, tips, allocated_tips, dependent_care;
    // Box 12 by the row of the code table whose field carries it.
    std::array<Decimal, core::kBox12CodeCount> box12;
    Decimal nq457, nq_other;
    bool retirement_plan = false;
    // Box 12 entries the year's file has no field for, as the W-2 shows them.
    std::vector<std::pair<std::string, Decimal>> without_field;
    bool any() const {
        for (const Decimal* d : {&box1, &box2, &box3, &box4, &box5, &box6, &allocated_tips})
            if (!d->is_zero()) return true;
        return std::any_of(box12.begin(), box12.end(), [](const Decimal& d) { return !d.is_zero(); });
    }
    // The same amounts with those a record refused (written as zeros) counted as zero; refused
    // points into this object's members.
    Amounts as_written(const std::vector<const Decimal*>& refused) const {
        Amounts out = *this;
        const auto* self = reinterpret_cast<const unsigned char*>(this);
        for (const Decimal* d : refused) {
            const auto at = reinterpret_cast<const unsigned char*>(d) - self;
            if (at >= 0 && static_cast<std::size_t>(at) + sizeof(Decimal) <= sizeof(Amounts))
                *reinterpret_cast<Decimal*>(reinterpret_cast<unsigned char*>(&out) + at) = Decimal();
        }
        return out;
    }
    void add(const Amounts& o) {
        // Most of an employee's amounts are zero, and a zero adds nothing a record writes.
        const auto sum = [](Decimal& a, const Decimal& b) {
            if (!b.is_zero()) a += b;
        };
        sum(box1, o.box1), sum(box2, o.box2), sum(box3, o.box3), sum(box4, o.box4), sum(box5, o.box5);
        sum(box6, o.box6), sum(tips, o.tips), sum(allocated_tips, o.allocated_tips);
        sum(dependent_care, o.dependent_care);
        for (std::size_t i = 0; i < box12.size(); ++i) sum(box12[i], o.box12[i]);
        sum(nq457, o.nq457), sum(nq_other, o.nq_other);
    }
};

// An amount of a record: its field (eleven positions in RW and RO, fifteen in RT and RU) and the
// member of the amounts or the row of box 12 that holds it.
struct Money {
    Efw2Field field;
    Decimal Amounts::*member;
    std::size_t box12 = core::kBox12CodeCount;  // a row of the code table rather than a member
    const Decimal& of(const Amounts& a) const {
        return box12 < core::kBox12CodeCount ? a.box12[box12] : a.*member;
    }
};

// The fields of the code table's rows in a record, with the record's other amounts, in position
// order; the totals' fields when totals is set. The same for every employee: each record kind
// makes its list once.
std::vector<Money> with_box12(std::vector<Money> money, core::Efw2Record record, bool totals) {
    for (std::size_t i = 0; i < core::kBox12CodeCount; ++i) {
        const core::Box12Code& c = core::kBox12Codes[i];
        const int from = totals ? c.total_from : c.employee_from;
        if (c.record == record && core::Box12FileField(c.code) == i)
            money.push_back({{"Code " + std::string(c.code), from, from + (totals ? 14 : 10)}, nullptr, i});
    }
    std::stable_sort(money.begin(), money.end(),
                     [](const Money& x, const Money& y) { return x.field.from < y.field.from; });
    return money;
}

// The fields the error list names, where the records write them.
const Efw2Field kContactName{"Contact Name", 396, 422};
const Efw2Field kContactEmail{"Contact E-Mail/Internet", 446, 485};
const Efw2Field kFirstName{"Employee First Name", 12, 26};
const Efw2Field kLastName{"Employee Last Name", 42, 61};
const Efw2Field kSsWages{"Social Security Wages", 210, 220};
const Efw2Field kSsTax{"Social Security Tax Withheld", 221, 231};
const Efw2Field kMedicareWages{"Medicare Wages & Tips", 232, 242};
const Efw2Field kSsTips{"Social Security Tips", 254, 264};
const Efw2Field kStateCode{"State Code", 3, 4};

// The city, state and ZIP code of an address whose city starts at a position.
struct AddressFields {
    Efw2Field city, state, zip;
};
AddressFields address_at(int city) {
    return {{"City", city, city + 21}, {"State", city + 22, city + 23}, {"Zip Code", city + 24, city + 28}};
}

// Trailing blanks dropped, the text not copied.
std::string_view clipped(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A name as FileText makes it, cut at n bytes, in room of its own: an employee's record takes
// several, and the record's text() upper-cases them.
class FileName {
  public:
    FileName(std::string_view s, std::size_t n) {
        for (const char c : clipped(s))
            if (c != ',' && size_ < n && size_ < sizeof text_) text_[size_++] = c;
    }
    std::string_view view() const { return {text_, size_}; }

  private:
    char text_[64];
    std::size_t size_ = 0;
};

struct ZipParts {
    std::string zip, extension;
};
ZipParts zip_of(std::string_view zip) {
    const std::string d = DigitsOf(zip);
    if (d.size() < 6) return {d.substr(0, 5), "    "};
    return {d.substr(0, 5), d.substr(5, 4)};
}

struct Employer {
    std::string ein, name, location, delivery, city, state, contact, phone_ra, phone_ext, phone_re, fax;
    ZipParts zip;
};

// The FIPS numeric codes of the states and the District of Columbia.
constexpr std::pair<const char*, const char*> kFipsCodes[] = {
    {"AL", "01"}, {"AK", "02"}, {"AZ", "04"}, {"AR", "05"}, {"CA", "06"}, {"CO", "08"}, {"CT", "09"},
    {"DE", "10"}, {"DC", "11"}, {"FL", "12"}, {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IL", "17"},
    {"IN", "18"}, {"IA", "19"}, {"KS", "20"}, {"KY", "21"}, {"LA", "22"}, {"ME", "23"}, {"MD", "24"},
    {"MA", "25"}, {"MI", "26"}, {"MN", "27"}, {"MS", "28"}, {"MO", "29"}, {"MT", "30"}, {"NE", "31"},
    {"NV", "32"}, {"NH", "33"}, {"NJ", "34"}, {"NM", "35"}, {"NY", "36"}, {"NC", "37"}, {"ND", "38"},
    {"OH", "39"}, {"OK", "40"}, {"OR", "41"}, {"PA", "42"}, {"RI", "44"}, {"SC", "45"}, {"SD", "46"},
    {"TN", "47"}, {"TX", "48"}, {"UT", "49"}, {"VT", "50"}, {"VA", "51"}, {"WA", "53"}, {"WV", "54"},
    {"WI", "55"}, {"WY", "56"}};

std::string fips_code(std::string_view state) {
    // Every state's letters are two: compared as such, each state record looks through the table.
    if (state.size() != 2) return {};
    for (const auto& [s, c] : kFipsCodes)
        if (state[0] == s[0] && state[1] == s[1]) return c;
    return {};
}

// The totals of one state over the file's RS records.
struct StateFileTotal {
    std::string state;
    std::uint32_t records = 0;
    Decimal wages, tax, local_wages, local_tax, box14_wages, box14_tax;
};

std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The amounts of an employee's record (RW) and of its other record (RO), in position order.
const std::vector<Money>& rw_money() {
    static const std::vector<Money> money =
        with_box12({{{"Wages, Tips and Other Compensation", 188, 198}, &Amounts::box1},
                    {{"Federal Income Tax Withheld", 199, 209}, &Amounts::box2},
                    {kSsWages, &Amounts::box3},
                    {kSsTax, &Amounts::box4},
                    {kMedicareWages, &Amounts::box5},
                    {{"Medicare Tax Withheld", 243, 253}, &Amounts::box6},
                    {kSsTips, &Amounts::tips},
                    {{"Dependent Care Benefits", 276, 286}, &Amounts::dependent_care},
                    {{"Nonqualified Plan Section 457", 353, 363}, &Amounts::nq457},
                    {{"Nonqualified Plan Not Section 457", 375, 385}, &Amounts::nq_other}},
                   core::Efw2Record::RW, false);
    return money;
}
const std::vector<Money>& ro_money() {
    static const std::vector<Money> money =
        with_box12({{{"Allocated Tips", 12, 22}, &Amounts::allocated_tips}}, core::Efw2Record::RO, false);
    return money;
}

// The employee's records of each kind as every one begins: its id, its fillers of zeros and its
// amounts at zero, made once; each record writes only the fields that vary.
struct Efw2Templates {
    Efw2Record rw{"RW"}, ro{"RO"}, rs{"RS"};
    Efw2Templates() {
        for (const Money& m : rw_money()) rw.zeros(m.field.from, m.field.to);
        // 100-110, once the hire-act wages, is filler.
        ro.zeros(23, 99).zeros(111, 143).zeros(275, 351).zeros(363, 384);
        for (const Money& m : ro_money()) ro.zeros(m.field.from, m.field.to);
        // The state's wages and tax; the rest of a state record is in its state's layout.
        rs.zeros(276, 286).zeros(287, 297);
    }
};
const Efw2Templates& templates() {
    static const Efw2Templates made;
    return made;
}

class Efw2Writer final : public Efw2Feed {
  public:
    explicit Efw2Writer(const PRLimitsRecord& d) : def_(d) { body_.lines = kHeadLines; }

    // Whether the employees' records made so far are those the definition asks for.
    bool made_for(const PRLimitsRecord& d) const {
        return d.W2YEAR == def_.W2YEAR && d.INCLUDEOTHER == def_.INCLUDEOTHER && d.StateID == def_.StateID &&
               d.QUARTER == def_.QUARTER && d.NONTAXDEDUCTIONS == def_.NONTAXDEDUCTIONS &&
               d.OTHERINCOME == def_.OTHERINCOME && d.INCLUDEADDRESS == def_.INCLUDEADDRESS &&
               d.INCLUDEPERSONALDATA == def_.INCLUDEPERSONALDATA;
    }

    void stored(const core::W2Boxes& boxes) override {
        if (!stamped_) stamp(W2Run().company ? *W2Run().company : SystemsRecord{});
        fed_.push_back(PRE.EmployeeID);
        employee_records(amounts(boxes, def_.W2YEAR), rows().of(PRE.EmployeeID));
    }

    // The records of the definition d's file, checked; false when the run stopped before a file
    // could be offered.
    bool make(const PRLimitsRecord& d) {
        def_ = d;
        core::W2ErrorQ::Free();
        read_employer();
        head_ = Part{};
        out_ = &head_;
        ra();
        re();
        out_ = &body_;
        remaining_employees();
        for (Part* p : {&head_, &body_})
            for (core::W2ErrorQRow& e : p->errors) core::W2ErrorQ::Add(std::move(e));
        if (rw_count_ == 0) {
            message("No records were found within W2 Printing Limits.", "No File Created", Icon::Exclamation);
            return false;
        }
        rt();
        if (ro_count_ > 0) ru();
        for (const StateFileTotal& t : state_totals_) rv(t);
        rf();
        core::W2ErrorQ::SetRecordsTested(static_cast<std::uint32_t>(rw_count_ + 4));
        core::W2ErrorQ::SetSource({def_.W2Filename.clip(), def_.ReportTitle.clip()});
        return true;
    }

    // The file made, as target.
    FileResult write(const std::string& target) const {
        WholeFile f(target);
        if (FileResult r = f.open(); !r.ok()) return r;
        for (const Part* p : {&head_, &body_}) {
            for (std::size_t i = 0; i < p->pieces.size(); ++i)
                if (FileResult r = f.write(p->pieces.at(i)); !r.ok()) return r;
            if (FileResult r = f.write(p->bytes); !r.ok()) return r;
        }
        return f.commit();
    }

  private:
    // The records of the run's employees the run did not hand over as it stored their W-2s, in
    // the order printed. Those it handed over come first, in that order, and any other among them
    // has no records (no prior record of the year); else every employee's records are made again
    // here, in order.
    void remaining_employees() {
        const std::vector<std::uint32_t> employees = employees_of_run();
        std::size_t next = 0;
        bool in_order = true;
        for (const std::uint32_t id : employees) {
            if (next < fed_.size() && fed_[next] == id) {
                ++next;
                continue;
            }
            const std::size_t lines = body_.lines, errors = body_.errors.size();
            employee(id);
            if (next < fed_.size() && (body_.lines != lines || body_.errors.size() != errors)) {
                in_order = false;
                break;
            }
        }
        if (in_order && next == fed_.size()) return;
        restart_body();
        for (const std::uint32_t id : employees) employee(id);
    }

    void restart_body() {
        body_.bytes.clear();
        body_.pieces.clear();
        body_.lines = kHeadLines;
        body_.errors.clear();
        rw_count_ = ro_count_ = 0;
        incomplete_ = false;
        state_totals_.clear();
        oklahoma_ = false;
        totals_ = Amounts{};
        fed_.clear();
    }

    // What the employees' records take of the employer and the run: its number, the run's date
    // and time.
    void stamp(const SystemsRecord& employer) {
        e_.ein = upper(DigitsOf(employer.FedTaxID.str()).substr(0, 9));
        run_day_ = today();
        run_time_ = clock_now();
        stamped_ = true;
    }

    void read_employer() {
        auto& systems = Access_Systems();
        systems.Set();
        if (systems.Next() != Level::Benign) SYS = SystemsRecord{};
        if (!stamped_) stamp(SYS);
        e_.ein = upper(DigitsOf(SYS.FedTaxID.str()).substr(0, 9));
        e_.name = FileText(std::string(COMPANYNAME));
        e_.location = upper(clip(SYS.ADDRESS2.str()));
        e_.delivery = upper(clip(SYS.ADDRESS1.str()));
        e_.city = upper(clip(SYS.CITY.str()));
        e_.state = upper(clip(SYS.STATE.str()));
        e_.zip = zip_of(SYS.ZIP.str());
        // The definition's contact person, as the employer record carries it; the signed-in
        // user's name only when the definition names none.
        std::string contact = upper(clip(def_.Filename.str().substr(0, 27)));
        if (contact.empty()) {
            USR.USERID = UserID;
            const bool user = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
            contact =
                user ? upper(clip(USR.LastName.str()) + " " + clip(USR.FirstName.str())) : std::string();
            if (const auto comma = contact.find(','); comma != std::string::npos) contact.erase(comma, 1);
        }
        e_.contact = clip(contact);
        const std::string phone = DigitsOf(SYS.PHONE.str());
        e_.phone_ra = phone.substr(0, 10);
        e_.phone_ext = phone.size() > 10 ? phone.substr(10, 5) : "";
        e_.phone_re = phone.substr(0, 15);
        e_.fax = DigitsOf(SYS.FAX.str()).substr(0, 10);
        nacis_ = SYS.NAICS.str();
    }

    void error(const std::string& id, const char* code, const std::string& reference,
               const std::string& entry, const std::string& description) {
        core::W2ErrorQRow r;
        r.ERRORSSN = id;
        r.REFERENCE = reference;
        r.USERENTRY = "[" + entry + "]";
        r.ERRORDESCRIPTION = description;
        r.ERRRECORDNUMBER = static_cast<std::uint32_t>(out_->lines);
        r.RECORDINDICATORCODE = code;
        out_->errors.push_back(std::move(r));
    }

    void error(const std::string& id, const char* code, const Efw2Field& f, const std::string& entry,
               const std::string& description) {
        error(id, code, f.reference(), entry, description);
    }

    // The field as written, not copied.
    static std::string_view written(const Efw2Record& r, const Efw2Field& f) {
        return std::string_view(r.line()).substr(static_cast<std::size_t>(f.from - 1),
                                                 static_cast<std::size_t>(f.to - f.from + 1));
    }
    static bool blank(const Efw2Record& r, const Efw2Field& f) { return clipped(written(r, f)).empty(); }

    void address_checks(const char* code, const Efw2Record& r, const AddressFields& a,
                        const std::string& id) {
        if (blank(r, a.city)) error(id, code, a.city, r.field(a.city), kMustNotBeBlank);
        if (blank(r, a.state)) error(id, code, a.state, r.field(a.state), kMustNotBeBlank);
        const std::string_view zip = written(r, a.zip);
        if (!std::all_of(zip.begin(), zip.end(), [](char c) { return c >= '0' && c <= '9'; }))
            error(id, code, a.zip, r.field(a.zip), kNumericOrBlank);
    }

    // The employer's name and address from a position; the address fields it wrote.
    AddressFields employer_block(Efw2Record& r, int at) {
        const AddressFields a = address_at(at + 101);
        r.text(at, at + 56, e_.name)
            .text(at + 57, at + 78, e_.location)
            .text(at + 79, at + 100, e_.delivery)
            .text(a.city, e_.city)
            .text(a.state, e_.state)
            .text(a.zip, e_.zip.zip)
            .text(a.zip.to + 1, a.zip.to + 4, e_.zip.extension);
        return a;
    }

    void ra() {
        Efw2Record r("RA");
        r.text(3, 11, e_.ein).text(12, 19, def_.LABELFORMAT.str().substr(0, 8));
        // Off-the-shelf software ("99") names its vendor code; without one the file is written as
        // by an in-house program ("98"), the vendor code blank.
        const bool vendor = kVendorCode.size() == 4 && DigitsOf(kVendorCode) == kVendorCode;
        if (vendor) r.text(20, 23, kVendorCode);
        r.text(29, 29, "0").text(36, 37, vendor ? "99" : "98");
        const AddressFields company = employer_block(r, 38);
        const AddressFields submitter = employer_block(r, 217);
        r.text(kContactName, e_.contact).text(423, 437, e_.phone_ra).text(438, 442, e_.phone_ext);
        // The contact's e-mail of the definition, as the employer record carries it.
        const std::string email = clip(def_.FieldList.str().substr(0, 40));
        r.text(kContactEmail, email);
        r.text(489, 498, e_.fax).text(500, 500, "L");
        add(r.line());
        if (e_.contact.empty()) error(e_.ein, "RA", kContactName, r.field(kContactName), kMustNotBeBlank);
        if (email.empty()) error(e_.ein, "RA", kContactEmail, r.field(kContactEmail), kMustNotBeBlank);
        address_checks("RA", r, company, e_.ein);
        address_checks("RA", r, submitter, e_.ein);
    }

    void re() {
        Efw2Record r("RE");
        r.number(3, 6, def_.W2YEAR).text(8, 16, e_.ein).text(26, 26, "0");
        if (!Decimal(def_.REFFROM).is_zero()) r.text(27, 30, Decimal(def_.REFFROM).to_string(0));
        const AddressFields address = employer_block(r, 40);
        r.text(174, 174, def_.PRINTORDER.clip()).text(219, 219, def_.ORIENTATION.clip());
        r.text(221, 221, def_.INCLUDEJOBS == 1 ? "1" : "0");
        r.text(222, 248, def_.Filename.str().substr(0, 27))
            .text(249, 263, e_.phone_re)
            .text(269, 278, e_.fax);
        r.text(279, 318, def_.FieldList.str().substr(0, 40));
        add(r.line());
        address_checks("RE", r, address, e_.ein);
    }

    // The employees of the run's printed W-2s, in the order printed.
    static std::vector<std::uint32_t> employees_of_run() {
        const W2RecordQueue& queue = W2Run().W2Queue;
        std::vector<std::uint32_t> out;
        std::uint32_t highest = 0;
        for (std::size_t i = 0; i < queue.size(); ++i) highest = std::max(highest, queue.employee_at(i));
        // The ids of a run are most often dense: a mark an id, rather than a set's node each.
        const bool dense = highest / 64 <= queue.size();
        std::vector<bool> marked(dense ? std::size_t{highest} + 1 : 0);
        std::unordered_set<std::uint32_t> seen;
        if (!dense) seen.reserve(queue.size());
        const auto first_time = [&](std::uint32_t employee) {
            if (!dense) return seen.insert(employee).second;
            if (marked[employee]) return false;
            marked[employee] = true;
            return true;
        };
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (const std::uint32_t employee = queue.employee_at(i); employee != 0 && first_time(employee))
                out.push_back(employee);
        return out;
    }

    W2BoxOptions options(const core::W2EmployeeRows& own) const {
        W2BoxOptions o;
        o.print_deductions_in_box12 = def_.NONTAXDEDUCTIONS;
        o.include_nontax_in_box1 = def_.OTHERINCOME;
        o.deduct_non_ss = def_.INCLUDEADDRESS;
        o.deduct_non_mc = def_.INCLUDEPERSONALDATA;
        if (own.settings && own.settings->OverrideDefault == 1) {
            o.print_deductions_in_box12 = own.settings->PrintDeductionsInBox12;
            o.include_nontax_in_box1 = own.settings->IncludeNonTaxInBox1;
            o.deduct_non_ss = own.settings->DeductNonSS;
            o.deduct_non_mc = own.settings->DeductNonMC;
        }
        return o;
    }

    // The amounts of the employee in PRE and PRP, boxes 1, 3, 5 and 12 as the printed W-2 has
    // them.
    static Amounts amounts(const core::W2Boxes& boxes, int year) {
        Amounts a;
        a.box2 = PRP.YTDFedTaxUser;
        a.box4 = PRP.YTDSocialSecurityUser;
        a.box6 = PRP.YTDMedicareUser;
        a.box1 = boxes.fed_wages;
        a.box3 = boxes.ss_wages;
        a.box5 = boxes.mc_wages;
        for (const core::W2Box12& e : boxes.box12) {
            if (const auto field = core::Box12FileField(e.code, year))
                a.box12[*field] += e.amount;
            else if (core::Box12WithoutFileField(e.code, year) && !e.amount.is_zero())
                a.without_field.emplace_back(e.code, e.amount);
        }
        a.retirement_plan = boxes.retirement_plan;
        a.tips = PRP.YTDSSTipsUser;
        a.allocated_tips = PRP.W28;
        a.dependent_care = PRP.W210;
        // Box 11 has no split into section 457 and other plans, so the whole of it is the other
        // plans' field; code G (457(b) deferrals, box 12) is no box-11 amount.
        a.nq_other = PRP.W211;
        return a;
    }

    // The rows of the year: the run's while it runs, else the file's own.
    core::W2YearRows& rows() {
        std::optional<core::W2YearRows>& run_rows = W2Run().year_rows;
        if (run_rows && run_rows->year() == def_.W2YEAR) return *run_rows;
        if (!own_rows_) {
            const std::int64_t employees = Access_PREmp().Records();
            own_rows_.emplace(def_.W2YEAR,
                              static_cast<std::int64_t>(employees_of_run().size()) * 4 >= employees);
        }
        return *own_rows_;
    }

    // An employee's records from his rows as stored.
    void employee(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return;
        PRP = PRPriorRecord{};
        PRP.EmployeeID = id;
        PRP.EarningsYear = def_.W2YEAR;
        if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) return;
        const core::W2EmployeeRows& own = rows().of(id);
        employee_records(amounts(core::ComputeW2Boxes(W2PreviewOptions(options(own)), W2Run().SSLIMIT,
                                                      Decimal(SYS.MedicareWageLimit), &rows()),
                                 def_.W2YEAR),
                         own);
    }

    // The records of the employee in PRE and PRP with those amounts.
    void employee_records(const Amounts& a, const core::W2EmployeeRows& own) {
        if (!a.any() && a.without_field.empty()) return;

        const std::string ssn = core::SsnDigits(PRE.SSN, core::NoSsn::Zeros);
        Efw2Record& r = rw_;
        r.start_from(templates().rw);
        const FileName suffix_name(PRE.Suffix.view(), 4);
        const std::string_view suffix = suffix_name.view().substr(0, suffix_name.view().find('.'));
        const ZipParts zip = zip_of(PRE.Zip.view());
        static const AddressFields address = address_at(110);
        r.text(3, 11, ssn)
            .text(kFirstName, FileName(PRE.FirstName.view(), 15).view())
            .text(27, 41, FileName(PRE.Middle.view(), 15).view())
            .text(kLastName, FileName(PRE.LastName.view(), 20).view())
            .text(62, 65, suffix)
            .text(66, 87, clipped(PRE.Address2.view()))
            .text(88, 109, clipped(PRE.Address1.view()))
            .text(address.city, clipped(PRE.City.view()))
            .text(address.state, clipped(PRE.State.view()))
            .text(address.zip, zip.zip)
            .text(address.zip.to + 1, address.zip.to + 4, zip.extension);
        std::vector<std::pair<const Efw2Field*, std::string>> negative;
        std::vector<const Decimal*> refused;
        for (const Money& m : rw_money()) {
            const Decimal& amount = m.of(a);
            // Most are zero, as the template holds them.
            if (!amount.is_zero() && !r.cents(m.field, amount) && (refused.push_back(&amount), true))
                negative.emplace_back(&m.field, amount.to_string(2));
        }
        r.text(486, 486, PRE.W213a == 1 ? "1" : "0")
            .text(488, 488, PRE.W213b == 1 || a.retirement_plan ? "1" : "0")
            .text(489, 489, PRE.W213c == 1 ? "1" : "0");
        add(r.line());
        if (std::any_of(ro_money().begin(), ro_money().end(),
                        [&](const Money& m) { return !m.of(a).is_zero(); })) {
            Efw2Record& o = ro_;
            o.start_from(templates().ro);
            for (const Money& m : ro_money())
                if (!m.of(a).is_zero() && !o.cents(m.field, m.of(a))) refused.push_back(&m.of(a));
            add(o.line());
            ++ro_count_;
        }
        ++rw_count_;
        if (refused.empty())
            totals_.add(a);
        else
            totals_.add(a.as_written(refused));
        for (const FixedRefusal& f : r.refusals()) error(ssn, "RW", Efw2Field::of(f), f.value, f.why);
        if (def_.INCLUDEOTHER == 1) state_records(own, r, ssn);

        // The checks of the employee's record.
        if (blank(r, kFirstName)) error(ssn, "RW", kFirstName, r.field(kFirstName), kMustNotBeBlank);
        if (blank(r, kLastName)) error(ssn, "RW", kLastName, r.field(kLastName), kMustNotBeBlank);
        address_checks("RW", r, address, ssn);
        const Decimal ss_and_tips = a.box3 + a.tips;
        if (ss_and_tips > a.box5)
            error(ssn, "RW", kMedicareWages, r.field(kMedicareWages),
                  "The amount in " + kMedicareWages.name +
                      " must be greater than or equal to the sum of the amount in " + kSsWages.name + " (" +
                      kSsWages.positions() + ") and the amount in " + kSsTips.name + " (" +
                      kSsTips.positions() + ").");
        if (ss_and_tips > W2Run().SSLIMIT)
            error(ssn, "RW", "Current Year Entry", (ss_and_tips * Decimal(100)).rounded(0).to_string(0),
                  "Social Security Wages and Social Security Tips are greater than current year maximum.  "
                  "Check "
                  "current year FICA Maximum.");
        const Decimal& ss_tax_max = most_ss_tax();
        if (!W2Run().SSLIMIT.is_zero() && a.box4 > ss_tax_max)
            error(ssn, "RW", kSsTax, r.field(kSsTax),
                  "Social Security Tax Withheld is greater than current year maximum (" +
                      ss_tax_max.to_string(2) + ").  Check current year FICA Maximum.");
        for (const auto& [field, amount] : negative)
            error(ssn, "RW", *field, amount, "Must not be negative.");
        for (const auto& [code, amount] : a.without_field) {
            error(ssn, "RW", "Box 12 Code " + code, amount.to_string(2),
                  "Code " + code + " has no place in the TY" + std::to_string(def_.W2YEAR) +
                      " electronic file");
            incomplete_ = true;
        }
    }

    // The year's most Social Security tax: 6.2% of the wage base (worked out again only when
    // the wage base changes).
    const Decimal& most_ss_tax() {
        static const Decimal kSsTaxRate = Decimal::from_text("0.062");
        const Decimal& base = W2Run().SSLIMIT;
        if (!ss_tax_max_ || ss_tax_max_->first.mantissa() != base.mantissa() ||
            ss_tax_max_->first.scale() != base.scale())
            ss_tax_max_.emplace(base, (base * kSsTaxRate).rounded(2));
        return ss_tax_max_->second;
    }

    // One RS record per state of the employee in the RW buffer, in the employee's state order.
    void state_records(const core::W2EmployeeRows& own, const Efw2Record& rw, const std::string& ssn) {
        for (const core::W2EmployeeState& s : own.states) {
            const std::string& state = s.state;
            if (state.empty() || (!def_.StateID.empty() && def_.StateID.clip() != state)) continue;
            const core::W2StateFigures* found = own.state_figures_of(state);
            if (!found) continue;
            const core::W2StateFigures& figures = *found;
            const Decimal wages = figures.box16_wages();
            const Decimal tax = figures.tax;
            Decimal local_wages, local_tax, box14_wages, box14_tax;
            std::string locality_code, control, tax_type;
            const PRStateRecord* set_up = rows().state(state);
            const std::string account = set_up ? set_up->TaxID.str() : std::string();
            for (const PRLocalRecord* found_locality : rows().localities_of_state(state)) {
                const PRLocalRecord& l = *found_locality;
                const core::W2LocalityFigures* year = own.locality_figures_of(l.LocalID.clip());
                if (!year) continue;
                if (year->gross.is_zero() && year->tax.is_zero()) continue;
                (l.W2BOX14 == 0 ? local_wages : box14_wages) = year->gross;
                (l.W2BOX14 == 0 ? local_tax : box14_tax) = year->tax;
                locality_code = l.TaxID.str().substr(0, 2);
                tax_type = l.TAXTYPE == 1 ? "C" : l.TAXTYPE == 2 ? "D" : l.TAXTYPE == 3 ? "E" : "";
                control = clip(account.substr(0, 10)) + "001";
                break;
            }
            if (wages.is_zero() && tax.is_zero() && local_wages.is_zero()) continue;
            const std::string code = fips_code(state);
            if (code.empty()) {
                // A state the code table lacks gets no record rather than another state's code.
                error(ssn, "RS", kStateCode, state,
                      "The state is not one of the states of the code table, so its state record was not "
                      "written.");
                continue;
            }
            Efw2Record& r = rs_;
            r.start_from(templates().rs);
            r.text(kStateCode, code).copy(10, 149, rw, 3);
            r.text(248, 267, account).text(274, 275, code);
            if (!wages.is_zero()) r.cents(276, 286, wages);
            if (!tax.is_zero()) r.cents(287, 297, tax);
            if (state == "MD") {
                r.text(3, 4, "");
                quarter_fields(r, figures);
                r.zeros(298, 307).text(328, 336, e_.ein).text(338, 345, account.substr(0, 8));
                r.text(346, 356, rw.field(188, 198)).text(357, 367, rw.field(199, 209));
                r.number(368, 369,
                         static_cast<std::uint64_t>(
                             std::max<std::int64_t>(0, Decimal(PRE.StateExempt).to_int64())));
                r.text(497, 512, run_stamp());
            } else if (state == "OK") {
                r.text(308, 308, tax_type);
                r.cents(309, 319, local_wages);
                r.cents(320, 330, local_tax);
                r.text(338, 352, account.substr(0, 15));
                oklahoma_ = true;
            } else if (state == "OR") {
                r.cents(348, 358, box14_wages);
                r.cents(359, 369, box14_tax);
            } else {
                quarter_fields(r, figures);
                r.text(307, 308, locality_code);
                r.cents(309, 319, local_wages);
                r.cents(320, 330, local_tax);
                r.text(331, 343, control);
            }
            add(r.line());
            auto t = std::find_if(state_totals_.begin(), state_totals_.end(),
                                  [&](const StateFileTotal& x) { return x.state == state; });
            if (t == state_totals_.end()) {
                state_totals_.push_back({state, 0, {}, {}, {}, {}, {}, {}});
                t = state_totals_.end() - 1;
            }
            // The state's totals add what its records hold: a refused amount adds nothing.
            const bool local_fields = state != "MD" && state != "OR";
            ++t->records;
            t->wages += r.written(276, 286);
            t->tax += r.written(287, 297);
            t->local_wages += local_fields ? r.written(309, 319) : local_wages;
            t->local_tax += local_fields ? r.written(320, 330) : local_tax;
            t->box14_wages += state == "OR" ? r.written(348, 358) : box14_wages;
            t->box14_tax += state == "OR" ? r.written(359, 369) : box14_tax;
        }
    }

    // The reporting period of the annual file, December of the tax year, and the wages of its
    // last quarter.
    void quarter_fields(Efw2Record& r, const core::W2StateFigures& figures) const {
        r.text(197, 202, "12" + std::to_string(def_.W2YEAR));
        r.cents(203, 213, figures.last_quarter_gross);
        r.cents(214, 224, figures.last_quarter_unemployment);
    }

    // The run date yyyymmdd, time hhmmss and "00" of positions 497-512.
    std::string run_stamp() const {
        return std::to_string(year_of(run_day_)) + two_digits(month_of(run_day_)) +
               two_digits(day_of(run_day_)) + two_digits(hours_of(run_time_)) +
               two_digits(minutes_of(run_time_)) + two_digits(seconds_of(run_time_)) + "00";
    }

    // A state's totals, in its own layout where it has one.
    void rv(const StateFileTotal& t) {
        Efw2Record r("RV");
        if (t.state == "MD") {
            r.text(1, 9, "RV24MW508").number(10, 13, def_.W2YEAR).text(14, 22, e_.ein);
            r.text(23, 30, def_.NameFrom.str().substr(0, 8)).text(31, 87, e_.name).text(88, 109, e_.location);
            r.text(110, 131, e_.city)
                .text(132, 133, e_.state)
                .text(134, 138, e_.zip.zip)
                .text(139, 142, e_.zip.extension);
            r.number(143, 148, t.records);
            for (const int at : {149, 161, 173}) r.cents(at, at + 11, t.tax);
            r.zeros(185, 244);
            r.cents(245, 256, t.wages);
            r.zeros(257, 268);
            r.text(269, 295, e_.contact).text(297, 311, def_.NameTo.str().substr(0, 15));
            r.text(312, 319, run_stamp().substr(0, 8)).text(320, 329, e_.phone_ra);
            r.text(330, 332, "YNN").text(333, 338, nacis_);
            r.text(497, 512, run_stamp());
        } else if (t.state == "OK") {
            r.text(3, 4, "40").number(5, 11, t.records).text(12, 20, e_.ein);
            r.cents(42, 56, t.wages);
            r.cents(57, 71, t.tax);
            r.cents(72, 86, t.local_wages);
            r.cents(87, 101, t.local_tax);
        } else if (t.state == "OR") {
            r.number(3, 9, t.records);
            r.cents(10, 24, t.wages);
            r.cents(25, 39, t.tax);
            r.cents(40, 54, t.box14_wages);
            r.cents(55, 69, t.box14_tax);
        } else if (t.state == "UT") {
            PRS = PRStateRecord{};
            PRS.StateID = "UT";
            (void)Access_PRState().TryFetch(PRS_KEYSTATEID);
            r.text(1, 4, "RV49").text(10, 29, PRS.TaxID.str()).number(51, 57, t.records);
            r.cents(58, 72, t.wages);
            r.cents(73, 87, t.tax);
        } else {
            r.number(3, 9, t.records);
            r.cents(10, 24, t.wages);
            r.cents(25, 39, t.tax);
            r.zeros(40, 512);
        }
        add(r.line());
    }

    void rt() {
        Efw2Record r("RT");
        r.number(3, 9, static_cast<std::uint64_t>(rw_count_));
        const Amounts& t = totals_;
        r.zeros(280, 294).zeros(310, 369);
        for (const Money& m : with_box12({{{"", 10, 24}, &Amounts::box1},
                                          {{"", 25, 39}, &Amounts::box2},
                                          {{"", 40, 54}, &Amounts::box3},
                                          {{"", 55, 69}, &Amounts::box4},
                                          {{"", 70, 84}, &Amounts::box5},
                                          {{"", 85, 99}, &Amounts::box6},
                                          {{"", 100, 114}, &Amounts::tips},
                                          {{"", 130, 144}, &Amounts::dependent_care},
                                          {{"", 235, 249}, &Amounts::nq457},
                                          {{"", 265, 279}, &Amounts::nq_other}},
                                         core::Efw2Record::RW, true))
            r.cents(m.field, m.of(t));
        add(r.line());
    }

    void ru() {
        Efw2Record r("RU");
        r.number(3, 9, static_cast<std::uint64_t>(ro_count_));
        r.zeros(25, 129);
        r.zeros(145, 189);
        r.zeros(355, 489);
        for (const Money& m :
             with_box12({{{"", 10, 24}, &Amounts::allocated_tips}}, core::Efw2Record::RO, true))
            r.cents(m.field, m.of(totals_));
        add(r.line());
    }

    void rf() {
        Efw2Record r("RF");
        r.number(8, 16, static_cast<std::uint64_t>(rw_count_));
        add(r.line());
    }

    // The employee's records of the kinds each employee has, begun again from their templates
    // for each (the room of one record of each kind kept).
    Efw2Record rw_{"RW"}, ro_{"RO"}, rs_{"RS"};
    PRLimitsRecord def_;
    std::optional<core::W2YearRows> own_rows_;
    Employer e_;
    // The file's records as they are made, each line ended: RA and RE, then the rest, with the
    // errors found in them. A year's employees' records go to a spill file a piece at a time (they
    // carry social security numbers), the newest lines in memory.
    static constexpr std::size_t kPiece = 128 * 1024;
    struct Part {
        SpillFile pieces{kPiece};
        std::string bytes;
        std::size_t lines = 0;  // the file's lines up to the part's end
        std::vector<core::W2ErrorQRow> errors;
    };
    static constexpr std::size_t kHeadLines = 2;
    void add(const std::string& line) {
        // Grown as a string grows, but never past a piece and its last line: the doubling past
        // a piece would copy it and take as much again in fresh pages only to hand it over.
        std::string& bytes = out_->bytes;
        if (const std::size_t need = bytes.size() + line.size() + 2; need > bytes.capacity())
            bytes.reserve(std::max(need, std::min(2 * bytes.capacity(), kPiece + Efw2Record::kWidth + 2)));
        out_->bytes += line;
        out_->bytes += "\r\n";
        ++out_->lines;
        if (out_->bytes.size() >= kPiece) {
            out_->pieces.push_back(out_->bytes);
            out_->bytes.clear();
        }
    }
    Part head_, body_;
    Part* out_ = &body_;
    // The employees whose records were made as the run stored their W-2s, in that order.
    std::vector<std::uint32_t> fed_;
    bool stamped_ = false;
    long rw_count_ = 0, ro_count_ = 0;
    std::vector<StateFileTotal> state_totals_;
    bool oklahoma_ = false;
    bool incomplete_ = false;  // an employee's box 12 amount the file has no field for
    std::string nacis_;
    Day run_day_ = 0;
    Time run_time_ = 0;
    std::optional<std::pair<Decimal, Decimal>> ss_tax_max_;  // the wage base and its most tax

  public:
    bool oklahoma() const { return oklahoma_; }
    bool incomplete() const { return incomplete_; }
    const std::string& ein() const { return e_.ein; }
    Amounts totals_;
};

void show_folder(const std::string& folder) {
    (void)open_document(folder.empty() ? current_folder() : folder);
}

}  // namespace

void WriteElectronicFile(const PRLimitsRecord& definition) {
    PRLimitsRecord d = definition;
    if (FourDigitYear(d.W2YEAR) != d.W2YEAR) {
        d.W2YEAR = FourDigitYear(d.W2YEAR);
        PRLIM = d;
        if (PRREADONLY == 0) (void)Access_PRLimits().TryUpdate();
    }
    const ExportPath path = SplitExportPath(d.W2Filename.str());
    // The run's own writer holds the records of its employees made as it stored their W-2s.
    const std::unique_ptr<Efw2Feed> fed = std::move(W2Run().efile);
    auto* const run_writer = dynamic_cast<Efw2Writer*>(fed.get());
    std::optional<Efw2Writer> own;
    Efw2Writer& writer = run_writer && run_writer->made_for(d) ? *run_writer : own.emplace(d);
    // The records checked before the file is written are the run's alone (its spill file).
    if (!writer.make(d)) return;

    if (core::W2ErrorQ::Records() > 0) {
        message("Electronic Reporting found " + std::to_string(core::W2ErrorQ::Records()) + " Error(s).",
                "NOTE...", Icon::Information);
        (void)ProcedureTable::instance().call("BrowseW2Errors");
        if (message("Do you wish to continue creating the |disk file at this time?", "Question",
                    Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) != BUTTON_YES) {
            message(
                "The electronic file creation process was halted |due to errors. Please make the necessary "
                "corrections |before reporting again.",
                "NOTE...", Icon::Information);
            return;
        }
    }
    const std::string target = join_path(native_path(clip(path.folder)), clip(path.file));
    if (!may_replace(target, "the electronic file", "W-2 Electronic File")) return;
    const FileResult placed = writer.write(target);
    if (!placed.ok()) {
        message(placed.message + " creating upload file " + path.whole() + ".", "W-2 Electronic File",
                Icon::Exclamation);
        return;
    }
    if (writer.incomplete()) {
        message("Electronic file was saved as: " + path.whole() + ".|" +
                    "It lacks box 12 amounts the electronic file has no place for (see the error list),|so "
                    "it is not ready to be uploaded to the Social Security Administration.",
                "Reminder", Icon::Exclamation);
        show_folder(native_path(clip(path.folder)));
        return;
    }
    message("Electronic file was saved as: " + path.whole() + ".|" +
                "This file can now be uploaded to the Social Security Administration.",
            "Reminder", Icon::Information);
    if (writer.oklahoma()) {
        const std::string copy_name =
            "W2_001_" + std::to_string(d.W2YEAR) + "_" + clip(writer.ein()) + ".txt";
        const std::string copy = join_path(native_path(clip(path.folder)), copy_name);
        (void)writer.write(copy);
        message(
            "Because Oklahoma wages were reported, a copy of the electronic|file was made and given the "
            "following filename:|" +
                ExportPath{path.folder, copy_name}.whole() + ".|" +
                "This file can now be uploaded to the Oklahoma Tax Commission.",
            "Oklahoma Reporting", Icon::Information);
    }
    message(
        "Electronic file creation is now complete. Before submitting|your file, you may want to test your "
        "file "
        "report using the |AccuWage program.",
        "Electronic File Creation", Icon::Information);
    show_folder(native_path(clip(path.folder)));
}

std::unique_ptr<Efw2Feed> StartElectronicFile(const PRLimitsRecord& definition) {
    return std::make_unique<Efw2Writer>(definition);
}

int RunPrintW2Mag() {
    const std::uint32_t id = HandedId();
    if (!ReadW2Definition(id)) {
        message("The W-2 report definition " + std::to_string(id) + " no longer exists.",
                "W-2 Electronic File", Icon::Exclamation);
        return framework::RequestCancelled;
    }
    const PRLimitsRecord definition = PRLIM;
    if (definition.INCLUDEGL != 1 && definition.INCLUDEGL != 2) return framework::RequestCompleted;
    // The electronic file carries every employee's full social security number.
    if (definition.INCLUDEGL == 1 && !core::UserHasRight(&UserFileRecord::ViewConfidential)) {
        message("User " + clip(UserID.str()) +
                    " may not see social security numbers,|so the W-2 export file "
                    "cannot be written.",
                "W-2 Electronic File", Icon::Exclamation);
        return framework::RequestCancelled;
    }
    if (definition.INCLUDEGL == 1)
        WriteElectronicFile(definition);
    else
        WriteW2Csv(definition);
    return framework::RequestCompleted;
}

namespace {
Value PrintW2MagEntry(std::span<const Value>) {
    framework::global_response() = RunPrintW2Mag();
    return Value(framework::global_response());
}
}  // namespace

QALPR_PROCEDURE(PrintW2Mag, Process, "", &PrintW2MagEntry);

}  // namespace qal::reports::w2
