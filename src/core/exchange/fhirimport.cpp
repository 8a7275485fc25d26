/*
 * Reads a FHIR JSON document, either a single Patient or a Bundle, and stores each Patient
 * resource in it as a new or updated patient, matched by patient number. readPatients parses the
 * document and passes every Patient to a PatientReader, which gathers the columns the resource
 * carries and collects each problem as a message instead of stopping at the first.
 * importFhirPatients then works inside a Savepoint: it looks each number up case-insensitively,
 * builds the record with updated or added, and writes only when no error was found and it is not a
 * dry run. Any error empties the list of patient changes. describeFhirImport turns the outcome
 * into lines for the user.
 */
#include "core/exchange/fhirimport.h"
#include "core/exchange/exchangetext.h"

#include "core/app/formats.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace tork {
namespace {

// Errors beyond this count are folded into one closing line, so the list holds at most 51 lines;
// for example, 73 errors become 50 messages plus "... and 23 more.".
constexpr int kMostErrorsListed = 50;

// What a Patient resource says about the columns FHIR carries; an element the resource does
// not have leaves its columns as stored.
struct ImportedPatient {
    QString where;                   // "entry[3] Patient/abc", for messages
    QString number;
    std::optional<QString> name;
    std::optional<bool> male;        // nothing for a missing, "other" or "unknown" gender
    QString gender;                  // as given
    // A day count from toDayCount, set only for a complete, valid YYYY-MM-DD date.
    std::optional<double> birthDate;
    // True whenever the resource has a valid telecom list, even an empty one; updated then
    // replaces all four contact columns, so a contact missing from the list clears the stored one.
    bool hasTelecom = false;
    QString telephone, mobile, fax, email;
    // An empty string, rather than nothing, means the resource lists only old addresses; it clears
    // the stored address.
    std::optional<QString> address;
};

// Reads one Patient resource, adding to ERRORS what is wrong with it.
class PatientReader {
public:
    // Keeps references to RESOURCE, SYSTEM and ERRORS, so the reader must not outlive them;
    // readPatients builds it and calls read in the same expression.
    PatientReader(const QJsonObject& resource, QString where, const QString& system, QStringList& errors)
        : resource_(resource), system_(system), errors_(errors)
    {
        patient_.where = std::move(where);
    }

    // Each step adds its own messages, so the errors of one patient come in this order; read
    // returns a copy of the gathered patient.
    ImportedPatient read()
    {
        readIdentifier();
        readName();
        readGender();
        readBirthDate();
        readTelecom();
        readAddress();
        return patient_;
    }

private:
    // Messages read like "entry[3] Patient/abc, gender: ...", so the user can find the spot in the
    // file.
    void error(const QString& field, const QString& what) { errors_ << QString("%1, %2: %3").arg(patient_.where, field, what); }

    // The element NAME as an array of objects, or nothing (after saying why) when it is something else.
    std::optional<QJsonArray> objects(const QString& name)
    {
        const QJsonValue value = resource_.value(name);
        // An absent element gives nothing without a message, just as a malformed one does. Callers
        // that must tell the two apart check contains themselves.
        if (value.isUndefined()) return std::nullopt;
        if (!value.isArray()) {
            error(name, ExchangeText::tr("a list is expected"));
            return std::nullopt;
        }
        const QJsonArray list = value.toArray();
        for (int i = 0; i < list.size(); ++i)
            if (!list[i].isObject()) {
                error(QStringLiteral("%1[%2]").arg(name).arg(i), ExchangeText::tr("an object is expected"));
                return std::nullopt;
            }
        return list;
    }

