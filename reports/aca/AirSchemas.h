#pragma once
// Reduced schemas of the AIR form-data files for Forms 1094-B/1095-B and 1094-C/1095-C and of the
// manifest, written from the upload's element tables: names, order, namespaces and the text
// patterns the cleaned values must meet. The upload has xmllint check its files against them before
// it calls them created.
#include <filesystem>
#include <string>

#include "platform/runtime/files.h"

namespace qal::reports::aca {

inline constexpr const char* kCommonXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:us:gov:treasury:irs:common"
  targetNamespace="urn:us:gov:treasury:irs:common"
  elementFormDefault="qualified">
  <xs:simpleType name="Nine"><xs:restriction base="xs:string"><xs:pattern value="[0-9]{9}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="City"><xs:restriction base="xs:string"><xs:maxLength value="22"/><xs:pattern value="([A-Za-z] ?)*[A-Za-z]"/></xs:restriction></xs:simpleType>
  <xs:element name="TINRequestTypeCd"><xs:simpleType><xs:restriction base="xs:string">
    <xs:enumeration value="BUSINESS_TIN"/><xs:enumeration value="INDIVIDUAL_TIN"/></xs:restriction></xs:simpleType></xs:element>
  <xs:element name="EmployerEIN" type="Nine"/>
  <xs:element name="EIN" type="Nine"/>
  <xs:element name="SSN" type="Nine"/>
  <xs:element name="CityNm" type="City"/>
  <xs:element name="USZIPCd"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{5}"/></xs:restriction></xs:simpleType></xs:element>
  <xs:element name="USZIPExtensionCd"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{4}"/></xs:restriction></xs:simpleType></xs:element>
  <xs:element name="Timestamp"><xs:simpleType><xs:restriction base="xs:string">
    <xs:pattern value="[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"/></xs:restriction></xs:simpleType></xs:element>
  <xs:element name="BinaryFormatCd" type="xs:string"/>
  <xs:element name="ChecksumAugmentationNum"><xs:simpleType><xs:restriction base="xs:string">
    <xs:pattern value="[0-9A-F]{64}"/></xs:restriction></xs:simpleType></xs:element>
</xs:schema>
)";

// The types both families' forms share (namespace of the tax year).
inline constexpr const char* kFormDataTypesXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:irs="urn:us:gov:treasury:irs:common" targetNamespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:common" schemaLocation="common.xsd"/>
  <xs:simpleType name="Person"><xs:restriction base="xs:string"><xs:maxLength value="20"/><xs:pattern value="([A-Za-z\-] ?)*[A-Za-z\-]"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Business"><xs:restriction base="xs:string"><xs:pattern value="[A-Za-z0-9&amp;]+(( |-)[A-Za-z0-9&amp;]+)*"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Street"><xs:restriction base="xs:string"><xs:pattern value="[A-Za-z0-9/]+(( |-)[A-Za-z0-9/]+)*"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="State"><xs:restriction base="xs:string"><xs:pattern value="[A-Z]{2}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Digit"><xs:restriction base="xs:string"><xs:pattern value="[0-9]"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Flag"><xs:restriction base="xs:string"><xs:pattern value="[01]"/></xs:restriction></xs:simpleType>
  <xs:complexType name="BusinessName"><xs:sequence>
    <xs:element name="BusinessNameLine1Txt" type="Business"/>
    <xs:element name="BusinessNameLine2Txt" type="xs:nonNegativeInteger" minOccurs="0"/></xs:sequence></xs:complexType>
  <xs:complexType name="PersonName"><xs:sequence>
    <xs:element name="PersonFirstNm" type="Person"/>
    <xs:element name="PersonMiddleNm" type="Person" minOccurs="0"/>
    <xs:element name="PersonLastNm" type="Person"/>
    <xs:element name="SuffixNm" type="Person" minOccurs="0"/></xs:sequence></xs:complexType>
  <xs:complexType name="Address"><xs:sequence><xs:element name="USAddressGrp"><xs:complexType><xs:sequence>
    <xs:element name="AddressLine1Txt" type="Street"/>
    <xs:element name="AddressLine2Txt" type="Street" minOccurs="0"/>
    <xs:element ref="irs:CityNm"/>
    <xs:element name="USStateCd" type="State"/>
    <xs:element ref="irs:USZIPCd"/>
    <xs:element ref="irs:USZIPExtensionCd" minOccurs="0"/></xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType>
  <xs:complexType name="Months"><xs:sequence>
    <xs:element name="JanuaryInd" type="Flag"/><xs:element name="FebruaryInd" type="Flag"/><xs:element name="MarchInd" type="Flag"/>
    <xs:element name="AprilInd" type="Flag"/><xs:element name="MayInd" type="Flag"/><xs:element name="JuneInd" type="Flag"/>
    <xs:element name="JulyInd" type="Flag"/><xs:element name="AugustInd" type="Flag"/><xs:element name="SeptemberInd" type="Flag"/>
    <xs:element name="OctoberInd" type="Flag"/><xs:element name="NovemberInd" type="Flag"/><xs:element name="DecemberInd" type="Flag"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="Covered"><xs:sequence>
    <xs:element name="CoveredIndividualName" type="PersonName"/>
    <xs:element ref="irs:TINRequestTypeCd" minOccurs="0"/>
    <xs:element ref="irs:SSN" minOccurs="0"/>
    <xs:element name="BirthDt" type="xs:date" minOccurs="0"/>
    <xs:choice><xs:element name="CoveredIndividualAnnualInd" type="Flag"/>
      <xs:element name="CoveredIndividualMonthlyIndGrp" type="Months"/></xs:choice></xs:sequence></xs:complexType>
