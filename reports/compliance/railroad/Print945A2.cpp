// Form 945-A, page 2: July to December and the year's total.
#include "core/ProcedureRegistration.h"
#include "reports/compliance/railroad/Form945A.h"

namespace qal::reports::compliance::railroad {

class Print945A2 final : public Form945A {
  public:
    Print945A2() : Form945A(2) {}
};

QALPR_WINDOW(Print945A2, Report);

}  // namespace qal::reports::compliance::railroad
