// Labels and cards on their stocks: the four mailing and file-folder label stocks, the rotary
// cards and the photo ID cards. Each is a row of one table (its sheet, its cell and where its
// lines stand); one run prints a cell per selected employee at once, in the order read, the
// cells side by side as the sheet holds them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/ui_session.h"
#include "platform/report/picture_file.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "reports/listings/EmployeeListDefinition.h"
#include "reports/listings/EmployeeListRun.h"

namespace qal::reports::listings {

namespace {

using data::Level;
using report::Align;
using report::Mils;
using report::Rect;

enum class Stock { Address, FileFolder, Rotary, IdCard };

// An ID card's photograph stays above the card's bottom edge.
constexpr Mils kIdPhotoHeight = 1400;

struct StockRow {
    EmployeeReportKind kind;
    Stock stock;
    Rect area;  // where the cells print on the sheet
    Mils cell_width, cell_height;
    Mils left;  // left edge of the lines inside a cell
    Mils name_top;
    Mils line_tops[5];  // address lines
    // The label's own right edge as its cell sees it, in the column where it stands nearest the
    // cell's left: the sheet's labels are narrower than the cells, or set off from them.
    Mils label_right;
};

// Room kept between a line's end and the label's edge, a picture or another line.
constexpr Mils kLineGap = 60;

constexpr EmployeeReportKind label_kind(std::string_view procedure, bool wages = true) {
    return {.procedure = procedure,
            .listing = false,
            .has_heading_row = false,
            .wages_test = wages,
            .follows_orientation = false};
}

// Every line of a label stays inside its cell, so no line prints onto the label below.
const StockRow kStocks[] = {
    {label_kind("PRAvery5160"),
     Stock::Address,
     {250, 500, 8500, 10000},
     2750,
     1000,
     406,
     60,
     {215, 365, 515, 665, 815},
     2562},  // labels 2 5/8 in wide from 3/16 in, 2 3/4 in apart
    {label_kind("PRAvery5161"),
     Stock::Address,
     {250, 500, 8500, 10104},
     3750,
     1000,
     615,
     60,
     {215, 365, 515, 665, 815},
     3906},  // labels 4 in wide from 5/32 in, 4 3/16 in apart
    {label_kind("PRAvery5162"),
     Stock::Address,
     {250, 833, 8500, 10104},
     4000,
     1333,
     740,
     219,
     {365, 510, 656, 802, 948},
     3906},
    // Labels 3 7/16 in wide from 17/32 in, 4 in apart: the name centred on the label.
    {label_kind("PRAvery5366"),
     Stock::FileFolder,
     {250, 500, 8500, 10104},
     4000,
     666,
     281 + kLineGap,
     208,
     {},
     281 + 3438},
    {label_kind("PRAvery5385"),
     Stock::Rotary,
     {375, 1396, 7750, 9000},
     3854,
     2323,
     156,
     0,
     {146, 292, 437, 583, 740},
     3854},
    // Five rows of cards fit the sheet only at the stock's own 2 inches each.
    {label_kind("PrintIDCards", false),
     Stock::IdCard,
     {750, 500, 7000, 10000},
     3500,
     2000,
     156,
     760,
     {895, 1030, 1165, 1300, 1435},
     3500},
};

// A picture's natural size in thousandths of an inch, reduced first to the height limit, then to
// the width limit, keeping its proportions; zero when it cannot be read.
std::pair<Mils, Mils> picture_size(const std::string& file, Mils max_width, Mils max_height) {
    const report::Picture p = report::read_picture(file);
    if (!p.ok() || p.width <= 0 || p.height <= 0) return {0, 0};
    double w = p.width * 1000.0 / report::kPicturePixelsPerInch;
    double h = p.height * 1000.0 / report::kPicturePixelsPerInch;
    if (h > max_height) {
        w = w / h * max_height;
        h = max_height;
    }
    if (w > max_width) {
        h = h / w * max_width;
        w = max_width;
    }
    return {static_cast<Mils>(w), static_cast<Mils>(h)};
}

report::Font stock_report_font(const StockFont& f) {
    return {std::string(f.face), f.size, report::kBlack,
            (f.bold ? report::FONT_BOLD : 0u) | (f.italic ? report::FONT_ITALIC : 0u)};
}

report::Font stored_font(std::string_view face, std::uint8_t size, Day colour, Day style, report::Font base) {
    if (!clip(face).empty()) base.name = clip(face);
    if (size) base.size = size;
    if (colour) base.color = static_cast<report::Color>(colour);
    // The style as the font dialog gives it: the weight plus italic, underline and strikeout flags.
    if (style) {
        const Day weight =
            style & ~(framework::kFontItalic | framework::kFontUnderline | framework::kFontStrikeout);
        base.style = (weight >= 600 ? report::FONT_BOLD : 0u) |
                     (style & framework::kFontItalic ? report::FONT_ITALIC : 0u) |
                     (style & framework::kFontUnderline ? report::FONT_UNDERLINE : 0u);
    }
    return base;
}

class EmployeeStockRun final : public EmployeeListRun {
  public:
    explicit EmployeeStockRun(const StockRow& row) : EmployeeListRun(row.kind), row_(row) {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for (auto* f : {&Relate_PREmp(), &Relate_EXPIRE(), &Relate_PRPrior(), &Relate_Images()}) f->Open();
    }
    void close_files() override;
    void before_employees() override;
    void take_employee() override;

