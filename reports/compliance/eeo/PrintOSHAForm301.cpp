// OSHA's Form 301, the injury and illness incident report: a page per case of the definition (its
// employees and completion dates), the one history entry handed over by the history form, or one
// blank form; on letter or legal paper as the definition says.
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/font_faces.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/OSHACases.h"
#include "reports/compliance/eeo/OSHAForms.h"

namespace qal::reports::eeo {

namespace {

using report::Align;

// A field of the form at its legal and letter places.
struct FormItem {
    const char* name;
    const char* picture;
    int legal_x, legal_y, letter_x, letter_y, w;
};
constexpr FormItem kItems[] = {
    {"?PRE:FULLNAME", "@s50", 4844, 1729, 3990, 1729, 3000},
    {"?PRE:ADDRESS1", "@s50", 4844, 2031, 3990, 2031, 3000},
    {"?PRE:CITY", "@s30", 4542, 2354, 3687, 2354, 1900},
    {"?PRE:STATE", "@s2", 6604, 2354, 5437, 2354, 400},
    {"?PRE:ZIP", "@s10", 7240, 2354, 5990, 2354, 800},
    {"?PRE:BIRTHDATE", "@d1b", 5010, 2677, 4156, 2677, 1000},
    {"?PRE:HIREDATE", "@d1b", 5010, 2885, 4156, 2885, 1000},
    {"?PREH:PHYSICIAN", "@s50", 4667, 4635, 3812, 4635, 3200},
    {"?PREH:FACILITY", "@s50", 4667, 5156, 3812, 5156, 3200},
    {"?PREH:FACILITYADDRESS", "@s50", 4667, 5479, 3812, 5479, 3200},
    {"?PREH:FACILITYCITY", "@s50", 4667, 5792, 3812, 5792, 1800},
    {"?PREH:FACILITYSTATE", "@s2", 6604, 5792, 5479, 5792, 400},
    {"?PREH:FACILITYZIP", "@s10", 7240, 5792, 5990, 5792, 800},
    {"?PREH:CASENO", "@s20", 9417, 1740, 8167, 1740, 1800},
    {"?PREH:DATE", "@d1b", 9510, 1948, 8010, 1948, 1200},
    {"?PREH:STARTTIME", "@t3b", 9510, 2156, 8010, 2156, 1200},
    {"?PREH:EVENTTIME", "@t3b", 9510, 2396, 8010, 2396, 1100},
    {"?PREH:DEATHDATE", "@d1b", 11562, 7073, 7583, 7302, 1100},
    {"?PREH:COMPLETEDBY", "@s50", 1385, 6292, 1385, 6292, 2300},
    {"?PREH:TITLE", "@s50", 1385, 6646, 1385, 6646, 2300},
    {"?PREH:PHONE", "@s50", 906, 7010, 1010, 7010, 1300},
    {"?PREH:COMPLETIONDATE", "@d1b", 2812, 7010, 2333, 7010, 900},
};
// A label of an item, at the legal and letter places.
struct FormLabel {
    const char* text;
    int legal_x, legal_y, letter_x, letter_y;
};
constexpr FormLabel kLabels[] = {
    {"1)  Full name", 4260, 1729, 3406, 1729},
    {"2)  Street", 4260, 2031, 3406, 2031},
    {"City", 4260, 2354, 3406, 2354},
    {"State", 6300, 2354, 5150, 2354},
    {"ZIP", 6950, 2354, 5750, 2354},
    {"3)  Date of birth", 4260, 2677, 3406, 2677},
    {"4)  Date hired", 4260, 2885, 3406, 2885},
    {"5)", 4100, 3104, 3250, 3104},
    {"6)  Name of physician or other health care professional", 4260, 4435, 3406, 4435},
    {"7)  If treatment was given away from the worksite, where was it given?", 4260, 4900, 3406, 4900},
    {"Facility", 4260, 5156, 3406, 5156},
    {"Street", 4260, 5479, 3406, 5479},
    {"City", 4260, 5792, 3406, 5792},
    {"8)  Was employee treated in an emergency room?", 4100, 6050, 3250, 6050},
    {"9)  Was employee hospitalized overnight as an in-patient?", 4100, 6650, 3250, 6650},
    {"10)  Case number from the Log", 8150, 1740, 6750, 1740},
    {"(Transfer the case number from the Log after you record the case.)", 8150, 1560, 6750, 1560},
    {"11)  Date of injury or illness", 8150, 1948, 6750, 1948},
    {"12)  Time employee began work", 8150, 2156, 6750, 2156},
    {"13)  Time of event", 8150, 2396, 6750, 2396},
    {"14)  What was the employee doing just before the incident occurred?", 8150, 3000, 6750, 3050},
    {"15)  What happened?", 8150, 4080, 6750, 4210},
    {"16)  What was the injury or illness?", 8150, 5160, 6750, 5240},
    {"17)  What object or substance directly harmed the employee?", 8150, 6120, 6750, 6270},
    {"18)  If the employee died, when did death occur?   Date of death", 8150, 7073, 6750, 7150},
    {"Completed by", 500, 6292, 560, 6292},
    {"Title", 500, 6646, 560, 6646},
    {"Phone", 500, 7010, 560, 7010},
    {"Date", 2400, 7010, 1950, 7010},
};
// The four text boxes, items 14 to 17.
struct TextBox {
    const char* name;
    int legal_x, legal_y, letter_x, letter_y;
};
constexpr TextBox kTextBoxes[] = {
    {"?PREH:PREINCIDENT", 8365, 3219, 7000, 3260},
    {"?PREH:WHATHAPPENED", 8365, 4281, 7000, 4417},
    {"?PREH:INJURYDESCRIPTION", 8365, 5365, 7000, 5448},
    {"?PREH:OBJECTSUBSTANCE", 8365, 6323, 7000, 6479},
};

class PrintOSHAForm301 final : public core::ReportRun {
  public:
    PrintOSHAForm301()
        : ReportRun("PrintOSHAForm301"), record_(static_cast<std::uint32_t>(DECIMALVARIABLE.to_int64())) {}

