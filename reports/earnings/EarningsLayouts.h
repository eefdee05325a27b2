#pragma once
// The designed earnings layouts: the local, state, federal and earnings-detail reports, each a
// row of the designed-layout frame (core/EarningsLayoutReport.h).
#include <span>

#include "core/EarningsLayoutReport.h"

namespace qal::reports::earnings {

const core::EarningsLayoutRow& LocalEarningsLayout();
const core::EarningsLayoutRow& StateEarningsLayout();
const core::EarningsLayoutRow& FedEarningsLayout();
const core::EarningsLayoutRow& EarningsDetailLayout();

void PrintLocalEarningsVL();
void PrintStateEarningsVL();
void PrintFedEarningsVL();
void PrintEarningsDetailVL();

}  // namespace qal::reports::earnings
