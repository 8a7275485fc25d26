/*
 * Writes a FHIR JSON Bundle of type "collection" from the main database's patients (KACUST) and
 * measurements (KADATA), limited to one patient number and/or measurements from a given day on,
 * and saves it through a BufferedSaveFile. exportFhir builds a FhirExport whose run() checks the
 * identifier system, resolves the patient number, opens the file, counts rows for progress, then
 * writes a CodeSystem entry, the Patient entries and one Observation per analysable measurement,
 * with an optional DiagnosticReport that embeds a PDF made by options.report. The unchanging JSON
 * pieces are built once in fragments(). Entry ids are version-5 UUIDs in a namespace derived from
 * the identifier system, so the same data and system give the same ids on every export. Date-times
 * carry the local UTC offset, and LocalOffsets caches it by day.
 */
#include "core/exchange/fhirexport.h"
#include "core/exchange/exchangetext.h"

#include "core/analysis/analysisjson.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/formats.h"
#include "core/exchange/bufferedsavefile.h"
#include "core/exchange/fhirsystems.h"
#include "core/records/patients.h"
#include "core/records/stdlayout.h"
#include "core/storage/connection.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace tork {
namespace {

// run() reports progress after every 1024 counted rows, and once more at the end. Patients and
// measurements are both counted, including measurements left out.
constexpr int kRowsPerProgress = 1024;
const char kUcum[] = "http://unitsofmeasure.org";
const char kCategorySystem[] = "http://terminology.hl7.org/CodeSystem/observation-category";

// JSON text appended to a buffer: strings escaped, numbers in their shortest form.
void appendString(QByteArray& out, const QString& text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                // snprintf also writes a terminating zero, so only the six escape characters are
                // appended.
                out.append(escaped, 6);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// The leading comma means this can only follow a member that is already written.
void appendField(QByteArray& out, const char* name, const QString& value)
{
    out.append(",\"").append(name).append("\":");
    appendString(out, value);
}

// {"coding":[{"system":..,"code":..,"display":..}]}
QByteArray codeable(const QString& system, const QString& code, const QString& display)
{
    QByteArray out("{\"coding\":[{\"system\":");
    appendString(out, system);
    out.append(",\"code\":");
    appendString(out, code);
    out.append(",\"display\":");
    appendString(out, display);
    out.append("}]}");
    return out;
}

struct Concept {
    QString code;
    QString display;
};

// For example, point 3 of a left-side meridian gives "ME3 <name with abbreviation> left".
QString pointDisplay(int me)
{
    return QStringLiteral("ME%1 %2 %3").arg(me).arg(meridianInfo(meridianOfPoint(me)).nameWithAbbreviation,
                                               isLeftPoint(me) ? QStringLiteral("left") : QStringLiteral("right"));
}

const Concept kMeasurement{"meridian-measurement", "Skin conductance at the 24 meridian source points"};
const Concept kReport{"analysis-report", "Printed analysis report"};
const Concept kHighPotential{"high-potential", "HI (extended method)"};
const Concept kNormalPotential{"normal-potential", "NRM (normal method)"};
const std::array<Concept, 4> kFigures{{{"energy-average", "Energy average"},
                                       {"quality-average", "Quality average"},
                                       {"integrated-index", "Integrated Index"},
                                       {"meridians-index", "Meridians Index"}}};
const std::array<Concept, 5> kStates{{{"body-energy-state", "Body energy state"},
                                      {"mental-state", "Mental state (upper/lower)"},
                                      {"musculoskeletal-state", "Musculoskeletal state (left/right)"},
                                      {"metabolism-state", "Metabolism state (yin/yang)"},
                                      {"autonomic-state", "Autonomic nervous state (high/low)"}}};
// Analysis states are clamped to this range before they are written, so seven state codes cover
// every value.
constexpr int kLowestState = -3;
constexpr int kHighestState = 3;

// The parts of an Observation that never change, made once.
struct Fragments {
    QByteArray codeSystemResource;
    QByteArray observationHead;                    // from the status to the code
    QByteArray reportHead;                         // DiagnosticReport from the status to the code
    QByteArray highPotential, normalPotential;     // "method"
    std::array<QByteArray, kPointCount> pointHead; // component up to the value
    QByteArray microampereTail;                    // after the value of a point or the energy average
    std::array<QByteArray, 4> figureHead;
    std::array<QByteArray, 5> stateHead;
    std::array<QByteArray, kHighestState - kLowestState + 1> stateValue;
};

const Fragments& fragments()
{
    // A function-local static, so the pieces are built once, on the first call.
    static const Fragments f = [] {
        const QString cs = QString::fromLatin1(kFhirCodeSystemUri);
        Fragments f;
        // The code system with every code the bundle uses.
        QByteArray concepts;
        auto addConcept = [&](const QString& code, const QString& display) {
            if (!concepts.isEmpty()) concepts.append(',');
            concepts.append("{\"code\":");
            appendString(concepts, code);
            concepts.append(",\"display\":");
            appendString(concepts, display);
            concepts.append('}');
        };
        // Every code that any fragment below refers to is listed as a concept here, so the
        // bundle's own CodeSystem defines all of them.
        for (const Concept& c : {kMeasurement, kReport, kHighPotential, kNormalPotential}) addConcept(c.code, c.display);
        for (int me = 1; me <= kPointCount; ++me) addConcept(QStringLiteral("ME%1").arg(me), pointDisplay(me));
        for (const Concept& c : kFigures) addConcept(c.code, c.display);
        for (const Concept& c : kStates) addConcept(c.code, c.display);
        for (int s = kLowestState; s <= kHighestState; ++s) addConcept(QString::number(s), QStringLiteral("State %1").arg(s));
        f.codeSystemResource = "{\"resourceType\":\"CodeSystem\",\"id\":\"tork-measurement\",\"url\":";
        appendString(f.codeSystemResource, cs);
        f.codeSystemResource.append(",\"name\":\"TorkMeasurement\",\"title\":\"T.O.R.K. meridian measurement\",\"status\":\"active\","
                                    "\"description\":\"The measurement of the 24 meridian source points, its derived figures and "
                                    "states, and the printed analysis report.\",\"caseSensitive\":true,\"content\":\"complete\","
                                    "\"concept\":[" + concepts + "]}");

        // Has no opening brace or leading comma, because writeObservation appends it after the
        // resource type and id.
        f.observationHead = "\"status\":\"final\",\"category\":[" + codeable(kCategorySystem, "exam", "Exam") + "],\"code\":" +
                            codeable(cs, kMeasurement.code, kMeasurement.display);
        f.reportHead = "\"status\":\"final\",\"code\":" + codeable(cs, kReport.code, kReport.display);
        f.highPotential = ",\"method\":" + codeable(cs, kHighPotential.code, kHighPotential.display);
        f.normalPotential = ",\"method\":" + codeable(cs, kNormalPotential.code, kNormalPotential.display);
        for (int me = 1; me <= kPointCount; ++me)
            f.pointHead[me - 1] = "{\"code\":" + codeable(cs, QStringLiteral("ME%1").arg(me), pointDisplay(me)) + ",\"valueQuantity\":{\"value\":";
        // Closes valueQuantity and the component, which is why it is used only for values measured
        // in microamperes.
        f.microampereTail = QByteArray(",\"unit\":\"uA\",\"system\":\"") + kUcum + "\",\"code\":\"uA\"}}";
        for (size_t i = 0; i < kFigures.size(); ++i)
            f.figureHead[i] = "{\"code\":" + codeable(cs, kFigures[i].code, kFigures[i].display) + ",\"valueQuantity\":{\"value\":";
        for (size_t i = 0; i < kStates.size(); ++i) f.stateHead[i] = "{\"code\":" + codeable(cs, kStates[i].code, kStates[i].display);
        for (int s = kLowestState; s <= kHighestState; ++s)
            f.stateValue[s - kLowestState] = ",\"valueCodeableConcept\":" + codeable(cs, QString::number(s), QStringLiteral("State %1").arg(s)) + '}';
        return f;
    }();
    return f;
}

// The 36-character text form, with no braces, as used in urn:uuid: references and ids.
QByteArray uuidText(const QUuid& uuid) { return uuid.toByteArray(QUuid::WithoutBraces); }

// The offset from UTC of the local time zone, in minutes, at local date-times. Asking the
// zone costs a look at the zone files each time, so a day whose first and last second have
// the same offset keeps it for every moment of it (one entry a calendar day, however many
// rows). On a day with a change the zone is asked each moment; the answer for an hour that
// comes twice follows the moment asked before, so that moment is asked again first and each
// moment reads as if asked in turn.
class LocalOffsets {
public:
    int minutesAt(QDate date, int msOfDay)
    {
        // Cut down to whole seconds: 45296789 ms becomes 45296000.
        const int ms = msOfDay / 1000 * 1000;
        auto day = days_.constFind(date.toJulianDay());
        if (day == days_.cend()) {
            const int first = ask(date, 0);
            // A day whose first and last second have different offsets is stored as nullopt, which
            // means it is asked about again for every moment.
            day = days_.insert(date.toJulianDay(), first == ask(date, kLastSecond) ? std::optional<int>(first) : std::nullopt);
        }
        int minutes = 0;
        if (*day) {
            minutes = **day;
        } else {
            if (previousDate_.isValid()) ask(previousDate_, previousMs_);
            minutes = ask(date, ms);
        }
        // The moment is remembered even on cached days, so the next lookup on a day with a change
        // asks this moment again first.
        previousDate_ = date;
        previousMs_ = ms;
        return minutes;
    }

private:
    static constexpr int kLastSecond = (24 * 60 * 60 - 1) * 1000;
    static int ask(QDate date, int ms) { return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms)).offsetFromUtc() / 60; }