</xs:schema>
)";

// The Form 1094-C file's own elements (namespace of the tax year).
inline constexpr const char* kFormDataTyXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:irs="urn:us:gov:treasury:irs:common" targetNamespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:common" schemaLocation="common.xsd"/>
  <xs:include schemaLocation="formdata_types.xsd"/>
  <xs:complexType name="AleMonth"><xs:sequence>
    <xs:element name="MinEssentialCvrOffrCd" type="xs:string"/>
    <xs:element name="ALEMemberFTECnt" type="xs:nonNegativeInteger"/>
    <xs:element name="TotalEmployeeCnt" type="xs:nonNegativeInteger"/>
    <xs:element name="AggregatedGroupInd" type="xs:string"/></xs:sequence></xs:complexType>
  <xs:complexType name="Codes"><xs:sequence>
    <xs:element name="JanOfferCd" type="xs:string"/><xs:element name="FebOfferCd" type="xs:string"/><xs:element name="MarOfferCd" type="xs:string"/>
    <xs:element name="AprOfferCd" type="xs:string"/><xs:element name="MayOfferCd" type="xs:string"/><xs:element name="JunOfferCd" type="xs:string"/>
    <xs:element name="JulOfferCd" type="xs:string"/><xs:element name="AugOfferCd" type="xs:string"/><xs:element name="SepOfferCd" type="xs:string"/>
    <xs:element name="OctOfferCd" type="xs:string"/><xs:element name="NovOfferCd" type="xs:string"/><xs:element name="DecOfferCd" type="xs:string"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="Amounts"><xs:sequence>
    <xs:element name="JanuaryAmt" type="xs:decimal" minOccurs="0"/><xs:element name="FebruaryAmt" type="xs:decimal" minOccurs="0"/>
    <xs:element name="MarchAmt" type="xs:decimal" minOccurs="0"/><xs:element name="AprilAmt" type="xs:decimal" minOccurs="0"/>
    <xs:element name="MayAmt" type="xs:decimal" minOccurs="0"/><xs:element name="JuneAmt" type="xs:decimal" minOccurs="0"/>
    <xs:element name="JulyAmt" type="xs:decimal" minOccurs="0"/><xs:element name="AugustAmt" type="xs:decimal" minOccurs="0"/>
    <xs:element name="SeptemberAmt" type="xs:decimal" minOccurs="0"/><xs:element name="OctoberAmt" type="xs:decimal" minOccurs="0"/>
    <xs:element name="NovemberAmt" type="xs:decimal" minOccurs="0"/><xs:element name="DecemberAmt" type="xs:decimal" minOccurs="0"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="Harbors"><xs:sequence>
    <xs:element name="JanSafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="FebSafeHarborCd" type="xs:string" minOccurs="0"/>
    <xs:element name="MarSafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="AprSafeHarborCd" type="xs:string" minOccurs="0"/>
    <xs:element name="MaySafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="JunSafeHarborCd" type="xs:string" minOccurs="0"/>
    <xs:element name="JulSafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="AugSafeHarborCd" type="xs:string" minOccurs="0"/>
    <xs:element name="SepSafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="OctSafeHarborCd" type="xs:string" minOccurs="0"/>
    <xs:element name="NovSafeHarborCd" type="xs:string" minOccurs="0"/><xs:element name="DecSafeHarborCd" type="xs:string" minOccurs="0"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="Zips"><xs:sequence>
    <xs:element name="JanICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="FebICHRAZipCd" type="xs:string" minOccurs="0"/>
    <xs:element name="MarICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="AprICHRAZipCd" type="xs:string" minOccurs="0"/>
    <xs:element name="MayICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="JunICHRAZipCd" type="xs:string" minOccurs="0"/>
    <xs:element name="JulICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="AugICHRAZipCd" type="xs:string" minOccurs="0"/>
    <xs:element name="SepICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="OctICHRAZipCd" type="xs:string" minOccurs="0"/>
    <xs:element name="NovICHRAZipCd" type="xs:string" minOccurs="0"/><xs:element name="DecICHRAZipCd" type="xs:string" minOccurs="0"/>
  </xs:sequence></xs:complexType>
  <xs:element name="Form1094CUpstreamDetail"><xs:complexType><xs:sequence>
    <xs:element name="SubmissionId" type="xs:string"/>
    <xs:element name="TaxYr" type="xs:gYear"/>
    <xs:element name="CorrectedInd" type="Flag"/>
    <xs:element name="CorrectedSubmissionInfoGrp" minOccurs="0"><xs:complexType><xs:sequence>
      <xs:element name="CorrectedUniqueSubmissionId" type="xs:string"/>
      <xs:element name="CorrectedSubmissionPayerName" type="BusinessName"/>
      <xs:element name="CorrectedSubmissionPayerTIN" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="EmployerInformationGrp"><xs:complexType><xs:sequence>
      <xs:element name="BusinessName" type="BusinessName"/>
      <xs:element ref="irs:TINRequestTypeCd"/>
      <xs:element ref="irs:EmployerEIN"/>
      <xs:element name="MailingAddressGrp" type="Address"/>
      <xs:element name="ContactNameGrp" type="PersonName"/>
      <xs:element name="ContactPhoneNum" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="GovtEntityEmployerInfoGrp" minOccurs="0"><xs:complexType><xs:sequence>
      <xs:element name="BusinessName" type="BusinessName" minOccurs="0"/>
      <xs:element ref="irs:TINRequestTypeCd" minOccurs="0"/>
      <xs:element ref="irs:EmployerEIN" minOccurs="0"/>
      <xs:element name="MailingAddressGrp" type="Address" minOccurs="0"/>
      <xs:element name="ContactNameGrp" type="PersonName" minOccurs="0"/>
      <xs:element name="ContactPhoneNum" type="xs:string" minOccurs="0"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="Form1095CAttachedCnt" type="xs:nonNegativeInteger"/>
    <xs:element name="AuthoritativeTransmittalInd" type="Flag"/>
    <xs:element name="TotalForm1095CALEMemberCnt" type="xs:nonNegativeInteger"/>
    <xs:element name="AggregatedGroupMemberCd" type="Digit"/>
    <xs:element name="QualifyingOfferMethodInd" type="Flag" minOccurs="0"/>
    <xs:element name="NinetyEightPctOfferMethodInd" type="Flag" minOccurs="0"/>
    <xs:element name="ALEMemberInformationGrp" minOccurs="0"><xs:complexType><xs:sequence>
      <xs:element name="YearlyALEMemberDetail" type="AleMonth"/>
      <xs:element name="JanALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="FebALEMonthlyInfoGrp" type="AleMonth"/>
      <xs:element name="MarALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="AprALEMonthlyInfoGrp" type="AleMonth"/>
      <xs:element name="MayALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="JunALEMonthlyInfoGrp" type="AleMonth"/>
      <xs:element name="JulALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="AugALEMonthlyInfoGrp" type="AleMonth"/>
      <xs:element name="SeptALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="OctALEMonthlyInfoGrp" type="AleMonth"/>
      <xs:element name="NovALEMonthlyInfoGrp" type="AleMonth"/><xs:element name="DecALEMonthlyInfoGrp" type="AleMonth"/>
    </xs:sequence></xs:complexType></xs:element>
    <xs:element name="OtherALEMembersGrp" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="BusinessName" type="BusinessName"/>
      <xs:element ref="irs:TINRequestTypeCd"/>
      <xs:element ref="irs:EIN"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="Form1095CUpstreamDetail" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="RecordId" type="xs:positiveInteger"/>
      <xs:element name="CorrectedInd" type="Flag"/>
      <xs:element name="CorrectedRecordRecipientGrp" minOccurs="0"><xs:complexType><xs:sequence>
        <xs:element name="CorrectedUniqueRecordId" type="xs:string"/>
        <xs:element name="CorrectedRecRecipientPrsnName" type="PersonName"/>
        <xs:element name="CorrectedRecRecipientTIN"><xs:simpleType><xs:restriction base="xs:string">
          <xs:pattern value="[0-9]{9}"/></xs:restriction></xs:simpleType></xs:element></xs:sequence></xs:complexType></xs:element>
      <xs:element name="TaxYr" type="xs:gYear"/>
      <xs:element name="EmployeeInfoGrp"><xs:complexType><xs:sequence>
        <xs:element name="OtherCompletePersonName" type="PersonName"/>
        <xs:element ref="irs:TINRequestTypeCd" minOccurs="0"/>
        <xs:element ref="irs:SSN" minOccurs="0"/>
        <xs:element name="BirthDt" type="xs:date" minOccurs="0"/>
        <xs:element name="MailingAddressGrp" type="Address" minOccurs="0"/></xs:sequence></xs:complexType></xs:element>
      <xs:element name="ALEContactPhoneNum" type="xs:string" minOccurs="0"/>
      <xs:element name="StartMonthNumberCd" type="xs:string" minOccurs="0"/>
      <xs:element name="AgeNum" type="xs:nonNegativeInteger" minOccurs="0"/>
      <xs:element name="EmployeeOfferAndCoverageGrp" minOccurs="0"><xs:complexType><xs:sequence>
        <xs:element name="AnnualOfferOfCoverageCd" minOccurs="0"><xs:simpleType><xs:restriction base="xs:string">
          <xs:pattern value="1[A-Z]"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="MonthlyOfferCoverageGrp" type="Codes" minOccurs="0"/>
        <xs:element name="AnnlEmployeeRequiredContriAmt" type="xs:decimal" minOccurs="0"/>
        <xs:element name="MonthlyEmployeeRequiredContriGrp" type="Amounts" minOccurs="0"/>
        <xs:element name="AnnualSafeHarborCd" minOccurs="0"><xs:simpleType><xs:restriction base="xs:string">
          <xs:pattern value="2[A-Z]"/></xs:restriction></xs:simpleType></xs:element>
        <xs:element name="MonthlySafeHarborGrp" type="Harbors" minOccurs="0"/>
        <xs:element name="AnnualICHRAZipCd" type="xs:string" minOccurs="0"/>
        <xs:element name="MonthlyICHRAZipCdGrp" type="Zips" minOccurs="0"/></xs:sequence></xs:complexType></xs:element>
      <xs:element name="CoveredIndividualInd" type="Flag"/>
      <xs:element name="CoveredIndividualGrp" type="Covered" minOccurs="0" maxOccurs="unbounded"/>
    </xs:sequence>
    <xs:attribute name="lineNum" type="xs:string"/><xs:attribute name="recordType" type="xs:string"/>
    </xs:complexType></xs:element>
  </xs:sequence>
  <xs:attribute name="lineNum" type="xs:string"/><xs:attribute name="recordType" type="xs:string"/>
  </xs:complexType></xs:element>
