/*
 * Turns bytes into hexadecimal text and back with a chained cipher. A random first byte seeds the
 * chain. Each output byte depends on the previous output byte, the input byte and one key byte
 * taken in turn. Decoding walks the same chain back. The text forms wrap the byte forms with UTF-8
 * encoding, and decoding falls back to Latin-1.
 */
#include "core/app/scramble.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <stdexcept>

namespace tork {
namespace {

// Indices 1 and 6 share a key. Any index outside 1 to 7 throws, even for empty input, because both
// directions fetch the key before they test for emptiness.
QByteArray keyText(int keyIndex)
{
    switch (keyIndex) {
    case 1:
    case 6: return QByteArrayLiteral("QuorPlintVax7");
    case 2: return QByteArrayLiteral("Wp3RtYq72mZxVbnCfLoPiUeAs");
    case 3: return QByteArrayLiteral("Tq5vBnmWerXcuIopLkGhfdSaZy");
    case 4: return QByteArrayLiteral("Rpoe*Lkq7vBzWnx2Mcyga");
    case 5: return QByteArrayLiteral("9Ytu6wPoNbzErmfio");
    case 7: return QByteArrayLiteral("pqzrTUVwmnbx481*xcvoa");
    default: throw std::invalid_argument("scrambling key index must be 1 to 7");
    }
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

void appendHex(QString& out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(QChar(digits[(value >> 4) & 0xF]));
    out.append(QChar(digits[value & 0xF]));
}

}  // namespace

bool isScrambledText(const QString& hex)
{
    if (hex.size() % 2 != 0) return false;
    for (QChar c : hex)
        if (hexDigit(c) < 0) return false;
    return true;
}

QString scrambleBytes(const QByteArray& bytes, int keyIndex)
{
    const QByteArray key = keyText(keyIndex);
    if (bytes.isEmpty()) return {};
    // The seed is written as the first two hex digits, so n bytes give 2(n+1) digits, and the same
    // text scrambles differently on each call.
    int a = int(QRandomGenerator::global()->bounded(256));
    QString out;
    out.reserve(2 * (bytes.size() + 1));
    appendHex(out, a);
    int i = 0;
    for (char ch : bytes) {
        const int b = static_cast<unsigned char>(ch);
        // Worked: seed 10 and byte 65 give (10+65)%255 = 75, XORed with the key byte;
        // unscrambleBytes XORs back to 75 and, as 75 > 10, recovers 65.
        a = ((a + b) % 255) ^ static_cast<unsigned char>(key[i]);
        i = (i + 1) % key.size();
        appendHex(out, a);
    }
    return out;
}

QByteArray unscrambleBytes(const QString& hex, int keyIndex)
{
    const QByteArray key = keyText(keyIndex);
    if (hex.isEmpty()) return {};
    if (!isScrambledText(hex)) throw std::invalid_argument("scrambled text is not hexadecimal");
    auto valueAt = [&](int pos) { return hexDigit(hex[pos]) * 16 + hexDigit(hex[pos + 1]); };
    int prev = valueAt(0);
    QByteArray out;
    out.reserve(hex.size() / 2);
    int i = 0;
    for (int pos = 2; pos + 1 < hex.size(); pos += 2) {
        const int cur = valueAt(pos);
        const int s = static_cast<unsigned char>(key[i]) ^ cur;
        i = (i + 1) % key.size();
        // The comparison undoes the modulo 255: when the sum had wrapped, s is at or below prev,
        // and 255 is added back.
        out.append(char(s > prev ? s - prev : s + 255 - prev));
        prev = cur;
    }
    return out;
}

QString scramble(const QString& text, int keyIndex) { return scrambleBytes(text.toUtf8(), keyIndex); }

QString unscramble(const QString& hex, int keyIndex)
{
    // This program writes UTF-8; an installation that wrote 8-bit text (a heading with "é" as
    // one byte) is read as Latin-1, so its characters are kept rather than replaced by U+FFFD.
    const QByteArray bytes = unscrambleBytes(hex, keyIndex);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace tork
