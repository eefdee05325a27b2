// The blank time card: a ruled grid of job, cost code, description, seven days, total, rate,
// amount and the foreman's initials, a totals row, the certification and a signature line, to be
// filled in by hand. Nothing on it comes from the data files: one card a run, whatever the saved
// definitions hold, previewed or printed as the person answers.
#include "core/LoadReportDisplayStrings.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"

namespace qal::reports::listings {

namespace {

using report::Align;
using report::ControlKind;
using report::ControlRow;
using report::Mils;

constexpr Mils kGridTop = 2000;
constexpr Mils kRow = 250;
constexpr Mils kGridBottom = 6000;
constexpr Mils kText = 170;

constexpr Mils kColumnRules[] = {677, 1479, 2615, 2990, 3365, 3740, 4115, 4490, 4865, 5240, 5740};
constexpr Mils kLongRules[] = {6240, 6990};  // down to the boxes under the grid
constexpr Mils kDayLefts[] = {2625, 3000, 3375, 3750, 4125, 4500, 4875};

constexpr ControlRow kCardTexts[] = {
    {ControlKind::String, "?JOBHEADING", {167, 2063, 500, kText}, "JOB ID"},
    {ControlKind::String, "?COSTCODEHEADING", {750, 2063, 720, kText}, "COST CODE"},
    {ControlKind::String, "?DESCRIPTIONHEADING", {1656, 2063, 950, kText}, "DESCRIPTION"},
    {ControlKind::String, "?TOTALHEADING", {5313, 2063, 420, kText}, "TOTAL"},
    {ControlKind::String, "?RATEHEADING", {5844, 2063, 390, kText}, "RATE"},
    {ControlKind::String, "?AMOUNTHEADING", {6375, 2063, 600, kText}, "AMOUNT"},
    {ControlKind::String,
     "?CERTIFY1",
     {125, 6396, 5000, kText},
     "I certify that the above is correct and due me and when paid"},
    {ControlKind::String,
     "?CERTIFY2",
     {125, 6563, 5000, kText},
     "in full will be in full payment of all monies due me to date."},
    {ControlKind::String, "?SIGNED", {104, 7417, 2917, 208}, "SIGNED", {}, Align::Center},
};

class PrintTimecard final : public core::ReportRun {
  public:
    explicit PrintTimecard(bool preview) : ReportRun("PrintTimecard"), preview_(preview) {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Time Cards";  // blank cards to fill in by hand
        l.font = {"Arial Narrow", 10, report::kBlack, 0};
        l.header({500, 500, 7500, 1000});
        l.footer({500, 10250, 7500, 250});
        l.body = {500, 1500, 7500, 8750};
        report::Band& card = l.form({500, 500, 7500, 10000});
        for (int i = 0; i <= (kGridBottom - kGridTop) / kRow; ++i)
            card.line("?RULE" + std::to_string(i + 1), {10, kGridTop + i * kRow, 7479, 0});
        for (Mils x : kColumnRules)
            card.line("?COLUMN" + std::to_string(x), {x, kGridTop, 0, kGridBottom - kGridTop});
        for (Mils x : kLongRules) card.line("?COLUMN" + std::to_string(x), {x, kGridTop, 0, 7000 - kGridTop});
        for (int i = 0; i < 4; ++i)
            card.line("?BOX" + std::to_string(i + 1), {6240, 6250 + i * 250, 1250, 0});
        card.add(kCardTexts);
        for (int d = 0; d < 7; ++d)
            card.field("?DAY" + std::to_string(d + 1), {kDayLefts[d], 2063, 355, kText}, "@s5",
                       [] { return Value(std::string(5, ' ')); })
                .aligned(Align::Center);
        const report::Font small{"Arial Narrow", 7, report::kBlack, 0};
        card.string("?FOREMAN", {7052, 2021, 430, 120}, "FOREMAN").with_font(small);
        card.string("?INITIAL", {7115, 2115, 370, 120}, "INITIAL").with_font(small);
        card.string("?TOTALS", {1823, 5813, 700, kText}, "TOTALS")
            .with_font({"Arial Narrow", 10, report::kBlack, report::FONT_BOLD});
        card.line("?AMOUNTDIVIDER", {6615, kGridTop + kRow, 0, 4760}).line_width = 5;
        card.line("?SIGNATURE", {94, 7385, 2927, 0});
        l.detail("?DETAILBAND", 10);
        return l;
    }
    bool without_definition() const override { return true; }
    bool previews_without_definition() const override { return preview_; }
    void scan() override { print("?DETAILBAND"); }
    std::int64_t primary_records() override { return 0; }

  private:
    bool preview_;
};

Value PrintTimecardEntry(std::span<const Value>) {
    core::LoadReportDisplayStrings("Do you wish to PREVIEW this Report?", "Preview", "", "REDUREZU.INI");
    const unsigned answer =
        message(core::display_string(core::DisplayString::AskPrvwDialogText),
                core::display_string(core::DisplayString::AskPrvwDialogTitle), Icon::Question,
                core::display_string(core::DisplayString::ButtonYesNoCancel), 1);
    if (answer == 3u) {
        GLOBALRESPONSE = framework::RequestCancelled;
        return Value(GLOBALRESPONSE);
    }
    PrintTimecard run(answer == 1u);
    return Value(run.run());
}

}  // namespace

QALPR_PROCEDURE(PrintTimecard, Report, "", &PrintTimecardEntry);

}  // namespace qal::reports::listings