</xs:schema>
)";

inline constexpr const char* kFormDataMsgXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ty="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  targetNamespace="urn:us:gov:treasury:irs:msg:form1094-1095Ctransmitterupstreammessage" elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY" schemaLocation="formdata_ty.xsd"/>
  <xs:element name="Form109495CTransmittalUpstream"><xs:complexType><xs:sequence>
    <xs:element ref="ty:Form1094CUpstreamDetail"/></xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

// The Form 1094-B file's own elements (namespace of the tax year).
inline constexpr const char* kFormDataBTyXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:irs="urn:us:gov:treasury:irs:common" targetNamespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:common" schemaLocation="common.xsd"/>
  <xs:include schemaLocation="formdata_types.xsd"/>
  <xs:simpleType name="Tin"><xs:restriction base="xs:string"><xs:pattern value="[0-9]{9}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Digits"><xs:restriction base="xs:string"><xs:pattern value="[0-9]*"/></xs:restriction></xs:simpleType>
  <xs:complexType name="BusinessLine"><xs:sequence>
    <xs:element name="BusinessNameLine1Txt" type="Business"/></xs:sequence></xs:complexType>
  <xs:complexType name="RecipientName"><xs:sequence>
    <xs:element name="PersonFirstNm" type="Person"/>
    <xs:element name="PersonMiddleNm" minOccurs="0"><xs:simpleType><xs:restriction base="xs:string">
      <xs:pattern value="[A-Za-z0-9]"/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="PersonLastNm" type="Person"/></xs:sequence></xs:complexType>
  <xs:complexType name="WholeAddress"><xs:sequence><xs:element name="USAddressGrp"><xs:complexType><xs:sequence>
    <xs:element name="AddressLine1Txt" type="Street"/>
    <xs:element ref="irs:CityNm"/>
    <xs:element name="USStateCd" type="State"/>
    <xs:element ref="irs:USZIPCd"/>
    <xs:element ref="irs:USZIPExtensionCd" minOccurs="0"/></xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType>
  <xs:complexType name="SplitZipAddress"><xs:sequence><xs:element name="USAddressGrp"><xs:complexType><xs:sequence>
    <xs:element name="AddressLine1Txt" type="Street"/>
    <xs:element ref="irs:CityNm"/>
    <xs:element name="USStateCd" type="State"/>
    <xs:element ref="irs:USZIPCd"/>
    <xs:element ref="irs:USZIPExtensionCd" minOccurs="0"/></xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType>
  <xs:complexType name="Organisation"><xs:sequence>
    <xs:element name="BusinessName" type="BusinessLine"/>
    <xs:element ref="irs:TINRequestTypeCd"/>
    <xs:element ref="irs:EIN"/>
    <xs:element name="ContactPhoneNum" type="Digits" minOccurs="0"/>
    <xs:element name="MailingAddressGrp" type="SplitZipAddress" minOccurs="0"/></xs:sequence></xs:complexType>
  <xs:element name="Form1094BUpstreamDetail"><xs:complexType><xs:sequence>
    <xs:element name="SubmissionId" type="xs:string"/>
    <xs:element name="TaxYr" type="xs:gYear"/>
    <xs:element name="BusinessName" type="BusinessName"/>
    <xs:element ref="irs:TINRequestTypeCd"/>
    <xs:element ref="irs:EmployerEIN"/>
    <xs:element name="ContactNameGrp" type="PersonName"/>
    <xs:element name="ContactPhoneNum" type="Digits"/>
    <xs:element name="MailingAddressGrp" type="WholeAddress"/>
    <xs:element name="Form1095BAttachedCnt" type="xs:nonNegativeInteger"/>
    <xs:element name="PersonTitleTxt" type="xs:string" minOccurs="0"/>
    <xs:element name="JuratSignaturePIN" type="xs:string" minOccurs="0"/>
    <xs:element name="Form1095BUpstreamDetail" minOccurs="0" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="RecordId" type="xs:positiveInteger"/>
      <xs:element name="CorrectedInd" type="Flag"/>
      <xs:element name="CorrectedRecordRecipientGrp" minOccurs="0"><xs:complexType><xs:sequence>
        <xs:element name="CorrectedUniqueRecordId" type="xs:string"/>
        <xs:choice minOccurs="0">
          <xs:element name="CorrectedRecRecipientPrsnName" type="RecipientName"/>
          <xs:element name="CorrectedRecRecipientName" type="BusinessLine"/></xs:choice>
        <xs:element name="CorrectedRecRecipientTIN" type="Tin"/></xs:sequence></xs:complexType></xs:element>
      <xs:element name="TaxYr" type="xs:gYear"/>
      <xs:element name="ResponsibleIndividualGrp"><xs:complexType><xs:sequence>
        <xs:choice minOccurs="0">
          <xs:sequence>
            <xs:element name="ResponsibleIndividualName" type="RecipientName"/>
            <xs:choice minOccurs="0">
              <xs:sequence><xs:element ref="irs:TINRequestTypeCd"/><xs:element name="TIN" type="Tin"/></xs:sequence>
              <xs:element name="BirthDt" type="xs:date"/></xs:choice></xs:sequence>
          <xs:sequence>
            <xs:element name="ResponsibleBusinessName" type="BusinessLine"/>
            <xs:sequence minOccurs="0"><xs:element ref="irs:TINRequestTypeCd"/><xs:element name="TIN" type="Tin"/></xs:sequence>
          </xs:sequence></xs:choice>
        <xs:element name="MailingAddressGrp" type="WholeAddress"/>
        <xs:element name="HealthCoverageOriginCd" minOccurs="0"><xs:simpleType><xs:restriction base="xs:string">
          <xs:pattern value="[A-F]"/></xs:restriction></xs:simpleType></xs:element></xs:sequence></xs:complexType></xs:element>
      <xs:element name="SponsoringEmployerInfoGrp" type="Organisation" minOccurs="0"/>
      <xs:element name="IssuerInfoGrp" type="Organisation"/>
      <xs:element name="CoveredIndividualGrp" type="Covered" maxOccurs="unbounded"/>
    </xs:sequence>
    <xs:attribute name="lineNum" type="xs:string"/><xs:attribute name="recordType" type="xs:string"/>
    </xs:complexType></xs:element>
  </xs:sequence>
  <xs:attribute name="lineNum" type="xs:string"/><xs:attribute name="recordType" type="xs:string"/>
  </xs:complexType></xs:element>
