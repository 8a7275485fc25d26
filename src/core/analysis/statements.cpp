/*
 * Produces the interpretive texts of an analysis: the five state statements, the analysis, dietary
 * and protocols lists, and the explanation of one list entry. buildAnalysisTexts reads only the
 * state values and point levels of an AnalysisResult. composeExplanation takes an entry's list
 * kind and key with the same result and a ReferenceTexts, and assembles lines from the entry's
 * reference fields. Sentences are kept untranslated in static tables and translated in the
 * "tork::Statements" context only when handed out, so the language active at that moment is used.
 * Keys 1..12 are meridians and keys 13..17 are the states.
 */
#include "core/analysis/statements.h"

#include "core/app/meridiannames.h"
#include "core/delivered/referencetexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace tork {
namespace {

// The sentences are marked for translation here and translated where they are handed out.
using StateSentences = std::array<const char*, 7>;  // values -3..3

// Tables for body energy, mental stress, musculoskeletal system and metabolism, in key order
// 13..16. Each row of seven is indexed by value + 3, so value -3 is at index 0 and value 3 at
// index 6.
const std::array<StateSentences, 4>& signedStateSentences()
{
    static const std::array<StateSentences, 4> sentences{{
        {
            QT_TRANSLATE_NOOP("tork::Statements", "Low body energy. Primordial Qi is deficient."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy and primordial energy are slightly weak."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy and primordial Qi are marginally deficient, but still normal."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy and primordial Qi are normal."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy and primordial Qi are marginally heightened, but still normal."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy is slightly excessive."),
            QT_TRANSLATE_NOOP("tork::Statements", "Body energy is excessive, and full of vigor."),
        },
        {
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is excessive in lower-jiao and psychasthenia is obvious."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is deficient in upper-jiao; There is a moderate tendency for psychasthenia."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-blood is slightly deficient in upper-jiao and spiritual activity is slightly low."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is balanced in upper-jiao and lower-jiao, and the spiritual activity is normal."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is slightly excessive in upper-jiao; There is a slight mental stress."),
            QT_TRANSLATE_NOOP("tork::Statements", "The upper-jiao is excessive while the lower-jiao is deficient, which shows a moderate mental stress."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is excessive in upper-jiao and mental stress is obvious."),
        },
        {
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is deficient on the left side and complications of the musculoskeletal system are obvious."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is excessive on the right side and musculoskeletal system complications are likely."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is slightly excessive on the right side and musculoskeletal system is slightly imbalanced."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood is balanced and the musculoskeletal system is functioning normally."),
            QT_TRANSLATE_NOOP("tork::Statements", "There are slight imbalance and complications in the msculoskeletal system."),
            QT_TRANSLATE_NOOP("tork::Statements", "Left side is excessive while right side is deficient and musculoskeletal system is not functioning properly."),
            QT_TRANSLATE_NOOP("tork::Statements", "Qi-Blood on the right side is deficient and the musculoskeletal system has obvious complications."),
        },
        {
            QT_TRANSLATE_NOOP("tork::Statements", "Yang-Fu(Organs) are greater than Yin-Zang(Viscera); Metabolic function exhibits anomalous increase."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yang is greater than Yin and there is an increase in metabolic function."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yang is greater than Yin and body metabolism is moderately fast."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yin and Yang are balanced and body metabolism is normal."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yin is greater than Yang and body metabolism is slightly slow."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yin is greater than Yang and metabolic fuction decreases."),
            QT_TRANSLATE_NOOP("tork::Statements", "Yin-Zang(Viscera) are greater than Yang-Fu(Organs) and metabolism is markedly deficient."),
        },
    }};
    return sentences;
}

// The autonomic state has no sign. Its sentences are indexed by values 0..3 directly.
const std::array<const char*, 4>& autonomicSentences()
{
    static const std::array<const char*, 4> sentences{
        QT_TRANSLATE_NOOP("tork::Statements", "Autonomic nervous system is normal."),
        QT_TRANSLATE_NOOP("tork::Statements", "Autonomic nervous system is slightly imbalanced."),
        QT_TRANSLATE_NOOP("tork::Statements", "Autonomic nervous system is moderately imbalanced."),
        QT_TRANSLATE_NOOP("tork::Statements", "Autonomic nervous system is obviously imbalanced."),
    };
    return sentences;
}

// This order fixes both the statements array and the first five entries of the analysis list.
constexpr std::array<int, 5> kStateKeys{BodyEnergyKey, MentalStressKey, MusculoskeletalKey, MetabolismKey, AutonomicKey};

bool isStateKey(int key) { return key >= BodyEnergyKey && key <= AutonomicKey; }
bool isMeridianKey(int key) { return key >= 1 && key <= kMeridianCount; }

// Levels are read from pointLevel by the ME number of the meridian's left or right point, minus 1
// for the 0-based index.
int leftLevel(const AnalysisResult& r, int meridian) { return r.pointLevel[leftPoint(meridian) - 1]; }
int rightLevel(const AnalysisResult& r, int meridian) { return r.pointLevel[rightPoint(meridian) - 1]; }
// Only the sign matters. Level 0 on either side makes both tests false.
bool bothInExcess(const AnalysisResult& r, int m) { return leftLevel(r, m) > 0 && rightLevel(r, m) > 0; }
bool bothInDeficiency(const AnalysisResult& r, int m) { return leftLevel(r, m) < 0 && rightLevel(r, m) < 0; }

// A stored field is added as the lines a text box would show: split at its line breaks,
// a final line break closing the last line rather than opening an empty one.
void addField(QStringList& lines, const QString& field)
{
    // Compiled once. \r\n is listed first so that a CRLF pair splits once instead of leaving an
    // empty piece between \r and \n.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList pieces = field.split(lineBreak);
    // For example, "a\nb\n" splits to ["a","b",""] and loses the last piece. The size guard keeps
    // an empty field as one empty line, since it splits to [""].
    if (pieces.size() > 1 && pieces.last().isEmpty()) pieces.removeLast();
    lines << pieces;
}

void addBlank(QStringList& lines) { lines << QString(); }

// The context must equal the one given to QT_TRANSLATE_NOOP, or the lookup finds no translation.
QString translated(const char* sentence) { return QCoreApplication::translate("tork::Statements", sentence); }

QString bodyEnergyWarning()
{
    return QCoreApplication::translate("tork::Statements",
                                       "Due to low body energy, beware of possible complications in body functions and meridians.");
}

}  // namespace

QString stateStatement(int stateKey, int value)
{
    // Clamping keeps the index inside the table: an autonomic value of 5 gives sentence 3, and a
    // signed value of -4 gives index 0. Other keys must be 13..16.
    if (stateKey == AutonomicKey) return translated(autonomicSentences()[std::clamp(value, 0, 3)]);
    return translated(signedStateSentences()[stateKey - BodyEnergyKey][std::clamp(value, -3, 3) + 3]);
}

QString stateEntryText(int stateKey)
{
    static const std::array<const char*, 5> texts{
        QT_TRANSLATE_NOOP("tork::Statements", "State of body energy"), QT_TRANSLATE_NOOP("tork::Statements", "State of mental stress"),
        QT_TRANSLATE_NOOP("tork::Statements", "Musculoskeletal system"), QT_TRANSLATE_NOOP("tork::Statements", "Metabolism of the body"),
        QT_TRANSLATE_NOOP("tork::Statements", "Function of autonomic nerve")};
    // Indexed by key minus 13, so the key must be 13..17.
    return translated(texts[stateKey - BodyEnergyKey]);
}

QString atypicalEntryText(int meridian)
{
    return QCoreApplication::translate("tork::Statements", "[%1 Atypical]").arg(meridianDisplayName(meridian));
}

// Sign is ignored here. For example, left 1 with right -2 counts as atypical here but not in
// isAtypicalSameSign.
bool isAtypicalBothSides(const AnalysisResult& result, int meridian)
{
    return leftLevel(result, meridian) != 0 && rightLevel(result, meridian) != 0;
}

bool isAtypicalSameSign(const AnalysisResult& result, int meridian)
{
    return bothInExcess(result, meridian) || bothInDeficiency(result, meridian);
}

// The analysis list starts with the five state entries, then meridians 1..12 in order. A meridian
// atypical on both sides enters the analysis and dietary lists. Same-sign levels imply both sides
// are off 0, so every protocols entry also appears in the other two lists.
AnalysisTexts buildAnalysisTexts(const AnalysisResult& result)
{
    AnalysisTexts texts;
    for (int i = 0; i < int(kStateKeys.size()); ++i) {
        const int key = kStateKeys[i];
        texts.statements[i] = stateStatement(key, result.stateValue(key));
        texts.analysisList.append({stateEntryText(key), key});
    }
    for (int m = 1; m <= kMeridianCount; ++m) {
        if (isAtypicalBothSides(result, m)) {
            texts.analysisList.append({atypicalEntryText(m), m});
            texts.dietaryList.append({atypicalEntryText(m), m});
        }
        if (isAtypicalSameSign(result, m)) texts.protocolsList.append({atypicalEntryText(m), m});
    }
    return texts;
}

Explanation composeExplanation(ListKind kind, int key, const AnalysisResult& result, const ReferenceTexts& texts)
{
    Explanation explanation;
    // State keys count only in the analysis list. In the dietary or protocols list, a key of
    // 13..17 fails the meridian test and yields an empty explanation.
    const bool stateEntry = kind == ListKind::Analysis && isStateKey(key);
    if (!stateEntry && !isMeridianKey(key)) return explanation;
    const Lookup<ReferenceEntry> entry = texts.entry(key);
    // A failed read is checked before a missing entry. The failure yields one error line, while a
    // missing entry yields nothing.
    if (entry.failed()) {
        // Said where the texts would stand, never shown as an entry without texts.
        explanation.lines << QCoreApplication::translate("tork::Statements", "The reference texts cannot be read: ") + entry.error();
        return explanation;
    }
    if (!entry.found()) return explanation;
    auto add = [&](ReferenceField field) { addField(explanation.lines, entry->text(field)); };
    QStringList& lines = explanation.lines;

    // Every state explanation starts with DtMA1 and a blank line. It then adds DtMA2 for state 0,
    // DtMH1 for a positive state, or DtML1 for a negative one. Only body energy at -3 adds the
    // warning.
    if (stateEntry) {
        const int state = result.stateValue(key);
        add(ReferenceField::DtMA1);
        addBlank(lines);
        if (state == 0) {
            add(ReferenceField::DtMA2);
        } else if (state > 0) {
            add(ReferenceField::DtMH1);
        } else {
            add(ReferenceField::DtML1);
            if (key == BodyEnergyKey && state == -3) {
                addBlank(lines);
                lines << bodyEnergyWarning();
            }
        }
        return explanation;
    }

    // Mixed signs give neither flag, so such a meridian gets only the general fields of its list.
    const bool excess = bothInExcess(result, key);
    const bool deficiency = bothInDeficiency(result, key);
    switch (kind) {
    // Heading, then DtMA2 before DtMA1, the reverse of the state order. ryodorakuLines is filled
    // only here, from DtMH5 or DtML5.
    case ListKind::Analysis:
        lines << atypicalEntryText(key);
        addBlank(lines);
        add(ReferenceField::DtMA2);
        addBlank(lines);
        add(ReferenceField::DtMA1);
        addBlank(lines);
        if (excess) {
            add(ReferenceField::DtMH1);
            addField(explanation.ryodorakuLines, entry->text(ReferenceField::DtMH5));
        } else if (deficiency) {
            add(ReferenceField::DtML1);
            addField(explanation.ryodorakuLines, entry->text(ReferenceField::DtML5));
        }
        break;
    case ListKind::Dietary:
        add(ReferenceField::DtMA3);
        addBlank(lines);
        if (excess) add(ReferenceField::DtMH4);
        else if (deficiency) add(ReferenceField::DtML4);
        break;
    // Field 3 comes before field 2. Without same-sign levels this list adds no lines.
    case ListKind::Protocols:
        if (excess) {
            add(ReferenceField::DtMH3);
            addBlank(lines);
            add(ReferenceField::DtMH2);
        } else if (deficiency) {
            add(ReferenceField::DtML3);
            addBlank(lines);
            add(ReferenceField::DtML2);
        }
        break;
    }
    return explanation;
}

}  // namespace tork