    // The text of OBJECT's element KEY at FIELD; empty when missing.
    QString text(const QJsonObject& object, const QString& key, const QString& field)
    {
        const QJsonValue value = object.value(key);
        // A missing key gives an empty text without a message. A value of the wrong type also
        // gives an empty text, but with a message.
        if (value.isUndefined()) return {};
        if (!value.isString()) {
            error(field, ExchangeText::tr("a text is expected"));
            return {};
        }
        return value.toString();
    }
    QStringList texts(const QJsonObject& object, const QString& key, const QString& field)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) return {};
        if (!value.isArray()) {
            error(field, ExchangeText::tr("a list of texts is expected"));
            return {};
        }
        QStringList list;
        const QJsonArray array = value.toArray();
        // Elements that are not strings are reported and skipped while the rest are kept. The
        // survivors are trimmed and blanks dropped: ["  Anna ", "", 3] gives ["Anna"] and one
        // error for [2].
        for (int i = 0; i < array.size(); ++i) {
            if (!array[i].isString()) {
                error(QStringLiteral("%1[%2]").arg(field).arg(i), ExchangeText::tr("a text is expected"));
                continue;
            }
            list << array[i].toString().trimmed();
        }
        list.removeAll(QString());
        return list;
    }
    // A code of OBJECT's element KEY that must be one of ALLOWED when present.
    QString code(const QJsonObject& object, const QString& key, const QString& field, const QStringList& allowed)
    {
        const QString value = text(object, key, field);
        // An absent key gives an empty code and no message. A present value outside ALLOWED is
        // reported and also becomes empty, so callers treat it like a missing one.
        if (!object.contains(key) || allowed.contains(value)) return value;
        error(field, ExchangeText::tr("\"%1\" is not one of %2").arg(value, allowed.join(QStringLiteral(", "))));
        return {};
    }
    // A trimmed value that fits COLUMN of KACUST.
    QString fitting(const QString& value, const char* column, const QString& field)
    {
        const QString trimmed = value.trimmed();
        // The column's width comes from the KACUST schema. A too-long value is reported but still
        // returned, and the reported error stops the import anyway. A column of size 0, or a name
        // not found in the schema, is not checked.
        for (const ColumnSpec& c : mainTable(QStringLiteral("KACUST")).columns)
            if (c.name == QLatin1String(column) && c.size > 0 && trimmed.size() > c.size)
                error(field, ExchangeText::tr("\"%1\" is longer than the %2 characters of %3").arg(trimmed, QString::number(c.size), QLatin1String(column)));
        return trimmed;
    }

    void readIdentifier()
    {
        const std::optional<QJsonArray> identifiers = objects(QStringLiteral("identifier"));
        // When the element is absent there is no number, which is an error. A malformed list has
        // already been reported by objects, so it is not reported twice.
        if (!identifiers) {
            if (!resource_.contains(QStringLiteral("identifier")))
                error(QStringLiteral("identifier"), ExchangeText::tr("there is none of the system %1").arg(system_));
            return;
        }
        // Only the first identifier of the practice's system counts; later ones of that system are
        // ignored. An empty or too-long number leaves patient_.number empty, and the message
        // recorded here keeps the import from writing.
        for (int i = 0; i < identifiers->size(); ++i) {
            const QJsonObject id = (*identifiers)[i].toObject();
            const QString field = QStringLiteral("identifier[%1]").arg(i);
            if (text(id, QStringLiteral("system"), field + QStringLiteral(".system")) != system_) continue;
            const QString number = text(id, QStringLiteral("value"), field + QStringLiteral(".value")).trimmed();
            if (number.isEmpty())
                error(field + QStringLiteral(".value"), ExchangeText::tr("the patient number is empty"));
            else if (number.size() > kLongestPatientNumber)
                error(field + QStringLiteral(".value"),
                      ExchangeText::tr("the patient number \"%1\" is longer than %2 characters").arg(number, QString::number(kLongestPatientNumber)));
            else
                patient_.number = number;
            return;
        }
        error(QStringLiteral("identifier"), ExchangeText::tr("there is none of the system %1").arg(system_));
    }

    // The official name, else the usual one, else the first that is not an old one: its text,
    // or its parts in the order they are spoken.
    void readName()
    {
        const std::optional<QJsonArray> names = objects(QStringLiteral("name"));
        if (!names) return;
        int chosen = -1;
        // The chosen < 0 test stops every later pass once a name is found. The empty use in the
        // last pass accepts any name that is not old, including one with no use. For uses [old,
        // usual, official], index 2 is chosen; for [old, none], index 1.
        for (const char* use : {"official", "usual", ""})
            for (int i = 0; chosen < 0 && i < names->size(); ++i) {
                const QString given = (*names)[i].toObject().value(QStringLiteral("use")).toString();
                if (*use ? given == QLatin1String(use) : given != QLatin1String("old")) chosen = i;
            }
        // Every name's use is validated, not only the chosen one's. The choice above reads the raw
        // use without this check.
        for (int i = 0; i < names->size(); ++i)
            code((*names)[i].toObject(), QStringLiteral("use"), QStringLiteral("name[%1].use").arg(i),
                 {"usual", "official", "temp", "nickname", "anonymous", "old", "maiden"});
        // A list holding only old names sets an empty name, which clears a stored name on update.
        if (chosen < 0) {
            patient_.name = QString();
            return;
        }
        const QJsonObject name = (*names)[chosen].toObject();
        const QString field = QStringLiteral("name[%1]").arg(chosen);
        // The text wins when it is not blank. Otherwise the parts are spoken in order: prefix
        // ["Dr."], given ["Anna", "Maria"] and family "Berg" give "Dr. Anna Maria Berg". The parts
        // are read either way, so their type errors are still reported.
        QString whole = text(name, QStringLiteral("text"), field + QStringLiteral(".text")).trimmed();
        QStringList parts = texts(name, QStringLiteral("prefix"), field + QStringLiteral(".prefix")) +
                            texts(name, QStringLiteral("given"), field + QStringLiteral(".given"));
        parts << text(name, QStringLiteral("family"), field + QStringLiteral(".family")).trimmed();
        parts += texts(name, QStringLiteral("suffix"), field + QStringLiteral(".suffix"));
        parts.removeAll(QString());
        if (whole.isEmpty()) whole = parts.join(u' ');
        patient_.name = fitting(whole, "Name", field);
    }

    void readGender()
    {
        // An invalid gender code comes back empty. Like "other", "unknown" or a missing gender, it
        // leaves male unset, so the stored sex is kept. The code as given stays in gender for the
        // message about new patients.
        patient_.gender = code(resource_, QStringLiteral("gender"), QStringLiteral("gender"), {"male", "female", "other", "unknown"});
        if (patient_.gender == QLatin1String("male")) patient_.male = true;
        if (patient_.gender == QLatin1String("female")) patient_.male = false;
    }

    void readBirthDate()
    {
        if (!resource_.contains(QStringLiteral("birthDate"))) return;
        const QString value = text(resource_, QStringLiteral("birthDate"), QStringLiteral("birthDate"));
        // The pattern accepts YYYY, YYYY-MM and YYYY-MM-DD, but only the full form is checked as a
        // real day. "2023-02-30" matches and is then rejected because QDate finds it invalid;
        // "1980-05" is reported as lacking the day.
        static const QRegularExpression fhirDate(QStringLiteral("^\\d{4}(-\\d{2}(-\\d{2})?)?$"));
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (!fhirDate.match(value).hasMatch() || (value.size() == 10 && !date.isValid()))
            error(QStringLiteral("birthDate"), ExchangeText::tr("\"%1\" is no date (YYYY-MM-DD)").arg(value));
        else if (value.size() < 10)
            error(QStringLiteral("birthDate"), ExchangeText::tr("\"%1\" lacks the day: a birth date is kept as a whole date").arg(value));
        else
            patient_.birthDate = toDayCount(date);
    }

    // Phones (the first mobile one and the first other one), the first fax and the first
    // e-mail address; numbers no longer in use are left aside.
    void readTelecom()
    {
        const std::optional<QJsonArray> points = objects(QStringLiteral("telecom"));
        if (!points) return;
        // Set before any element is read, so a telecom list with no usable entry still clears the
        // stored contacts.
        patient_.hasTelecom = true;
        for (int i = 0; i < points->size(); ++i) {
            const QJsonObject point = (*points)[i].toObject();
            const QString field = QStringLiteral("telecom[%1]").arg(i);
            const QString system = code(point, QStringLiteral("system"), field + QStringLiteral(".system"),
                                        {"phone", "fax", "email", "pager", "url", "sms", "other"});
            const QString use = code(point, QStringLiteral("use"), field + QStringLiteral(".use"), {"home", "work", "temp", "old", "mobile"});
            const QString valueField = field + QStringLiteral(".value");
            const QString value = text(point, QStringLiteral("value"), valueField);
            // Old or blank values are skipped before the column is chosen. A value with an invalid
            // use has an empty use and is not treated as old.
            if (use == QLatin1String("old") || value.trimmed().isEmpty()) continue;
            QString* column = nullptr;
            const char* name = nullptr;
            // A mobile phone goes to Tel2, and any other phone, whatever its use, goes to Tel.
            // Pager, url, sms and other values are not stored.
            if (system == QLatin1String("phone") && use == QLatin1String("mobile")) column = &patient_.mobile, name = "Tel2";
            else if (system == QLatin1String("phone")) column = &patient_.telephone, name = "Tel";
            else if (system == QLatin1String("fax")) column = &patient_.fax, name = "Tel3";
            else if (system == QLatin1String("email")) column = &patient_.email, name = "EMail";
            // Only the first value for each column is kept; later ones of the same kind are not
            // length-checked.
            if (column && column->isEmpty()) *column = fitting(value, name, valueField);
        }
    }

    // The home address, else the first that is not an old one: its text, or its lines, postal
    // code and city, state and country joined by commas.
    void readAddress()
    {
        const std::optional<QJsonArray> addresses = objects(QStringLiteral("address"));
        if (!addresses) return;
        int chosen = -1;
        // The same two-pass choice as for names: the home address first, else the first address
        // that is not old.
        for (const char* use : {"home", ""})
            for (int i = 0; chosen < 0 && i < addresses->size(); ++i) {
                const QString given = (*addresses)[i].toObject().value(QStringLiteral("use")).toString();
                if (*use ? given == QLatin1String(use) : given != QLatin1String("old")) chosen = i;
            }
        if (chosen < 0) {
            patient_.address = QString();
            return;
        }
        const QJsonObject address = (*addresses)[chosen].toObject();
        const QString field = QStringLiteral("address[%1]").arg(chosen);
        QString whole = text(address, QStringLiteral("text"), field + QStringLiteral(".text")).trimmed();
        if (whole.isEmpty()) {
            auto part = [&](const char* key) { return text(address, QLatin1String(key), field + u'.' + QLatin1String(key)).trimmed(); };
            QStringList parts = texts(address, QStringLiteral("line"), field + QStringLiteral(".line"));
            // With no text, the parts are joined by commas in this order: lines, then "postal code
            // city", district, state and country, with empty parts dropped. Lines ["Main St 1"],
            // postalCode "12345", city "Town" and country "Land" give "Main St 1, 12345 Town,
            // Land".
            parts << (part("postalCode") + u' ' + part("city")).trimmed() << part("district") << part("state") << part("country");
            parts.removeAll(QString());
            whole = parts.join(QStringLiteral(", "));
        }
        patient_.address = fitting(whole, "Addr", field);
    }

    // References only: the reader borrows what readPatients owns.
    const QJsonObject& resource_;
    const QString& system_;
    QStringList& errors_;
    ImportedPatient patient_;
};

