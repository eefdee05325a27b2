#include "platform/report/paper.h"

#include <cmath>

namespace qal::report {

namespace {

struct PaperRow {
    double width_pt;
    double height_pt;
};

// Indexed by code - 1. The three "sheet" rows and the wide Ledger and Envelope B6 rows are kept as
// the PDF side stores them, so both ends agree on every page size.
constexpr PaperRow kPapers[kPaperCodeCount] = {
    {612, 792},         {612, 792},          {792, 1224},        {1224, 792},         {612, 1008},
    {396, 612},         {522, 756},          {841.89, 1190.551}, {595.276, 841.89},   {595.276, 841.89},
    {419.528, 595.276}, {708.661, 1003.465}, {515.906, 728.504}, {612, 936},          {609.449, 779.528},
    {720, 1008},        {792, 1224},         {612, 792},         {279, 639},          {297, 684},
    {324, 747},         {342, 792},          {360, 828},         {720, 720},          {720, 720},
    {720, 720},         {311.811, 623.622},  {459.213, 649.134}, {918.425, 1298.268}, {649.134, 918.425},
    {323.15, 459.213},  {323.15, 649.134},   {708.661, 1000.63}, {498.898, 708.661},  {498.898, 354.331},
    {311.811, 651.969}, {279, 540},          {261, 468},         {1071, 792},         {612, 864},
    {612, 936},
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
    return PaperSize{r.width_pt, r.height_pt};
}

}  // namespace qal::report
