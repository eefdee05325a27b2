// Compiled with the earnings reports' root: a copy goes through the one whole-file writer
// (copy_whole_file), never a copy that follows a link at its target.
#include "platform/runtime/files.h"

int probe_raw_copy_file() {
    return qal::copy_file("Voucher.pdf", "12-30-26 201 Alvarez M.pdf").code;
}