  protected:
    report::ReportLayout layout() override;
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    bool export_heading_rows() const override { return false; }
    int exported_limit_lines() const override { return 0; }
    std::int64_t primary_records() override { return Access_PREmpHst().Records(); }
    std::string report_title() override { return "OSHA Form 301"; }

    void scan() override {
        run_values().pdf_file = report_pdf_name("OSHA Form 301");
        if (PRLIM.PRIORYEAR == 1 && record_ == 0) {
            employee_ = PREmpRecord{};
            entry_ = PREmpHstRecord{};
            print_case();
            return;
        }
        for (const OSHACase& c : scan_cases(CaseScan::Incidents, record_)) {
            entry_ = c.entry;
            Access_PREmp().Clear();
            PRE.EmployeeID = c.entry.EMPLOYEEID;
            employee_ =
                Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign ? PRE : PREmpRecord{};
            print_case();
        }
    }

  private:
    // The form, and after it what its answer boxes could not hold. An answer takes a smaller face,
    // down to 7 points, before it runs on: the rest goes on a continuation sheet in that face.
    void print_case() {
        struct Rest {
            int item;
            report::Font font;
            std::string text;
        };
        std::vector<Rest> rests;
        for (std::size_t n = 0; n < std::size(kTextBoxes); ++n) {
            report::Control* box = report().control(kTextBoxes[n].name);
            if (!box) continue;
            if (answer_fonts_.size() < std::size(kTextBoxes)) answer_fonts_.push_back(box->font);
            const std::string text = value_of(kTextBoxes[n].name).as_text();
            report::FontFaces& faces = report::FontFaces::of_this_thread();
            report::Font font = answer_fonts_[n];
            report::WrappedText shown;
            for (int size = font.size; size >= kSmallestAnswerFace; --size) {
                font.size = size;
                shown = report::wrap_text(faces, text, font, box->at.w, box->at.h);
                if (!shown.cut) break;
            }
            box->font = font;
            answers_[n] = text;
            if (!shown.cut) continue;
            const report::WrappedText all = report::wrap_text(faces, text, font, box->at.w, 1 << 24);
            std::string head, rest;
            for (std::size_t i = 0; i < all.lines.size(); ++i) {
                std::string& to = i < shown.lines.size() ? head : rest;
                if (!to.empty()) to += '\n';
                to += all.lines[i];
            }
            answers_[n] = head;
            rests.push_back({14 + static_cast<int>(n), font, rest});
        }
        print(band_);
        for (const Rest& r : rests) {
            continued_heading_ = "Continued: case " + entry_.CaseNo.clip() + ", " + employee_.FullName.clip() +
                                 ", item " + std::to_string(r.item);
            continued_ = r.text;
            if (report::Control* c = report().control("?CONTINUEDTEXT")) c->font = r.font;
            print("?FORM301CONTINUED");
        }
    }

