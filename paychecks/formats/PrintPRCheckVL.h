#pragma once
// PrintPRCheckVL: prints a check run's rows through a layout the company designed in the report
// writer, or, when the writer's edit action is set, opens that layout in the writer's designer.
// The dispatch builds the rows and names the layout (the writer's search folder and file name)
// before it calls the procedure; it answers through GLOBALRESPONSE (2 when nothing ran).
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::paychecks {

void PrintPRCheckVL();

// The layout file: folder and file name joined by one separator when both are given, else the
// file name alone; at most 144 characters.
std::string CheckLayoutPath(std::string_view folder, std::string_view file);
// The run's PDF: "Vouchers.pdf" in the user's check folder for the "DD" voucher numbering, else
// "Paychecks.pdf".
std::string CheckLayoutPdfFile();
// The previewer's display flag for a stored zoom: 0 none, 1 gives 16, any other value 8.
int PreviewDisplayFlag(std::int32_t zoom);

}  // namespace qal::paychecks
