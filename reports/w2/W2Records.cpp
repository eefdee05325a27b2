#include "reports/w2/W2Records.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/Box12Codes.h"
#include "core/ComputeW2Preview.h"
#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/utf8.h"
#include "platform/runtime/utf8_upper.h"

namespace qal::reports::w2 {
namespace {

using data::Level;

std::atomic<bool> g_run_active{false};

// Trailing blanks dropped, the text not copied.
std::string_view clipped(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string upper_clip(std::string_view s) {
    return utf8_upper(clipped(s));
}

void add_by_key(std::vector<CodeAmount>& rows, const std::string& key, const Decimal& amount) {
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](const CodeAmount& r) { return r.code == key; });
    if (at != rows.end())
        at->amount += amount;
    else
        rows.push_back({key, amount});
}

// total += amount, skipped for a zero of no more places than the total, which leaves it as it is
// (most of a W-2's amounts are zero, and one of fewer places takes the add's slow path).
void add_amount(Decimal& total, const Decimal& amount) {
    if (amount.mantissa() == 0 && amount.scale() >= 0 && amount.scale() <= total.scale()) return;
    total += amount;
}

// The state's total, added (with the id of the state's first row) when the state has none yet.
StateTotal& state_total(const W2StateRow& row) {
    auto& totals = W2Run().StateTotalsQueue;
    for (StateTotal& t : totals)
        if (t.QSTATE == row.state.view()) return t;
    StateTotal& t = totals.emplace_back();
    t.QSTATE = row.state;
    t.QSTATEID = row.id;
    return t;
}

void add_figures(StateTotal& t, const W2StateRow& row) {
    add_amount(t.QBOX16, row.wages);
    add_amount(t.QBOX17, row.tax);
    add_amount(t.QBOX18, row.local_wages);
    add_amount(t.QBOX19, row.local_tax);
}

// Both state rows of a stored W-2 into the state totals. A second row of the same state (a
// second locality) adds all of its figures to that state: its wages and tax are the state's too.
void add_to_state_totals(const W2Record& r) {
    const W2StateRow& a = r.states[0];
    const W2StateRow& b = r.states[1];
    if (a.state.empty()) return;  // a W-2 without a state row
    StateTotal& first = state_total(a);
    add_figures(first, a);
    ++first.QCOUNT;
    if (b.state.empty() || b.state == a.state) {
        add_figures(first, b);
        return;
    }
    StateTotal& second = state_total(b);
    add_figures(second, b);
    ++second.QCOUNT;
}

}  // namespace

core::W2Options W2PreviewOptions(const W2BoxOptions& o) {
    core::W2Options p;
    p.print_local_tax_info = o.print_local_tax_info;
    p.deduct_non_ss = o.deduct_non_ss;
    p.include_nontax_in_box1 = o.include_nontax_in_box1;
    p.print_deductions_in_box12 = o.print_deductions_in_box12;
    p.deduct_non_mc = o.deduct_non_mc;
    p.include_125 = o.include_125;
    return p;
}

