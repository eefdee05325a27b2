// The short employee lists in newspaper columns: name and number, phone, and address only. The
// three are rows of one table over one run: each keeps one entry per employee, sorts the entries
// and prints them down the columns of each page, the last page's columns evened out.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/listings/EmployeeListRun.h"

namespace qal::reports::listings {

namespace {

using report::Align;
using report::Mils;

enum class ShortList { NameAndNumber, Phone, Address };

struct ShortListRow {
    EmployeeReportKind kind;
    ShortList list;
    int columns;
    int rows;  // per column on a page
    Mils column_width;
    Mils row_height;
};

// The entry of one employee (the RQ queue).
struct Entry {
    std::string phone, phone2, last, first, middle;
    std::uint32_t id = 0;
    std::string full_name, address1, address2, city, state, zip, suffix, province, country;
};

const ShortListRow kShortLists[] = {
    {{.procedure = "PrintEmployeeListNameandNumber", .heading_row = "ID\tName"},
     ShortList::NameAndNumber,
     3,
     63,
     2281,
     138},
    {{.procedure = "PrintEmployeeListPhone", .heading_row = "ID\tName\tMobile\tHome"},
     ShortList::Phone,
     2,
     58,
     3698,
     150},
    {{.procedure = "PrintEmployeeListAddressOnly", .has_heading_row = false},
     ShortList::Address,
     3,
     11,
     2281,
     790},
};

class EmployeeShortList final : public EmployeeListRun {
  public:
    explicit EmployeeShortList(const ShortListRow& row) : EmployeeListRun(row.kind), row_(row) {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for (auto* f : {&Relate_PREmp(), &Relate_EXPIRE(), &Relate_PRPrior()}) f->Open();
    }
    void close_files() override {
        for (auto* f : {&Relate_PREmp(), &Relate_EXPIRE(), &Relate_PRPrior()}) f->Close();
    }
    void before_employees() override { entries_.clear(); }
    void take_employee() override;
    void after_employees() override;

  private:
    void print_entry(std::size_t position);

    const ShortListRow& row_;
    std::vector<Entry> entries_;
    const Entry* current_ = nullptr;
    std::array<std::string, 5> lines_{};
};

report::ReportLayout EmployeeShortList::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8, report::kBlack, 0};
    add_standard_bands(l);
    l.body = {500, 1250, 7500, row_.rows * row_.row_height};
    report::Band& header = *l.band("?HEADER");
    const report::Font bold{"Arial Narrow", 8, report::kBlack, report::FONT_BOLD};
    report::Band& b = l.detail("?DETAIL", row_.row_height, row_.column_width);
    const Mils h = 130;
    switch (row_.list) {
        case ShortList::NameAndNumber:
            for (int c = 0; c < row_.columns; ++c) {
                const Mils x = c * row_.column_width;
                header.string("?IDHEADING" + std::to_string(c + 1), {x + 52, 780, 300, h}, "ID")
                    .with_font(bold);
                header.string("?NAMEHEADING" + std::to_string(c + 1), {x + 417, 780, 1200, h}, "Name")
                    .with_font(bold);
                header.line("?HEADINGRULE" + std::to_string(c + 1), {x, 930, 2200, 0});
            }
            b.field("?RQ:EMPLOYEEID", {0, 0, 380, h}, "@n_5", [this] {
                 return Value(current_->id);
             }).aligned(Align::Right);
            b.field("?RQ:FULLNAME", {417, 0, 1850, h}, "@s35", [this] { return Value(current_->full_name); });
            break;
        case ShortList::Phone:
            for (int c = 0; c < row_.columns; ++c) {
                const Mils x = c * 3729;
                const std::string n = std::to_string(c + 1);
                header.string("?IDHEADING" + n, {x + 52, 780, 250, h}, "ID").with_font(bold);
                header.string("?NAMEHEADING" + n, {x + 333, 780, 1200, h}, "Name").with_font(bold);
                header.string("?MOBILEHEADING" + n, {x + 2021, 780, 700, h}, "Mobile").with_font(bold);
                header.string("?HOMEHEADING" + n, {x + 2854, 780, 700, h}, "Home").with_font(bold);
                header.line("?HEADINGRULE" + n, {x, 930, 3550, 0});
            }
            b.field("?RQ:EMPLOYEEID", {0, 0, 300, h}, "@n_5", [this] {
                 return Value(current_->id);
             }).aligned(Align::Right);
            b.field("?RQ:FULLNAME", {323, 0, 1677, h}, "@s35", [this] { return Value(current_->full_name); });
            b.field("?RQ:PHONE2", {2021, 0, 812, h}, "@s14", [this] { return Value(current_->phone2); });
            b.field("?RQ:PHONE", {2854, 0, 812, h}, "@s14", [this] { return Value(current_->phone); });
            break;
        case ShortList::Address:
            b.field("?RQ:FULLNAME", {0, 0, 2083, h}, "@s35", [this] {
                 return Value(current_->full_name);
             }).with_font(bold);
            for (int i = 0; i < 5; ++i)
                b.field("?LINE" + std::to_string(i + 1), {0, (i + 1) * 125, 2083, h}, "@s60",
                        [this, i] { return Value(lines_[static_cast<std::size_t>(i)]); });
            break;
    }
    return l;
}

