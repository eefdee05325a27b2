// The employee form's controls, in window order: the wizard's title panel, the sheet of ten tabs
// with their controls, and the button row; then what each control shows.
#include <string>

#include "employees/EmployeeRows.h"
#include "employees/UpdatePREmp.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/binding.h"

namespace qal::employees {
namespace {

using framework::ControlSpec;
using framework::FormField;
using K = framework::ControlKind;

constexpr ControlSpec kTop[] = {
    {K::Panel, "?TABTITLEPANEL"},
    {K::String, "?TABTITLE", "", "?TABTITLEPANEL", "@s30"},
    {K::Sheet, "?CURRENTTAB"},
};

constexpr ControlSpec kGeneral[] = {
    {K::Tab, "?TAB:1", "&General", "?CURRENTTAB"},
    {K::Prompt, "?PRE:EMPLOYEEID:PROMPT", "Employee ID", "?TAB:1"},
    {K::Entry, "?PRE:EMPLOYEEID", "", "?TAB:1", "@n_5b"},
    {K::Prompt, "?PRE:EXTERNALID:PROMPT", "External ID", "?TAB:1"},
    {K::Entry, "?PRE:EXTERNALID", "", "?TAB:1", "@s20"},
    {K::Prompt, "?PRE:FIRSTNAME:PROMPT", "First Name", "?TAB:1"},
    {K::Entry, "?PRE:FIRSTNAME", "", "?TAB:1", "@s20"},
    {K::String, "?REQUIREDFIELD1", "*", "?TAB:1"},
    {K::Prompt, "?PRE:MIDDLE:PROMPT", "Middle Name", "?TAB:1"},
    {K::Entry, "?PRE:MIDDLE", "", "?TAB:1", "@s20"},
    {K::Prompt, "?PRE:LASTNAME:PROMPT", "Last Name", "?TAB:1"},
    {K::Entry, "?PRE:LASTNAME", "", "?TAB:1", "@s20"},
    {K::String, "?REQUIREDFIELD2", "*", "?TAB:1"},
    {K::Prompt, "?PRE:SUFFIX:PROMPT", "Suffix", "?TAB:1"},
    {K::Entry, "?PRE:SUFFIX", "", "?TAB:1", "@s8"},
    {K::Prompt, "?PRE:PREFERREDNAME:PROMPT", "Preferred Name", "?TAB:1"},
    {K::Entry, "?PRE:PREFERREDNAME", "", "?TAB:1", "@s20"},
    {K::Prompt, "?PRE:FULLNAME:PROMPT", "Display Name:", "?TAB:1"},
    {K::Entry, "?PRE:FULLNAME", "", "?TAB:1", "@s50"},
    {K::Prompt, "?PRE:PHONE2:PROMPT", "Mobile Phone", "?TAB:1"},
    {K::Entry, "?PRE:PHONE2", "", "?TAB:1", "@s20"},
    {K::Prompt, "?PRE:PHONE:PROMPT", "Home Phone", "?TAB:1"},
    {K::Entry, "?PRE:PHONE", "", "?TAB:1", "@s20"},
    {K::Prompt, "?PRE:EMAIL:PROMPT", "Email 1", "?TAB:1"},
    {K::Entry, "?PRE:EMAIL", "", "?TAB:1", "@s60"},
    {K::Button, "?SENDEMAIL", "", "?TAB:1"},
    {K::Prompt, "?PRE:EMAIL2:PROMPT", "Email 2", "?TAB:1"},
    {K::Entry, "?PRE:EMAIL2", "", "?TAB:1", "@s60"},
    {K::Prompt, "?PRE:ADDRESS1:PROMPT", "Address", "?TAB:1", "", "?PRE:ADDRESS1 ?PRE:ADDRESS2"},
    {K::Entry, "?PRE:ADDRESS1", "", "?TAB:1", "@s50"},
    {K::Entry, "?PRE:ADDRESS2", "", "?TAB:1", "@s50"},
    {K::Button, "?MAPADDRESS", "", "?TAB:1"},
    {K::Prompt, "?PRE:CITY:PROMPT", "City, St, Zip", "?TAB:1", "", "?PRE:CITY ?PRE:STATE ?PRE:ZIP"},
    {K::Entry, "?PRE:CITY", "", "?TAB:1", "@s30"},
    {K::Entry, "?PRE:STATE", "", "?TAB:1", "@s2"},
    {K::Entry, "?PRE:ZIP", "", "?TAB:1", "@s10"},
    {K::Prompt, "?PRE:PROVINCE:PROMPT", "Province / Country", "?TAB:1", "", "?PRE:PROVINCE ?PRE:COUNTRY"},
    {K::Entry, "?PRE:PROVINCE", "", "?TAB:1", "@s30"},
    {K::Entry, "?PRE:COUNTRY", "", "?TAB:1", "@s30"},
    {K::Check, "?PRE:DIFFERENTPHYSICALADDRESS", "Different Physical Address", "?TAB:1"},
    {K::Group, "?PHYSICALADDRESSGROUP", "", "?TAB:1"},
    {K::Prompt, "?PRE:PHYSICALADDRESS:PROMPT", "Physical Address", "?PHYSICALADDRESSGROUP", "",
     "?PRE:PHYSICALADDRESS ?PRE:PHYSICALADDRESS2"},
    {K::Entry, "?PRE:PHYSICALADDRESS", "", "?PHYSICALADDRESSGROUP", "@s40"},
    {K::Entry, "?PRE:PHYSICALADDRESS2", "", "?PHYSICALADDRESSGROUP", "@s40"},
    {K::Button, "?MAPPHYSICALADDRESS", "", "?PHYSICALADDRESSGROUP"},
    {K::Prompt, "?PRE:PHYSICALCITY:PROMPT", "City, St, Zip", "?PHYSICALADDRESSGROUP", "",
     "?PRE:PHYSICALCITY ?PRE:PHYSICALSTATE ?PRE:PHYSICALZIP"},
    {K::Entry, "?PRE:PHYSICALCITY", "", "?PHYSICALADDRESSGROUP", "@s30"},
    {K::Entry, "?PRE:PHYSICALSTATE", "", "?PHYSICALADDRESSGROUP", "@s2"},
    {K::Entry, "?PRE:PHYSICALZIP", "", "?PHYSICALADDRESSGROUP", "@s10"},
    {K::Prompt, "?PRE:PHYSICALPROVINCE:PROMPT", "Province / Country", "?PHYSICALADDRESSGROUP", "",
     "?PRE:PHYSICALPROVINCE ?PRE:PHYSICALCOUNTRY"},
    {K::Entry, "?PRE:PHYSICALPROVINCE", "", "?PHYSICALADDRESSGROUP", "@s30"},
    {K::Entry, "?PRE:PHYSICALCOUNTRY", "", "?PHYSICALADDRESSGROUP", "@s30"},
    {K::Button, "?PRINTENVELOPE", "Print Envelope/Label", "?TAB:1"},
};

constexpr ControlSpec kPersonal[] = {
    {K::Tab, "?TAB:2", "&Personal", "?CURRENTTAB"},
    {K::Group, "?MISCGROUP", "Miscellaneous", "?TAB:2"},
    {K::Option, "?PRE:STATUS", "Status", "?MISCGROUP"},
    {K::Radio, "?PRE:STATUS:RADIO1", "Active", "?PRE:STATUS"},
    {K::Radio, "?PRE:STATUS:RADIO2", "Inactive", "?PRE:STATUS"},
    {K::Radio, "?PRE:STATUS:RADIO3", "Terminated", "?PRE:STATUS"},
    {K::Prompt, "?MARITALSTATUS:PROMPT", "Marital Status", "?MISCGROUP"},
    {K::DropList, "?MARITALSTATUS", "", "?MISCGROUP", "@s7"},
    {K::Prompt, "?PRE:ETHNICCODE:PROMPT", "Ethnicity", "?MISCGROUP"},
    {K::DropList, "?LOC:ETHNICCODE", "", "?MISCGROUP", "@s50"},
    {K::Prompt, "?PRE:SEX:PROMPT", "Gender", "?MISCGROUP"},
    {K::DropList, "?PRE:SEX", "", "?MISCGROUP", "@s6"},
    {K::Prompt, "?PRE:SSN:PROMPT", "Social Security", "?MISCGROUP"},
    {K::Entry, "?PRE:SSN", "", "?MISCGROUP", "@p###-##-####pb"},
    {K::String, "?LOC:SSN", "", "?MISCGROUP", "@s12"},
    {K::Prompt, "?PRE:DRIVERLICENSE:PROMPT", "Drivers License", "?MISCGROUP"},
    {K::Entry, "?PRE:DRIVERLICENSE", "", "?MISCGROUP", "@s20"},
    {K::Prompt, "?PRE:CLASSIFICATION:PROMPT", "Classification", "?MISCGROUP"},
    {K::Combo, "?PRE:CLASSIFICATION", "", "?MISCGROUP", "@s30"},
    {K::Button, "?CLASSCOLOR", "", "?MISCGROUP"},
    {K::Prompt, "?PRE:BIRTHDATE:PROMPT", "Birth Date", "?MISCGROUP"},
    {K::Entry, "?PRE:BIRTHDATE", "", "?MISCGROUP", "@d1b"},
    {K::Button, "?POPCALENDAR", "...", "?MISCGROUP"},
    {K::String, "?LOC:AGESTRING", "", "?MISCGROUP", "@s10"},
    {K::Prompt, "?PRE:LASTDATEWORKED:PROMPT", "Last Date Worked", "?MISCGROUP"},
    {K::Entry, "?PRE:LASTDATEWORKED", "", "?MISCGROUP", "@d1b"},
    {K::Button, "?POPCALENDAR:5", "...", "?MISCGROUP"},
    {K::List, "?LIST:3", "", "?TAB:2"},
    {K::Button, "?INSERTPREMPTRM", "&Add", "?TAB:2"},
    {K::Button, "?CHANGEPREMPTRM", "&Change", "?TAB:2"},
    {K::Button, "?DELETEPREMPTRM", "&Delete", "?TAB:2"},
    {K::Check, "?PRE:EXECUTIVE", "Executive Employee", "?TAB:2"},
    {K::Check, "?PRE:MAILINGLABEL", "Mailing List", "?TAB:2"},
    {K::Check, "?PRE:DISABLED", "Disabled", "?TAB:2"},
    {K::Check, "?PRE:VETERAN", "Veteran", "?TAB:2"},
    {K::Check, "?PRE:NONRESIDENTALIEN", "Nonresident Alien", "?TAB:2"},
    {K::Button, "?HEALTHCOVERAGE", "Health Coverage", "?TAB:2"},
    {K::Prompt, "?LOC:EEOCATEGORY:PROMPT", "Job Category for EEO Survey", "?TAB:2"},
    {K::DropList, "?LOC:EEOCATEGORY", "", "?TAB:2", "@s50"},
    {K::Group, "?EMERGENCYGROUP", "Emergency Contact", "?TAB:2"},
    {K::Prompt, "?PRE:EMERGENCYCONT:PROMPT", "Name", "?EMERGENCYGROUP"},
    {K::Entry, "?PRE:EMERGENCYCONT", "", "?EMERGENCYGROUP", "@s30"},
    {K::Prompt, "?PRE:EMERGENCYCONTRELATIONSHIP:PROMPT", "Relationship", "?EMERGENCYGROUP"},
    {K::Entry, "?PRE:EMERGENCYCONTRELATIONSHIP", "", "?EMERGENCYGROUP", "@s20"},
    {K::Prompt, "?PRE:EMERGENCYCONTPHONE:PROMPT", "Phone 1", "?EMERGENCYGROUP"},
    {K::Entry, "?PRE:EMERGENCYCONTPHONE", "", "?EMERGENCYGROUP", "@s20"},
    {K::Prompt, "?PRE:EMERGENCYCONTMOBILE:PROMPT", "Phone 2", "?EMERGENCYGROUP"},
    {K::Entry, "?PRE:EMERGENCYCONTMOBILE", "", "?EMERGENCYGROUP", "@s20"},
    {K::Group, "?MANAGERGROUP", "Job Manager Status", "?TAB:2"},
    {K::Check, "?PRE:PROJECTMANAGER", "Project Manager", "?MANAGERGROUP"},
    {K::Check, "?PRE:SUPERINTENDENT", "Superintendent", "?MANAGERGROUP"},
    {K::Button, "?PASSWORDBUTTON", "Overview Password", "?TAB:2"},
    {K::Group, "?PHOTOGROUP", "Photograph", "?TAB:2"},
    {K::Image, "?IMAGE1", "", "?PHOTOGROUP"},
    {K::Prompt, "?PHOTOFILE:PROMPT", "Photo Filename", "?PHOTOGROUP"},
    {K::Entry, "?PHOTOFILE", "", "?PHOTOGROUP", "@s250"},
    {K::Button, "?LOOKUPFILE", "...", "?PHOTOGROUP"},
};

constexpr ControlSpec kRates[] = {
    {K::Tab, "?TAB:3", "&Rates", "?CURRENTTAB"},
    {K::Group, "?CALCGROUP", "Information for Payroll Calculation", "?TAB:3"},
    {K::Group, "?CANADAGROUP", "", "?CALCGROUP"},
    {K::Prompt, "?PRE:RATE4:PROMPT", "Total Federal Claim Amount (Line 13 from TD1 Form)", "?CANADAGROUP"},
    {K::Entry, "?PRE:RATE4", "", "?CANADAGROUP", "@n-21b"},
    {K::Button, "?W4BUTTON", "Enter Form W-4 Information", "?CALCGROUP"},
    {K::Check, "?LOC:FICA", "Calculate FICA (Soc Sec && Medicare)", "?CALCGROUP"},
    {K::Check, "?PRE:DEFERSOCIALSECURITYDEDUCTION", "DO NOT withhold Social Security", "?CALCGROUP"},
    {K::Prompt, "?PRE:PAYPERIODS:PROMPT", "Pay Periods per Year", "?CALCGROUP"},
    {K::Spin, "?PRE:PAYPERIODS", "", "?CALCGROUP", "@n3b"},
    {K::Prompt, "?PRE:TAXSTATE:PROMPT", "Withholding State", "?CALCGROUP"},
    {K::Entry, "?PRE:TAXSTATE", "", "?CALCGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP", "...", "?CALCGROUP"},
    {K::Prompt, "?PRE:WCOMPSTATE:PROMPT", "Workers Comp State", "?CALCGROUP"},
    {K::Entry, "?PRE:WCOMPSTATE", "", "?CALCGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP:2", "...", "?CALCGROUP"},
    {K::Prompt, "?PRE:LBSTATE:PROMPT", "Liability State", "?CALCGROUP"},
    {K::Entry, "?PRE:LBSTATE", "", "?CALCGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP:10", "...", "?CALCGROUP"},
    {K::Prompt, "?PRE:UNEMPSTATE:PROMPT", "Unemployment State", "?CALCGROUP"},
    {K::Entry, "?PRE:UNEMPSTATE", "", "?CALCGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP:3", "...", "?CALCGROUP"},
    {K::Prompt, "?PRE:STATEEXEMPT:PROMPT", "State Exemptions", "?CALCGROUP"},
    {K::Spin, "?PRE:STATEEXEMPT", "", "?CALCGROUP", "@n2"},
    {K::Prompt, "?PRE:DEFAULTLOCALITY1:PROMPT", "Locality 1", "?CALCGROUP"},
    {K::Entry, "?PRE:DEFAULTLOCALITY1", "", "?CALCGROUP", "@s5"},
    {K::Button, "?CALLLOOKUP:5", "...", "?CALCGROUP"},
    {K::Prompt, "?PRE:DEFAULTLOCALITY2:PROMPT", "Locality 2", "?CALCGROUP"},
    {K::Entry, "?PRE:DEFAULTLOCALITY2", "", "?CALCGROUP", "@s5"},
    {K::Button, "?CALLLOOKUP:6", "...", "?CALCGROUP"},
    {K::Check, "?PRE:NOLOCALOVERRIDE", "Do Not Override Locality During ", "?CALCGROUP"},
    {K::Prompt, "?PRE:NOLOCALOVERRIDE:PROMPT2", "Timesheet Entry", "?CALCGROUP"},
    {K::Check, "?PRE:PAYMENTFLAG", "Outstanding amounts Paid", "?CALCGROUP"},
    {K::Button, "?DIRECTDEPOSIT", "Direct Deposit Information", "?CALCGROUP"},
    {K::Button, "?EDITVACATION", "Time Off Accruals", "?CALCGROUP"},
    {K::Button, "?CHARGERATES", "Charge Rates for Billing Time", "?CALCGROUP"},
    {K::Group, "?DEFAULTSGROUP", "Defaults for Timesheet Entry", "?TAB:3"},
    {K::Check, "?PRE:WCEXEMPT", "Force WC Code Match", "?DEFAULTSGROUP"},
    {K::Prompt, "?PRE:DEFAULTACCOUNT:PROMPT", "GL Account", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:DEFAULTACCOUNT", "", "?DEFAULTSGROUP", "@s12"},
    {K::Button, "?CALLLOOKUP:DEFAULTGL", "...", "?DEFAULTSGROUP"},
    {K::String, "?GLACCOUNTDESC", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:WCOMP:PROMPT", "Work Comp Code", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:WCOMP", "", "?DEFAULTSGROUP", "@s8"},
    {K::Button, "?CALLLOOKUP:DEFAULTWC", "...", "?DEFAULTSGROUP"},
    {K::String, "?WCDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:LIABILITY:PROMPT", "Liability Code", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:LIABILITY", "", "?DEFAULTSGROUP", "@s8"},
    {K::Button, "?CALLLOOKUP:DEFAULTLB", "...", "?DEFAULTSGROUP"},
    {K::String, "?LBDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:CERTIFIED:PROMPT", "Certified Code", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:CERTIFIED", "", "?DEFAULTSGROUP", "@s8"},
    {K::Button, "?CALLLOOKUP:DEFAULTCERT", "...", "?DEFAULTSGROUP"},
    {K::String, "?CERTDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:DEFAULTUNION:PROMPT", "Fringe Table", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:DEFAULTUNION", "", "?DEFAULTSGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:DEFAULTFRINGE", "...", "?DEFAULTSGROUP"},
    {K::String, "?FRINGEDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:SHIFT:PROMPT", "Shift", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:SHIFT", "", "?DEFAULTSGROUP", "@s5"},
    {K::Button, "?CALLLOOKUP:DEFAULTSHIFT", "...", "?DEFAULTSGROUP"},
    {K::String, "?SHIFTDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:DEFAULTJOB:PROMPT", "Job", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:DEFAULTJOB", "", "?DEFAULTSGROUP", "@s10"},
    {K::Button, "?CALLLOOKUP:DEFAULTJOB", "...", "?DEFAULTSGROUP"},
    {K::String, "?JOBNAME", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:DEFAULTCOSTCODE:PROMPT", "Cost Code", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:DEFAULTCOSTCODE", "", "?DEFAULTSGROUP", "@s14"},
    {K::Button, "?CALLLOOKUP:DEFAULTCOSTCODE", "...", "?DEFAULTSGROUP"},
    {K::String, "?COSTCODEDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Prompt, "?PRE:DEFAULTPAYPAK:PROMPT", "Pay Package", "?DEFAULTSGROUP"},
    {K::Entry, "?PRE:DEFAULTPAYPAK", "", "?DEFAULTSGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:PRPAYPAK", "...", "?DEFAULTSGROUP"},
    {K::String, "?PAYPACKAGEDESCRIPTION", "", "?DEFAULTSGROUP", "@s30"},
    {K::Group, "?SSNGROUP", "Social Security Number Printing", "?TAB:3"},
    {K::Option, "?PRE:SSONCHECK", "Check Stub Options", "?SSNGROUP"},
    {K::Radio, "?PRE:SSONCHECK:RADIO1", "System Default", "?PRE:SSONCHECK"},
    {K::Radio, "?PRE:SSONCHECK:RADIO2", "Full Number", "?PRE:SSONCHECK"},
    {K::Radio, "?PRE:SSONCHECK:RADIO3", "Last 4 Digits", "?PRE:SSONCHECK"},
    {K::Radio, "?PRE:SSONCHECK:RADIO4", "None", "?PRE:SSONCHECK"},
    {K::Prompt, "?PRE:PAYCHECKMESSAGE:PROMPT", "Check Stub Message", "?TAB:3"},
    {K::Entry, "?PRE:PAYCHECKMESSAGE", "", "?TAB:3", "@s50"},
    {K::Group, "?RAISEGROUP", "Last Raise Information", "?TAB:3"},
    {K::Prompt, "?PRE:LASTRAISEDATE:PROMPT", "Date", "?RAISEGROUP"},
    {K::Entry, "?PRE:LASTRAISEDATE", "", "?RAISEGROUP", "@d01b"},
    {K::Button, "?CALENDAR:LASTRAISEDATE", "...", "?RAISEGROUP"},
    {K::Prompt, "?PRE:LASTRAISEHOURLYAMOUNT:PROMPT", "Hourly Amount", "?RAISEGROUP"},
    {K::Entry, "?PRE:LASTRAISEHOURLYAMOUNT", "", "?RAISEGROUP", "@n-10.2b"},
    {K::Prompt, "?PRE:LASTRAISEANNUALAMOUNT:PROMPT", "Yearly Amount", "?RAISEGROUP"},
    {K::Entry, "?PRE:LASTRAISEANNUALAMOUNT", "", "?RAISEGROUP", "@n-14.2b"},
    {K::Group, "?GROUP3", "Wage Information", "?TAB:3"},
    {K::Prompt, "?PRE:PAYTYPE:PROMPT", "Pay Type", "?GROUP3"},
    {K::DropList, "?PRE:PAYTYPE", "", "?GROUP3", "@s10"},
    {K::Prompt, "?PRE:YEARLYSALARY:PROMPT", "Yearly Salary", "?GROUP3"},
    {K::Entry, "?PRE:YEARLYSALARY", "", "?GROUP3", "@n19.2b"},
    {K::Prompt, "?PRE:REGULARRATE:PROMPT", "Regular Rate", "?GROUP3"},
    {K::Entry, "?PRE:REGULARRATE", "", "?GROUP3", "@n7.3b"},
    {K::Prompt, "?PRE:OVERTIMERATE:PROMPT", "Overtime Rate", "?GROUP3"},
    {K::Entry, "?PRE:OVERTIMERATE", "", "?GROUP3", "@n7.3b"},
    {K::Prompt, "?PRE:PREMIUMRATE:PROMPT", "Premium Rate", "?GROUP3"},
    {K::Entry, "?PRE:PREMIUMRATE", "", "?GROUP3", "@n7.3b"},
    {K::Prompt, "?PRE:HOURSPERPAYPERIOD:PROMPT", "Hours Per Pay Period", "?GROUP3"},
    {K::Spin, "?PRE:HOURSPERPAYPERIOD", "", "?GROUP3", "@n6.2b"},
    {K::Check, "?PRE:COMMISSION", "Commission", "?GROUP3"},
    {K::Prompt, "?PRE:COMMISSIONRATE:PROMPT", "Rate", "?GROUP3"},
    {K::Entry, "?PRE:COMMISSIONRATE", "", "?GROUP3", "@n-7.2~%~"},
};

constexpr ControlSpec kDeductions[] = {
    {K::Tab, "?TAB:4", "&Deductions/Fringes", "?CURRENTTAB"},
    {K::Prompt, "?CURRENTYEAR:3:PROMPT", "Figures Displayed for", "?TAB:4"},
    {K::String, "?CURRENTYEAR:3", "", "?TAB:4", "@n_4"},
    {K::Prompt, "?OTHERYEARS:PROMPT", "To see figures for other years click the Change button.", "?TAB:4"},
    {K::Group, "?DEDUCTIONGROUP", "Standard Deductions && Employer Accruals", "?TAB:4"},
    {K::List, "?LIST:5", "", "?DEDUCTIONGROUP"},
    {K::Button, "?MOVETOP", "", "?DEDUCTIONGROUP"},
    {K::Button, "?MOVEUP", "", "?DEDUCTIONGROUP"},
    {K::Button, "?MOVEDOWN", "", "?DEDUCTIONGROUP"},
    {K::Button, "?MOVEBOTTOM", "", "?DEDUCTIONGROUP"},
    {K::Button, "?INSERTDEDUCTION", "&Add", "?DEDUCTIONGROUP"},
    {K::Button, "?CHANGEDEDUCTION", "&Change", "?DEDUCTIONGROUP"},
    {K::Button, "?DELETEDEDUCTION", "&Delete", "?DEDUCTIONGROUP"},
    {K::Group, "?FRINGEGROUP", "Fringe Benefits", "?TAB:4"},
    {K::List, "?FRINGELIST", "", "?FRINGEGROUP"},
    {K::Button, "?VIEWPRPRIORF", "View Prior Years / Edit Values", "?FRINGEGROUP"},
};

constexpr ControlSpec kFederal[] = {
    {K::Tab, "?TAB:5", "&Federal", "?CURRENTTAB"},
    {K::Group, "?FEDGROUP", "", "?TAB:5"},
    {K::Prompt, "?PRPRIORLIST:PROMPT", "Earnings Year", "?FEDGROUP"},
    {K::List, "?PRPRIORLIST", "", "?FEDGROUP"},
    {K::List, "?LIST1:2", "", "?FEDGROUP"},
    {K::Button, "?FEDW2BUTTON", "Preview W2", "?FEDGROUP"},
    {K::Button, "?INSERTPRPRIOR", "&Add Year", "?FEDGROUP"},
    {K::Button, "?CHANGEPRPRIOR", "&Edit Figures", "?FEDGROUP"},
};

constexpr ControlSpec kStateLocal[] = {
    {K::Tab, "?TAB:6", "&State/Local", "?CURRENTTAB"},
    {K::Group, "?STATESGROUP", "States", "?TAB:6"},
    {K::String, "?CURRENTYEAR", "", "?STATESGROUP", "@n_4"},
    {K::List, "?BROWSE:PREMPS", "", "?STATESGROUP"},
    {K::Button, "?INSERT:PREMPS", "&Add", "?STATESGROUP"},
    {K::Button, "?CHANGE:PREMPS", "&Change", "?STATESGROUP"},
    {K::Button, "?DELETE:PREMPS", "&Delete", "?STATESGROUP"},
    {K::Button, "?MOVESTATEUPBUTTON", "", "?STATESGROUP"},
    {K::Button, "?MOVESTATEDOWNBUTTON", "", "?STATESGROUP"},
    {K::Group, "?LOCALITIESGROUP", "Localities", "?TAB:6"},
    {K::String, "?CURRENTYEAR:2", "", "?LOCALITIESGROUP", "@n_4"},
    {K::List, "?BROWSE:2", "", "?LOCALITIESGROUP"},
    {K::Button, "?SENDTO", "", "?LOCALITIESGROUP"},
    {K::Button, "?INSERTLOCALITY", "&Add", "?LOCALITIESGROUP"},
    {K::Button, "?CHANGELOCALITY", "&Change", "?LOCALITIESGROUP"},
    {K::Button, "?DELETELOCALITY", "&Delete", "?LOCALITIESGROUP"},
};

constexpr ControlSpec kDocuments[] = {
    {K::Tab, "?TAB:7", "&Documents/User", "?CURRENTTAB"},
    {K::Group, "?DOCUMENTSGROUP", "Documents", "?TAB:7"},
    {K::List, "?LIST:DOCUMENTS", "", "?DOCUMENTSGROUP"},
    {K::Button, "?SENDTO:DOCUMENTS", "", "?DOCUMENTSGROUP"},
    {K::Button, "?INSERT:DOCUMENTS", "&Add", "?DOCUMENTSGROUP"},
    {K::Button, "?CHANGE:DOCUMENTS", "&Change", "?DOCUMENTSGROUP"},
    {K::Button, "?DELETE:DOCUMENTS", "&Delete", "?DOCUMENTSGROUP"},
    {K::Check, "?PRE:EXPIRATIONWARNINGS", "Warn of expired documents during timesheet entry",
     "?DOCUMENTSGROUP"},
    {K::Group, "?COMMISSIONSGROUP", "Commissions", "?TAB:7"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYCOMMISSION", "", "?COMMISSIONSGROUP"},
    {K::List, "?LIST:COMMISSIONS", "", "?COMMISSIONSGROUP"},
    {K::Group, "?USERDEFINEDGROUP", "User Defined", "?TAB:7"},
    {K::Check, "?EDITUSERDEFINED", "Edit Prompts", "?USERDEFINEDGROUP"},
};

constexpr ControlSpec kNotes[] = {
    {K::Tab, "?TAB:8", "&Notes/Dependents", "?CURRENTTAB"},
    {K::Group, "?NOTESGROUP", "Notes", "?TAB:8"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYNOTES", "", "?NOTESGROUP"},
    {K::List, "?LIST:4", "", "?NOTESGROUP"},
    {K::Button, "?SENDTO:2", "", "?NOTESGROUP"},
    {K::Button, "?PRINTNOTES", "Print", "?NOTESGROUP"},
    {K::Button, "?INSERTNOTE", "&Add", "?NOTESGROUP"},
    {K::Button, "?CHANGENOTE", "&Change", "?NOTESGROUP"},
    {K::Button, "?DELETENOTE", "&Delete", "?NOTESGROUP"},
    {K::Button, "?DASTAG:2", "&Tag", "?NOTESGROUP"},
    {K::Button, "?DASTAGALL:2", "tag &All", "?NOTESGROUP"},
    {K::Button, "?DASUNTAGALL:2", "&Untag all", "?NOTESGROUP"},
    {K::Group, "?DEPENDENTSGROUP", "Employee Dependents", "?TAB:8"},
    {K::List, "?LIST:2", "", "?DEPENDENTSGROUP"},
    {K::Button, "?SENDTO:4", "", "?DEPENDENTSGROUP"},
    {K::Button, "?PRINTDEPENDENTS", "Print", "?DEPENDENTSGROUP"},
    {K::Button, "?INSERTDEPENDENT", "&Add", "?DEPENDENTSGROUP"},
    {K::Button, "?CHANGEDEPENDENT", "&Change", "?DEPENDENTSGROUP"},
    {K::Button, "?DELETEDEPENDENT", "&Delete", "?DEPENDENTSGROUP"},
};

constexpr ControlSpec kHistory[] = {
    {K::Tab, "?TAB:9", "&History", "?CURRENTTAB"},
    {K::Group, "?HISTORYGROUP", "Employment History", "?TAB:9"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYHISTORY", "", "?HISTORYGROUP"},
    {K::List, "?LIST", "", "?HISTORYGROUP"},
    {K::Button, "?SENDTO:3", "", "?HISTORYGROUP"},
    {K::Button, "?PRINTHISTORY", "Print", "?HISTORYGROUP"},
    {K::Button, "?INSERTHISTORY", "&Add", "?HISTORYGROUP"},
    {K::Button, "?CHANGEHISTORY", "&Change", "?HISTORYGROUP"},
    {K::Button, "?DELETEHISTORY", "&Delete", "?HISTORYGROUP"},
    {K::Button, "?DASTAG", "&Tag", "?HISTORYGROUP"},
    {K::Button, "?DASTAGALL", "Tag &all", "?HISTORYGROUP"},
    {K::Button, "?DASUNTAGALL", "&Untag all", "?HISTORYGROUP"},
    {K::Group, "?PAYMENTGROUP", "Payment History", "?TAB:9"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYPAYMENTS", "", "?PAYMENTGROUP"},
    {K::List, "?PAYHISTORYLIST", "", "?PAYMENTGROUP"},
    {K::Image, "?VOIDIMAGE", "", "?PAYMENTGROUP"},
    {K::String, "?VOIDTEXT", "Timesheet has been voided", "?PAYMENTGROUP"},
    {K::Check, "?LOC:HIDEVOIDS", "Hide Voids", "?PAYMENTGROUP"},
    {K::Button, "?VIEWPAYMENTHISTORY", "&View Highlighted Payment", "?PAYMENTGROUP"},
};

constexpr ControlSpec kAttachments[] = {
    {K::Tab, "?TAB:10", "&Attachments", "?CURRENTTAB"},
    {K::String, "?ATTACHMENTHINT", "Use the Add button or Drag files from File Explorer", "?TAB:10"},
    {K::List, "?IMAGELIST", "", "?TAB:10"},
    {K::Image, "?IMAGE", "", "?TAB:10"},
    {K::Button, "?CHANGEIMAGE", "&Change", "?TAB:10"},
    {K::Button, "?DELETEIMAGE", "&Delete", "?TAB:10"},
    {K::Button, "?INSERTIMAGE", "&Add", "?TAB:10"},
    {K::Button, "?OPENIMAGE", "Open", "?TAB:10"},
    {K::Region, "?ATTACHMENTCLICKREGION", "", "?TAB:10"},
};

constexpr ControlSpec kButtons[] = {
    {K::Check, "?ENTRYWIZARD", "Wizard"},
    {K::String, "?REQUIREDFIELDLEGEND", "* Required Entry"},
    {K::Button, "?BACK", "< &Back"},
    {K::Button, "?NEXT", "&Next >>"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
};

// Controls bound to the employee's own fields.
constexpr FormField kFields[] = {
    {"?PRE:EMPLOYEEID", "PRE:EmployeeID"},
    {"?PRE:EXTERNALID", "PRE:ExternalID"},
    {"?PRE:FIRSTNAME", "PRE:FirstName"},
    {"?PRE:MIDDLE", "PRE:Middle"},
    {"?PRE:LASTNAME", "PRE:LastName"},
    {"?PRE:SUFFIX", "PRE:Suffix"},
    {"?PRE:PREFERREDNAME", "PRE:PreferredName"},
    {"?PRE:FULLNAME", "PRE:FullName"},
    {"?PRE:PHONE2", "PRE:Phone2"},
    {"?PRE:PHONE", "PRE:Phone"},
    {"?PRE:EMAIL", "PRE:Email"},
    {"?PRE:EMAIL2", "PRE:Email2"},
    {"?PRE:ADDRESS1", "PRE:Address1"},
    {"?PRE:ADDRESS2", "PRE:Address2"},
    {"?PRE:CITY", "PRE:City"},
    {"?PRE:STATE", "PRE:State"},
    {"?PRE:ZIP", "PRE:Zip"},
    {"?PRE:PROVINCE", "PRE:Province"},
    {"?PRE:COUNTRY", "PRE:Country"},
    {"?PRE:DIFFERENTPHYSICALADDRESS", "PRE:DIFFERENTPHYSICALADDRESS"},
    {"?PRE:PHYSICALADDRESS", "PRE:PHYSICALADDRESS"},
    {"?PRE:PHYSICALADDRESS2", "PRE:PhysicalAddress2"},
    {"?PRE:PHYSICALCITY", "PRE:PhysicalCity"},
    {"?PRE:PHYSICALSTATE", "PRE:PhysicalState"},
    {"?PRE:PHYSICALZIP", "PRE:PhysicalZip"},
    {"?PRE:PHYSICALPROVINCE", "PRE:PhysicalProvince"},
    {"?PRE:PHYSICALCOUNTRY", "PRE:PhysicalCountry"},
    {"?PRE:STATUS", "PRE:Status"},
    {"?PRE:SEX", "PRE:Sex"},
    {"?PRE:SSN", "PRE:SSN"},
    {"?PRE:DRIVERLICENSE", "PRE:DriverLicense"},
    {"?PRE:CLASSIFICATION", "PRE:Classification"},
    {"?PRE:BIRTHDATE", "PRE:BirthDate"},
    {"?PRE:LASTDATEWORKED", "PRE:LASTDATEWORKED"},
    {"?PRE:EXECUTIVE", "PRE:Executive"},
    {"?PRE:MAILINGLABEL", "PRE:MAILINGLABEL"},
    {"?PRE:DISABLED", "PRE:DISABLED"},
    {"?PRE:VETERAN", "PRE:VETERAN"},
    {"?PRE:NONRESIDENTALIEN", "PRE:NONRESIDENTALIEN"},
    {"?PRE:EMERGENCYCONT", "PRE:EmergencyCont"},
    {"?PRE:EMERGENCYCONTRELATIONSHIP", "PRE:EMERGENCYCONTRELATIONSHIP"},
    {"?PRE:EMERGENCYCONTPHONE", "PRE:EmergencyContPhone"},
    {"?PRE:EMERGENCYCONTMOBILE", "PRE:EMERGENCYCONTMOBILE"},
    {"?PRE:PROJECTMANAGER", "PRE:ProjectManager"},
    {"?PRE:SUPERINTENDENT", "PRE:Superintendent"},
    {"?PRE:RATE4", "PRE:RATE4"},
    {"?PRE:DEFERSOCIALSECURITYDEDUCTION", "PRE:DEFERSOCIALSECURITYDEDUCTION"},
    {"?PRE:PAYPERIODS", "PRE:PayPeriods"},
    {"?PRE:TAXSTATE", "PRE:TaxState"},
    {"?PRE:WCOMPSTATE", "PRE:WCompState"},
    {"?PRE:LBSTATE", "PRE:LBState"},
    {"?PRE:UNEMPSTATE", "PRE:UnempState"},
    {"?PRE:STATEEXEMPT", "PRE:StateExempt"},
    {"?PRE:DEFAULTLOCALITY1", "PRE:DefaultLocality1"},
    {"?PRE:DEFAULTLOCALITY2", "PRE:DefaultLocality2"},
    {"?PRE:NOLOCALOVERRIDE", "PRE:NoLocalOverride"},
    {"?PRE:PAYMENTFLAG", "PRE:PaymentFlag"},
    {"?PRE:WCEXEMPT", "PRE:WCExempt"},
    {"?PRE:DEFAULTACCOUNT", "PRE:DefaultAccount"},
    {"?PRE:WCOMP", "PRE:WComp"},
    {"?PRE:LIABILITY", "PRE:Liability"},
    {"?PRE:CERTIFIED", "PRE:Certified"},
    {"?PRE:DEFAULTUNION", "PRE:DefaultUnion"},
    {"?PRE:SHIFT", "PRE:Shift"},
    {"?PRE:DEFAULTJOB", "PRE:DefaultJob"},
    {"?PRE:DEFAULTCOSTCODE", "PRE:DefaultCostCode"},
    {"?PRE:DEFAULTPAYPAK", "PRE:DEFAULTPAYPAK"},
    {"?PRE:SSONCHECK", "PRE:SSONCHECK"},
    {"?PRE:PAYCHECKMESSAGE", "PRE:PaycheckMessage"},
    {"?PRE:LASTRAISEDATE", "PRE:LASTRAISEDATE"},
    {"?PRE:LASTRAISEHOURLYAMOUNT", "PRE:LASTRAISEHOURLYAMOUNT"},
    {"?PRE:LASTRAISEANNUALAMOUNT", "PRE:LASTRAISEANNUALAMOUNT"},
    {"?PRE:PAYTYPE", "PRE:PayType"},
    {"?PRE:YEARLYSALARY", "PRE:YearlySalary"},
    {"?PRE:REGULARRATE", "PRE:RegularRate"},
    {"?PRE:OVERTIMERATE", "PRE:OvertimeRate"},
    {"?PRE:PREMIUMRATE", "PRE:PremiumRate"},
    {"?PRE:HOURSPERPAYPERIOD", "PRE:HoursPerPayPeriod"},
    {"?PRE:COMMISSION", "PRE:COMMISSION"},
    {"?PRE:COMMISSIONRATE", "PRE:CommissionRate"},
    {"?PRE:EXPIRATIONWARNINGS", "PRE:EXPIRATIONWARNINGS"},
    {"?PRE:UD1", "PRE:UD1"},
    {"?PRE:UD2", "PRE:UD2"},
    {"?PRE:UD3", "PRE:UD3"},
    {"?PRE:UD4", "PRE:UD4"},
    {"?PRE:UD5", "PRE:UD5"},
    {"?PRE:UD6", "PRE:UD6"},
    {"?PRE:UD7", "PRE:UD7"},
    {"?PRE:UD8", "PRE:UD8"},
    {"?PRE:UD9", "PRE:UD9"},
    {"?PRE:UD10", "PRE:UD10"},
    {"?PRE:UD11", "PRE:UD11"},
    {"?PRE:UD12", "PRE:UD12"},
    {"?PRE:UD13", "PRE:UD13"},
    {"?PRE:UD14", "PRE:UD14"},
    {"?PRE:UD15", "PRE:UD15"},
};

// Shown and stored values of the drop lists.
struct Choice {
    const char* shown;
    const char* stored;
};
constexpr Choice kMarital[] = {{"Single", "Single"}, {"Married", "Married"}};
constexpr Choice kSex[] = {{"Male", "Male"}, {"Female", "Female"}};
constexpr Choice kPayTypes[] = {{"Hourly", "Hourly"}, {"Salary", "Salary"}, {"Piecework", "Piecework"}};

// Radios of an option: control, stored value.
constexpr std::pair<const char*, int> kRadios[] = {
    {"?PRE:STATUS:RADIO1", 1},    {"?PRE:STATUS:RADIO2", 0},    {"?PRE:STATUS:RADIO3", 2},
    {"?PRE:SSONCHECK:RADIO1", 0}, {"?PRE:SSONCHECK:RADIO2", 1}, {"?PRE:SSONCHECK:RADIO3", 2},
    {"?PRE:SSONCHECK:RADIO4", 3},
};

// Tips of the buttons that show only an icon.
constexpr std::pair<const char*, const char*> kTips[] = {
    {"?SENDEMAIL", "Send an Email Message"},
    {"?MAPADDRESS", "View Map of Address"},
    {"?CLASSCOLOR", "Select Browse Color for This Classification"},
    {"?MOVETOP", "Move to Top"},
    {"?MOVEUP", "Move Up"},
    {"?MOVEDOWN", "Move Down"},
    {"?MOVEBOTTOM", "Move to Bottom"},
    {"?MOVESTATEUPBUTTON", "Move state up in the list"},
    {"?MOVESTATEDOWNBUTTON", "Move state down in the list"},
};

template <std::size_t N>
void set_items(framework::Control& c, const Choice (&choices)[N]) {
    c.items.clear();
    for (const auto& ch : choices) c.items.push_back({ch.shown, Value(ch.stored)});
}

}  // namespace

// Shown texts of the ethnicity and EEO drop lists, with what PREmp stores.
const std::vector<EmployeeChoice>& EthnicChoices() {
    static const std::vector<EmployeeChoice> choices = {
        {"American Indian or Alaska Native", "American Indian"},
        {"Asian", "Asian"},
        {"Black or African American", "African American"},
        {"Native Hawaiian or Other Pacific Islander", "Pacific"},
        {"White", "Caucasian"},
        {"Hispanic or Latino", "Hispanic"},
        {"Two or More Races", "Mixed"},
        {"Other", "Other"},
    };
    return choices;
}

const std::vector<EmployeeChoice>& EEOChoices() {
    static const std::vector<EmployeeChoice> choices = {
        {"None", "0"},
        {"Executive/Senior Level Official or Manager", "1.1"},
        {"First/Mid-Level Official or Manager", "1.2"},
        {"Professional", "2"},
        {"Technician", "3"},
        {"Sales Worker", "4"},
        {"Administrative Support Worker", "5"},
        {"Craft Worker", "6"},
        {"Operative", "7"},
        {"Laborer or Helper", "8"},
        {"Service Worker", "9"},
    };
    return choices;
}

void UpdatePREmp::add_controls() {
    window_.add_controls(kTop);
    window_.add_controls(kGeneral);
    window_.add_controls(kPersonal);
    window_.add_controls(kRates);
    window_.add_controls(kDeductions);
    window_.add_controls(kFederal);
    window_.add_controls(kStateLocal);
    window_.add_controls(kDocuments);
    // The user-defined rows: caption text, caption entry and the employee's value.
    const int group = window_.number("?USERDEFINEDGROUP");
    for (int n = 1; n <= 15; ++n) {
        const std::string u = "U" + std::to_string(n);
        window_.add(framework::ControlKind::String, "?USD:" + u + ":2", "", group).picture = "@s20";
        auto& caption = window_.add(framework::ControlKind::Entry, "?USD:" + u, "", group);
        caption.picture = "@s20";
        caption.bind(bind_buffer_field(Access_UserDef(), u));
        auto& value = window_.add(framework::ControlKind::Entry, "?PRE:UD" + std::to_string(n), "", group);
        value.picture = "@s40";
        if (n <= 10) value.tip = "User Defined Field " + std::to_string(n);
        window_.control("?USD:" + u + ":2").bind(bind_buffer_field(Access_UserDef(), u));
    }
    window_.add_controls(kNotes);
    window_.add_controls(kHistory);
    window_.add_controls(kAttachments);
    window_.add_controls(kButtons);

    bind_fields(kFields);
    for (const auto& [c, v] : kRadios) control(c).radio_value = Value(v);
    for (const auto& [c, tip] : kTips) control(c).tip = tip;
    control("?SENDEMAIL").icon = "eml.ico";
    control("?MAPADDRESS").icon = "map.ico";
    control("?MAPPHYSICALADDRESS").icon = "map.ico";
    control("?ATTACHMENTCLICKREGION").properties["cursor"] = Value("Hand2.cur");
    set_items(control("?MARITALSTATUS"), kMarital);
    set_items(control("?PRE:SEX"), kSex);
    set_items(control("?PRE:PAYTYPE"), kPayTypes);
    for (const auto& ch : EthnicChoices())
        control("?LOC:ETHNICCODE").items.push_back({ch.shown, Value(ch.shown)});
    for (const auto& ch : EEOChoices())
        control("?LOC:EEOCATEGORY").items.push_back({ch.shown, Value(ch.shown)});
    control("?PRE:PAYPERIODS").low = Value(0);
    control("?PRE:PAYPERIODS").high = Value(999);
    control("?PRE:STATEEXEMPT").low = Value(0);
    control("?PRE:STATEEXEMPT").high = Value(99);
    control("?PRE:HOURSPERPAYPERIOD").low = Value(0);
    control("?PRE:HOURSPERPAYPERIOD").high = Value(999);
    // never offered again as typed history
    for (const char* personal :
         {"?PRE:SSN", "?LOC:SSN", "?PRE:DRIVERLICENSE", "?PRE:EMAIL", "?PRE:EMAIL2", "?PRE:BIRTHDATE",
          "?PRE:PHONE", "?PRE:PHONE2", "?PRE:ADDRESS1", "?PRE:ADDRESS2", "?PRE:PHYSICALADDRESS",
          "?PRE:PHYSICALADDRESS2", "?PRE:EMERGENCYCONTPHONE", "?PRE:EMERGENCYCONTMOBILE"})
        control(personal).personal = true;

    // Form variables.
    using framework::bind;
    control("?TABTITLE").bind(bind(TabTitle));
    control("?MARITALSTATUS").bind(bind(MaritalText));
    control("?LOC:ETHNICCODE").bind(bind(EthnicText));
    control("?LOC:EEOCATEGORY").bind(bind(EEOText));
    control("?LOC:SSN").bind(bind(MaskedSSN));
    control("?LOC:AGESTRING").bind(bind(AgeString));
    control("?LOC:FICA").bind(bind(FicaBox));
    control("?PHOTOFILE").bind(bind(PhotoFile));
    control("?ENTRYWIZARD").bind(bind(WizardMode));
    for (const char* year : {"?CURRENTYEAR", "?CURRENTYEAR:2", "?CURRENTYEAR:3"})
        control(year).bind(bind(CurrentYear));
    const std::pair<const char*, std::string*> descriptions[] = {
        {"?GLACCOUNTDESC", &GLAccountDesc},
        {"?WCDESCRIPTION", &WCDescription},
        {"?LBDESCRIPTION", &LBDescription},
        {"?CERTDESCRIPTION", &CertDescription},
        {"?FRINGEDESCRIPTION", &FringeDescription},
        {"?SHIFTDESCRIPTION", &ShiftDescription},
        {"?JOBNAME", &JobName},
        {"?COSTCODEDESCRIPTION", &CostCodeDescription},
        {"?PAYPACKAGEDESCRIPTION", &PayPackageDescription},
    };
    for (const auto& [c, text] : descriptions) control(c).bind(bind(*text));
}

}  // namespace qal::employees
