#pragma once
// The two export files of a W-2 run.
#include <cstddef>
#include <memory>

#include "core/ComputeW2Preview.h"
#include "platform/data/records/PRLimits.h"

namespace qal::reports::w2 {

// The electronic file of a run that writes one, fed as the run goes: each employee's records are
// made when his W-2 is stored, from the boxes the run worked out, while his rows of the year are
// at hand; the file itself is written by WriteElectronicFile.
class Efw2Feed {
  public:
    virtual ~Efw2Feed() = default;
    // The employee in PRE and PRP (his prior record of the year), whose W-2 the run just stored
    // from these boxes.
    virtual void stored(const core::W2Boxes& boxes) = 0;
};
// The feed of the definition's file.
std::unique_ptr<Efw2Feed> StartElectronicFile(const PRLimitsRecord& definition);

// The electronic filing file of the definition, copied to its export path.
void WriteElectronicFile(const PRLimitsRecord& definition);
// The plain CSV file of the run's W-2 records at the definition's export path.
void WriteW2Csv(const PRLimitsRecord& definition);

}  // namespace qal::reports::w2
