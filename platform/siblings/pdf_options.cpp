#include "platform/siblings/pdf_options.h"

#include "platform/runtime/message.h"

namespace qal::siblings {

std::uint8_t PDFOPTIONS(std::string& pdf_file) {
    (void)pdf_file;  // the name stays as the report gave it
    return message("Do you wish to view the PDF file when it is created?", "View PDF?", Icon::Question,
                   "&Yes|&No", 1) == 1
               ? 1
               : 0;
}

}  // namespace qal::siblings