</xs:schema>
)";

inline constexpr const char* kFormDataBMsgXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ty="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  targetNamespace="urn:us:gov:treasury:irs:msg:form1094-1095Btransmitterupstreammessage" elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY" schemaLocation="formdata_b_ty.xsd"/>
  <xs:element name="Form109495BTransmittalUpstream"><xs:complexType><xs:sequence>
    <xs:element ref="ty:Form1094BUpstreamDetail"/></xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

inline constexpr const char* kWsuXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
  targetNamespace="http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd">
  <xs:attribute name="Id" type="xs:ID"/>
</xs:schema>
)";

inline constexpr const char* kManifestTyXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:irs="urn:us:gov:treasury:irs:common"
  xmlns:wsu="http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"
  targetNamespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY" elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:common" schemaLocation="common.xsd"/>
  <xs:import namespace="http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd" schemaLocation="wsu.xsd"/>
  <xs:simpleType name="Person"><xs:restriction base="xs:string"><xs:pattern value="[A-Za-z0-9]+(( |-)[A-Za-z0-9]+)*"/></xs:restriction></xs:simpleType>
  <xs:element name="UniqueTransmissionId"><xs:simpleType><xs:restriction base="xs:string">
    <xs:pattern value="[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}:SYS12:[A-Za-z0-9 ]{5}::T"/>
  </xs:restriction></xs:simpleType></xs:element>
  <xs:complexType name="Contact"><xs:sequence>
    <xs:element name="PersonFirstNm" type="Person"/>
    <xs:element name="PersonMiddleNm" type="Person" minOccurs="0"/>
    <xs:element name="PersonLastNm" type="Person"/>
    <xs:element name="SuffixNm" type="Person" minOccurs="0"/></xs:sequence></xs:complexType>
  <xs:element name="ACATransmitterManifestReqDtl"><xs:complexType><xs:sequence>
    <xs:element name="PaymentYr" type="xs:gYear"/>
    <xs:element name="PriorYearDataInd" type="xs:string"/>
    <xs:element ref="irs:EIN"/>
    <xs:element name="TransmissionTypeCd"><xs:simpleType><xs:restriction base="xs:string">
      <xs:enumeration value="O"/><xs:enumeration value="C"/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="TestFileCd" type="xs:string"/>
    <xs:element name="TransmitterForeignEntityInd" type="xs:string"/>
    <xs:element name="TransmitterNameGrp"><xs:complexType><xs:sequence>
      <xs:element name="BusinessNameLine1Txt" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="CompanyInformationGrp"><xs:complexType><xs:sequence>
      <xs:element name="CompanyNm" type="xs:string"/>
      <xs:element name="MailingAddressGrp"><xs:complexType><xs:sequence><xs:element name="USAddressGrp"><xs:complexType><xs:sequence>
        <xs:element name="AddressLine1Txt" type="xs:string"/>
        <xs:element name="AddressLine2Txt" type="xs:string" minOccurs="0"/>
        <xs:element ref="irs:CityNm"/>
        <xs:element name="USStateCd" type="xs:string"/>
        <xs:element ref="irs:USZIPCd"/>
        <xs:element ref="irs:USZIPExtensionCd" minOccurs="0"/></xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType></xs:element>
      <xs:element name="ContactNameGrp" type="Contact"/>
      <xs:element name="ContactPhoneNum" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="VendorInformationGrp"><xs:complexType><xs:sequence>
      <xs:element name="VendorCd" type="xs:string"/>
      <xs:element name="ContactNameGrp" type="Contact"/>
      <xs:element name="ContactPhoneNum"><xs:simpleType><xs:restriction base="xs:string">
        <xs:pattern value="[0-9]{10}"/></xs:restriction></xs:simpleType></xs:element></xs:sequence></xs:complexType></xs:element>
    <xs:element name="TotalPayeeRecordCnt" type="xs:nonNegativeInteger"/>
    <xs:element name="TotalPayerRecordCnt" type="xs:positiveInteger"/>
    <xs:element name="SoftwareId" type="xs:string"/>
    <xs:element name="FormTypeCd" type="xs:string"/>
    <xs:element ref="irs:BinaryFormatCd"/>
    <xs:element ref="irs:ChecksumAugmentationNum"/>
    <xs:element name="AttachmentByteSizeNum" type="xs:positiveInteger"/>
    <xs:element name="DocumentSystemFileNm" type="xs:string"/></xs:sequence>
    <xs:attribute ref="wsu:Id"/></xs:complexType></xs:element>
