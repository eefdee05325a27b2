#pragma once
// The check formats of Letter sheets that hold one face and two copies of its stub (stocks
// "6139(b)", "6185(b)", "6199(b)" and their "M" variants): the stubs, the spacing bands and the
// run they share. Each stock gives its faces, its detail area and the order of the sheet's parts.
#include <span>
#include <string_view>

#include "paychecks/formats/CheckFormatFrame.h"

namespace qal::paychecks {

// The parts of a sheet, top to bottom.
enum class SheetPart : std::uint8_t { Stub, Face, Separator };

struct SheetStock {
    std::string_view multi_rate_code;  // "6139M(b)" ...
    std::span<const SheetPart> parts;
};

// The bands every sheet stock has besides its faces: STUB, PREMIUMSTUB, MULTIRATESTUB, SPACE,
// SEPARATOR and PAGEBREAK.
std::span<const BandSpec> SheetBands();

class SheetCheckFormat final : public CheckFormatFrame {
  public:
    SheetCheckFormat(const FormatSpec& spec, const SheetStock& stock)
        : CheckFormatFrame(spec), stock_(stock) {}

  protected:
    void first_step() override;
    void print_row() override;
    int finish_pdf(int response) override;

  private:
    const SheetStock& stock_;
};

// Runs a sheet stock's format: its faces with the bands every sheet shares; answers the run's response.
int PrintSheetStock(const FormatSpec& faces, const SheetStock& stock);

}  // namespace qal::paychecks
