#pragma once
// The server of a family with several reports: names the PDF after the report or the route,
// clears the e-mail flag and runs the report procedure that matches the definition's type.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qal::core {

// A route of this type takes every type that no route before it names.
inline constexpr std::string_view kEveryOtherType = "*";

// Where a family hands the id of the definition to run over to its report (or server): the text
// ReportFilter, or DECIMALVARIABLE for the families that call their report themselves.
enum class IdHandover { ReportFilter, DecimalVariable };

// Puts the id where the family's report looks for it.
void hand_over_definition(IdHandover how, std::uint32_t id);
// The id handed over that way; 0 when none (or not a number) is there.
std::int64_t handed_over_definition(IdHandover how);

struct ReportServerRoute {
    std::string_view type;           // the definition's type as type_of gives it, or kEveryOtherType
    std::string_view procedure;      // the report procedure to call
    std::string_view pdf_name = {};  // its own PDF name (no folder, no ".pdf"); blank: the server's
};

// The folder of report PDFs: PDFPATH without trailing blanks. A blank PDFPATH is given its
// default first, the user's PDF folder ("PDF" in the user's application-data folder, else in the
// home folder), made when missing; empty when there is no such folder to be had.
std::string report_pdf_folder();
// The report PDF of that name in report_pdf_folder() (".pdf" added unless the name ends so), as
// a native path every reader, viewer and mailer takes; ""
// when there is no folder to be had, which the run then refuses as a nameless PDF.
std::string report_pdf_file(std::string_view name);

// The type of the definition in the PRLIM buffer; PRLIM:Report by default.
using DefinitionType = std::string (*)();
std::string definition_report_type();

// Where a server finds the definition it routes: read again by the id handed over, or as its
// caller left it in the PRLIM buffer (not read; the report then finds its row by the id itself).
enum class DefinitionSource { File, Buffer };

// Reads the definition whose id was handed over (ReportFilter unless told), sets PDFFILENAME to
// the PDF folder + "\" + the route's PDF name (report_name when it has none) + ".pdf", clears
// EmailMe and calls the matching procedure. False when the definition or a route for its type is
// missing (nothing is run).
bool run_report_server(std::string_view report_name, std::span<const ReportServerRoute> routes,
                       DefinitionType type_of = &definition_report_type,
                       IdHandover how = IdHandover::ReportFilter,
                       DefinitionSource source = DefinitionSource::File);

}  // namespace qal::core