namespace {

// The employee's deductions (not accruals) with figures of the year, in key order.
struct YearDeduction {
    PRDedRecord ded;
    Decimal year, match;
};
std::vector<YearDeduction> year_deductions(core::W2YearRows* year_rows) {
    std::optional<core::W2YearRows> own;
    if (!year_rows || year_rows->year() != PRP.EarningsYear)
        year_rows = &own.emplace(PRP.EarningsYear, false);
    std::vector<YearDeduction> out;
    for (const core::W2DeductionFigures& r : year_rows->of(PRE.EmployeeID).deduction_figures) {
        const PRDedRecord* ded = year_rows->deduction(r.number);
        if (!ded || ded->ACCRUAL != 0) continue;
        out.push_back({*ded, r.year, r.match});
    }
    return out;
}

// The box-14 queue of one employee with its running priority.
class Box14Queue {
  public:
    explicit Box14Queue(std::vector<Box14Item> items) : items_(std::move(items)) {
        running_ = items_.empty() ? 0 : items_.back().priority;
    }
    // Added with the next priority unless an item of that description exists (whose priority
    // then becomes the running one).
    void add_once(const std::string& description, const Decimal& amount) {
        if (const Box14Item* found = find(description)) {
            running_ = found->priority;
            return;
        }
        items_.push_back({description, amount, ++running_});
    }
    void add_fixed(const std::string& description, const Decimal& amount, int priority) {
        if (const Box14Item* found = find(description)) {
            running_ = found->priority;
            return;
        }
        items_.push_back({description, amount, priority});
        running_ = priority;
    }
    void add_next(const std::string& description, const Decimal& amount) {
        items_.push_back({description, amount, ++running_});
    }
    void follow_last() {
        if (!items_.empty()) running_ = items_.back().priority;
    }
    const Box14Item* find(const std::string& description) const {
        for (const Box14Item& i : items_)
            if (text_equal(i.description, description)) return &i;
        return nullptr;
    }
    std::vector<Box14Item>& items() { return items_; }

  private:
    std::vector<Box14Item> items_;
    int running_ = 0;
};

}  // namespace

namespace {

// Every field of a W-2 record but the employee, in the order kept.
template <class Record, class Each>
constexpr void each_field(Record& r, Each&& f) {
    f(r.W2CONTROL);
    f(r.W2FEDTAXID);
    f(r.W2COMPANYNAME);
    f(r.W2COMPANYONE);
    f(r.W2COMPANYTWO);
    f(r.W2COMPANYTHREE);
    f(r.W2SSN);
    f(r.W2SSNMASKED);
    f(r.W2FIRSTMIDDLE);
    f(r.W2LASTNAME);
    f(r.W2LASTNOSUFFIX);
    f(r.W2SUFFIX);
    f(r.W2FULLNAME);
    f(r.W2LINEONE);
    f(r.W2LINETWO);
    f(r.W2LINETHREE);
    for (auto& b : r.box) f(b);
    for (auto& c : r.box12_code) f(c);
    for (auto& a : r.box12_amount) f(a);
    f(r.W2BOX13A);
    f(r.W2BOX13B);
    f(r.W2BOX13C);
    for (auto& d : r.box14_desc) f(d);
    for (auto& a : r.box14_amount) f(a);
    for (auto& s : r.states) {
        f(s.state);
        f(s.id);
        f(s.wages);
        f(s.tax);
        f(s.local_wages);
        f(s.local_tax);
        f(s.locality);
    }
    f(r.W2PDFFILENAME);
}
// A field added to the record is added to each_field too (62 fields: the codec's mask holds 64).
static_assert(std::is_trivially_copyable_v<W2Record>);

// A record holds mostly blank texts and zero amounts: a mask tells which fields are written,
// and only those follow. A field left out is as a new record holds it, so each comes back as kept.
template <std::size_t N>
bool held(const InlineText<N>& v) {
    return !v.view().empty();
}
bool held(const Decimal& v) {
    return v.mantissa() != 0 || v.scale() != Decimal{}.scale();
}

struct MaskField {
    std::uint64_t& mask;
    int at = 0;
    template <class Field>
    void operator()(const Field& v) {
        if (held(v)) mask |= std::uint64_t{1} << at;
        ++at;
    }
};

// The held texts go as one block of length-prefixed bytes (a text holds at most 255), the
// held amounts after it one by one.
struct PutText {
    char*& at;
    std::uint64_t mask;
    int field = 0;
    template <std::size_t N>
    void operator()(const InlineText<N>& v) {
        if (!(mask >> field++ & 1)) return;
        const std::string_view t = v.view();
        *at++ = static_cast<char>(t.size());
        std::memcpy(at, t.data(), t.size());
        at += t.size();
    }
    void operator()(const Decimal&) { ++field; }
};

struct PutAmount {
    SpillWriter& out;
    std::uint64_t mask;
    int field = 0;
    template <std::size_t N>
    void operator()(const InlineText<N>&) {
        ++field;
    }
    void operator()(const Decimal& v) {
        if (mask >> field++ & 1) out.decimal(v);
    }
};

struct GetText {
    std::string_view& block;
    std::uint64_t mask;
    int field = 0;
    template <std::size_t N>
    void operator()(InlineText<N>& v) {
        if (!(mask >> field++ & 1)) return;
        const std::size_t n = block.empty() ? 0 : static_cast<unsigned char>(block.front());
        if (block.size() < n + 1) throw std::runtime_error("spilled W-2 record cut short");
        v = block.substr(1, n);
        block.remove_prefix(n + 1);
    }
    void operator()(Decimal&) { ++field; }
};

struct GetAmount {
    SpillReader& in;
    std::uint64_t mask;
    int field = 0;
    template <std::size_t N>
    void operator()(InlineText<N>&) {
        ++field;
    }
    void operator()(Decimal& v) {
        if (mask >> field++ & 1) v = in.decimal();
    }
};

// The most the text block takes: every text at its width and its length byte.
constexpr std::size_t text_block_bound() {
    std::size_t n = 0;
    W2Record r;
    each_field(r, [&](auto& v) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(v)>, Decimal>) n += v.width + 1;
    });
    return n;
}
constexpr std::size_t kTextBlock = 1200;
static_assert(text_block_bound() <= kTextBlock);

}  // namespace