</xs:schema>
)";

inline constexpr const char* kManifestHeaderXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ty="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:irs="urn:us:gov:treasury:irs:common"
  xmlns:wsu="http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"
  targetNamespace="urn:us:gov:treasury:irs:msg:acabusinessheader" elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY" schemaLocation="manifest_ty.xsd"/>
  <xs:import namespace="urn:us:gov:treasury:irs:common" schemaLocation="common.xsd"/>
  <xs:import namespace="http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd" schemaLocation="wsu.xsd"/>
  <xs:element name="ACABusinessHeader"><xs:complexType><xs:sequence>
    <xs:element ref="ty:UniqueTransmissionId"/><xs:element ref="irs:Timestamp"/></xs:sequence>
    <xs:attribute ref="wsu:Id"/></xs:complexType></xs:element>
</xs:schema>
)";

inline constexpr const char* kManifestXsd = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ty="urn:us:gov:treasury:irs:ext:aca:air:tyYY"
  xmlns:bh="urn:us:gov:treasury:irs:msg:acabusinessheader"
  targetNamespace="urn:us:gov:treasury:irs:msg:acauibusinessheader" elementFormDefault="qualified">
  <xs:import namespace="urn:us:gov:treasury:irs:msg:acabusinessheader" schemaLocation="manifest_header.xsd"/>
  <xs:import namespace="urn:us:gov:treasury:irs:ext:aca:air:tyYY" schemaLocation="manifest_ty.xsd"/>
  <xs:element name="ACAUIBusinessHeader"><xs:complexType><xs:sequence>
    <xs:element ref="bh:ACABusinessHeader"/><xs:element ref="ty:ACATransmitterManifestReqDtl"/></xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