    QHash<qint64, std::optional<int>> days_;
    QDate previousDate_;
    int previousMs_ = 0;
};

// Appends the offset as ±hh:mm. An offset of -330 minutes gives minutes 330, the digits 0, 5, 3,
// 0, and the suffix "-05:30". An empty date text is returned without an offset.
QByteArray fhirDateTime(double days, LocalOffsets& offsets)
{
    QByteArray text = isoDateText(days);
    if (text.isEmpty()) return text;
    const DayCountParts parts = splitDayCount(days);
    const int offset = offsets.minutesAt(parts.date, parts.msOfDay);
    // The modulo keeps the hour to two digits; an offset of a whole day or more wraps around.
    const int minutes = std::abs(offset) % (24 * 60);
    const char zone[] = {offset < 0 ? '-' : '+', char('0' + minutes / 600), char('0' + minutes / 60 % 10), ':',
                         char('0' + minutes % 60 / 10), char('0' + minutes % 10)};
    return text.append(zone, sizeof zone);
}

class FhirExport {
public:
    // The namespace is the v5 UUID of the identifier system in the null namespace, so ids depend
    // only on that system and the data. buffer_ refers to file_'s buffer, which works only because
    // file_ is declared before buffer_. options_ and progress_ are references, so the export must
    // not outlive its arguments.
    FhirExport(QSqlDatabase& main, const QString& path, const FhirExportOptions& options, const FhirProgress& progress)
        : main_(main), file_(path), options_(options), progress_(progress),
          namespace_(QUuid::createUuidV5(QUuid(), options.identifierSystem.toUtf8())), buffer_(file_.buffer())
    {
    }

