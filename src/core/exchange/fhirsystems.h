#pragma once
// The names under which the practice's records meet a clinic records system in HL7 FHIR R4:
// the program's own code system for the measurement and its figures, and the identifier
// system under which a patient's number is known to the practice's records system.

#include "core/app/programfolder.h"

#include <QString>
#include <optional>

namespace tork {

// The code system of the measurement, its points, figures and states (published as a
// CodeSystem resource in every exported bundle).
inline constexpr char kFhirCodeSystemUri[] = "urn:tork:fhir:codesystem:measurement";
// The identifier system of patient numbers when the practice has named none of its own.
inline constexpr char kDefaultPatientIdentifierSystem[] = "urn:tork:fhir:patient-number";
// The file of the program folder that names the practice's identifier system, on one line.
inline constexpr char kPatientIdentifierSystemFile[] = "fhir-identifier-system.url";

// A system as FHIR takes it: an absolute URI without blanks (scheme ":" then the rest).
bool isIdentifierSystemUri(const QString& text);

struct IdentifierSystemChoice {
    QString system;   // the folder's own, or the default
    QString error;    // the folder's file cannot be read or names no URI
};
// The practice's identifier system of FOLDER.
IdentifierSystemChoice readPatientIdentifierSystem(const ProgramFolder& folder);
// Records SYSTEM as the folder's identifier system; an empty one returns to the default.
// Returns an error text or empty.
[[nodiscard]] QString writePatientIdentifierSystem(const ProgramFolder& folder, const QString& system);

}  // namespace tork
