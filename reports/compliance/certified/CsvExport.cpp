#include "reports/compliance/certified/CsvExport.h"

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

std::string_view csv_header() {
    return "FirstName,Middle,LastName,SSN,CraftCode,CraftDescription,Day1RegHours,Day1OvtHours,Day1PremHours,"
           "Day2RegHours,Day2OvtHours,Day2PremHours,Day3RegHours,Day3OvtHours,Day3PremHours,Day4RegHours,"
           "Day4OvtHours,Day4PremHours,Day5RegHours,Day5OvtHours,Day5PremHours,Day6RegHours,Day6OvtHours,"
           "Day6PremHours,Day7RegHours,Day7OvtHours,Day7PremHours,RegRate,OvtRate,PremRate,CraftHours,"
           "RegFringeRate,OvtFringeRate,PremFringeRate,FederalWith,SocSecWith,MedicareWith,StateWith,"
           "Deductions,"
           "GrossPay,NetPay";
}

std::string csv_quoted(std::string_view value) {
    return qal::csv_field(value, CsvQuote::Always);
}

std::string csv_row(const CsvWorker& w, const CertifiedEntry& entry) {
    const CraftBlock& b = *entry.block;
    const PaycheckFigures f = entry.paycheck ? *entry.paycheck : PaycheckFigures{};
    // Only the last four digits of the nine-digit number, leading zeros kept.
    const std::string ssn = w.may_see_ssn ? core::SsnMasked(w.ssn, "000-00-", core::NoSsn::Zeros) : "000-00-";
    std::string row;
    for (const std::string& text : {w.first, w.middle, w.last, ssn, w.craft, w.craft_text})
        row += (row.empty() ? "" : ",") + csv_quoted(clip(text));
    const auto number = [&row](const Decimal& d) { row += "," + d.to_string(); };
    for (std::size_t k = 0; k < 7; ++k) {
        number(b.reg[k]);
        number(b.ovt[k]);
        number(b.prem[k]);
    }
    for (const Decimal* d : {&b.rate_reg, &b.rate_ovt, &b.rate_prem, &b.hours, &b.fringe_rate_reg,
                             &b.fringe_rate_ovt, &b.fringe_rate_prem, &f.federal, &f.social_security,
                             &f.medicare, &f.state, &f.deductions, &f.gross, &f.net})
        number(*d);
    return row;
}

}  // namespace qal::reports::compliance::certified