// The patient resources of the document, or the reasons it has none to give.
std::vector<ImportedPatient> readPatients(const QByteArray& json, const QString& system, FhirImportOutcome& outcome)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The offset lets the user find where the JSON breaks.
        outcome.errors << ExchangeText::tr("The file is no JSON: %1 at character %2.").arg(parseError.errorString()).arg(parseError.offset);
        return {};
    }
    if (!document.isObject()) {
        outcome.errors << ExchangeText::tr("The file holds no FHIR resource (a JSON object is expected).");
        return {};
    }
    const QJsonObject root = document.object();
    // A missing or non-text resourceType gives an empty type, which falls to the final branch and
    // is reported.
    const QString type = root.value(QStringLiteral("resourceType")).toString();
    std::vector<ImportedPatient> patients;
    // Gives labels like "entry[3] Patient/abc"; a lone Patient without an id is labelled just
    // "Patient".
    auto label = [](const QJsonObject& resource, const QString& entry) {
        QString label = entry.isEmpty() ? QString() : entry + u' ';
        label += QStringLiteral("Patient");
        if (const QString id = resource.value(QStringLiteral("id")).toString(); !id.isEmpty()) label += u'/' + id;
        return label;
    };
    if (type == QLatin1String("Patient")) {
        patients.push_back(PatientReader(root, label(root, {}), system, outcome.errors).read());
    } else if (type == QLatin1String("Bundle")) {
        const QJsonValue entries = root.value(QStringLiteral("entry"));
        // A non-list entry is reported, and toArray then gives an empty array, so no patients are
        // read. A Bundle without entries gives no patients and no error.
        if (!entries.isUndefined() && !entries.isArray()) outcome.errors << ExchangeText::tr("%1: a list is expected").arg(QStringLiteral("Bundle, entry"));
        const QJsonArray list = entries.toArray();
        for (int i = 0; i < list.size(); ++i) {
            const QString entry = QStringLiteral("entry[%1]").arg(i);
            // Entries that are not objects or lack a resource become empty objects, which then
            // fail the resourceType test below.
            const QJsonObject resource = list[i].toObject().value(QStringLiteral("resource")).toObject();
            const QJsonValue resourceType = resource.value(QStringLiteral("resourceType"));
            if (!resourceType.isString()) {
                outcome.errors << ExchangeText::tr("%1: a resource with its type is expected").arg(QStringLiteral("Bundle, %1.resource.resourceType").arg(entry));
                continue;
            }
            if (resourceType.toString() == QLatin1String("Patient"))
                patients.push_back(PatientReader(resource, label(resource, entry), system, outcome.errors).read());
            else
                ++outcome.otherResources;
        }
    } else {
        outcome.errors << ExchangeText::tr("resourceType \"%1\": a Bundle or a Patient is expected.").arg(type);
    }
    // One number for two patients of the file would make one of them the other.
    for (size_t i = 0; i < patients.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (!patients[i].number.isEmpty() && patients[i].number.compare(patients[j].number, Qt::CaseInsensitive) == 0) {
                outcome.errors << ExchangeText::tr("%1, identifier: the patient number \"%2\" is also that of %3")
                                      .arg(patients[i].where, patients[i].number, patients[j].where);
                break;
            }
    return patients;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }
