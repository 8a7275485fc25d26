#pragma once
// The meridian table's names as a person reads them, in the program's language. The table
// itself keeps the English names that stored files and exchange files carry.

#include <QString>

namespace tork {

QString meridianDisplayName(int meridian);          // "Lung Meridian"
QString channelDisplayName(int meridian);           // "Hand-TaiYin"
QString elementDisplayName(int meridian);           // "Metal", "Mi.Fire"
QString meridianWithAbbreviationDisplay(int meridian);  // "Lung Meridian(LU)"

}  // namespace tork
