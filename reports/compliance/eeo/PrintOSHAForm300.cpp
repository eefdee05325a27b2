// OSHA's Form 300, the log of work-related injuries and illnesses of a reporting year, on legal
// (PrintOSHAForm300) or letter paper (PrintOSHAForm300Letter): thirteen cases a page in date order,
// each page with its own totals, and the year's counts left for the summary that may follow.
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/OSHACases.h"
#include "reports/compliance/eeo/OSHAForms.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;
// Thirteen rows of 292 take 3796 and the totals band 300 more, so a full page uses 4096 of the
// body's 4320. A fourteenth row would need 4388 and no longer fit. Change this, the row height and
// the body height together.
constexpr int kCasesPerPage = 13;
constexpr int kRowHeight = 292;

// Column positions across 10 inches; the legal log stretches them over 12.8.
struct LogColumn {
    // For the text columns layout() hands this name to text_of(), which compares it character by
    // character, so a column renamed here alone prints blank.
    const char* name;
    int x, w;
};
// Position in this table carries meaning: entries 0 to 5 are text, 6 to 9 the check boxes G to J,
// 10 and 11 the day counts K and L. The headings in layout() pair with it by index, and the totals
// band starts at entry 6.
constexpr LogColumn kLogColumns[] = {
    {"?DQCASENO", 0, 600},    {"?DQEMPLOYEENAME", 620, 1350},  {"?DQJOBTITLE", 1990, 1000},
    {"?DQDATE", 3010, 600},   {"?DQLOCATION", 3630, 1050},     {"?DQDESCRIPTION", 4700, 1300},
    {"?DQDEATHG", 6020, 340}, {"?DQDAYSAWAYH", 6370, 340},     {"?DQJOBTRANSFERI", 6720, 340},
    {"?DQOTHERJ", 7070, 340}, {"?DQAWAYFROMWORKK", 7430, 560}, {"?DQONJOBTRANSFERL", 8010, 560},
};
// The six illness columns are too narrow for their names: numbered, with the names listed above.
constexpr int kTypeX = 8600, kTypeW = 233;

// layout() binds the controls to callbacks that read row_, page_totals_ and year_. scan() fills
// those members and then prints a band, so a value has to be in place before the print() call that
// shows it.
class PrintOSHAForm300 final : public OSHAFormRun {
  public:
    PrintOSHAForm300(const char* procedure, bool legal) : OSHAFormRun(procedure), legal_(legal) {}

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return "OSHA Form 300"; }

    // The file name and the year are set before the report type is tested. A type other than "300"
    // then prints no rows and leaves the stored counters as they were.
    void scan() override {
        run_values().pdf_file = report_pdf_name("OSHA Form 300");
        year_ = "Year " + std::to_string(PRLIM.W2YEAR);
        if (PRLIM.REPORTTYPE.clip() != "300") return;
        const std::vector<OSHACase> cases = scan_cases(CaseScan::Log);
        // Counted over the whole list, because page_totals_ below holds one page at a time.
        EEOModule().Counters = count_cases(cases);
        // Thirty cases give starts 0, 13 and 26, so pages of 13, 13 and 4 cases. An empty list
        // prints neither rows nor totals.
        for (std::size_t first = 0; first < cases.size(); first += kCasesPerPage) {
            const std::size_t last = std::min(cases.size(), first + kCasesPerPage);
            const std::vector<OSHACase> page(cases.begin() + static_cast<long>(first),
                                             cases.begin() + static_cast<long>(last));
            page_totals_ = count_cases(page);
            // The loop runs to thirteen even on a short page, so blank rows keep the totals band
            // at the same height: a last page of 4 cases gets 9 empty rows.
            for (std::size_t n = 0; n < kCasesPerPage; ++n) {
                row_ = n < page.size() ? &page[n] : nullptr;
                print("?DETAIL");
            }
            // row_ points into page, which is destroyed at the end of this pass, so the pointer is
            // cleared before it could dangle.
            row_ = nullptr;
            // The page breaks after its totals just when cases remain. With 26 cases the first
            // page tests 13 < 26 and breaks, the second tests 26 < 26 and does not, which avoids
            // an empty page at the end.
            report().band("?PAGETOTALS")->page_after = last < cases.size();
            print("?PAGETOTALS");
        }
    }

  private:
    // A blank row or a name not listed here gives an empty string. A zero day count also stays
    // blank instead of printing "0 days".
    std::string text_of(const char* column) const {
        if (!row_) return "";
        const PREmpHstRecord& e = row_->entry;
        const std::string c = column;
        if (c == "?DQCASENO") return e.CaseNo.clip();
        if (c == "?DQEMPLOYEENAME") return row_->employee_name;
        if (c == "?DQJOBTITLE") return e.JobTitle.clip();
        if (c == "?DQDATE") return clip(format_date(e.COMPLETIONDATE, "@d1b"));
        if (c == "?DQLOCATION") return e.Location.clip();
        if (c == "?DQDESCRIPTION") return e.Description.clip();
        if (c == "?DQAWAYFROMWORKK") return e.DAYSAWAY ? std::to_string(e.DAYSAWAY) + " days" : "";
        if (c == "?DQONJOBTRANSFERL")
            return e.DAYSRESTRICTED ? std::to_string(e.DAYSRESTRICTED) + " days" : "";
        return "";
    }
    // Columns 0 to 3 stand for classifications 1 to 4 and columns 4 to 9 for the letters of
    // ISRPHO, so column 6 is marked for type "R". As one stored value is compared, a case gets at
    // most one mark in each group, and none for a blank or unlisted value.
    bool mark_of(int column) const {
        if (!row_) return false;
        const PREmpHstRecord& e = row_->entry;
        if (column < 4) return e.Classification == column + 1;
        return e.InjuryType.clip() == std::string(1, "ISRPHO"[column - 4]);
    }
    // Multiplying before dividing keeps the scale in whole numbers: on legal paper 620 becomes
    // 793, the fraction dropped, and 10000 becomes 12800. It serves for widths as well as
    // positions.
    int x(int at) const { return legal_ ? at * 128 / 100 : at; }

    bool legal_;
    std::string year_;
    // Borrowed from the page being printed, not owned. Null stands for a blank row, which
    // text_of() and mark_of() test first.
    const OSHACase* row_ = nullptr;
    OSHACounters page_totals_;
};

