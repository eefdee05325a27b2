#pragma once
// How the suite's messages name the product ("Payroll has found that batch 4 contains ..."); the
// sign-in sets it.
#include <string>

namespace qal {

inline std::string GNAME;

}  // namespace qal
