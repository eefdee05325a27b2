#pragma once
// The payment notice of one vendor payment: the company's six-part template ("APEmail" notes,
// defaults when a part is not kept) with its tokens replaced by the payment's values, one detail
// line per invoice the payment covers.
#include <string>

#include "platform/data/records/APINVPMT.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLTrans.h"

namespace qal::paychecks {

// The notice for the ledger row `gl` of a payment, its invoice payment `payment` and its vendor
// `vendor`; at most 3,000 characters, CR LF line ends. Reads APINVPMT and APINV.
std::string VendorPaymentNotice(const GLTransRecord& gl, const APINVPMTRecord& payment,
                                const APVENDORRecord& vendor);

}  // namespace qal::paychecks
