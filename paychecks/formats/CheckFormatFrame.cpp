// The check-format frame: the run every fixed-layout check stock shares.
#include "paychecks/formats/CheckFormatFrame.h"

#include <algorithm>
#include <utility>

#include "core/MakePageFileName.h"
#include "core/ReportPdfMaker.h"
#include "core/ReportRun.h"
#include "core/ShowWarning.h"
#include "paychecks/GETPAYPERIODDISPLAY.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/report/font_faces.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;
using report::Mils;

constexpr Mils kDefaultFieldWidth = 1250;
constexpr Mils kLineHeight = 170;  // one printed line of a multi-line value

Mils default_height(const report::Font& f) {
    return std::max<Mils>(kLineHeight, f.size * 1000 / 72 + 40);
}

std::string line_of(std::string_view text, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) return {};
        start = nl + 1;
    }
    std::string_view line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

// The control name of an item: its own; a value's is "?" + its source.
std::string item_control(const FormatItem& item) {
    if (!item.name.empty()) return std::string(item.name);
    switch (item.kind) {
        case ItemKind::Field:
        case ItemKind::Lines:
            return "?" + std::string(item.source);
        case ItemKind::Text:
            return "?TEXT";
        case ItemKind::Rule:
            return "?RULE";
        case ItemKind::Box:
            return "?BOX";
    }
    return "?ITEM";
}

std::vector<BandSpec> bands_of(const FormatSpec& spec) {
    std::vector<BandSpec> all(spec.bands.begin(), spec.bands.end());
    all.insert(all.end(), spec.shared_bands.begin(), spec.shared_bands.end());
    return all;
}

// A caption standing on a rule (a heading centred on a double rule, as the printed stocks have
// it) breaks the rule: the rule stops short of the caption's ink on either side.
void break_rules_at_captions(report::Band& band, const report::Font& band_font) {
    constexpr double kGap = 50;
    struct Ink {
        double left, top, right, bottom;
    };
    std::vector<Ink> inks;
    for (const report::Control& c : band.controls) {
        if (c.kind != report::ControlKind::String || c.use || c.text.empty()) continue;
        const report::Font& font = c.own_font ? c.font : band_font;
        const report::FontFace& face = report::FontFaces::of_this_thread().get(font);
        const report::InkSpan at_zero = report::inked_span(font, c.text, 0);
        if (!face.face || at_zero.empty()) continue;
        const double width = report::FontFaces::width_utf8(face, c.text);
        const double x = c.align == report::Align::Right    ? c.at.right() - width
                         : c.align == report::Align::Center ? c.at.x + c.at.w / 2.0 - width / 2
                                                            : c.at.x;
        const double baseline = c.at.y + face.ascent;
        inks.push_back(
            {x + at_zero.left - kGap, baseline - face.cap_height, x + at_zero.right + kGap, baseline});
    }
    std::vector<report::Control> pieces;
    for (report::Control& rule : band.controls) {
        if (rule.kind != report::ControlKind::Line || rule.at.h != 0) continue;
        std::vector<std::pair<double, double>> spans{{double(rule.at.x), double(rule.at.right())}};
        for (const Ink& ink : inks) {
            if (!(rule.at.y > ink.top && rule.at.y < ink.bottom)) continue;
            std::vector<std::pair<double, double>> left;
            for (const auto& [from, to] : spans) {
                if (from < ink.left) left.emplace_back(from, std::min(to, ink.left));
                if (to > ink.right) left.emplace_back(std::max(from, ink.right), to);
            }
            spans = std::move(left);
        }
        if (spans.size() == 1 && spans[0].first == rule.at.x && spans[0].second == rule.at.right()) continue;
        if (spans.empty()) {
            rule.hide = true;
            continue;
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            report::Control& piece = i == 0 ? rule : pieces.emplace_back(rule);
            piece.at.x = static_cast<Mils>(spans[i].first);
            piece.at.w = static_cast<Mils>(spans[i].second) - piece.at.x;
        }
    }
    for (report::Control& piece : pieces) band.controls.push_back(std::move(piece));
}