void W2RecordCodec::encode(const W2Record& r, SpillWriter& out) {
    out.unsigned_number(r.W2EMPLOYEEID);
    std::uint64_t mask = 0;
    each_field(r, MaskField{mask});
    out.unsigned_number(mask);
    char block[kTextBlock];
    char* at = block;
    each_field(r, PutText{at, mask});
    out.text(std::string_view(block, static_cast<std::size_t>(at - block)));
    each_field(r, PutAmount{out, mask});
}

W2Record W2RecordCodec::decode(SpillReader& in) {
    W2Record r;
    r.W2EMPLOYEEID = static_cast<std::uint32_t>(in.unsigned_number());
    const std::uint64_t mask = in.unsigned_number();
    std::string_view block = in.text();
    each_field(r, GetText{block, mask});
    each_field(r, GetAmount{in, mask});
    return r;
}

void W2RecordQueue::push_back(const W2Record& r) {
    firsts_.clear();
    records_.push_back(r);
    employees_.push_back(r.W2EMPLOYEEID);
}

void W2RecordQueue::set(std::size_t i, const W2Record& r) {
    firsts_.clear();
    records_.set(i, r);
    employees_[i] = r.W2EMPLOYEEID;
}

void W2RecordQueue::clear() {
    firsts_.clear();
    records_.clear();
    employees_.clear();
}

const W2Record* W2RecordQueue::first_of(std::uint32_t employee) const {
    if (const auto at = firsts_.find(employee); at != firsts_.end()) return &at->second;
    for (std::size_t i = 0; i < size(); ++i)
        if (employee_at(i) == employee) return &firsts_.emplace(employee, (*this)[i]).first->second;
    return nullptr;
}

void W2RunData::reset() {
    *this = W2RunData{};
}

const W2Record* W2RunData::first_of(std::uint32_t employee) const {
    return W2Queue.first_of(employee);
}

W2RunData& W2Run() {
    static W2RunData data;
    return data;
}

W2RunGuard::W2RunGuard() {
    bool expected = false;
    held_ = g_run_active.compare_exchange_strong(expected, true);
}
W2RunGuard::~W2RunGuard() {
    if (held_) g_run_active = false;
}