    Value value_of(const std::string& name) const {
        const PREmpHstRecord& e = entry_;
        const PREmpRecord& p = employee_;
        if (name == "?PRE:FULLNAME") return Value(p.FullName.clip());
        if (name == "?PRE:ADDRESS1") return Value(p.Address1.clip());
        if (name == "?PRE:CITY") return Value(p.City.clip());
        if (name == "?PRE:STATE") return Value(p.State.clip());
        if (name == "?PRE:ZIP") return Value(p.Zip.clip());
        if (name == "?PRE:BIRTHDATE") return Value(static_cast<long long>(p.BirthDate));
        if (name == "?PRE:HIREDATE") return Value(static_cast<long long>(p.HireDate));
        if (name == "?PREH:PHYSICIAN") return Value(e.Physician.clip());
        if (name == "?PREH:FACILITY") return Value(e.Facility.clip());
        if (name == "?PREH:FACILITYADDRESS") return Value(e.FacilityAddress.clip());
        if (name == "?PREH:FACILITYCITY") return Value(e.FacilityCity.clip());
        if (name == "?PREH:FACILITYSTATE") return Value(e.FacilityState.clip());
        if (name == "?PREH:FACILITYZIP") return Value(e.FacilityZip.clip());
        if (name == "?PREH:CASENO") return Value(e.CaseNo.clip());
        if (name == "?PREH:DATE") return Value(static_cast<long long>(e.Date));
        if (name == "?PREH:STARTTIME") return Value(static_cast<long long>(e.STARTTIME));
        if (name == "?PREH:EVENTTIME") return Value(static_cast<long long>(e.EVENTTIME));
        if (name == "?PREH:DEATHDATE") return Value(static_cast<long long>(e.DEATHDATE));
        if (name == "?PREH:COMPLETEDBY") return Value(e.CompletedBy.clip());
        if (name == "?PREH:TITLE") return Value(e.Title.clip());
        if (name == "?PREH:PHONE") return Value(e.Phone.clip());
        if (name == "?PREH:COMPLETIONDATE") return Value(static_cast<long long>(e.COMPLETIONDATE));
        if (name == "?PREH:PREINCIDENT") return Value(e.PREINCIDENT.clip());
        if (name == "?PREH:WHATHAPPENED") return Value(e.WHATHAPPENED.clip());
        if (name == "?PREH:INJURYDESCRIPTION") return Value(e.INJURYDESCRIPTION.clip());
        if (name == "?PREH:OBJECTSUBSTANCE") return Value(e.OBJECTSUBSTANCE.clip());
        return Value("");
    }
    // The seven boxes of a page; none on a blank form.
    bool box(const std::string& name) const {
        if (entry_.RECORDID == 0 && entry_.CaseNo.clip().empty()) return false;
        const bool male = employee_.Sex.clip() == "Male";
        if (name == "?LOC:MALE") return male;
        if (name == "?LOC:FEMALE") return !male;
        if (name == "?LOC:EMERGENCYYES") return entry_.EMERGENCYROOM != 0;
        if (name == "?LOC:EMERGENCYNO") return entry_.EMERGENCYROOM == 0;
        if (name == "?LOC:INPATIENTYES") return entry_.INPATIENT != 0;
        if (name == "?LOC:INPATIENTNO") return entry_.INPATIENT == 0;
        if (name == "?LOC:NOTIME") return entry_.EVENTTIME == 0;
        return false;
    }

    static constexpr int kSmallestAnswerFace = 7;

