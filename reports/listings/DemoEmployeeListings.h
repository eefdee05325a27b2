#pragma once
// The demo company's employee listings, once its payroll is paid: a few of the staff given a
// photograph, an ID card design with a logo, a listing definition saved through the list and its
// form, and the full listing, address labels, ID cards, a blank time card and the designed list
// (the report writer's sample, given to the company) each made into a PDF in the report folder.
#include <string>

namespace qal::reports::listings {

// Appends a line per PDF to report; false on failure, with a line that says what refused.
bool DemoEmployeeListings(std::string& report);

}  // namespace qal::reports::listings