std::string ControlNumber(std::uint32_t employee, int state_position, std::uint32_t sequence) {
    // Made in place: every W-2 of the run has one.
    char out[48];
    char* at = out;
    const auto put = [&](std::int64_t n, std::size_t width) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        const auto size = static_cast<std::size_t>(end - digits);
        for (std::size_t i = size; i < width; ++i) *at++ = '0';
        at = std::copy(digits, digits + size, at);
    };
    *at++ = 'E';
    put(employee, 6);
    *at++ = '-';
    *at++ = 'S';
    put(state_position, 0);
    *at++ = '-';
    put(sequence, 3);
    return std::string(out, static_cast<std::size_t>(at - out));
}

int StatePosition(const std::string& state) {
    if (clip(state).empty()) return 0;
    auto& st = Access_PRState();
    const PRStateRecord kept = PRS;
    st.Set();
    int n = 0, found = 0;
    while (st.Next() == Level::Benign) {
        ++n;
        if (PRS.StateID == clip(state)) {
            found = n;
            break;
        }
    }
    PRS = kept;
    return found;
}

namespace {

// The lines of an address block in order, each handed to put(line, text) before its upper case:
// the two address lines that are not blank, then the city line, then blank lines.
template <class Put>
void address_lines(std::string_view one, std::string_view two, std::string_view city, std::string_view state,
                   std::string_view zip, Put&& put) {
    const std::string_view c = clipped(city), s = clipped(state), z = clipped(zip);
    // Made on the stack: every W-2 has one.
    char small[128];
    std::string large;
    const std::size_t size = (c.empty() ? 0 : c.size() + 2) + s.size() + 1 + z.size();
    char* const line = size <= sizeof small ? small : (large.resize(size), large.data());
    char* at = line;
    const auto add = [&](std::string_view t) { at = std::copy(t.begin(), t.end(), at); };
    if (!c.empty()) {
        add(c);
        add(", ");
    }
    add(s);
    add(" ");
    add(z);
    std::size_t n = 0;
    if (const std::string_view a = clipped(one); !a.empty()) put(n++, a);
    if (const std::string_view b = clipped(two); !b.empty()) put(n++, b);
    put(n++, std::string_view(line, size));
    while (n < 3) put(n++, std::string_view());
}

// The text upper-cased into the field, cut as assigning it cuts it; plain ASCII, as most names
// and addresses are, without a string between.
// Plain ASCII upper-cased into out; false (out partly written) at any other byte.
bool ascii_upper(std::string_view s, char* out) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) return false;
        *out++ = b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : c;
    }
    return true;
}

template <std::size_t N>
void put_upper(InlineText<N>& field, std::string_view s) {
    char out[N];
    const std::size_t n = std::min(s.size(), N);
    if (!ascii_upper(s.substr(0, n), out)) {
        field = utf8_upper(s);
        return;
    }
    field = std::string_view(out, n);
}

}  // namespace

std::array<std::string, 3> AddressBlock(const std::string& one, const std::string& two,
                                        const std::string& city, const std::string& state,
                                        const std::string& zip) {
    std::array<std::string, 3> lines;
    address_lines(one, two, city, state, zip,
                  [&](std::size_t i, std::string_view text) { lines[i] = utf8_upper(text); });
    return lines;
}