    std::uint32_t record_;
    std::string band_ = "?FORM301DETAIL";
    std::string answers_[std::size(kTextBoxes)];
    std::vector<report::Font> answer_fonts_;  // as laid out, before a long answer made one smaller
    std::string continued_heading_, continued_;
    PREmpHstRecord entry_{};
    PREmpRecord employee_{};
};

report::ReportLayout PrintOSHAForm301::layout() {
    const PRLimitsRecord def = handed_over_definition_row();
    const bool letter = def.ORIENTATION == "N";
    band_ = letter ? "?FORM301DETAILLETTER" : "?FORM301DETAIL";
    report::ReportLayout l;
    l.title = "PrintOSHAForm301";
    l.paper = letter ? report::kPaperLetter : report::kPaperLegal;
    l.orientation = report::Orientation::Landscape;
    const int page_w = letter ? 11000 : 14000;
    l.body = {0, 0, page_w, 8500};
    l.font = {"Arial", 10};
    const report::Font data{"Arial", 10, report::kBlack, report::FONT_BOLD};
    const report::Font label{"Times New Roman", 7};
    const report::Font section{"Arial Black", 9, report::kBlack, report::FONT_ITALIC};
    auto& b = l.detail(band_, 8500, page_w);
    const auto px = [letter](int legal, int letter_at) { return letter ? letter_at : legal; };
    b.string("?FORMNAME", {500, 200, 3000, 350}, "OSHA\u2019s Form 301")
        .with_font({"Times New Roman", letter ? 16 : 22, report::kBlack, report::FONT_ITALIC});
    b.string("?FORMTITLE", {500, 560, 6000, 450}, "Injury and Illness Incident Report")
        .with_font({"Arial Black", letter ? 16 : 25, report::kBlack, report::FONT_ITALIC});
    const report::Rect attention =
        letter ? report::Rect{4802, 219, 2875, 885} : report::Rect{7625, 219, 2865, 885};
    b.box("?ATTENTIONBOX", attention, report::kBlack);
    b.string("?ATTENTION", {attention.x + 60, attention.y + 40, attention.w - 120, 180}, "Attention:")
        .with_font({"Arial Narrow", 11, report::kBlack, report::FONT_BOLD});
    const char* kAttention[] = {
        "This form contains information relating to", "employee health and must be used in a manner that",
        "protects the confidentiality of employees to the extent",
        "possible while the information is being used for", "occupational safety and health purposes."};
    for (int n = 0; n < 5; ++n)
        b.string("?ATTENTION" + std::to_string(n + 1),
                 {attention.x + 60, attention.y + 210 + n * 130, attention.w - 120, 130}, kAttention[n])
            .with_font({"Arial Narrow", 8});
    const int right = px(10600, 7850);
    b.string("?DOL", {right, 230, 2200, 180}, "U.S. Department of Labor")
        .with_font({"Arial Black", 10, report::kBlack, report::FONT_ITALIC});
    b.string("?OSHA", {right, 430, 2500, 150}, "Occupational Safety and Health Administration")
        .with_font({"Arial Black", 7, report::kBlack, report::FONT_ITALIC});
    b.string("?OMB", {right, 600, 2200, 150}, "Form approved OMB no. 0218-0176").with_font(label);
    add_osha_logo(b, {px(12781, 9854), 229 + 500, 573, 573});
    b.box("?GREYBAR", {px(396, 500), 1125, letter ? 10000 : 13000, 60}, 0xE0E0E0, 0xE0E0E0);
    for (int n = 0; n < 2; ++n)
        b.line("?COLUMNLINE" + std::to_string(n + 1),
               {n == 0 ? px(4031, 3177) : px(8052, 6625), px(1417, 1448), 0, 6156});
    const char* kInstructions[] = {
        "This Injury and Illness Incident Report is one of the first forms you must fill out when a "
        "recordable "
        "work-related injury or illness has occurred. Together with the Log of Work-Related Injuries and "
        "Illnesses and "
        "the accompanying Summary, these forms help the employer and OSHA develop a picture of the extent "
        "and severity "
        "of work-related incidents.",
        "Within 7 calendar days after you receive information that a recordable work-related injury or "
        "illness has "
        "occurred, you must fill out this form or an equivalent. Some state workers\u2019 compensation, "
        "insurance, or "
        "other reports may be acceptable substitutes. To be considered an equivalent form, any substitute "
        "must contain "
        "all the information asked for on this form.",
        "According to Public Law 91-596 and 29 CFR 1904, OSHA\u2019s recordkeeping rule, you must keep this "
        "form on "
        "file for 5 years following the year to which it pertains.",
        "If you need additional copies of this form, you may photocopy and use as many as you need."};
    int iy = 1615;
    for (int n = 0; n < 4; ++n) {
        const int lines = n == 0 ? 7 : n == 1 ? 8 : n == 2 ? 4 : 2;
        b.string("?INSTRUCTION" + std::to_string(n + 1), {px(562, 500), iy, px(3300, 2600), lines * 177},
                 kInstructions[n])
            .wrapped()
            .with_font({"Times New Roman", letter ? 8 : 10});
        iy += lines * 177 + 200;
    }
    b.box("?COMPLETEDBOX", letter ? report::Rect{500, 6021, 2604, 1385} : report::Rect{427, 6021, 3365, 1385},
          report::kBlack);
    b.string("?SECTIONEMPLOYEE", {px(4260, 3406), 1450, 3600, 200}, "Information about the employee")
        .with_font(section);
    b.string("?SECTIONPHYSICIAN", {px(4260, 3406), 3900, px(3600, 2900), 400},
             "Information about the physician or other health care professional")
        .wrapped()
        .with_font(section);
    b.string("?SECTIONCASE", {px(8150, 6750), 1300, 3600, 200}, "Information about the case")
        .with_font(section);
    for (const FormLabel& f : kLabels)
        b.string("?LABEL:" + std::string(f.text).substr(0, 12),
                 {px(f.legal_x, f.letter_x), px(f.legal_y, f.letter_y), 3600, 160}, f.text)
            .with_font(label);
    for (const FormItem& item : kItems) {
        const std::string name = item.name;
        b.field(name, {px(item.legal_x, item.letter_x), px(item.legal_y, item.letter_y) - 30, item.w, 190},
                item.picture, [this, name] { return value_of(name); })
            .with_font(data);
    }
    for (std::size_t n = 0; n < std::size(kTextBoxes); ++n) {
        const TextBox& t = kTextBoxes[n];
        b.field(
             t.name,
             {px(t.legal_x, t.letter_x), px(t.legal_y, t.letter_y), letter ? 3292 : 4750, letter ? 604 : 490},
             "", [this, n] { return Value(answers_[n]); })
            .wrapped()
            .with_font(data);
    }
    struct Box {
        const char* name;
        const char* caption;
        int legal_x, y, letter_x, w;  // w: the box and its caption
    };
    const Box boxes[] = {
        {"?LOC:MALE", "Male", 4260, 3104, 3406, 700},
        {"?LOC:FEMALE", "Female", 4260, 3271, 3406, 700},
        {"?LOC:EMERGENCYYES", "Yes", 4271, 6219, 3417, 700},
        {"?LOC:EMERGENCYNO", "No", 4271, 6385, 3417, 700},
        {"?LOC:INPATIENTYES", "Yes", 4260, 6844, 3406, 700},
        {"?LOC:INPATIENTNO", "No", 4260, 7010, 3406, 700},
        {"?LOC:NOTIME", "Check if time cannot be determined", 10719, 2417, 8750, 1900},
    };
    for (const Box& x : boxes) {
        const std::string name = x.name;
        b.check(name, {px(x.legal_x, x.letter_x) + 200, x.y, x.w, 130}, x.caption)
            .bound([this, name] { return Value(box(name) ? 1 : 0); })
            .with_font(label);
    }
    b.box("?BLACKBAR", {px(250, 500), 7635, letter ? 10000 : 13167, 60}, report::kBlack, report::kBlack);
    b.string(
         "?BURDEN", {px(250, 500), 7720, letter ? 10000 : 13167, 420},
         "Public reporting burden for this collection of information is estimated to average 22 minutes per "
         "response, including time for reviewing instructions, searching existing data sources, gathering "
         "and "
         "maintaining the data needed, and completing and reviewing the collection of information. Persons "
         "are not "
         "required to respond to the collection of information unless it displays a current valid OMB "
         "control "
         "number. If you have any comments about this estimate or any other aspects of this data collection, "
         "including suggestions for reducing this burden, contact: US Department of Labor, OSHA Office of "
         "Statistical Analysis, Room N-3644, 200 Constitution Avenue, NW, Washington, DC 20210. Do not send "
         "the "
         "completed forms to this office.")
        .wrapped()
        .with_font(label);
    b.field("?REPORTFOOTERMESSAGE", {px(333, 500), 8198, 6000, 120}, "@s100", [] {
         return Value(clip(REPORTFOOTERMESSAGE));
     }).with_font({"Arial", 6});

    // What an answer box could not hold, after the form.
    auto& more = l.detail("?FORM301CONTINUED", 1100, page_w);
    more.field("?CONTINUEDHEADING", {500, 400, page_w - 1000, 200}, "", [this] {
            return Value(continued_heading_);
        }).with_font({"Arial", 10, report::kBlack, report::FONT_BOLD});
    more.field("?CONTINUEDTEXT", {500, 650, page_w - 1000, 450}, "", [this] {
            return Value(continued_);
        })
        .wrapped()
        .with_font(data);
    return l;
}

Value PrintOSHAForm301Entry(std::span<const Value>) {
    // The form names the employee and the injury: only for those who may see confidential data.
    if (refuse_confidential_form("OSHA Form 301")) return Value(framework::RequestCancelled);
    PrintOSHAForm301 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintOSHAForm301, Report, "", &PrintOSHAForm301Entry);

}  // namespace qal::reports::eeo
