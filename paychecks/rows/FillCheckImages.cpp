#include "paychecks/rows/CheckPrintRows.h"
namespace qal::paychecks {
std::uint8_t FillCheckImages(CheckImage&) { return 0; }
std::uint8_t BuildInstantCheckImage(CheckImage&) { return 0; }
}