std::vector<FormatItem> items_of(const BandSpec& b) {
    std::vector<FormatItem> all(b.items.begin(), b.items.end());
    all.insert(all.end(), b.more.begin(), b.more.end());
    all.insert(all.end(), b.extra.begin(), b.extra.end());
    all.insert(all.end(), b.last.begin(), b.last.end());
    if (b.deposits_x >= 0)
        for (FormatItem item : kDepositArea) {
            item.x += b.deposits_x;
            item.y += b.deposits_y;
            all.push_back(item);
        }
    return all;
}

}  // namespace

// ----- layout -----

report::ReportLayout BuildFormatLayout(const FormatSpec& spec) {
    report::ReportLayout layout;
    layout.title = spec.procedure;
    if (spec.letter) {
        layout.paper = report::kPaperLetter;
    } else {
        layout.paper = report::kPaperCustom;
        layout.paper_width = spec.page_width;
        layout.paper_height = spec.page_height;
    }
    layout.body = spec.body.w > 0 ? spec.body : report::Rect{0, 0, spec.page_width, spec.page_height};
    layout.font = spec.font;
    for (const BandSpec& b : bands_of(spec)) {
        report::Band& band = layout.detail(std::string("?") + std::string(b.name), b.height);
        band.font = b.font == BandFont::Stub ? spec.stub_font : spec.face_font;
        const report::Font& font = *band.font;
        for (FormatItem item : items_of(b)) {
            if (item.kind == ItemKind::Text && item.source == kVoidText) item.font = ItemFont::Void;
            item.y += b.dy;
            report::Font own = font;
            switch (item.font) {
                case ItemFont::Band:
                    break;
                case ItemFont::Bold:
                    own = spec.face_font;
                    own.style = report::FONT_BOLD;
                    break;
                case ItemFont::Face12:
                    own = spec.face_font;
                    break;
                case ItemFont::Small:
                    own.size = 8;
                    break;
                case ItemFont::Void:
                    own = spec.void_font;
                    break;
                case ItemFont::Tiny:
                    own.size = 4;
                    own.color = report::kWhite;
                    break;
            }
            Mils h = item.h > 0 ? item.h : default_height(own);
            // Nothing may run off the paper: the engine refuses a page with an item outside it.
            // An item above its band (a company line over a stub) keeps to the page's top edge.
            item.y = std::max(item.y, -layout.body.y);
            const Mils room = spec.page_width - layout.body.x - item.x;
            const Mils w = std::min(item.w > 0 ? item.w : kDefaultFieldWidth, room);
            h = std::min(h, std::max<Mils>(1, b.height - item.y));
            const std::string name = item_control(item);
            const std::size_t first = band.controls.size();
            switch (item.kind) {
                case ItemKind::Field:
                    band.field(name, {item.x, item.y, w, h}, std::string("@") + std::string(item.picture));
                    break;
                case ItemKind::Text:
                    band.string(name, {item.x, item.y, w, h}, item.source);
                    break;
                case ItemKind::Lines:
                    for (int i = 0; i < item.lines; ++i) {
                        const Mils y = item.y + i * kLineHeight;
                        if (y + kLineHeight > b.height) break;
                        band.field(name + "#" + std::to_string(i + 1), {item.x, y, w, kLineHeight}, "");
                    }
                    break;
                case ItemKind::Rule:
                    band.line(name, {item.x, item.y, w, 0}, 10);
                    break;
                case ItemKind::Box:
                    band.box(name, {item.x, item.y, w, h}, report::kBlack);
                    break;
            }
            for (std::size_t i = first; i < band.controls.size(); ++i) {
                report::Control& c = band.controls[i];
                if (item.font != ItemFont::Band) c.with_font(own);
                c.align = item.align;
                c.hide = item.hidden;
            }
        }
        break_rules_at_captions(band, font);
    }
    return layout;
}

// ----- page files -----

PreviewPageKeeper::~PreviewPageKeeper() {
    RemovePageFiles();
}

void PreviewPageKeeper::SetPageNameHook(report::Report& report) {
    report.set_page_file_namer(&core::MakePageFileName);
}

