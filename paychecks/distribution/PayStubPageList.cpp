#include "paychecks/distribution/PayStubPageList.h"

#include "paychecks/run/PRINTCHECKSERVER.h"

namespace qal::paychecks {

std::vector<PayStubPage>& PayStubPageList() {
    thread_local std::vector<PayStubPage> pages;
    return pages;
}

FixedString<20>& PayStubEmailMode() {
    thread_local FixedString<20> mode;
    return mode;
}

std::uint8_t& IncludeNonDirectDeposit() {
    thread_local std::uint8_t include = 0;
    return include;
}

std::string PayStubPdfFile() {
    return CheckFileFolder() + "CheckStubs.pdf";
}

}  // namespace qal::paychecks