namespace {

// The employer and the state order, read at the run's first form.
const SystemsRecord& run_company() {
    W2RunData& run = W2Run();
    if (!run.company) {
        auto& systems = Access_Systems();
        SYS = SystemsRecord{};
        systems.Set();
        if (systems.Next() != Level::Benign) SYS = SystemsRecord{};
        run.company = SYS;
    }
    return *run.company;
}

const W2Employer& run_employer() {
    W2RunData& run = W2Run();
    if (!run.employer) {
        const SystemsRecord& s = run_company();
        W2Employer& e = run.employer.emplace();
        e.name = upper_clip(utf8_prefix(std::string(COMPANYNAME), 40));
        e.fed_tax_id = s.FedTaxID.str();
        const auto lines =
            AddressBlock(s.ADDRESS1.str(), s.ADDRESS2.str(), s.CITY.str(), s.STATE.str(), s.ZIP.str());
        for (std::size_t i = 0; i < lines.size(); ++i) e.lines[i] = lines[i];
    }
    return *run.employer;
}

int run_state_position(std::string_view state) {
    W2RunData& run = W2Run();
    if (!run.state_order) {
        auto& st = Access_PRState();
        const PRStateRecord kept = PRS;
        run.state_order.emplace();
        st.Set();
        while (st.Next() == Level::Benign) run.state_order->push_back(PRS.StateID.str());
        PRS = kept;
    }
    const std::string_view wanted = clipped(state);
    if (wanted.empty()) return 0;
    for (std::size_t i = 0; i < run.state_order->size(); ++i)
        if (text_equal((*run.state_order)[i], wanted)) return static_cast<int>(i) + 1;
    return 0;
}

// Whether any of the employee's own box-14 entries in PRP has an amount.
bool any_box14_entry() {
    for (const auto amount : {&PRPriorRecord::W214Amount, &PRPriorRecord::W214Amount2,
                              &PRPriorRecord::W214Amount3, &PRPriorRecord::W214Amount4})
        if (!Decimal(PRP.*amount).is_zero()) return true;
    return false;
}

}  // namespace

void FillIdentity(W2Record& r, bool may_see_ssn) {
    W2RunData& run = W2Run();
    const PREmpRecord& e = PRE;
    ++run.COUNT;
    // The employee's own first state names the state (the last one for a further-state W-2).
    r.W2CONTROL = ControlNumber(e.EmployeeID, run_state_position(r.states[0].state.view()), run.COUNT);
    // Box a reads "Applied For" until the employee has a number; blank for a user without the right.
    if (may_see_ssn) {
        r.W2SSN = core::SsnFormatted(e.SSN, core::NoSsn::AppliedFor);
        // The same last four behind the mask; without a number both read "Applied For".
        if (core::IsSsn(e.SSN)) {
            char masked[11] = {'X', 'X', 'X', '-', 'X', 'X', '-'};
            const std::string_view digits = r.W2SSN.view().substr(7, 4);
            std::copy(digits.begin(), digits.end(), masked + 7);
            r.W2SSNMASKED = std::string_view(masked, 7 + digits.size());
        } else {
            r.W2SSNMASKED = r.W2SSN;
        }
    } else {
        r.W2SSN = "";
        r.W2SSNMASKED = "XXX-XX-";
    }
    // The middle name's first letter (whole) after the first name; made on the stack when both
    // are plain ASCII, as most are.
    const std::string_view first = clipped(e.FirstName.view());
    std::string_view middle = e.Middle.view();
    while (!middle.empty() && middle.front() == ' ') middle.remove_prefix(1);
    char first_middle[InlineText<40>::width + 4];
    if (first.size() <= InlineText<40>::width && ascii_upper(first, first_middle) &&
        (clipped(middle).empty() || static_cast<unsigned char>(middle.front()) < 0x80)) {
        std::size_t n = first.size();
        if (!clipped(middle).empty()) {
            (void)ascii_upper(middle.substr(0, 1), first_middle + n + 1);
            first_middle[n] = ' ';
            first_middle[n + 2] = '.';
            n += 3;
        }
        r.W2FIRSTMIDDLE = std::string_view(first_middle, n);
    } else {
        std::string made = upper_clip(e.FirstName.view());
        const std::string justified = left_justify(e.Middle.view());
        if (!clipped(justified).empty()) {
            std::size_t initial = 0;
            (void)next_code_point(justified, initial);
            made.append(" ").append(utf8_upper(std::string_view(justified).substr(0, initial))).append(".");
        }
        r.W2FIRSTMIDDLE = made;
    }
    put_upper(r.W2LASTNAME, clipped(e.LastName.view()));
    put_upper(r.W2LASTNOSUFFIX, clipped(e.LastName.view()));
    const std::string_view suffix = clipped(e.Suffix.view());
    char suffix_upper[InlineText<5>::width];
    if (suffix.size() <= sizeof suffix_upper && ascii_upper(suffix, suffix_upper))
        r.W2SUFFIX = std::string_view(suffix_upper, suffix.size());
    else
        r.W2SUFFIX = std::string_view(upper_clip(e.Suffix.view())).substr(0, 5);
    char full[InlineText<40>::width * 2 + InlineText<5>::width + 2];
    char* at = full;
    const auto add = [&](std::string_view t) { at = std::copy(t.begin(), t.end(), at); };
    add(clipped(r.W2FIRSTMIDDLE.view()));
    add(" ");
    add(clipped(r.W2LASTNAME.view()));
    add(" ");
    add(clipped(r.W2SUFFIX.view()));
    r.W2FULLNAME = clipped(std::string_view(full, static_cast<std::size_t>(at - full)));

    // The employer in SYS from the run's first form on (nothing else of the run reads Systems).
    if (!run.employer) SYS = run_company();
    const W2Employer& employer = run_employer();
    r.W2COMPANYNAME = employer.name;
    r.W2FEDTAXID = employer.fed_tax_id;
    r.W2COMPANYONE = employer.lines[0];
    r.W2COMPANYTWO = employer.lines[1];
    r.W2COMPANYTHREE = employer.lines[2];
    InlineText<50>* const home[] = {&r.W2LINEONE, &r.W2LINETWO, &r.W2LINETHREE};
    address_lines(e.Address1.view(), e.Address2.view(), e.City.view(), e.State.view(), e.Zip.view(),
                  [&](std::size_t i, std::string_view text) { put_upper(*home[i], text); });
    r.W2EMPLOYEEID = e.EmployeeID;
}