    FhirExportOutcome run()
    {
        // Checked before any query runs or any file is opened.
        if (!isIdentifierSystemUri(options_.identifierSystem))
            return failed(QString("\"%1\" is no identifier system (an absolute URI).").arg(options_.identifierSystem));
        if (options_.patientNumber) {
            // The number is trimmed and matched ignoring case. number_ keeps the stored spelling,
            // and the later queries bind that spelling.
            const Lookup<PatientRecord> patient = findPatient(main_, options_.patientNumber->trimmed(), Qt::CaseInsensitive);
            if (patient.failed()) return failed(patient.error());
            if (!patient.found()) return failed(ExchangeText::tr("There is no patient numbered \"%1\".").arg(*options_.patientNumber));
            number_ = patient->number;
        }
        if (!file_.open()) return failed(file_.errorString());
        // On failure, countRows has already put the error in outcome_.
        if (!countRows()) return outcome_;
        buffer_.append("{\"resourceType\":\"Bundle\",\"type\":\"collection\",\"timestamp\":\"");
        buffer_.append(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1());
        buffer_.append("\",\"entry\":[\n");
        // The CodeSystem entry's UUID comes from the namespace and a fixed name, so it is the same
        // on every export for a given identifier system.
        beginEntry(QByteArray("urn:uuid:") + uuidText(QUuid::createUuidV5(namespace_, QByteArray("CodeSystem"))));
        buffer_.append(fragments().codeSystemResource);
        endEntry();
        // Patients are written before measurements. Any failure has already been recorded by
        // fail().
        if (!writePatients() || !writeMeasurements()) return outcome_;
        buffer_.append("\n]}\n");
        if (!file_.commit()) return failed(file_.errorString());
        // A final report, so the bar reaches the total even when done_ is not a multiple of
        // kRowsPerProgress.
        if (progress_) progress_(done_, total_);
        return outcome_;
    }

private:
    FhirExportOutcome failed(const QString& error)
    {
        outcome_.error = error;
        return outcome_;
    }
    // Returns false so that bool steps can end with `|| fail(...)` or `return fail(...)`.
    bool fail(const QString& error)
    {
        outcome_.error = error;
        return false;
    }