void PreviewPageKeeper::TakePages(report::Report& report) {
    for (std::string& page : report.take_pages()) {
        pdf_pages_.push_back(page);
        owned_files_.push_back(std::move(page));
    }
}

bool PreviewPageKeeper::MakePDF(const std::string& file) const {
    if (pdf_pages_.empty()) return false;
    (void)make_folder(split_path(file).folder);
    (void)remove_file(file);
    return core::report_pdf_maker().make({file, pdf_pages_, false});
}

void PreviewPageKeeper::RemovePageFiles() {
    for (const std::string& f : owned_files_) (void)remove_file(f);
    owned_files_.clear();
}

// ----- the run -----

CheckFormatFrame::CheckFormatFrame(const FormatSpec& spec) : spec_(spec) {}

CheckFormatFrame::~CheckFormatFrame() = default;

bool CheckFormatFrame::alignment_print() {
    return DECIMALVARIABLE != Decimal(0);
}

void CheckFormatFrame::fetch_employee() {
    const std::uint32_t id = PRCP.EmployeeID;
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
    }
}

std::string_view CheckFormatFrame::face_band() {
    if (alignment_print()) return "CHECK";
    fetch_employee();
    if (PaidByVoucher(PRE)) return "DDEPCHECK";
    return PRCP.NetPayWTD > Decimal(0) ? "CHECK" : "VOIDCHECK";
}

void CheckFormatFrame::print(std::string_view band) {
    (void)report_->print(std::string("?") + std::string(band));
}

void CheckFormatFrame::set_value(std::string_view name, Value v) {
    auto it = values_.find(name);
    if (it == values_.end())
        values_.emplace(std::string(name), std::move(v));
    else
        it->second = std::move(v);
}

void CheckFormatFrame::hide_controls(std::string_view control, bool hide,
                                     std::initializer_list<std::string_view> bands) {
    const std::string wanted = report::control_name(control);
    if (bands.size() == 0) {
        report_->for_each_control([&](report::Control& c) {
            if (c.name == wanted) c.hide = hide;
        });
        return;
    }
    for (std::string_view band : bands)
        if (report::Band* b = report_->band(std::string("?") + std::string(band)))
            for (report::Control& c : b->controls)
                if (c.name == wanted) c.hide = hide;
}

void CheckFormatFrame::set_text(std::string_view control, std::string_view text) {
    const std::string wanted = report::control_name(control);
    report_->for_each_control([&](report::Control& c) {
        if (c.name == wanted) c.text = std::string(text);
    });
}

void CheckFormatFrame::align_controls(std::string_view control, report::Align align) {
    const std::string wanted = report::control_name(control);
    report_->for_each_control([&](report::Control& c) {
        if (c.name == wanted) c.align = align;
    });
}

Value CheckFormatFrame::value_of(std::string_view source) const {
    const auto after = [&](std::string_view prefix) { return source.substr(prefix.size()); };
    if (source.starts_with("PRCP:")) return Access_PRCPrint().Get(after("PRCP:")).value_or(Value());
    if (source.starts_with("PRE:")) return Access_PREmp().Get(after("PRE:")).value_or(Value());
    const CheckRowsState& rows = CheckRowsModule();
    if (source == "CONAME") return Value(rows.CompanyName.str());
    if (source.starts_with("COLINE") && source.size() == 7) {
        const int n = source[6] - '1';
        if (n >= 0 && n < 4) return Value(rows.CompanyLine[static_cast<std::size_t>(n)].str());
    }
    if (source == "MOD:VOUCHERBANKDISPLAY") return Value(rows.VoucherBankName.str());
    if (source == "MOD:DEPOSITHEADING")
        return Value(clip(Access_PRCPrint().Get("DepositName1").value_or(Value()).as_text()).empty()
                         ? std::string()
                         : std::string("Deposited To:"));
    if (source == "CONAMEANDADDRESS") return Value(rows.CompanyHeading.str());
    if (source == "UserMessage") return Value(PaycheckModule().USERMESSAGE.str());
    auto it = values_.find(source);
    return it == values_.end() ? Value() : it->second;
}