void EmployeeShortList::take_employee() {
    Entry e;
    e.phone = cut(PRE.Phone.clip(), 14);
    e.phone2 = cut(PRE.Phone2.clip(), 14);
    e.last = PRE.LastName.clip();
    e.first = PRE.FirstName.clip();
    e.middle = PRE.Middle.clip();
    e.id = PRE.EmployeeID;
    e.full_name = listed_name(PRLIM.GENERAL != 0, true, 35);
    // Whole, fitted to its column by the report: a street or city cut short is a wrong address.
    e.address1 = PRE.Address1.clip();
    e.address2 = PRE.Address2.clip();
    e.city = PRE.City.clip();
    e.state = PRE.State.clip();
    e.zip = PRE.Zip.clip();
    e.suffix = PRE.Suffix.clip();
    e.province = PRE.Province.clip();
    e.country = PRE.Country.clip();
    entries_.push_back(std::move(e));
}

void EmployeeShortList::print_entry(std::size_t position) {
    current_ = &entries_[position];
    const Entry& e = *current_;
    if (row_.list == ShortList::Address) {
        const auto lines =
            address_lines(e.address1, e.address2, e.city, e.state, e.zip, e.province, e.country);
        std::copy(lines.begin(), lines.end(), lines_.begin());
    }
    print("?DETAIL");
    switch (row_.list) {
        case ShortList::NameAndNumber:
            export_row(std::to_string(e.id) + "\t" + e.full_name);
            break;
        case ShortList::Phone:
            export_row(std::to_string(e.id) + "\t" + e.full_name + "\t" + e.phone2 + "\t" + e.phone);
            break;
        case ShortList::Address:
            export_row(e.full_name);
            for (std::size_t i = 0; i < 3; ++i)
                if (!lines_[i].empty()) export_row(lines_[i]);
            export_row("");
            break;
    }
}

void EmployeeShortList::after_employees() {
    if (PRLIM.PRINTORDER == "A") {
        const auto key = [](const Entry& e) {
            return std::make_tuple(upper(e.last), upper(e.first), upper(e.middle), upper(e.suffix), e.id);
        };
        std::stable_sort(entries_.begin(), entries_.end(),
                         [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    } else if (PRLIM.PRINTORDER == "N") {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    }
    const std::size_t columns = static_cast<std::size_t>(row_.columns);
    const std::size_t rows = static_cast<std::size_t>(row_.rows);
    const std::size_t page = columns * rows;
    std::size_t start = 0;
    // Full pages: down each column, the rows printed across.
    while (entries_.size() - start >= page) {
        for (std::size_t k = 0; k < rows; ++k)
            for (std::size_t c = 0; c < columns; ++c) print_entry(start + k + c * rows);
        start += page;
    }
    // The last page: every column as long as the first, but the later ones one shorter when the
    // entries do not divide evenly.
    const std::size_t left = entries_.size() - start;
    if (left == 0) return;
    const std::size_t r = (left + columns - 1) / columns;
    const std::size_t longer = left % columns == 0 ? columns : left % columns;
    std::vector<std::size_t> first(columns), size(columns);
    std::size_t at = start;
    for (std::size_t c = 0; c < columns; ++c) {
        size[c] = c < longer ? r : r - 1;
        first[c] = at;
        at += size[c];
    }
    for (std::size_t k = 0; k < r; ++k)
        for (std::size_t c = 0; c < columns; ++c)
            if (k < size[c]) print_entry(first[c] + k);
}

template <std::size_t N>
Value RunShortList(std::span<const Value>) {
    EmployeeShortList run(kShortLists[N]);
    return Value(run.run());
}

struct ShortListRegistrar {
    ShortListRegistrar() {
        constexpr ProcedureFn kRuns[] = {&RunShortList<0>, &RunShortList<1>, &RunShortList<2>};
        static_assert(std::size(kRuns) == std::size(kShortLists));
        for (std::size_t i = 0; i < std::size(kShortLists); ++i)
            ProcedureTable::instance().add(
                {std::string(kShortLists[i].kind.procedure), ProcedureKind::Report, "", kRuns[i]});
    }
};
const ShortListRegistrar kShortListsRegistered;

}  // namespace

}  // namespace qal::reports::listings