bool AddEmployeeW2(std::array<W2StateRow, 2> states, W2Assembly& a) {
    W2RunData& run = W2Run();
    // Stored once whole, unless it holds nothing.
    W2Record r;
    r.states = std::move(states);
    FillIdentity(r, a.may_see_ssn);

    r.W2BOX13A = PRE.W213a == 1 ? "x" : "";

    r.W2BOX13C = PRE.W213c == 1 ? "x" : "";
    r.box[7] = PRP.YTDSSTipsUser;
    r.box[8] = PRP.W28;
    r.box[9] = PRP.YTDEICUser;
    r.box[10] = PRP.W210;
    r.box[11] = PRP.W211;
    r.box[2] = PRP.YTDFedTaxUser;

    // Boxes 1, 3 and 5 and the box-12 entries as the employee's W-2 preview works them out.
    a.boxes = core::ComputeW2Boxes(W2PreviewOptions(a.options), run.SSLIMIT,
                                   Decimal(run_company().MedicareWageLimit), a.year_rows);
    const core::W2Boxes& boxes = a.boxes;
    r.box[1] = boxes.fed_wages;
    r.W2BOX13B = PRE.W213b == 1 || boxes.retirement_plan ? "x" : "";
    if (!a.railroad) {
        r.box[3] = boxes.ss_wages;
        r.box[4] = PRP.YTDSocialSecurityUser;
        r.box[5] = boxes.mc_wages;
        r.box[6] = PRP.YTDMedicareUser;
    } else {
        r.box[3] = r.box[4] = r.box[5] = r.box[6] = r.box[7] = Decimal{};
    }

    // Box 12: one code and amount an entry, by code; the fifth and further go on further W-2s.
    std::vector<core::W2Box12> box12 = boxes.box12;
    std::stable_sort(box12.begin(), box12.end(),
                     [](const core::W2Box12& x, const core::W2Box12& y) { return x.code < y.code; });
    for (std::size_t i = 0; i < box12.size() && i < 4; ++i) {
        r.box12_code[i] = box12[i].code;
        r.box12_amount[i] = box12[i].amount;
    }

    // Box 14.
    if (a.railroad) {
        const struct {
            const char* description;
            Decimal amount;
        } rrta[] = {{"RRTA1", PRP.YTDSocialSecurityUser},
                    {"RRTA2", PRP.YTDTier2EmpleUser},
                    {"RRTA1M", PRP.YTDMedicareUser}};
        for (std::size_t i = 0; i < 3; ++i) {
            if (rrta[i].amount.is_zero()) continue;
            r.box14_desc[i + 1] = rrta[i].description;
            r.box14_amount[i + 1] = rrta[i].amount;
        }
    } else {
        Box14Queue q(a.box14);
        for (const YearDeduction& d : year_deductions(a.year_rows)) {
            if (a.options.print_deductions_in_box12 == 1) {
                const auto code = [](const FixedString<2>& c) {
                    return clip(c.str()) == "N" ? std::string() : clip(c.str());
                };
                if (!d.year.is_zero() && code(d.ded.BOX12CODE) == "14")
                    q.add_once(d.ded.Box14Description.clip(), d.year);
                if (!d.match.is_zero() && code(d.ded.BOX12EMPLOYERCODE) == "14")
                    q.add_once(d.ded.Box14EmployerDescription.clip(), d.match);
            }
            if (a.options.include_125 == 1 && d.ded.SECTION125 == 1)
                q.add_fixed(clip(d.ded.Description.str().substr(0, 20)), d.year, 5);
        }
        // The employee's own box-14 entries; one that repeats an automatic item is left off the
        // form (the stored entry stays as the person typed it). Only an entry with an amount is
        // added, and most W-2s have none: their entries are not read.
        if (any_box14_entry()) {
            std::vector<core::Box14Slot> slots = core::Box14Slots();
            std::vector<bool> dropped(slots.size(), false);
            for (const Box14Item& item : q.items())
                for (std::size_t i = 0; i < slots.size(); ++i)
                    if (!dropped[i] && text_equal(clip(slots[i].description), item.description)) {
                        dropped[i] = true;
                        break;
                    }
            q.follow_last();
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (!dropped[i] && !slots[i].amount.is_zero())
                    q.add_next(clip(slots[i].description), slots[i].amount);
        }
        std::vector<Box14Item>& items = q.items();
        std::stable_sort(items.begin(), items.end(),
                         [](const Box14Item& x, const Box14Item& y) { return x.priority < y.priority; });
        for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
            r.box14_desc[i] = items[i].description;
            r.box14_amount[i] = items[i].amount;
        }
    }

    bool any = false;
    for (int b = 1; b <= 6; ++b) any = any || !r.box[static_cast<std::size_t>(b)].is_zero();
    for (const W2StateRow& s : r.states)
        any = any || !s.wages.is_zero() || !s.tax.is_zero() || !s.local_wages.is_zero() ||
              !s.local_tax.is_zero();
    for (std::size_t i = 0; i < 4; ++i)
        any = any || !r.box14_amount[i].is_zero() || !r.box12_amount[i].is_zero();
    if (!any) {
        --run.COUNT;
        return false;
    }

    run.W2Queue.push_back(r);
    const W2Record& stored = r;
    run.W2CREATED = true;
    add_to_state_totals(stored);
    for (std::size_t b = 1; b <= 11; ++b) add_amount(run.total[b], stored.box[b]);
    for (const W2StateRow& s : stored.states) {
        add_amount(run.total[16], s.wages);
        add_amount(run.total[17], s.tax);
        add_amount(run.total[18], s.local_wages);
        add_amount(run.total[19], s.local_tax);
    }
    for (std::size_t i = 0; i < box12.size(); ++i)
        if (!box12[i].code.empty()) add_by_key(run.Box12Totals, box12[i].code, box12[i].amount);
    for (std::size_t from = 4; from < box12.size(); from += 4) {
        W2Record further = FurtherW2(a.may_see_ssn);
        for (std::size_t i = from; i < box12.size() && i < from + 4; ++i) {
            further.box12_code[i - from] = box12[i].code;
            further.box12_amount[i - from] = box12[i].amount;
        }
        run.further_w2[PRE.EmployeeID] = run.W2Queue.size();
        run.W2Queue.push_back(further);
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (!stored.box14_amount[i].is_zero())
            add_by_key(run.Box14Totals, stored.box14_desc[i].clip(), stored.box14_amount[i]);
    return true;
}