void CheckFormatFrame::bind_items() {
    for (const BandSpec& b : bands_of(spec_)) {
        report::Band* band = report_->band(std::string("?") + std::string(b.name));
        if (!band) continue;
        for (const FormatItem& item : items_of(b)) {
            const std::string name = report::control_name(item_control(item));
            const std::string source(item.source);
            if (item.kind == ItemKind::Field) {
                for (report::Control& c : band->controls)
                    if (c.name == name && !c.use) c.use = [this, source] { return value_of(source); };
            } else if (item.kind == ItemKind::Lines) {
                for (int i = 0; i < item.lines; ++i) {
                    report::Control* c = band->control(name + "#" + std::to_string(i + 1));
                    if (c)
                        c->use = [this, source, i] { return Value(line_of(value_of(source).as_text(), i)); };
                }
            }
        }
    }
}

// The driving file only has to hold a row: its contents are never looked at.
bool CheckFormatFrame::driving_rows() {
    auto& limits = Access_PRLimits();
    limits.Set();
    const Level level = limits.Next();
    if (level == Level::Benign) return true;
    if (level != Level::Notify) (void)core::ShowWarning(35, "PRLimits");
    return false;
}

void CheckFormatFrame::first_step() {
    if (SYS.PRPRINTCHECKNUMBER == 0) hide_controls("?PRCP:CheckNumber", true, {"CHECK", "VOIDCHECK"});
}

void CheckFormatFrame::produce() {
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    print_rows();
}

void CheckFormatFrame::print_rows() {
    auto& rows = Access_PRCPrint();
    const std::uint32_t run = CheckRowsModule().CheckPrintRunID;
    rows.Clear();
    PRCP.RunID = run;
    rows.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
    while (!report_->failed() && rows.Next() == Level::Benign && PRCP.RunID == run) {
        clear_values();
        print_row();
        // Every row is a page of its own: the dispatch cuts the PDF by row order.
        report_->new_page();
    }
}

int CheckFormatFrame::output() {
    auto& m = PaycheckModule();
    report_->end_report();
    if (report_->failed()) {
        message(report_->error(), "Report", Icon::Exclamation);
        report_->delete_page_files();
        return 2;
    }
    keeper_.TakePages(*report_);
    if (m.ReplacementPDFRun == 1) return 1;
    if (keeper_.pages().empty()) return 1;
    // what the pages are, as their PDF is named, never the procedure that printed them
    const std::string title = m.CheckPrintMode.clip() == "Vouchers" ? "Vouchers" : "Paychecks";
    if (PREVIEWCHECKS == 1) {
        if (GLO.PREVIEWZOOM == 2) GLO.PREVIEWZOOM = 100;
        report::PreviewRequest request;
        request.pages = &keeper_.pages();
        request.title = title;
        request.zoom = GLO.PREVIEWZOOM >= 2 ? GLO.PREVIEWZOOM : 100;
        request.choices = 0;
        const report::PreviewAnswer answer = report::preview_pages(request);
        if (!answer.print) return 2;
        (void)report::print_pages(keeper_.pages(), 1, title);
        return 1;
    }
    (void)report::print_pages(keeper_.pages(), 1, title);
    return 1;
}

int CheckFormatFrame::finish_pdf(int) {
    if (!keeper_.pages().empty() && run_values_.make_pdf == 1) (void)keeper_.MakePDF(run_values_.pdf_file);
    return 1;
}

int CheckFormatFrame::run() {
    auto& m = PaycheckModule();
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    auto& limits = Access_PRLimits();
    auto& rows = Access_PRCPrint();
    auto& employees = Access_PREmp();
    auto& systems = Access_Systems();
    limits.Open();
    rows.Open();
    employees.Open();
    systems.Open();
    PRE = PREmpRecord{};
    taken_ = core::ReportRunValues::take();
    run_values_ = taken_;
    int response = 1;
    if (driving_rows()) {
        report_ = std::make_unique<report::Report>(BuildFormatLayout(spec_));
        bind_items();
        PreviewPageKeeper::SetPageNameHook(*report_);
        SYS = SystemsRecord{};
        systems.Set();
        if (systems.Next() != Level::Benign) SYS = SystemsRecord{};
        first_step();
        run_values_.pdf_file = PassPdfFile();
        run_values_.make_pdf = 1;
        produce();
        response = output();
        if (m.ReplacementPDFRun == 1) run_values_.view_pdf = 0;
        response = finish_pdf(response);
        if (keeper_.pages().empty()) no_pages();
        report_.reset();
    }
    keeper_.RemovePageFiles();
    limits.Close();
    rows.Close();
    employees.Close();
    systems.Close();
    run_values_.hand_back(taken_);
    GLOBALRESPONSE = response;
    return response;
}