QString genderText(bool male) { return male ? QStringLiteral("male") : QStringLiteral("female"); }
// Stored birth dates of 0 or less mean none, which is how added stores a missing one.
QString birthText(double days) { return days > 0 ? QString::fromLatin1(isoDateText(days, true)) : QStringLiteral("unknown"); }

// The stored patient as the file would leave him, and what that changes.
PatientRecord updated(const PatientRecord& stored, const ImportedPatient& in, QStringList& changes)
{
    PatientRecord p = stored;
    // The comparison uses the trimmed stored value, so a stored value that differs only by
    // surrounding blanks is not counted as a change and is left as it is. Each change is recorded
    // like Name: "old" -> "new".
    auto set = [&](const char* column, QString& value, const QString& next) {
        if (value.trimmed() == next) return;
        changes << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(column), quoted(value.trimmed()), quoted(next));
        value = next;
    };
    if (in.name) set("Name", p.name, *in.name);
    // The sex changes only for a male or female gender; other genders never touch it.
    if (in.male && *in.male != p.male) {
        changes << QStringLiteral("Sex: %1 -> %2").arg(genderText(p.male), genderText(*in.male));
        p.male = *in.male;
    }
    if (in.birthDate && *in.birthDate != p.birthDate) {
        changes << QStringLiteral("DBirth: %1 -> %2").arg(birthText(p.birthDate), birthText(*in.birthDate));
        p.birthDate = *in.birthDate;
    }
    if (in.address) set("Addr", p.address, *in.address);
    // With a telecom list present, all four contact columns follow the file, including those it
    // leaves empty.
    if (in.hasTelecom) {
        set("Tel", p.telephone, in.telephone);
        set("Tel2", p.mobile, in.mobile);
        set("Tel3", p.fax, in.fax);
        set("EMail", p.email, in.email);
    }
    return p;
}