    // The condition of the patient and day chosen, with NUMBER the patient number's column and
    // SINCE the test of a day count; its values are added to VALUES.
    QString condition(QVariantList& values, const QString& number, const QString& since) const
    {
        // Values are added in the order of their placeholders: the patient number, then the day.
        // countRows calls both conditions into one list, which gives [number, day, number, day]
        // when both options are set.
        QStringList parts;
        if (options_.patientNumber) {
            parts << number + QStringLiteral(" = ?");
            values << number_;
        }
        if (options_.since) {
            parts << since;
            values << toDayCount(*options_.since);
        }
        return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    }
    // Patients (KACUST) with a measurement of the day or later; measurements (KADATA AS d) of the day or later.
    QString patientCondition(QVariantList& values) const
    {
        // With a day set, a patient is included when any of his measurements falls on that day or
        // later.
        return condition(values, QStringLiteral("CustNo"),
                         QStringLiteral("EXISTS (SELECT 1 FROM KADATA AS s WHERE s.CustNo = KACUST.CustNo AND s.MeDate >= ?)"));
    }
    QString measurementCondition(QVariantList& values) const
    {
        return condition(values, QStringLiteral("d.CustNo"), QStringLiteral("d.MeDate >= ?"));
    }

    bool countRows()
    {
        QVariantList values;
        const QString patients = patientCondition(values);
        const QString measurements = measurementCondition(values);
        // total_ counts the same rows that rowDone counts: each selected patient and each selected
        // measurement.
        const Lookup<qint64> count = readCount(main_, QStringLiteral("SELECT (SELECT COUNT(*) FROM KACUST%1) + "
                                                                     "(SELECT COUNT(*) FROM KADATA AS d%2)")
                                                          .arg(patients, measurements),
                                               values);
        if (count.failed()) return fail(count.error());
        total_ = *count;
        return true;
    }

    void rowDone()
    {
        // done_ is incremented before the test, so the first report comes at row 1024, not at row
        // 0.
        if (++done_ % kRowsPerProgress == 0 && progress_) progress_(done_, total_);
    }

    void beginEntry(const QByteArray& fullUrl)
    {
        // Entries are separated by ",\n". The CodeSystem entry is the first, so it has no
        // separator.
        if (entries_++ > 0) buffer_.append(",\n");
        buffer_.append("{\"fullUrl\":\"").append(fullUrl).append("\",\"resource\":");
    }
    bool endEntry()
    {
        buffer_.append('}');
        // The buffer is passed to the file after each entry, and a file error is recorded in
        // outcome_.
        return file_.spill() || fail(file_.errorString());
    }

    // The first patient stored with a number is the one his measurements refer to.
    QByteArray patientUuid(const QString& number) const { return uuidText(QUuid::createUuidV5(namespace_, number.toUtf8())); }

