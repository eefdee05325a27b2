#pragma once
// Defaults a new record gets when it is primed, beyond a cleared buffer: a function per file,
// registered by the code that knows them.
#include "platform/data/field_table.h"

namespace qal::data {

using PrimeFunction = void (*)(void* record);

void set_record_defaults(const FileDef& file, PrimeFunction prime);
void apply_defaults(const FileDef& file, void* record);
// Registers the defaults of the declared files (done when a company is opened).
void install_record_defaults();

}  // namespace qal::data
