#pragma once
// The server of a family with several reports: names the PDF after the report, clears the e-mail
// flag and runs the report procedure that matches the definition's type.
#include <span>
#include <string>
#include <string_view>

namespace qal::core {

// A route of this type takes every type that no route before it names.
inline constexpr std::string_view kEveryOtherType = "*";

struct ReportServerRoute {
    std::string_view type;       // the definition's type as type_of gives it, or kEveryOtherType
    std::string_view procedure;  // the report procedure to call
};

// The folder of report PDFs: PDFPATH without trailing blanks. A blank PDFPATH is given its
// default first, the user's PDF folder ("PDF" in the user's application-data folder, else in the
// home folder), made when missing; empty when there is no such folder to be had.
std::string report_pdf_folder();

// The type of the definition in the PRLIM buffer; PRLIM:Report by default.
using DefinitionType = std::string (*)();
std::string definition_report_type();

// Reads the definition whose id is in ReportFilter, sets PDFFILENAME to the PDF folder + "\" +
// report name + ".pdf", clears EmailMe and calls the matching procedure. False when the
// definition or a route for its type is missing (nothing is run).
bool run_report_server(std::string_view report_name, std::span<const ReportServerRoute> routes,
                       DefinitionType type_of = &definition_report_type);

}  // namespace qal::core