report::ReportLayout PrintOSHAForm300::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.paper = legal_ ? report::kPaperLegal : report::kPaperLetter;
    l.orientation = report::Orientation::Landscape;
    const int width = legal_ ? 12800 : 10000;
    // The body runs from 3375 to 7695 and so stays clear of the transfer note at 7720.
    l.body = {500, 3375, width, 4000 + 320};
    l.font = {"Arial", 7};
    // Controls of this band are placed from the corner of the page, so the column headings add the
    // 500 margin themselves. The detail bands are placed from the left edge of the body and leave
    // it out.
    report::Band& f = l.form({0, 0, legal_ ? 14000 : 11000, 8500});
    const report::Font title{"Arial", 16, report::kBlack, report::FONT_BOLD};
    f.string("?FORMNAME", {500, 250, 3000, 300}, "OSHA\u2019s Form 300 (Rev. 01/2004)")
        .with_font({"Arial", 10, report::kBlack, report::FONT_BOLD});
    f.string("?FORMTITLE", {500, 560, 7000, 350}, "Log of Work-Related Injuries and Illnesses")
        .with_font(title);
    f.string("?ATTENTION", {500, 950, 6000, 500},
             "Attention: This form contains information relating to employee health and must be used in a "
             "manner that "
             "protects the confidentiality of employees to the extent possible while the information is "
             "being used for "
             "occupational safety and health purposes.")
        .wrapped();
    f.field("?LOC:YEAR", {x(8200), 250, 1700, 250}, "@s10", [this] { return Value(year_); }).with_font(title);
    f.string("?DOL", {x(8200), 560, 2400, 180}, "U.S. Department of Labor");
    f.string("?OSHA", {x(8200), 740, 2400, 180}, "Occupational Safety and Health Administration");
    f.string("?OMB", {x(8200), 920, 2400, 180}, "Form approved OMB no. 1218-0176");
    add_osha_logo(f, {x(9400), 1150, 573, 573});
    f.string("?INSTRUCTIONS", {500, 1500, 6000, 700},
             "You must record information about every work-related death and about every work-related injury "
             "or illness "
             "that involves loss of consciousness, restricted work activity or job transfer, days away from "
             "work, or "
             "medical treatment beyond first aid. You must also record significant work-related injuries and "
             "illnesses "
             "that are diagnosed by a physician or licensed health care professional. You must also record "
             "work-related "
             "injuries and illnesses that meet any of the specific recording criteria listed in 29 CFR Part "
             "1904.8 "
             "through 1904.12. Feel free to use two lines for a single case if you need to. You must "
             "complete an Injury "
             "and Illness Incident Report (OSHA Form 301) or equivalent form for each injury or illness "
             "recorded on this "
             "form. If you're not sure whether a case is recordable, call your local OSHA office for help.")
        .wrapped();
    f.string("?ESTABLISHMENT", {x(6700), 1500, 1300, 180}, "Establishment name");
    f.field("?SYS:COMPANYNAME", {x(6700), 1680, x(3300), 200}, "@s40",
            [] { return Value(SYS.COMPANYNAME.clip()); });
    f.string("?CITYLABEL", {x(6700), 1900, 500, 180}, "City");
    f.field("?SYS:CITY", {x(7200), 1900, 1800, 200}, "@s20", [] { return Value(SYS.CITY.clip()); });
    f.string("?STATELABEL", {x(9100), 1900, 400, 180}, "State");
    f.field("?SYS:STATE", {x(9500), 1900, 400, 200}, "@s2", [] { return Value(SYS.STATE.clip()); });
    // Same order and number as kLogColumns, since the loop below picks from both with one index.
    const char* kHeads[] = {"(A) Case no.",
                            "(B) Employee's name",
                            "(C) Job title",
                            "(D) Date of injury or onset of illness",
                            "(E) Where the event occurred",
                            "(F) Describe injury or illness",
                            "(G) Death",
                            "(H) Days away from work",
                            "(I) Job transfer or restriction",
                            "(J) Other recordable cases",
                            "(K) Away from work (days)",
                            "(L) On job transfer or restriction (days)"};
    for (std::size_t n = 0; n < std::size(kLogColumns); ++n) {
        auto& head = f.string("?HEAD" + std::to_string(n + 1),
                              {500 + x(kLogColumns[n].x), 2500, x(kLogColumns[n].w), 750}, kHeads[n])
                         .wrapped();
        if (n >= 6 && n < 10) head.with_font({"Arial", 5});  // the four narrow outcome columns
    }
    // This order agrees with the letters in mark_of(), the check box names below and the types
    // array of the counters. Moving one entry means moving it in all of them.
    const char* kTypes[] = {"(1) Injury",    "(2) Skin disorder", "(3) Respiratory condition",
                            "(4) Poisoning", "(5) Hearing loss",  "(6) All other illnesses"};
    f.string("?HEADM", {500 + x(kTypeX), 2300, x(6 * kTypeW), 250},
             "(M) Check the \"injury\" column or choose one type of illness:")
        .wrapped();
    for (int n = 0; n < 6; ++n) {
        f.string("?HEADMTYPE" + std::to_string(n + 1), {500 + x(kTypeX), 2580 + n * 100, x(6 * kTypeW), 100},
                 kTypes[n])
            .with_font({"Arial", 5});
        // The first three characters are the bracketed number, so "(3) Respiratory condition"
        // heads its narrow column as "(3)".
        f.string("?HEADM" + std::to_string(n + 1), {500 + x(kTypeX + n * kTypeW), 3220, x(kTypeW), 120},
                 std::string(kTypes[n]).substr(0, 3))
            .aligned(Align::Center);
    }
    f.line("?HEADRULE", {500, 3360, width, 0});
    f.string("?TRANSFER", {500, 7720, width, 180},
             "Be sure to transfer these totals to the Summary page (Form 300A) before you post it.");
    f.string("?BURDEN", {500, 7920, width, 360},
             "Public reporting burden for this collection of information is estimated to average 14 minutes "
             "per response, "
             "including time to review the instructions, search and gather the data needed, and complete and "
             "review the "
             "collection of information. Persons are not required to respond to the collection of "
             "information unless "
             "it displays a currently valid OMB control number.")
        .wrapped();
    f.field("?REPORTFOOTERMESSAGE", {500, 8300, width, 150}, "@s100", [] {
         return Value(clip(REPORTFOOTERMESSAGE));
     }).with_font({"Arial", 6});

    auto& d = l.detail("?DETAIL", kRowHeight);
    for (std::size_t n = 0; n < std::size(kLogColumns); ++n) {
        const LogColumn& c = kLogColumns[n];
        if (n >= 6 && n < 10) {
            const int column = static_cast<int>(n) - 6;
            // Centres a box of 120 in the column: on letter paper column G gives 6020 + 170 - 60 =
            // 6130. The column number is captured by value because the callback runs after this
            // loop pass has ended.
            d.check(c.name, {x(c.x) + x(c.w) / 2 - 60, 80, 120, 120}, "").bound([this, column] {
                return Value(mark_of(column) ? 1 : 0);
            });
            continue;
        }
        auto& field = d.field(c.name, {x(c.x), 10, x(c.w), kRowHeight - 20}, "",
                              [this, c] { return Value(text_of(c.name)); });
        if (std::string_view(c.name) == "?DQLOCATION" || std::string_view(c.name) == "?DQDESCRIPTION")
            field.wrapped();
    }
    constexpr const char* kTypeNames[6] = {"?DQINJURY1",    "?DQSKIN2",    "?DQRESPIRATORY3",
                                           "?DQPOISONING4", "?DQHEARING5", "?DQOTHER6"};
    // mark_of() numbers the illness types from 4, after the four outcome columns.
    for (int n = 0; n < 6; ++n)
        d.check(kTypeNames[n], {x(kTypeX + n * kTypeW) + x(kTypeW) / 2 - 60, 80, 120, 120}, "")
            .bound([this, n] { return Value(mark_of(4 + n) ? 1 : 0); });
    d.line("?ROWRULE", {0, kRowHeight - 5, width, 0}, 5);

    auto& t = l.detail("?PAGETOTALS", 300);
    t.string("?PAGETOTALSTEXT", {x(4700), 60, x(1250), 180}, "Page totals").aligned(Align::Right);
    // Reads page_totals_ on each call and not when the layout is built, so the same twelve fields
    // show the figures of whichever page is printing. The values stand in the order of
    // kTotalNames.
    const auto total = [this](int n) -> std::uint16_t {
        const OSHACounters& c = page_totals_;
        const std::uint16_t values[12] = {c.g,        c.h,        c.i,        c.j,
                                          c.k,        c.l,        c.types[0], c.types[1],
                                          c.types[2], c.types[3], c.types[4], c.types[5]};
        return values[n];
    };
    constexpr const char* kTotalNames[12] = {"?PAGEG", "?PAGEH", "?PAGEI", "?PAGEJ", "?PAGEK", "?PAGEL",
                                             "?PAGE1", "?PAGE2", "?PAGE3", "?PAGE4", "?PAGE5", "?PAGE6"};
    for (int n = 0; n < 12; ++n) {
        // Each total sits under the column it adds up: n = 4 takes entry 10 of kLogColumns, column
        // K at 7430, and n = 7 gives 8600 + 233 = 8833, the second illness type.
        const int cx = n < 6 ? kLogColumns[6 + n].x : kTypeX + (n - 6) * kTypeW;
        const int cw = n < 6 ? kLogColumns[6 + n].w : kTypeW;
        t.field(kTotalNames[n], {x(cx), 60, x(cw), 180}, n < 6 ? "@n5" : "@n2", [total, n] {
             return Value(static_cast<long long>(total(n)));
         }).aligned(Align::Center);
    }
    t.line("?TOTALSRULE", {0, 20, width, 0});
    return l;
}

// The refusal is tested before the report object exists, so a refused request scans no cases here
// and returns RequestCancelled.
Value PrintForm300Legal(std::span<const Value>) {
    if (refuse_confidential_form("OSHA Form 300")) return Value(framework::RequestCancelled);
    PrintOSHAForm300 report("PrintOSHAForm300", true);
    return Value(report.run());
}
// Differs from the legal entry in the paper flag and in the procedure name, which layout() also
// uses as the report's title.
Value PrintForm300Letter(std::span<const Value>) {
    if (refuse_confidential_form("OSHA Form 300")) return Value(framework::RequestCancelled);
    PrintOSHAForm300 report("PrintOSHAForm300Letter", false);
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintOSHAForm300, Report, "", &PrintForm300Legal);
QALPR_PROCEDURE(PrintOSHAForm300Letter, Report, "", &PrintForm300Letter);

}  // namespace qal::reports::compliance::eeo
