#pragma once
// The paychecks and vouchers exactly as they were printed: the PDFs kept with the payments that a
// reprint definition (its id in ReportFilter) selects are taken out of the image store, joined into
// one document in the temporary folder and opened in the PDF viewer. The working copies are
// removed after the join, also after a failed one; the joined document is written whole or not
// at all and the previous run's is removed when the next run starts.
#include <string>

namespace qal::paychecks {

// The joined document: "PaycheckReprint.pdf" in this user's private folder under GLO:TEMPPATH (or the
// temporary folder); "" when no such folder can be made.
std::string PaycheckReprintFile();

// The whole run, without its window; answers the joined document's path ("" when none).
std::string CreatePayStubPdfs();

}  // namespace qal::paychecks
