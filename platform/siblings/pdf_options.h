#pragma once
// PDFOPTIONS: the PDF options of a report about to make its PDF. Given the PDF's file name, it
// asks whether the PDF should open once it is made; non-zero means open it. The name may be
// changed in place (the caller reads it again afterwards).
#include <cstdint>
#include <string>

namespace qal::siblings {

std::uint8_t PDFOPTIONS(std::string& pdf_file);

}  // namespace qal::siblings
