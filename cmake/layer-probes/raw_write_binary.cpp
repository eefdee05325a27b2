// Compiled with the earnings reports' root: the runtime keeps its raw writer to itself, so every
// file is written by the one whole-file writer (platform/runtime/whole_file.h).
#include "platform/runtime/files.h"

int probe_raw_write_binary() {
    return qal::write_binary("W2_2026.txt", "RA900000201").code;
}
