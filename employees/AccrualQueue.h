#pragma once
// The three fixed time-off accruals of the employee being edited, handed between the employee
// form and the accrual set-up windows. The queues belong to the thread that edits the employee,
// so two employees' time off can be edited at once on different threads.
//
// Each figure keeps the precision of the employee field it comes from, so loading and writing
// back changes nothing the user did not change (vacation's frequency is wider than the others';
// pension's limit has four places).
#include <cstdint>

#include "platform/data/file_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::employees {

enum class AccrualKind { Vacation, Sick, Pension };

struct AccrualRow {
    FixedString<20> AQTYPE;  // the company's caption
    FixedString<40> AQDESCRIPTION;
    double AQEARNED = 0;
    DecimalField<15, 2> AQYTDHOURS;
    DecimalField<15, 2> AQYTDDOLLARS;
    FixedString<10> AQREALTYPE;  // "Vacation", "Sick", "Pension"
    FixedString<7> AQBASE;       // "Hour" or "Dollar"
    double AQRATE = 0;
    DecimalField<15, 2> AQFREQUENCY;
    FixedString<12> AQINTERVAL;
    Day AQDATE = 0;
    DecimalField<9, 2> AQWTDHOURS;
    DecimalField<15, 2> AQWTDDOLLARS;
    DecimalField<9, 2> AQMTDHOURS;
    DecimalField<15, 2> AQMTDDOLLARS;
    std::uint8_t AQRESET = 0;
    DecimalField<15, 4> AQLIMIT;
    DecimalField<15, 2> AQHOURSACCRUED;
    DecimalField<15, 2> AQCARRYOVER;
    DecimalField<15, 2> AQMAXCARRYOVER;
    std::uint8_t AQLIMITTYPE = 0;
    DecimalField<15, 2> AQANNUALMAX;
    std::uint8_t AQCALCONCALC = 0;
    DecimalField<15, 2> AQREMAINING;
};

struct AccrualYearRow {
    std::uint16_t AYQYEAR = 0;
    DecimalField<15, 2> AYQVACATIONHOURS;
    DecimalField<15, 2> AYQVACATIONDOLLARS;
    DecimalField<15, 2> AYQSICKHOURS;
    DecimalField<15, 2> AYQSICKDOLLARS;
    DecimalField<15, 2> AYQPENSIONHOURS;
    DecimalField<15, 2> AYQPENSIONDOLLARS;
};

// The calling thread's queues and the OK flag of UpdateVacation.
Queue<AccrualRow>& AccrualQueue();
Queue<AccrualYearRow>& AccrualYearQueue();
std::uint8_t& AccrualOK();

// The kind of a row (by AQREALTYPE).
AccrualKind KindOf(const AccrualRow& row);
// A year row's taken hours and dollars of one kind.
DecimalField<15, 2>& TakenHours(AccrualYearRow& row, AccrualKind kind);
DecimalField<15, 2>& TakenDollars(AccrualYearRow& row, AccrualKind kind);
// Whether a value fits the employee field the row's figure goes back to ("Frequency", "Limit",
// "WTDHours" ...): the detail form refuses what the employee record could not keep.
bool FitsEmployeeField(AccrualKind kind, const char* figure, const Decimal& value);

// The employee form's side, with the employee in the PREmp buffer: fills both queues from it,
// the Systems captions and the employee's prior figures (the year's row is made when missing;
// false, after the file error, when it cannot be), and writes them back after an OK.
bool FillAccrualQueues(int current_year);
void WriteBackAccrualQueues();

}  // namespace qal::employees
