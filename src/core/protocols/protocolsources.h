#pragma once
// The delivered therapy protocols in their readable sources (data/protocols, one file a
// protocol, described in data/protocols/FORMAT.md) and the system protocol database torkKA.mdb
// (KAPRO, KAPRDT) built from them at build time.

#include "core/delivered/deliveredbuild.h"
#include "core/protocols/protocolstore.h"

#include <QString>
#include <optional>
#include <vector>

namespace tork {

struct ProtocolSource {
    QString fileName;
    ProtocolRecord protocol;
    QString pictureFile;              // empty: no picture
    std::vector<ConditionRecord> conditions;
};

// Returns nullopt and an error naming the file (and the field or line) on bad input: a
// condition must be one the condition editor could have written and one that can be met.
std::optional<ProtocolSource> parseProtocolSource(const QString& path, QString* error);
// Reads the translation at PATH of the protocol source ENGLISH: a sound source with the same
// number, conditions, programs and picture whose texts keep the structure of the English ones.
std::optional<ProtocolSource> parseProtocolTranslation(const QString& path, const ProtocolSource& english, QString* error);
// Writes PATH afresh as the delivered databases are written, stamped with DATA_VERSION; two
// protocols may not share a number in any letter case. Returns an error text or empty.
[[nodiscard]] QString buildSystemProtocolDatabase(const QString& path, const std::vector<ProtocolSource>& protocols,
                                                  int dataVersion = 0);

}  // namespace tork