  private:
    std::string extract(std::string_view type, std::uint32_t id, std::string_view caption);
    void keep_lines_clear();

    const StockRow& row_;
    std::string name_;
    std::array<std::string, 5> lines_{};
    std::string mobile_, home_, email_, ssn_;
    std::set<std::string> extracted_;
    Mils photo_top_ = 0;
};

report::ReportLayout EmployeeStockRun::layout() {
    report::ReportLayout l;
    l.font = stock_report_font(kStockLineFont);
    l.body = row_.area;
    report::Band& b = l.detail("?LABEL", row_.cell_height, row_.cell_width);
    const Mils h = 150;
    const Mils w = row_.label_right - row_.left - kLineGap;
    if (row_.stock == Stock::FileFolder) {
        b.field("?MOD:FULLNAME", {row_.left, row_.name_top, w, h}, "", [this] {
             return Value(name_);
         }).aligned(Align::Center);
        return l;
    }
    b.field("?MOD:FULLNAME", {row_.left, row_.name_top, w, h}, "@s50", [this] { return Value(name_); });
    for (int i = 0; i < 5; ++i)
        b.field("?ALINE" + std::to_string(i + 1), {row_.left, row_.line_tops[i], w, h}, "@s60",
                [this, i] { return Value(lines_[static_cast<std::size_t>(i)]); });
    if (row_.stock == Stock::Rotary) {
        b.field("?LOC:PHONE2", {2000, 0, 1700, h}, "", [this] {
             return Value(mobile_);
         }).aligned(Align::Right);
        b.field("?LOC:PHONE", {2000, 146, 1700, h}, "", [this] {
             return Value(home_);
         }).aligned(Align::Right);
        b.field("?LOC:EMAIL", {156, 969, 3600, h}, "@s60", [this] { return Value(email_); });
        b.string("?STRING11", {156, 1219, 390, h}, "Hired:");
        b.field("?PRE:HIREDATE", {552, 1219, 900, h}, "@d1b", [] { return Value(PRE.HireDate); });
        b.string("?STRING8", {156, 1417, 800, h}, "Contact:");
        b.field("?PRE:EMERGENCYCONT", {250, 1594, 1900, h}, "@s30",
                [] { return Value(PRE.EmergencyCont.clip()); });
        b.field("?PRE:EMERGENCYCONTPHONE", {250, 1760, 1900, h}, "@s14",
                [] { return Value(cut(PRE.EmergencyContPhone.clip(), 14)); });
        b.image("?EMPLOYEEPHOTO", {2167, 385, 1500, 1500}, "");
    } else if (row_.stock == Stock::IdCard) {
        b.image("?LOGO", {135, 146, 1450, 650}, "");
        b.field("?COMPANYNAME", {10, 167, 3465, 200}, "", [] { return Value(cut(clip(COMPANYNAME), 40)); })
            .aligned(Align::Center)
            .with_font(stock_report_font(kCardCompanyFont));
        b.string("?STRING11", {156, 1590, 390, h}, "Hired:");
        b.field("?PRE:HIREDATE", {552, 1590, 900, h}, "@d1b", [] { return Value(PRE.HireDate); });
        b.field("?PRE:SSN", {156, 1760, 1500, h}, "@s11", [this] { return Value(ssn_); });
        b.image("?EMPLOYEEPHOTO", {1875, 552, 1500, kIdPhotoHeight}, "");
    }
    return l;
}

namespace {

// A value stands a blank after its caption's ink in the face the design chose, its right edge
// where it was laid out; the caption's box holds the caption.
void follow_caption(report::Control* caption, report::Control* value) {
    if (!caption || !value) return;
    const report::InkSpan ink = report::placed_ink(caption->font, caption->text, caption->at.x, Align::Left);
    if (ink.empty()) return;
    caption->at.w = std::max(caption->at.w, static_cast<Mils>(std::ceil(ink.right)) - caption->at.x + 1);
    const Mils right = value->at.right();
    value->at.x = std::max(value->at.x, report::clear_after(caption->font, caption->text, caption->at.x));
    value->at.w = right - value->at.x;
}

}  // namespace

void EmployeeStockRun::close_files() {
    for (auto* f : {&Relate_PREmp(), &Relate_EXPIRE(), &Relate_PRPrior(), &Relate_Images()}) f->Close();
    // Pictures were written for this run only.
    for (const std::string& f : extracted_) {
        std::error_code ec;
        std::filesystem::remove(f, ec);
    }
    extracted_.clear();
}

std::string EmployeeStockRun::extract(std::string_view type, std::uint32_t id, std::string_view caption) {
    Access_Images().Clear();
    IMG.Type = type;
    IMG.NUMERICID = id;
    IMG.CAPTION = caption;
    if (Access_Images().TryFetch(IMG_KEYTYPENUMERICID) != Level::Benign || IMG.FILENAME.empty()) return {};
    // A working copy of the run's own: the run's PDF name is never touched by it.
    const std::string file = siblings::ExtractAttachment(IMG.RECORDID, IMG.FILENAME.view());
    if (!file.empty()) extracted_.insert(file);
    return file;
}

void EmployeeStockRun::before_employees() {
    report::Report& r = report();
    if (row_.stock != Stock::IdCard) {
        follow_caption(r.control("?STRING11"), r.control("?PRE:HIREDATE"));
        return;
    }
    report::Control* company = r.control("?COMPANYNAME");
    report::Control* logo = r.control("?LOGO");
    if (company)
        company->with_font(stored_font(PRLIM.Filename.view(), PRLIM.SELECTEDCHECKDATES, PRLIM.CHECKDATEFROM,
                                       PRLIM.CHECKDATETO, company->font));
    const report::Font employee_font = stored_font(PRLIM.FieldList.view(), PRLIM.SELECTEDDATES,
                                                   PRLIM.DATEFROM, PRLIM.DATETO, r.layout().font);
    for (const char* c : {"?MOD:FULLNAME", "?ALINE1", "?ALINE2", "?ALINE3", "?ALINE4", "?ALINE5", "?STRING11",
                          "?PRE:HIREDATE", "?PRE:SSN"})
        if (report::Control* ctl = r.control(c)) ctl->with_font(employee_font);
    follow_caption(r.control("?STRING11"), r.control("?PRE:HIREDATE"));
    // Address, hire date and number as the design asks; the number only for users with the right.
    for (const char* c : {"?ALINE1", "?ALINE2", "?ALINE3", "?ALINE4", "?ALINE5"})
        if (report::Control* ctl = r.control(c)) ctl->hide = PRLIM.LABOR == 0;
    for (const char* c : {"?STRING11", "?PRE:HIREDATE"})
        if (report::Control* ctl = r.control(c)) ctl->hide = PRLIM.MATERIAL == 0;
    if (report::Control* ctl = r.control("?PRE:SSN")) ctl->hide = PRLIM.SUBCONTRACT == 0 || !confidential();
    // The logo, once for the run; without one the cards print as without a logo.
    char mode = logo_mode();
    std::string file;
    if (mode != 'N') file = extract("PRLimits", PRLIM.LimitID, "");
    auto [w, h] = file.empty() ? std::pair<Mils, Mils>{0, 0} : picture_size(file, 1450, 650);
    if (w == 0) mode = 'N';
    if (logo) {
        logo->hide = mode == 'N';
        logo->image = file;
        logo->at.w = w;
        logo->at.h = h;
    }
    photo_top_ = 552;
    if (mode == 'C' && company && logo) {
        // The name stands right-aligned in the room beside the logo.
        company->at.x = logo->at.x + w + 50;
        company->at.w = 3450 - company->at.x;
        company->align = Align::Right;
    } else if (mode == 'L') {
        if (company) company->hide = true;
        photo_top_ = 146;
    }
    // A long company name takes a narrower face of the one designed rather than losing its end.
    if (company)
        company->font = report::fitting_font(company->font, cut(clip(COMPANYNAME), 40), company->at.w, 6);
}

void EmployeeStockRun::take_employee() {
    name_ = listed_name(PRLIM.GENERAL != 0, row_.stock == Stock::IdCard, 50);
    const auto lines =
        address_lines(PRE.Address1.view(), PRE.Address2.view(), PRE.City.view(), PRE.State.view(),
                      PRE.Zip.view(), PRE.Province.view(), PRE.Country.view());
    std::copy(lines.begin(), lines.end(), lines_.begin());
    mobile_ = PRE.Phone2.empty() ? std::string() : cut("Mobile: " + PRE.Phone2.clip(), 22);
    home_ = PRE.Phone.empty() ? std::string() : cut("Home: " + PRE.Phone.clip(), 22);
    email_ = PRE.Email.empty() ? std::string() : cut("Email: " + PRE.Email.clip(), 60);
    ssn_ = core::SsnFormatted(PRE.SSN);
    const bool photo =
        row_.stock == Stock::IdCard || (row_.stock == Stock::Rotary && PRLIM.NONTAXDEDUCTIONS == 1);
    if (report::Control* c = report().control("?EMPLOYEEPHOTO")) {
        const std::string file =
            photo ? extract("Employee", PRE.EmployeeID, "Employee Photograph") : std::string();
        const auto [w, h] =
            file.empty() ? std::pair<Mils, Mils>{0, 0}
                         : picture_size(file, 1500, row_.stock == Stock::IdCard ? kIdPhotoHeight : 1500);
        c->hide = w == 0;
        c->image = file;
        c->at.w = w;
        c->at.h = h;
        // Its right edge stands at the card's margin.
        c->at.x = (row_.stock == Stock::IdCard ? 3400 : 3667) - w;
        if (row_.stock == Stock::IdCard) c->at.y = photo_top_;
    }
    keep_lines_clear();
    print("?LABEL");
}

// The name, address and e-mail lines end at the label's edge, or short of the photograph and
// the telephone numbers beside them, so that a long line is fitted rather than covered.
void EmployeeStockRun::keep_lines_clear() {
    report::Report& r = report();
    std::vector<Rect> beside;
    if (const report::Control* photo = r.control("?EMPLOYEEPHOTO"); photo && !photo->hide)
        beside.push_back(photo->at);
    for (const auto& [name, text] : {std::pair{"?LOC:PHONE2", &mobile_}, std::pair{"?LOC:PHONE", &home_}})
        if (const report::Control* c = r.control(name); c && !text->empty()) beside.push_back(c->at);
    for (const char* name :
         {"?MOD:FULLNAME", "?ALINE1", "?ALINE2", "?ALINE3", "?ALINE4", "?ALINE5", "?LOC:EMAIL"}) {
        report::Control* c = r.control(name);
        if (!c || row_.stock == Stock::FileFolder) continue;
        Mils right = row_.label_right - kLineGap;
        for (const Rect& o : beside)
            if (o.y < c->at.bottom() && c->at.y < o.bottom() && o.x > c->at.x)
                right = std::min(right, o.x - kLineGap);
        c->at.w = right - c->at.x;
    }
}

template <std::size_t N>
Value RunStock(std::span<const Value>) {
    EmployeeStockRun run(kStocks[N]);
    return Value(run.run());
}

struct StockRegistrar {
    StockRegistrar() {
        constexpr ProcedureFn kRuns[] = {&RunStock<0>, &RunStock<1>, &RunStock<2>,
                                         &RunStock<3>, &RunStock<4>, &RunStock<5>};
        static_assert(std::size(kRuns) == std::size(kStocks));
        for (std::size_t i = 0; i < std::size(kStocks); ++i)
            ProcedureTable::instance().add(
                {std::string(kStocks[i].kind.procedure), ProcedureKind::Report, "", kRuns[i]});
    }
};
const StockRegistrar kStocksRegistered;

}  // namespace

}  // namespace qal::reports::listings
