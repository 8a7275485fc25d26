#include "core/records/stdlayout.h"

#include "core/app/settings.h"


namespace tork {

QString formatStd(const std::array<double, 24>& quality)
{
    QString text;
    text.reserve(24 * 5);
    for (double q : quality) text += QString::asprintf("%3.1f", q).rightJustified(5, u' ');
    return text;
}

namespace {

// A plain decimal such as " 60.5" or "-3" read without a locale; nullopt for anything else.
// Digits and the power of ten are both exact, so their quotient is the correctly rounded value.
std::optional<double> plainDecimal(QStringView piece)
{
    piece = piece.trimmed();
    const bool negative = piece.startsWith(u'-');
    if (negative) piece = piece.mid(1);
    qint64 mantissa = 0;
    double scale = 1;
    bool point = false;
    int digits = 0;
    for (const QChar c : piece) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9' && digits < 15) {
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            ++digits;
            if (point) scale *= 10;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const double value = double(mantissa) / scale;
    return negative ? -value : value;
}

}  // namespace

std::array<double, 24> parseStd(const QString& text)
{
    std::array<double, 24> quality{};
    for (int i = 0; i < 24 && 5 * i < text.size(); ++i) {
        const QStringView piece = QStringView(text).mid(5 * i, 5);
        // The pieces the program writes take the quick way; the rest are read as the settings are.
        const std::optional<double> plain = plainDecimal(piece);
        quality[i] = plain ? *plain : parseSettingReal(piece.toString()).value_or(0.0);
    }
    return quality;
}

}  // namespace tork
