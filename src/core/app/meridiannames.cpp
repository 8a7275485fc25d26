/*
 * Turns the English texts of the meridian table into the program's language at each call, using
 * the context under which the table marks them.
 */
#include "core/app/meridiannames.h"

#include "core/app/meridians.h"

#include <QCoreApplication>

namespace tork {
namespace {

QString translated(const QString& english) { return QCoreApplication::translate("tork::Meridians", english.toUtf8().constData()); }

}  // namespace

QString meridianDisplayName(int meridian) { return translated(meridianInfo(meridian).name); }
QString channelDisplayName(int meridian) { return translated(meridianInfo(meridian).channelName); }
QString elementDisplayName(int meridian) { return translated(meridianInfo(meridian).element); }

QString meridianWithAbbreviationDisplay(int meridian)
{
    // The abbreviation is not translated, so in English meridian 1 gives "Lung Meridian(LU)".
    return QStringLiteral("%1(%2)").arg(meridianDisplayName(meridian), meridianInfo(meridian).abbreviation);
}

}  // namespace tork
