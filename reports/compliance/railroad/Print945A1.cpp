// Form 945-A, page 1: January to June.
#include "core/ProcedureRegistration.h"
#include "reports/compliance/railroad/Form945A.h"

namespace qal::reports::compliance::railroad {

class Print945A1 final : public Form945A {
  public:
    Print945A1() : Form945A(1) {}
};

QALPR_WINDOW(Print945A1, Report);

}  // namespace qal::reports::compliance::railroad
