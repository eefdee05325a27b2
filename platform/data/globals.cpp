#include "platform/data/globals.h"

#include <cctype>

#include "platform/data/database.h"
#include "platform/data/fiscal_period.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/suite_name.h"
#include "platform/runtime/text.h"

namespace qal {

namespace {

struct Named {
    std::string_view name;
    Value (*get)();
};

const Named kGlobals[] = {
    {"UserID", [] { return Value(UserID.str()); }},
    {"COMPANYID", [] { return Value(COMPANYID.str()); }},
    {"COMPANYNAME", [] { return Value(COMPANYNAME); }},
    {"COUNTRY", [] { return Value(COUNTRY); }},
    {"DATAPATH", [] { return Value(DATAPATH); }},
    {"ReportFilter", [] { return Value(ReportFilter.str()); }},
    {"DECIMALVARIABLE", [] { return Value(DECIMALVARIABLE); }},
    {"JOBFIELD", [] { return Value(JOBFIELD.str()); }},
    {"GLOBALREQUEST", [] { return Value(GLOBALREQUEST); }},
    {"GLOBALRESPONSE", [] { return Value(GLOBALRESPONSE); }},
    {"PRREADONLY", [] { return Value(static_cast<int>(PRREADONLY)); }},
    {"SETUPREADONLY", [] { return Value(static_cast<int>(SETUPREADONLY)); }},
    {"EXECPR", [] { return Value(static_cast<int>(EXECPR)); }},
    {"CURRENTFISCALPERIOD", [] { return Value(CURRENTFISCALPERIOD); }},
    {"GLO:PRINTPREVIEW", [] { return Value(static_cast<int>(GLO.PRINTPREVIEW)); }},
    {"GLO:LISTBOXGREENBAR", [] { return Value(static_cast<int>(GLO.LISTBOXGREENBAR)); }},
    {"GLO:AUDIBLEBEEPS", [] { return Value(static_cast<int>(GLO.AUDIBLEBEEPS)); }},
    {"GLO:CONFIRMCANCEL", [] { return Value(static_cast<int>(GLO.CONFIRMCANCEL)); }},
    {"GLO:LOGUSERACTIVITY", [] { return Value(static_cast<int>(GLO.LOGUSERACTIVITY)); }},
    {"GLO:RECORDCOUNTS", [] { return Value(static_cast<int>(GLO.RECORDCOUNTS)); }},
    {"GLO:PAYROLLTYPE", [] { return Value(GLO.PAYROLLTYPE); }},
    {"TRACKPREMIUM", [] { return Value(static_cast<int>(TRACKPREMIUM)); }},
    {"MM:TOADDRESS", [] { return Value(MM.TOADDRESS); }},
    {"MM:TONAME", [] { return Value(MM.TONAME); }},
    {"MM:SUBJECT", [] { return Value(MM.SUBJECT); }},
};

}  // namespace

int sign_in(const SignIn& who, const SuiteSettings& settings) {
    UserID = who.user_id;
    COMPANYID = who.company_id;
    COMPANYNAME = who.company_name;
    COUNTRY = who.country;
    DATAPATH = who.data_path;
    CONTROLPATH = who.control_path;
    INIPATH = who.ini_path;
    APPDATAFOLDER = who.app_data_folder;
    PRREADONLY = who.payroll_read_only;
    SETUPREADONLY = who.setup_read_only;
    APREADONLY = who.payables_read_only;
    EXECPR = who.executive_payroll;
    GNAME = "Payroll";
    REPORTSHADINGCOLOR = 0xE8E8E8;  // the suite's light grey: the bands' text stays readable
    GLO = settings;
    const int code = data::open_company(who.data_path).code;
    if (code == 0) use_fiscal_period_of(today());
    return code;
}

void use_fiscal_period_of(Day date) {
    CURRENTFISCALPERIOD = 0;
    CURRENTFPLABEL = "";
    auto& periods = Access_GLFISCAL();
    const GLFISCALRecord kept = GLF;
    periods.Set(GLF_KEYFISCALPERIODUP);
    while (periods.Next() == data::Level::Benign)
        if (GLF.StartDate != 0 && GLF.StartDate <= date && date <= GLF.EndDate) {
            CURRENTFISCALPERIOD = GLF.FiscalPeriod;
            CURRENTFPLABEL = GLF.Description.clip().substr(0, 5);
            break;
        }
    GLF = kept;
}

std::optional<Value> global_value(std::string_view name) {
    for (const Named& g : kGlobals)
        if (iequal(g.name, name)) return g.get();
    return std::nullopt;
}

}  // namespace qal