    // {"system":..,"value":..} of a stored patient number; a blank one has no value.
    void appendIdentifier(const QString& number)
    {
        buffer_.append("{\"system\":");
        appendString(buffer_, options_.identifierSystem);
        // A blank number gives an identifier with only its system.
        if (const QString value = number.trimmed(); !value.isEmpty()) appendField(buffer_, "value", value);
        buffer_.append('}');
    }

    void appendSubject(const QString& number, bool inBundle)
    {
        buffer_.append(",\"subject\":{");
        // The reference is written only when the patient is in the bundle. The identifier is
        // always written, so a measurement whose number has no stored patient still names it.
        if (inBundle) buffer_.append("\"reference\":\"urn:uuid:").append(patientUuid(number)).append("\",");
        buffer_.append("\"identifier\":");
        appendIdentifier(number);
        buffer_.append('}');
    }

    bool writePatients()
    {
        QVariantList values;
        QSqlQuery q(main_);
        q.setForwardOnly(true);
        // Ordering by number and then rowid places rows with the same number next to each other,
        // earliest first. The earliest takes patientUuid(number), which is what measurements refer
        // to.
        if (!runBound(q, selectPatients() + patientCondition(values) + QStringLiteral(" ORDER BY CustNo, rowid"), values))
            return fail(queryFailure(main_, q));
        QString previous;
        bool first = true;
        while (q.next()) {
            const PatientRecord p = readPatient(q);
            const bool repeated = !first && p.number == previous;
            first = false;
            previous = p.number;
            // A later duplicate gets an id from its number and rowid. For example, "A12" stored at
            // rowids 5 and 9 gives uuid(A12) for rowid 5 and uuid("A12\n9") for rowid 9.
            const QByteArray id = repeated ? uuidText(QUuid::createUuidV5(namespace_, p.number.toUtf8() + '\n' + QByteArray::number(p.rowId)))
                                           : patientUuid(p.number);
            beginEntry("urn:uuid:" + id);
            buffer_.append("{\"resourceType\":\"Patient\",\"id\":\"").append(id).append("\",\"identifier\":[");
            appendIdentifier(p.number);
            buffer_.append(']');
            if (const QString name = p.name.trimmed(); !name.isEmpty()) {
                buffer_.append(",\"name\":[{\"text\":");
                appendString(buffer_, name);
                buffer_.append("}]");
            }
            writeTelecom(p);
            buffer_.append(p.male ? ",\"gender\":\"male\"" : ",\"gender\":\"female\"");
            // Birth dates at or below kUnknownBirthDateLimit are left out.
            if (p.birthDate > kUnknownBirthDateLimit) buffer_.append(",\"birthDate\":\"").append(isoDateText(p.birthDate, true)).append('"');
            if (const QString address = p.address.trimmed(); !address.isEmpty()) {
                buffer_.append(",\"address\":[{\"text\":");
                appendString(buffer_, address);
                buffer_.append("}]");
            }
            buffer_.append('}');
            if (!endEntry()) return false;
            ++outcome_.patients;
            rowDone();
        }
        // This check after the loop catches failures while fetching rows, not only while running
        // the query.
        if (q.lastError().isValid()) return fail(queryFailure(main_, q));
        return true;
    }

    void writeTelecom(const PatientRecord& p)
    {
        const struct {
            QString value;
            const char* system;
            const char* use;
        } points[] = {{p.telephone.trimmed(), "phone", "home"}, {p.mobile.trimmed(), "phone", "mobile"},
                      {p.fax.trimmed(), "fax", nullptr}, {p.email.trimmed(), "email", nullptr}};
        // The telecom array opens at the first non-blank value and is closed only if something was
        // written. Fax and email get no "use".
        bool any = false;
        for (const auto& point : points) {
            if (point.value.isEmpty()) continue;
            buffer_.append(any ? ",{" : ",\"telecom\":[{");
            any = true;
            buffer_.append("\"system\":\"").append(point.system).append('"');
            appendField(buffer_, "value", point.value);
            if (point.use) buffer_.append(",\"use\":\"").append(point.use).append('"');
            buffer_.append('}');
        }
        if (any) buffer_.append(']');
    }