void AddFurtherStateW2(const W2StateRow& row, bool may_see_ssn) {
    W2RunData& run = W2Run();
    // The employee's further W-2 of box 12 items takes the row while it has a state row free.
    if (const auto at = run.further_w2.find(PRE.EmployeeID); at != run.further_w2.end()) {
        W2Record further = run.W2Queue[at->second];
        for (W2StateRow& slot : further.states) {
            if (!slot.state.empty()) continue;
            slot = row;
            run.W2Queue.set(at->second, further);
            W2Record counted;
            counted.states[0] = row;
            add_to_state_totals(counted);
            return;
        }
    }
    // Only the state: the employee's federal figures are on his own W-2, and reported twice
    // they would be filed twice.
    W2Record r;
    r.states[0] = row;  // the control number names its state
    FillIdentity(r, may_see_ssn);
    run.W2Queue.push_back(r);
    add_to_state_totals(r);
}

W2Record FurtherW2(bool may_see_ssn) {
    W2Record r;
    FillIdentity(r, may_see_ssn);
    return r;
}

namespace {

W2Record summary_identity() {
    W2Record r;
    r.W2CONTROL = "Summary-Total";
    r.W2SSN = core::SsnFormatted(0, core::NoSsn::Zeros);
    r.W2SSNMASKED = core::SsnMasked(0, "XXX-XX-", core::NoSsn::Zeros);
    r.W2FIRSTMIDDLE = "       * * Summary W-2 * *";
    r.W2FULLNAME = "       * * Summary W-2 * *";
    return r;
}

}  // namespace