PatientRecord added(const ImportedPatient& in)
{
    PatientRecord p;
    p.number = in.number;
    p.name = in.name.value_or(QString());
    // The male default is never written, because a new patient without male or female is an error
    // in importFhirPatients.
    p.male = in.male.value_or(true);
    p.birthDate = in.birthDate.value_or(0);
    p.address = in.address.value_or(QString());
    p.telephone = in.telephone;
    p.mobile = in.mobile;
    p.fax = in.fax;
    p.email = in.email;
    return p;
}

}  // namespace

int FhirImportOutcome::count(FhirPatientChange::Kind kind) const
{
    return int(std::count_if(patients.begin(), patients.end(), [kind](const FhirPatientChange& c) { return c.kind == kind; }));
}

FhirImportOutcome importFhirPatients(QSqlDatabase& main, const QByteArray& json, const QString& identifierSystem, bool dryRun)
{
    FhirImportOutcome outcome;
    const std::vector<ImportedPatient> patients = readPatients(json, identifierSystem, outcome);
    // Truncation happens before the ok test and only shortens the list, so it never makes a failed
    // outcome pass.
    if (outcome.errors.size() > kMostErrorsListed) {
        const qsizetype more = outcome.errors.size() - kMostErrorsListed;
        outcome.errors.resize(kMostErrorsListed);
        outcome.errors << QStringLiteral("... and %1 more.").arg(more);
    }
    if (!outcome.ok()) return outcome;

    // What each patient would change, read inside the transaction that writes it.
    Savepoint work(main);
    if (!work.error().isEmpty()) {
        outcome.errors << work.error();
        return outcome;
    }
    std::vector<std::pair<PatientRecord, FhirPatientChange::Kind>> writes;
    for (const ImportedPatient& in : patients) {
        // A failed lookup ends the import at once, unlike file errors, which are all collected
        // first.
        const Lookup<PatientRecord> stored = findPatient(main, in.number, Qt::CaseInsensitive);
        if (stored.failed()) {
            outcome.errors << stored.error();
            return outcome;
        }
        FhirPatientChange change;
        if (stored.found()) {
            const PatientRecord next = updated(*stored, in, change.changes);
            // Unchanged patients are listed but not written.
            change.kind = change.changes.isEmpty() ? FhirPatientChange::Kind::Unchanged : FhirPatientChange::Kind::Update;
            // The stored spelling of the number is kept, and the next record carries it too, so
            // the update addresses the existing row.
            change.number = stored->number;
            change.name = next.name;
            if (change.kind == FhirPatientChange::Kind::Update) writes.emplace_back(next, change.kind);
        } else {
            // Only new patients need a sex; an existing one keeps the stored sex when the file
            // gives none.
            if (!in.male)
                outcome.errors << (in.gender.isEmpty() ? ExchangeText::tr("%1, gender: none is given; a new patient is stored as male or female")
                                                             .arg(in.where)
                                                       : ExchangeText::tr("%1, gender: %2; a new patient is stored as male or female")
                                                             .arg(in.where, quoted(in.gender)));
            change.kind = FhirPatientChange::Kind::Add;
            change.number = in.number;
            change.name = in.name.value_or(QString());
            writes.emplace_back(added(in), change.kind);
        }
        outcome.patients.push_back(std::move(change));
    }
    // Any error, including the gender errors just above, clears the list, so the caller sees
    // either every change or none. A dry run returns the full list but writes nothing.
    if (!outcome.ok()) outcome.patients.clear();
    if (!outcome.ok() || dryRun) return outcome;   // the unit of work is undone

    // Writes follow file order. The first failure clears the list and returns before release, so
    // the earlier writes are not kept.
    for (auto& [record, kind] : writes) {
        const QString error = kind == FhirPatientChange::Kind::Add ? appendPatient(main, record)
                                                                   : updatePatientDetails(main, record, record.number, false);
        if (!error.isEmpty()) {
            outcome.errors << ExchangeText::tr("Patient %1: %2").arg(record.number, error);
            outcome.patients.clear();
            return outcome;
        }
    }
    // Only a successful release keeps the writes. If release fails, the change list is dropped
    // like any other error.
    if (const QString error = work.release(); !error.isEmpty()) {
        outcome.errors << error;
        outcome.patients.clear();
    }
    return outcome;
}