    bool writeMeasurements()
    {
        QStringList points;
        for (int me = 1; me <= kPointCount; ++me) points << QStringLiteral("d.ME%1").arg(me);
        QVariantList values;
        const QString where = measurementCondition(values);
        // The patient of a measurement is the first one stored with its number, as when one is analysed alone.
        const QString sql = QStringLiteral("SELECT d.MKEY, d.CustNo, d.MeDate, d.MeVota, %1, d.MEMO1, d.STD, p.rowid, p.Name, p.Sex, p.DBirth, "
                                           "p.Tel, p.Addr FROM KADATA AS d LEFT JOIN KACUST AS p ON p.rowid = "
                                           "(SELECT rowid FROM KACUST WHERE CustNo = d.CustNo ORDER BY rowid LIMIT 1)%2 ORDER BY d.MKEY")
                                .arg(points.join(QStringLiteral(", ")), where);
        QSqlQuery q(main_);
        q.setForwardOnly(true);
        if (!runBound(q, sql, values)) return fail(queryFailure(main_, q));
        constexpr int kFirstValue = 4;
        constexpr int kMemo = kFirstValue + kPointCount;
        constexpr int kPatient = kMemo + 2;
        while (q.next()) {
            MeasurementRecord m;
            m.key = q.value(0).toLongLong();
            m.patientNumber = q.value(1).toString();
            m.dateTime = q.value(2).toDouble();
            m.highPotential = q.value(3).toBool();
            for (int i = 0; i < kPointCount; ++i) m.values[i] = q.value(kFirstValue + i).toDouble();
            m.memo = q.value(kMemo).toString();
            const QString std = q.value(kMemo + 1).toString();
            // Quality scores exist only when STD is not empty. This decides whether the quality
            // average is written.
            m.hasQuality = !std.isEmpty();
            m.quality = parseStd(std);
            std::optional<PatientRecord> patient;
            // A null rowid means no KACUST row has this number. The patient then stays empty, and
            // the subject gets no reference.
            if (!q.value(kPatient).isNull()) {
                // Holds only the number, name, sex, birth date, telephone and address; the other
                // fields keep their defaults.
                patient.emplace();
                patient->number = m.patientNumber;
                patient->name = q.value(kPatient + 1).toString();
                patient->male = q.value(kPatient + 2).toBool();
                patient->birthDate = q.value(kPatient + 3).toDouble();
                patient->telephone = q.value(kPatient + 4).toString();
                patient->address = q.value(kPatient + 5).toString();
            }
            // Counted before the analysable test, so left-out rows still move the progress toward
            // total_.
            rowDone();
            const AnalysisRecord record = analysisRecordOf(m, patient);
            if (!record.isAnalysable()) {
                ++outcome_.leftOut;
                continue;
            }
            const AnalysisResult result = computeAnalysis(record, options_.compensationFactors);
            // The id comes from the measurement key, so it is stable across exports, and the
            // report refers to it.
            const QByteArray observation = uuidText(QUuid::createUuidV5(namespace_, "Observation/" + QByteArray::number(m.key)));
            if (!writeObservation(observation, m, patient.has_value(), result)) return false;
            // A report is written only when a report maker is set.
            if (options_.report && !writeReport(observation, m, patient, record, result)) return false;
        }
        if (q.lastError().isValid()) return fail(queryFailure(main_, q));
        return true;
    }