std::vector<W2Record> FurtherSummaryW2s() {
    const W2RunData& run = W2Run();
    std::vector<W2Record> out;
    for (std::size_t from = 4; from < run.Box12Totals.size(); from += 4) {
        W2Record r = summary_identity();
        for (std::size_t i = from; i < run.Box12Totals.size() && i < from + 4; ++i) {
            r.box12_code[i - from] = run.Box12Totals[i].code;
            r.box12_amount[i - from] = run.Box12Totals[i].amount;
        }
        out.push_back(r);
    }
    return out;
}

W2Record SummaryW2() {
    W2RunData& run = W2Run();
    W2Record r = summary_identity();
    for (std::size_t b = 1; b <= 11; ++b) r.box[b] = run.total[b];
    for (std::size_t i = 0; i < run.Box12Totals.size() && i < 4; ++i) {
        r.box12_code[i] = run.Box12Totals[i].code;
        r.box12_amount[i] = run.Box12Totals[i].amount;
    }
    for (std::size_t i = 0; i < run.Box14Totals.size() && i < 4; ++i) {
        r.box14_desc[i] = run.Box14Totals[i].code;
        r.box14_amount[i] = run.Box14Totals[i].amount;
    }
    r.states[0].wages = run.total[16];
    r.states[0].tax = run.total[17];
    r.states[0].local_wages = run.total[18];
    r.states[0].local_tax = run.total[19];
    return r;
}

void FormW3Figures() {
    W2RunData& run = W2Run();
    run.w3 = W3Figures{};
    run.w3.W3CONTROL = "Summary-Total";
    for (std::size_t b = 1; b <= 11; ++b) run.w3.box[b] = run.total[b];
    for (const CodeAmount& c : run.Box12Totals)
        if (const core::Box12Code* code = core::FindBox12Code(c.code); code && code->w3_deferred)
            run.w3.box[12] += c.amount;
}

}  // namespace qal::reports::w2
