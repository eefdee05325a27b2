#pragma once
// What the W-2 and W-3 form reports share: the report run over the one definition handed over,
// printing the run's records (no selection of their own, no export rows), the W-2's figures as one
// table that every stock draws at its own offset and scale, the drawn forms around them, and the
// print-height spacers.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/ReportRun.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Records.h"

namespace qal::reports::w2 {

using report::Mils;

// Where one copy of the W-2 stands in a band: its top-left corner and its scale (1 = the
// single-wide form, 7.6 in across), and the size of its figures.
struct CopyPlace {
    Mils x = 0, y = 0;
    double sx = 1.0, sy = 1.0;
    int points = 10;
    std::string suffix;      // appended to every control name of the copy (":2")
    bool commas = false;     // amounts with thousands separators
    bool full_name = false;  // box e as W2FULLNAME rather than first, last and suffix
    bool box13 = true;       // box 13's marks printed
    Mils figure_drop = 0;    // figures set this much lower, below captions of a squeezed copy
};
inline CopyPlace CopyAt(Mils x, Mils y = 0, double sx = 1.0, double sy = 1.0, int points = 10,
                        std::string suffix = {}, bool commas = false) {
    CopyPlace c;
    c.x = x;
    c.y = y;
    c.sx = sx;
    c.sy = sy;
    c.points = points;
    c.suffix = std::move(suffix);
    c.commas = commas;
    return c;
}

// The fields of a W-2 record placed on a band; the values come from current().
void AddW2Figures(report::Band& band, const CopyPlace& at, const std::function<const W2Record&()>& current);
// The drawn forms: Copy A, filed on blank paper, and the employee copies of the two 4-up
// arrangements, each with its own captions and foot.
enum class W2Drawing { CopyA, Condensed, Horizontal };
// The drawn form around the figures: rules, frames, box numbers and captions, title lines.
void AddW2Drawing(report::Band& band, const CopyPlace& at, W2Drawing drawing,
                  const std::function<std::string()>& year);

class W2FormReport : public core::ReportRun {
  public:
    using ReportRun::ReportRun;

  protected:
    virtual void add_bands(report::ReportLayout& l) = 0;
    // Prints the run's records for the definition in the PRLIM buffer.
    virtual void print_forms() = 0;
    virtual Mils paper_width() const { return 8500; }

    report::ReportLayout layout() final;
    void scan() final { print_forms(); }
    std::int64_t primary_records() final;
    std::string report_title() override { return procedure(); }
    bool definition_landscape() const final { return false; }
    std::int32_t definition_bar_colour() const final { return 0; }

    // The record the bands show (its SSN masked when the copy asks).
    const W2Record& current() const { return current_; }
    void set_current(const W2Record& r, bool masked);
    // The current record's texts each in a face its box holds, on the report's or another
    // report's controls of this layout.
    void fit_texts(report::Report& r);
    // The print-height spacers before the first form of a page.
    void print_spacers(const SpacerBands& s, bool first_of_report);
    static void add_spacer_bands(report::ReportLayout& l);

  private:
    W2Record current_;
    std::map<std::string, report::Font> laid_out_fonts_;  // the texts' faces as laid out
};

// The double-wide stocks: two copies of one W-2 side by side in one band, two W-2s a page on
// paper 14 in wide; only "Lower" moves the forms down.
struct DoubleWideStock {
    Mils left_copy, right_copy;
    bool gap_after_first;  // the half-inch gap follows the first form of a page (else the second)
    double scale;          // of each copy across
    bool full_name_left;   // the left copy prints the full name, the right one the split name and box 13
};
class DoubleWideW2Report : public W2FormReport {
  public:
    DoubleWideW2Report(std::string procedure, DoubleWideStock stock)
        : W2FormReport(std::move(procedure)), stock_(stock) {}

  protected:
    Mils paper_width() const override { return 14000; }
    void add_bands(report::ReportLayout& l) override;
    void print_forms() override;

  private:
    DoubleWideStock stock_;
};

// "000000.00"-free amounts: blank when zero, two places.
std::string AmountText(const Decimal& d, bool commas);

}  // namespace qal::reports::w2
