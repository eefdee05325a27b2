#pragma once
// Pay rates of a timesheet line: the employee's own, changed by the shift worked, the line's
// union wage table, the job's prevailing wage for the line's craft and the piecework rate.
// One set of routines serves every line editor: the editor names the line it edits (the current
// row of the form's line list, or the PRTimDet record buffer) and so which of the editors'
// differences apply.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

enum class LineEditor : std::uint8_t {
    Weekly,    // the current row of PRTempQ (buffer TMPQ), seven day columns
    Biweekly,  // the current row of PRTempQ, fourteen day columns
    JobTime,   // the PRTimDet buffer, one day
    Salary,    // the PRTimDet buffer, one day
};

constexpr bool EditsLineList(LineEditor e) {
    return e == LineEditor::Weekly || e == LineEditor::Biweekly;
}
constexpr std::size_t DayColumns(LineEditor e) {
    return e == LineEditor::Weekly ? 7 : e == LineEditor::Biweekly ? 14 : 1;
}

// Text colour values of the hours view's day totals.
inline constexpr long kDefaultColour = -1;
inline constexpr long kOverEightHoursColour = 255;  // red

// What the rate, default and hours routines need of a line editor's window: its working values
// and the few things they change on screen. An editor keeps one while its window is open and
// overrides the hooks for the controls it has; the defaults do nothing.
class LineEditorContext {
  public:
    explicit LineEditorContext(LineEditor e) : editor(e) {}
    virtual ~LineEditorContext() = default;
    LineEditorContext(const LineEditorContext&) = delete;
    LineEditorContext& operator=(const LineEditorContext&) = delete;

    const LineEditor editor;

    // Working values of the prevailing-wage look-up.
    std::int32_t TableFound = 0;
    FixedString<32> LaborClassCopy;

    // The descriptions beside the two distribution fields (40 wide; 50 on the bi-weekly line).
    FixedString<50> DISTRIBUTION1, DISTRIBUTION2;
    std::size_t DistributionWidth() const { return editor == LineEditor::Biweekly ? 50 : 40; }
    FixedString<2> DefaultState;
    // The single-line editors' change-order description (list rows keep theirs in the row).
    FixedString<40> CHANGEORDERDESCRIPTION;

    // Day totals of the hours view, TOTALDUPE1 ... TOTALDUPE14 (weekly and bi-weekly).
    std::array<Decimal, 14> TOTALDUPE{};

    // True while OK replays every field's accepted handling.
    virtual bool AcceptAllPass() const { return false; }
    virtual void Redraw() {}
    // Pictures of the employer rate controls of workers compensation and liability.
    virtual void SetWCRatePicture(std::string_view /*picture*/) {}
    virtual void SetLiabilityRatePicture(std::string_view /*picture*/) {}
    // The cost code changed under the user: the editor runs its cost code checks as if typed.
    virtual void PostCostCodeAccepted() {}
    // The meter reading and its prompt (weekly and bi-weekly).
    virtual void ShowMeter(bool /*shown*/) {}
    // Text colour of day total `day` (1-based); single-day editors: ?TOTALDUPEHOURS is day 1.
    virtual void SetDayTotalColour(std::size_t /*day*/, long /*colour*/) {}
};

// The fields of the line an editor edits, wherever the editor keeps them: the current row of
// the line list (TMPQ) or the PRTimDet record buffer, both of the calling thread.
struct LineFields {
    FixedString<11>& DETAILTYPE;
    FixedString<12>& GLAccount;
    FixedString<10>& JobID;
    FixedString<14>& CostCode;
    FixedString<10>& ChangeOrder;
    FixedString<10>& EquipmentID;
    FixedString<10>& CostCategory;
    FixedString<8>& WCID;
    FixedString<2>& WCState;
    double& WCEMPLRRATE;
    double& WCEMPLERATE;
    FixedString<8>& LiabID;
    FixedString<2>& LBState;
    double& LBEMPLRRATE;
    double& LBEMPLERATE;
    FixedString<2>& State;
    FixedString<2>& UnempState;
    double& UNEMPEMPLRRATE;
    double& UNEMPEMPLERATE;
    FixedString<5>& Locality;
    FixedString<5>& Locality2;
    FixedString<8>& CertID;
    FixedString<20>& LaborClass;
    std::uint16_t& FRTable;
    FixedString<5>& BillingCraftCode;
    FixedString<5>& Shift;
    double& REGRATE;
    double& OVTRATE;
    double& PREMIUMRATE;
};
LineFields FieldsOf(LineEditor editor);

// Makes the JCHeader buffer hold `job`, reading it when it holds another; a job not on file
// leaves a blank record with that id (every flag 0). Answers whether the job is on file.
bool MakeJobCurrent(std::string_view job);
// Makes the JCCOST buffer hold the job's cost code (the line's code, with its type letter),
// reading it when it holds another; one not on file leaves a blank record (no fringe table, no
// piecework rate, no codes). Answers whether it is on file.
bool MakeCostCodeCurrent(std::string_view job, std::string_view cost_code);

// The line's regular, overtime and premium rates (and the copies the line keeps of them) become
// the employee's, as far as the editor takes them: the job time and salary lines leave the
// premium rate alone.
void SetRatesFromEmployee(LineEditorContext& line);

// Raises the line's rates to the prevailing wage of its job and certified craft, from the job's
// wage table or from the certified craft dictionary (WageRateSource "J" or "C"), with the fringe
// table that goes with it. Each table rate is compared with the employee's own rate.
void LookupPrevailingWage(LineEditorContext& line);

// Weekly and bi-weekly line: the line's union wage table, where its regular rate is higher than
// the line's, sets the line's regular and overtime rates. Answers whether it changed them.
bool ApplyFringeTableRates(LineEditorContext& line);

// Weekly, bi-weekly and job time line: the line's rates become the employee's changed by the
// line's shift (an amount per hour, a percent, or a flat rate); an unknown shift restores them.
void ApplyShiftDifferential(LineEditorContext& line);

// Weekly and bi-weekly line of a piecework timesheet: the regular rate becomes the employee's
// piecework rate for the job and cost code, else the cost code's (JCCOST current). Answers whether
// a rate was found.
bool ApplyPieceworkRate(LineEditorContext& line);

}  // namespace qal::timesheets
