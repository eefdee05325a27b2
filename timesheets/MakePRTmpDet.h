#pragma once
// The timesheet form's weekly and bi-weekly grids: one row per distribution, three hour cells per
// day. Loading a grid copies the timesheet's hour lines of the period into the form's line list
// (PRTempQ) and remembers which lines it stands for; the lines stay in PRTimDet until the grid is
// written back, which replaces exactly those lines with the grid's in one transaction. A crash or
// a cancelled form therefore loses nothing.
#include <cstdint>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal::framework {
class Window;
}

namespace qal::timesheets {

inline constexpr int kWeeklyDays = 7;
inline constexpr int kBiWeeklyDays = 14;

// Loads the grid of `days` days (7 or 14) ending on PRTH:ENDDATE from the timesheet in the PRTimHd
// buffer, for the batch in the PRBatch buffer. `existing` re-reads the header first (a form opened
// on a stored timesheet). `form`, when given, gets its grid buttons enabled and the first row of
// the grid list selected. Does nothing when that grid is already loaded.
void MakePRTmpDet(int days, bool existing, framework::Window* form = nullptr);
inline void MakePRTmpDetWeekly(bool existing, framework::Window* form = nullptr) {
    MakePRTmpDet(kWeeklyDays, existing, form);
}
inline void MakePRTmpDetBiWeekly(bool existing, framework::Window* form = nullptr) {
    MakePRTmpDet(kBiWeeklyDays, existing, form);
}

// Writes the loaded grid back to PRTimDet (the lines it was loaded from are replaced by one line
// per row and day), empties the grid and saves the batch's input order counter. All of it or
// nothing: when the transaction cannot begin or a line cannot be written, the user is told, the
// file keeps its lines and the grid stays loaded; the answer is then false. True also when no
// grid was loaded. `keep_grid` leaves the grid loaded (for a save whose transaction may still be
// undone: the caller forgets the grid once the save has stood).
bool MakePRTimDet(bool keep_grid = false);
// Empties the grid without writing it.
void ForgetGrid();

// The three distribution texts of the grid row in the TMPQ buffer.
void SetGridDistribution();
// "Job 100 (BRIDGE ...),  Code ..." texts shared with the single-day list and the line editors, in
// the shape of core/DistributionText.h: a job's name or a cost code's description shows its first
// 15 characters when written all in capitals, else 20, with "..." when cut.
std::string ShortenedName(std::string_view name);
std::string JobDistributionText(std::string_view job, std::string_view name, std::string_view cost_code,
                                std::string_view description, std::string_view change_order);
std::string EquipmentDistributionText(std::string_view equipment, std::string_view description,
                                      std::string_view category, std::string_view category_description);
// The same texts with the descriptions read from the chart of accounts, the jobs and the equipment.
std::string AccountDistribution(std::string_view account);
std::string JobDistribution(std::string_view job, std::string_view cost_code, std::string_view change_order);
std::string EquipmentDistribution(std::string_view equipment, std::string_view category);
std::string ChangeOrderDescription(std::uint32_t change_order_line);

// Both record-count texts of the grid ("1 Record", "3 Records").
void RefreshGridCounts();
std::string RecordCountText(std::size_t count);
// Normal background of the grid row at a position (from 1): the green bar on odd rows.
long GridRowBackground(std::size_t position);

// Column headings of the grids ("Mon" over "3/4") from PRTH:ENDDATE, also kept in the module's
// day names and dates.
void SetWeeklyHeadings(framework::Window& form);
void SetBiWeeklyHeadings(framework::Window& form);
std::string GetDayName(Day date);
std::string MonthDayText(Day date);

// Change and Delete of a grid tab work only when the grid holds rows.
void EnableWeeklyButtons(framework::Window& form);
void EnableBiWeeklyButtons(framework::Window& form);

}  // namespace qal::timesheets

#include "platform/framework/control.h"

namespace qal::timesheets {

// The grid as a list shows it: the three distribution lines, the three rates shown and the day
// cells (regular, overtime, premium of day 1, then day 2 ...), read from the form's line list.
// With colours, odd rows take the green bar.
class GridRows final : public framework::ListFeed {
  public:
    GridRows(int days, bool colours) : days_(days), colours_(colours) {}
    int row_count() const override;
    std::string cell(int row, int column) const override;
    bool marked(int) const override { return false; }
    framework::CellLook look(int row, int column) const override;
    int columns() const { return 6 + 3 * days_; }

  private:
    int days_;
    bool colours_;
};

}  // namespace qal::timesheets
