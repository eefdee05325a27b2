#pragma once
// What the three OSHA forms share: the agency's logo picture and the forms' PDF names.
#include <string>
#include <string_view>

#include "platform/report/band.h"

namespace qal::reports::compliance::eeo {

// The logo, a picture the module writes once per process into a folder of its own ("oshalogo.bmp").
std::string osha_logo_file();
void add_osha_logo(report::Band& band, report::Rect at);
// The folder of report PDFs + "\" + name + ".pdf".
std::string report_pdf_name(std::string_view name);

}  // namespace qal::reports::compliance::eeo
