#include "platform/report/paper.h"

#include <cmath>

namespace qal::report {

namespace {

struct PaperRow {
    double width_pt;
    double height_pt;
    const char* label;
};

// Indexed by code - 1; the one table of paper sizes, for the pages and their PDF alike. The three
// "sheet" rows and the wide Ledger and Envelope B6 rows are kept as the suite stores them.
constexpr PaperRow kPapers[kPaperCodeCount] = {
    {612, 792, "Letter 8 1/2 x 11 in"},
    {612, 792, "Letter Small 8 1/2 x 11 in"},
    {792, 1224, "Tabloid 11 x 17 in"},
    {1224, 792, "Ledger 17 x 11 in"},
    {612, 1008, "Legal 8 1/2 x 14 in"},
    {396, 612, "Statement 5 1/2 x 8 1/2 in"},
    {522, 756, "Executive 7 1/4 x 10 1/2 in"},
    {841.89, 1190.551, "A3 297 x 420 mm"},
    {595.276, 841.89, "A4 210 x 297 mm"},
    {595.276, 841.89, "A4 Small 210 x 297 mm"},
    {419.528, 595.276, "A5 148 x 210 mm"},
    {708.661, 1003.465, "B4 250 x 354"},
    {515.906, 728.504, "B5 182 x 257 mm"},
    {612, 936, "Folio 8 1/2 x 13 in"},
    {609.449, 779.528, "Quarto 215 x 275 mm"},
    {720, 1008, "10x14 in"},
    {792, 1224, "11x17 in"},
    {612, 792, "Note 8 1/2 x 11 in"},
    {279, 639, "Envelope #9 3 7/8 x 8 7/8"},
    {297, 684, "Envelope #10 4 1/8 x 9 1/2"},
    {324, 747, "Envelope #11 4 1/2 x 10 3/8"},
    {342, 792, "Envelope #12 4 3/4 x 11"},
    {360, 828, "Envelope #14 5 x 11 1/2"},
    {720, 720, "C size sheet"},
    {720, 720, "D size sheet"},
    {720, 720, "E size sheet"},
    {311.811, 623.622, "Envelope DL 110 x 220mm"},
    {459.213, 649.134, "Envelope C5 162 x 229 mm"},
    {918.425, 1298.268, "Envelope C3 324 x 458 mm"},
    {649.134, 918.425, "Envelope C4 229 x 324 mm"},
    {323.15, 459.213, "Envelope C6 114 x 162 mm"},
    {323.15, 649.134, "Envelope C65 114 x 229 mm"},
    {708.661, 1000.63, "Envelope B4 250 x 353 mm"},
    {498.898, 708.661, "Envelope B5 176 x 250 mm"},
    {498.898, 354.331, "Envelope B6 176 x 125 mm"},
    {311.811, 651.969, "Envelope 110 x 230 mm"},
    {279, 540, "Envelope Monarch 3.875 x 7.5 in"},
    {261, 468, "6 3/4 Envelope 3 5/8 x 6 1/2 in"},
    {1071, 792, "US Std Fanfold 14 7/8 x 11 in"},
    {612, 864, "German Std Fanfold 8 1/2 x 12 in"},
    {612, 936, "German Legal Fanfold 8 1/2 x 13 in"},
};

Mils points_to_mils(double pt) {
    return static_cast<Mils>(std::lround(pt * kMilsPerInch / 72.0));
}

}  // namespace

Mils PaperSize::width() const {
    return points_to_mils(width_pt);
}
Mils PaperSize::height() const {
    return points_to_mils(height_pt);
}

std::optional<PaperSize> paper_size(int code) {
    if (code < 1 || code > kPaperCodeCount) return std::nullopt;
    const PaperRow& r = kPapers[code - 1];
    return PaperSize{r.width_pt, r.height_pt, r.label};
}

}  // namespace qal::report