QStringList describeFhirImport(const FhirImportOutcome& outcome, bool dryRun)
{
    QStringList lines;
    // Unchanged patients get no line of their own; they appear only in the closing count.
    for (const FhirPatientChange& c : outcome.patients) {
        if (c.kind == FhirPatientChange::Kind::Add)
            lines << (dryRun ? ExchangeText::tr("would add patient %1 %2") : ExchangeText::tr("added patient %1 %2")).arg(c.number, quoted(c.name));
        else if (c.kind == FhirPatientChange::Kind::Update)
            lines << (dryRun ? ExchangeText::tr("would update patient %1: %2") : ExchangeText::tr("updated patient %1: %2"))
                         .arg(c.number, c.changes.join(QStringLiteral("; ")));
    }
    // The summary line always comes last, even when no patient was read.
    lines << (dryRun ? ExchangeText::tr("%1 patients would be added, %2 would be updated, %3 unchanged; %4 other resources left aside.")
                     : ExchangeText::tr("%1 patients added, %2 updated, %3 unchanged; %4 other resources left aside."))
                 .arg(outcome.count(FhirPatientChange::Kind::Add))
                 .arg(outcome.count(FhirPatientChange::Kind::Update))
                 .arg(outcome.count(FhirPatientChange::Kind::Unchanged))
                 .arg(outcome.otherResources);
    return lines;
}

}  // namespace tork