    bool writeObservation(const QByteArray& id, const MeasurementRecord& m, bool patientInBundle, const AnalysisResult& r)
    {
        const Fragments& f = fragments();
        beginEntry("urn:uuid:" + id);
        buffer_.append("{\"resourceType\":\"Observation\",\"id\":\"").append(id).append("\",").append(f.observationHead);
        appendSubject(m.patientNumber, patientInBundle);
        if (const QByteArray when = fhirDateTime(m.dateTime, offsets_); !when.isEmpty())
            buffer_.append(",\"effectiveDateTime\":\"").append(when).append('"');
        buffer_.append(m.highPotential ? f.highPotential : f.normalPotential);
        if (const QString memo = m.memo.trimmed(); !memo.isEmpty()) {
            buffer_.append(",\"note\":[{\"text\":");
            appendString(buffer_, memo);
            buffer_.append("}]");
        }
        buffer_.append(",\"component\":[");
        for (int i = 0; i < kPointCount; ++i) {
            if (i > 0) buffer_.append(',');
            buffer_.append(f.pointHead[i]);
            appendShortestNumber(buffer_, m.values[i]);
            buffer_.append(f.microampereTail);
        }
        const double figures[] = {r.energyAverage, r.qualityAverage, r.integratedIndex, r.meridiansIndex};
        for (size_t i = 0; i < kFigures.size(); ++i) {
            if (i == 1 && !m.hasQuality) continue;   // a measurement without quality scores has no average of them
            buffer_.append(',').append(f.figureHead[i]);
            appendShortestNumber(buffer_, figures[i]);
            // Only the energy average is in microamperes. The other figures have no unit, so they
            // close with "}}".
            buffer_.append(i == 0 ? f.microampereTail : QByteArray("}}"));
        }
        const int states[] = {r.bodyEnergyState, r.mentalState, r.musculoskeletalState, r.metabolismState, r.autonomicState};
        for (size_t i = 0; i < kStates.size(); ++i)
            buffer_.append(',').append(f.stateHead[i]).append(f.stateValue[std::clamp(states[i], kLowestState, kHighestState) - kLowestState]);
        buffer_.append("]}");
        if (!endEntry()) return false;
        ++outcome_.observations;
        return true;
    }

    bool writeReport(const QByteArray& observation, const MeasurementRecord& m, const std::optional<PatientRecord>& patient,
                     const AnalysisRecord& record, const AnalysisResult& result)
    {
        const FhirReportPdf made = options_.report(record, result, patient ? patient->address : QString());
        // A report that cannot be made stops the whole export, with the measurement key and
        // patient number in the message.
        if (!made.error.isEmpty())
            return fail(ExchangeText::tr("The report of measurement %1 (patient %2) cannot be made: %3").arg(m.key).arg(m.patientNumber, made.error));
        const QByteArray id = uuidText(QUuid::createUuidV5(namespace_, "DiagnosticReport/" + QByteArray::number(m.key)));
        beginEntry("urn:uuid:" + id);
        buffer_.append("{\"resourceType\":\"DiagnosticReport\",\"id\":\"").append(id).append("\",").append(fragments().reportHead);
        appendSubject(m.patientNumber, patient.has_value());
        const QByteArray when = fhirDateTime(m.dateTime, offsets_);
        if (!when.isEmpty()) buffer_.append(",\"effectiveDateTime\":\"").append(when).append('"');
        buffer_.append(",\"result\":[{\"reference\":\"urn:uuid:").append(observation).append("\"}]");
        buffer_.append(",\"presentedForm\":[{\"contentType\":\"application/pdf\",\"data\":\"").append(made.pdf.toBase64()).append('"');
        // The title's date is the first ten characters of the date-time, which is the date part.
        // It is empty when the measurement has no date.
        appendField(buffer_, "title", QStringLiteral("Analysis report %1 %2").arg(m.patientNumber.trimmed(), QString::fromLatin1(when.left(10))));
        buffer_.append("}]}");
        if (!endEntry()) return false;
        ++outcome_.reports;
        return true;
    }

    QSqlDatabase& main_;
    BufferedSaveFile file_;
    const FhirExportOptions& options_;
    const FhirProgress& progress_;
    const QUuid namespace_;
    QByteArray& buffer_;
    QString number_;
    qint64 entries_ = 0;
    qint64 total_ = 0;
    qint64 done_ = 0;
    FhirExportOutcome outcome_;
    LocalOffsets offsets_;
};

}  // namespace

// Each call uses a new cache, so nothing is carried over from earlier calls.
QByteArray fhirDateTime(double days)
{
    LocalOffsets offsets;
    return fhirDateTime(days, offsets);
}

FhirExportOutcome exportFhir(QSqlDatabase& main, const QString& path, const FhirExportOptions& options, const FhirProgress& progress)
{
    // The exporter is a temporary object, so its references to the arguments stay valid for the
    // whole run.
    return FhirExport(main, path, options, progress).run();
}

}  // namespace tork