void CheckFormatFrame::fill_pay_line_values(int lines) {
    auto& rows = Access_PRCPrint();
    for (int i = 1; i <= lines; ++i) {
        const std::string n = std::to_string(i);
        const std::string definition = rows.Get("RateDefinition" + n).value_or(Value()).as_text();
        const std::string_view head = std::string_view(definition).substr(0, 3);
        if (head != "Reg" && head != "Ove") continue;
        set_value((head == "Reg" ? "REGHOURS" : "OVTHOURS") + n, rows.Get("Hours" + n).value_or(Value()));
        set_value("RATE" + n, rows.Get("Rate" + n).value_or(Value()));
    }
}

void CheckFormatFrame::fill_period_and_other_pay(bool by_range, bool eic) {
    if (by_range) {
        fetch_employee();
        set_value("PAYPERIODTITLE", Value("PAY PERIOD:"));
        set_value("PAYPERIODDISPLAY",
                  Value(GETPAYPERIODDISPLAY(PRCP.PeriodEndDate,
                                            static_cast<std::uint8_t>(Decimal(PRE.PayPeriods).to_int64()))));
    } else {
        set_value("PAYPERIODTITLE", Value("PERIOD ENDING:"));
        set_value("PAYPERIODDISPLAY", Value(format_date(PRCP.PeriodEndDate, "@d02")));
    }
    if (!eic) {
        set_value("NT_EIC_LABEL", Value("OTHER"));
        set_value("NT_EIC_WK", Value(Decimal(PRCP.NonTaxableWTD)));
        set_value("NT_EIC_YD", Value(Decimal(PRCP.NonTaxableYTD)));
        return;
    }
    const Decimal eic_wtd = PRCP.EICWTD, non_taxable_wtd = PRCP.NonTaxableWTD;
    set_value("NT_EIC_WK", Value(non_taxable_wtd + eic_wtd));
    set_value("NT_EIC_YD", Value(Decimal(PRCP.NonTaxableYTD) + Decimal(PRCP.EICYTD)));
    const bool has_eic = eic_wtd != Decimal(0), has_non_taxable = non_taxable_wtd != Decimal(0);
    set_value("NT_EIC_LABEL", Value(!has_eic ? "NON-TAX" : has_non_taxable ? "NON-TAX/EIC" : "EIC PMTS"));
}

// ----- the 6100 family's earnings split -----

EarningsSplit SplitEarnings() {
    EarningsSplit s;
    auto& rows = Access_PRCPrint();
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string definition = rows.Get("RateDefinition" + n).value_or(Value()).as_text();
        const Decimal pay = rows.Get("Pay" + n).value_or(Value()).as_decimal();
        const std::string_view head = std::string_view(definition).substr(0, 3);
        if (head == "Reg")
            s.regular[i] = pay;
        else if (head == "Ove")
            s.overtime[i] = pay;
        s.regular_total += s.regular[i];
        s.overtime_total += s.overtime[i];
    }
    if (s.regular_total != Decimal(0) && PRCP.RegularHoursWTD != Decimal(0))
        s.regular_rate = (s.regular_total / Decimal(PRCP.RegularHoursWTD)).rounded(2);
    if (s.overtime_total != Decimal(0) && PRCP.OvertimeHoursWTD != Decimal(0))
        s.overtime_rate = (s.overtime_total / Decimal(PRCP.OvertimeHoursWTD)).rounded(2);
    return s;
}

}  // namespace qal::paychecks