namespace qal::reports::compliance::certified {

namespace {

// Two decimals without grouping, empty for zero; wide values stay numbers.
std::string amount_text(const Decimal& d) {
    return d.is_zero() ? std::string() : d.to_string(2);
}
std::string date_text(Day d) {
    return d == 0 ? std::string() : trim(format_date(d, "@d02"));
}
// A TXT (MD) value: clipped, its pipes removed so the fields stay in place.
std::string txt_value(std::string_view text) {
    std::string out;
    for (char c : clip(text))
        if (c != '|') out += c;
    return out;
}

}  // namespace

std::string federal_id_digits(std::string_view federal_id) {
    std::string out;
    for (char c : federal_id)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string csv_field(std::string_view value) {
    return qal::csv_field(value);
}

std::vector<const PaycheckDeduction*> export_deductions(const PaycheckFigures& figures, std::size_t most) {
    std::vector<const PaycheckDeduction*> out;
    for (const PaycheckDeduction& d : figures.deduction_lines)
        if (d.withheld() && out.size() < most) out.push_back(&d);
    return out;
}

std::string_view csv_b_header() {
    return "PayrollNumber,WeekEndDate,AssignedEmpID,TitleCourtesy,FirstName,MiddleInitial,LastName,Suffix,"
           "Title,BirthDate,SSN,MaritalStatus,Exemption,Ethnicity,Gender,Address,City,State,Zip,Country,"
           "ContactNo,OfficeNo,UnionName,HireDate,FederalID,AlienNo,ApprenticeshipNo,FICA,FedWH,StateWH,"
           "GrossPayAllProjects,NetPay,CheckNumber,OtherDeduction1,Value1,OtherDeduction2,Value2,"
           "OtherDeduction3,Value3,Classification,Trade,GrossPayThisProject,OtherProjectsRTHrs,"
           "OtherProjectsOTHrs,BenefitsPaidToUnion,BenefitsPaidToEmployee,BenefitsPaidToOther,"
           "BenefitsPaidTo1,BenefitsPaidTo2,BenefitsPaidTo3,IsFridayMakeupDay,IsSaturdayMakeupDay,"
           "IsSundayMakeupDay,Rt1,Rt2,Rt3,Rt4,Rt5,Rt6,Rt7,RtRate,RtBenefit,St1,St2,St3,St4,St5,St6,St7,"
           "StRate,StBenefit,Ot1,Ot2,Ot3,Ot4,Ot5,Ot6,Ot7,OtRate,OtBenefit,Gt1,Gt2,Gt3,Gt4,Gt5,Gt6,Gt7,"
           "GtRate,GtBenefit,Dt1,Dt2,Dt3,Dt4,Dt5,Dt6,Dt7,DtRate,DtBenefit,Tt1,Tt2,Tt3,Tt4,Tt5,Tt6,Tt7,"
           "TtRate,TtBenefit,Ph1,Ph2,Ph3,Ph4,Ph5,Ph6,Ph7,ContractNo,SchoolCode,TaxPerID,SDI,ETax,"
           "OtherDeduction4,Value4,OtherDeduction5,Value5,OtherPayment1,OtherPaymentAmount1,NotInGrossPay1,"
           "OtherPayment2,OtherPaymentAmount2,NotInGrossPay2,OtherPayment3,OtherPaymentAmount3,"
           "NotInGrossPay3";
}

std::string csv_b_row(const ExportRow& r) {
    const CraftBlock& b = *r.entry.block;
    const PaycheckFigures once = r.entry.paycheck ? *r.entry.paycheck : PaycheckFigures{};
    const std::string ethnic = PRE.EthnicCode.clip();
    const char* ethnicity = ethnic == "Caucasian"                      ? "1"
                            : ethnic == "African American"             ? "2"
                            : ethnic == "Hispanic"                     ? "3"
                            : ethnic == "American Indian"              ? "4"
                            : ethnic == "Asian" || ethnic == "Pacific" ? "5"
                                                                       : "6";
    const std::vector<const PaycheckDeduction*> deductions = export_deductions(once, 5);
    const std::int64_t ssn = r.may_see_ssn ? static_cast<std::int64_t>(PRE.SSN) : 0;
    std::vector<std::string> f(132);
    f[0] = std::to_string(r.payroll_number);
    f[1] = date_text(r.week_end);
    f[2] = std::to_string(PRE.EmployeeID);
    f[4] = PRE.FirstName.clip();
    f[5] = PRE.Middle.clip().substr(0, 1);
    f[6] = PRE.LastName.clip();
    f[7] = PRE.Suffix.clip();
    f[9] = date_text(PRE.BirthDate);
    f[10] = core::SsnFormatted(ssn);
    f[11] = PRE.FedMaritalStatus.clip().starts_with("M") ? "M" : "S";
    f[12] = PRE.FedExempt.value().to_string();
    f[13] = ethnicity;
    f[14] = PRE.Sex.clip().substr(0, 1);
    f[15] = PRE.Address1.clip();
    f[16] = PRE.City.clip();
    f[17] = PRE.State.clip();
    f[18] = PRE.Zip.clip();
    f[19] = "USA";
    f[20] = PRE.Phone2.clip();
    f[21] = PRE.Phone.clip();
    f[23] = date_text(PRE.HireDate);
    f[27] = amount_text(once.fica);
    f[28] = amount_text(once.federal);
    f[29] = amount_text(once.state);
    f[30] = amount_text(once.gross);
    f[31] = amount_text(once.net);
    f[32] = once.check_no;
    const std::size_t slots[] = {33, 35, 37, 119, 121};
    for (std::size_t n = 0; n < deductions.size(); ++n) {
        f[slots[n]] = deductions[n]->name;
        f[slots[n] + 1] = amount_text(deductions[n]->amount);
    }
    f[39] = clip(r.craft);
    f[41] = amount_text(b.gross);
    for (std::size_t k = 0; k < 7; ++k) {
        f[53 + k] = amount_text(b.reg[k]);
        f[71 + k] = amount_text(b.ovt[k]);
        f[89 + k] = amount_text(b.prem[k]);
    }
    f[60] = amount_text(b.rate_reg);
    f[61] = amount_text(b.fringe_rate_reg);
    f[78] = amount_text(b.rate_ovt);
    f[79] = amount_text(b.fringe_rate_ovt);
    f[96] = amount_text(b.rate_prem);
    f[97] = amount_text(b.fringe_rate_prem);
    f[116] = clip(r.federal_id);
    f[117] = amount_text(once.sdi);
    f[118] = "0";
    std::string line;
    for (std::size_t n = 0; n < f.size(); ++n) line += (n ? "," : "") + csv_field(f[n]);
    return line;
}

std::string txt_row(const ExportRow& r) {
    const CraftBlock& b = *r.entry.block;
    const PaycheckFigures once = r.entry.paycheck ? *r.entry.paycheck : PaycheckFigures{};
    const std::string ethnic = PRE.EthnicCode.clip();
    const char* ethnicity = ethnic == "Hispanic"           ? "1000"
                            : ethnic == "African American" ? "1001"
                            : ethnic == "Caucasian"        ? "1002"
                            : ethnic == "Asian"            ? "1004"
                            : ethnic == "American Indian"  ? "1005"
                            : ethnic == "Pacific"          ? "1006"
                                                           : "1003";
    const std::vector<const PaycheckDeduction*> deductions = export_deductions(once, 3);
    // Pay beyond the hours' earnings on the paycheck's hour lines, on its first row.
    Decimal other;
    const std::int32_t trans = r.entry.paycheck ? r.entry.paycheck->trans : 0;
    Access_PRDetail().Clear();
    PRDET.TransID = trans;
    Access_PRDetail().Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (trans != 0 && Access_PRDetail().Next() == data::Level::Benign && PRDET.TransID == trans) {
        if (PRDET.RecordType != 1) continue;
        const Decimal earned =
            PRDET.RegEarnings.value() + PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
        if (!earned.is_zero() && PRDET.Amount.value() > earned) other += PRDET.Amount.value() - earned;
    }
    Decimal ovt_hours, reg_hours;
    for (std::size_t k = 0; k < 7; ++k) {
        ovt_hours += b.ovt[k];
        reg_hours += b.reg[k];
    }
    std::vector<std::string> f(62);
    f[0] = federal_id_digits(r.federal_id);
    f[1] = JCH.WAGEDECISIONNO.clip();
    f[2] = "C";
    f[3] = date_text(r.week_end - 6);
    f[4] = date_text(r.week_end);
    f[5] = std::to_string(r.may_see_ssn ? static_cast<std::int64_t>(PRE.SSN) : 0);
    f[6] = PRE.LastName.clip();
    f[7] = PRE.FirstName.clip();
    f[8] = PRE.Address1.clip();
    f[9] = PRE.City.clip();
    f[10] = PRE.State.clip();
    f[11] = clip(PRE.Zip.clip().substr(0, 5));
    f[12] = PRE.Sex.clip() == "Male" ? "1000" : "1001";
    f[13] = ethnicity;
    f[14] = clip(r.craft);
    f[15] = "0";
    f[16] = PRE.Superintendent == 1 ? "1" : "0";
    for (std::size_t k = 0; k < 7; ++k) {
        f[17 + k] = amount_text(b.ovt[k]);
        f[26 + k] = amount_text(b.reg[k]);
    }
    f[24] = amount_text(ovt_hours);
    f[25] = amount_text(b.rate_ovt);
    f[33] = amount_text(reg_hours);
    f[34] = amount_text(b.rate_reg);
    f[35] = amount_text(b.fringe_rate_reg);
    f[36] = amount_text(other);
    f[37] = amount_text(once.gross);
    f[38] = amount_text(once.federal);
    f[39] = amount_text(once.social_security);
    f[40] = amount_text(once.state);
    f[41] = amount_text(once.medicare);
    for (std::size_t n = 0; n < deductions.size(); ++n) {
        f[43 + 2 * n] = amount_text(deductions[n]->amount);
        f[44 + 2 * n] = deductions[n]->name;
    }
    f[49] = amount_text(once.net_pay);
    for (std::size_t n : {50, 51, 52, 53, 54, 55, 57, 59, 61}) f[n] = "0";
    std::string line;
    for (const std::string& v : f) line += txt_value(v) + "|";
    return line;
}

std::string txt_no_work_row(std::string_view federal_id, std::string_view wage_decision, Day week_end) {
    return federal_id_digits(federal_id) + "|" + txt_value(wage_decision) + "|C|" + date_text(week_end - 6) +
           "|" + date_text(week_end) + std::string(58, '|');
}

}  // namespace qal::reports::compliance::certified
