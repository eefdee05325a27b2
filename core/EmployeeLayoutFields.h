#pragma once
// The employee master's fields as every designed layout over PREmp offers them, in the designer's
// order, in the field-list form of EarningsLayoutFile. A report whose dictionary offers more of the
// master joins its extras in where they stand: after the user-defined fields, and the names marked
// "!" where its file takes the extra names. One that offers fewer (the check layout) names those it
// takes and finds them here.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace qal::core {

// Texts joined at compile time, so that a table built of them stays a constant.
template <const std::string_view&... Parts>
struct JoinedText {
    static constexpr auto chars = [] {
        std::array<char, (Parts.size() + ... + 0) + 1> out{};
        std::size_t at = 0;
        ((std::copy(Parts.begin(), Parts.end(), out.begin() + at), at += Parts.size()), ...);
        return out;
    }();
    static constexpr std::string_view text{chars.data(), chars.size() - 1};
};

// Up to the user-defined fields 1 to 10 (picture s40 still in force after them).
inline constexpr std::string_view kEmployeeLayoutFieldsHead = R"(
n13: EmployeeID
s20: FirstName LastName Middle{Initial}
s50: FullName
n3: Status{Active}
p###-##-####p: SSN{Social Securiy #}
s20: FedMaritalStatus
n2: FedExempt StateExempt
n-21.2: AdditionalFederal
n3: AdditionalFederalType
n-21.2: AdditionalState
s20: Phone Phone2
s60: Email
n6: DefaultUnion
s50: Address1 Address2
s30: City
s2: State
s10: Zip
s5: DefaultLocality1
n3: NoLocalOverride
s5: DefaultLocality2
n3: FICA
s8: WComp{WC Craft} Liability Certified{Certified ID}
s2: LBState
n3: PaymentFlag PendingPayFlag
s2: TaxState WCompState UnempState
s20: DriverLicense
d17: BirthDate HireDate TerminationDate
s200: TerminationReason
d17: ReHireDate
s15: Classification
n3: Superintendent ProjectManager
s10: Password
n3: PayPeriods
s10: PayType
n6.2: RegularRate OvertimeRate PremiumRate
n12.2: YearlySalary
n-7.2: HoursPerPayPeriod
n10.2: PieceworkRate
s10: PieceworkUnit
n10.2: CommissionRate
s6: Sex
s16: EthnicCode
n3: MiscAccrual
s30: EmergencyCont
s20: EmergencyContPhone
n3: PostingsThisMonth
n6: LastFPPosted FPLastPaycheckPosted
s1: DirectDepAccountType
n3: DirectDeposit
s20: DirectDepAccountNumber
s15: DirectDepABARouting
n3: DirectDepositFullAmt
s12: DefaultAccount
n3: WCExempt Executive
s40: UD1{User Defined Field 1} UD2{User Defined Field 2} UD3{User Defined Field 3} UD4{User Defined Field 4}
     UD5{User Defined Field 5} UD6{User Defined Field 6} UD7{User Defined Field 7} UD8{User Defined Field 8}
     UD9{User Defined Field 9} UD10{User Defined Field 10}
)";

// From the hours on; the state, workers compensation and liability year figures but the first
// two are the extra names.
inline constexpr std::string_view kEmployeeLayoutFieldsTail = R"(
n10.2: WTDRegHours
n14.2: MTDRegHours
n-14.2: IYTDRegHours
n10.2: WTDOvertimeHours
n-14.2: MTDOvertimeHours IYTDOvertimeHours
n10.2: WTDPremiumHours
n-14.2: MTDPremiumHours IYTDPremiumHours
n10.2: WTDFedGross
n-21.2: MTDFedGross dYTDFedGross
n10.2: WTDOtherPay
n-21.2: MTDOtherPay
n10.2: WTDFedTax
n-21.2: MTDFedTax IYTDFedTax
n10.2: WTDSocialSecurity
n-21.2: MTDSocialSecurity YTDSocialSecurity IYTDSocialSecurity
n10.2: WTDMedicare
n-21.2: MTDMedicare IYTDMedicare
n10.2: WTDFedNonTaxableDed
n-21.2: IYTDFedNonTaxableDed WTDStNonTaxableDed WTDLocNonTaxableDed IYTDStNonTaxableDed IYTDLocNonTaxableDed
        IYTDNonWC IYTDNonLiab IYTDNonSDI WTDNonSSDed WTDNonMCDed WTDNonFUTA YTDNonFUTA IYTDNonFUTA
        WTDNonSUTA{WTD Non SUTA} IYTDNonSUTA WTDLocalTaxes WTDNonWC WTDNonLiab WTDNonSDI YTDNonSS IYTDNonSS
        YTDNonMC IYTDNonMC
s1: VacType
n10.2: VacEarned
n-10.2: WTDVacHours
n-21.2: WTDVacDollars
n-13.2: MTDVacHours
n-21.2: MTDVacDollars
n-13.2: YTDVacHours
n-21.2: YTDVacDollars
s1: SickType
n10.2: SickEarned
n-10.2: WTDSickHours
n-21.2: WTDSickDollars
n-13.2: MTDSickHours
n-21.2: MTDSickDollars
n-13.2: YTDSickHours
n-21.2: YTDSickDollars
s1: PenType
n10.2: PenEarned
n-10.2: WTDPenHours
n-21.2: WTDPenDollars
n-13.2: MTDPenHours
n-21.2: MTDPenDollars
n-13.2: YTDPenHours
n-21.2: YTDPenDollars YTDSUTA !dYTDSUTA YTDFUTA !dYTDFUTA !YTDWC !dYTDWC !YTDLiab !dYTDLiab
n3: W213a W213b W213c
)";

// The master as the earnings layouts offer it.
inline constexpr std::string_view kEmployeeLayoutFields =
    JoinedText<kEmployeeLayoutFieldsHead, kEmployeeLayoutFieldsTail>::text;

}  // namespace qal::core