// The schemas of the tax year filed (its namespace "...:air:ty" + the year's last two digits), in
// folder; answers the form-data and manifest schemas.
inline std::pair<std::string, std::string> WriteAirSchemas(const std::filesystem::path& folder, int tax_year,
                                                           char family = 'C') {
    std::filesystem::create_directories(folder);
    const std::pair<const char*, const char*> files[] = {
        {"common.xsd", kCommonXsd},
        {"formdata_types.xsd", kFormDataTypesXsd},
        {"formdata_ty.xsd", kFormDataTyXsd},
        {"formdata.xsd", kFormDataMsgXsd},
        {"formdata_b_ty.xsd", kFormDataBTyXsd},
        {"formdata_b.xsd", kFormDataBMsgXsd},
        {"wsu.xsd", kWsuXsd},
        {"manifest_ty.xsd", kManifestTyXsd},
        {"manifest_header.xsd", kManifestHeaderXsd},
        {"manifest.xsd", kManifestXsd},
    };
    const std::string year = "ty" + std::to_string(tax_year % 100);
    for (const auto& [name, text] : files) {
        std::string xsd = text;
        for (std::size_t at = 0; (at = xsd.find("tyYY", at)) != std::string::npos; at += year.size())
            xsd.replace(at, 4, year);
        (void)remove_file((folder / name).string());
        (void)write_new_file((folder / name).string(), xsd);
    }
    return {(folder / (family == 'B' ? "formdata_b.xsd" : "formdata.xsd")).string(),
            (folder / "manifest.xsd").string()};
}

}  // namespace qal::reports::aca
