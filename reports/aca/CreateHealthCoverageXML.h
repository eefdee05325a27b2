#pragma once
// The upload of Forms 1094/1095 for the tax authority's AIR system: the form-data file of the
// tagged employees and its manifest (checksum, size, transmitter, company and vendor), written in
// the company data folder as a pair, both whole or neither: the manifest is put in place after its
// request, and each run first removes what a killed run left (work files, a request alone).
#include <string>
#include <string_view>

namespace qal::reports::aca {

// Cleanings of field values ("&" and the other markup characters are escaped by the writer).
std::string RemoveMarkupChars(std::string_view s);
std::string NormalizeText(std::string_view s);
// Names of persons, of businesses, street lines and cities; each also loses "#" and keeps one
// hyphen of a doubled one, as the schema's patterns ask.
std::string PersonText(std::string_view s);
std::string BusinessText(std::string_view s);
std::string StreetText(std::string_view s);
// The digits of a formatted number (EIN, telephone).
std::string Digits(std::string_view s);

// The settings the files carry that the tax authority assigns to the software and its vendor:
// one table, each with its default.
struct AirSetting {
    const char* key;
    const char* value;
};
std::string AirSettingValue(std::string_view key);
// "SoftwareId" + family letter + the tax year's last two digits ("SoftwareIdC25"); blank without one.
std::string SoftwareId(char family, int year);

struct AirFiles {
    bool ok = false;
    std::string request;  // full paths
    std::string manifest;
    std::string error;  // why nothing was written
    unsigned forms = 0;
};
// Writes the pair for the family and the tagged employees of the reporting window; tcc is the
// transmitter control code (5 characters, blank-padded).
AirFiles CreateHealthCoverageXML(std::string_view tcc);

}  // namespace qal::reports::aca
