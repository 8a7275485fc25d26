// The STD column of a stored measurement: 24 quality scores as fixed-width text, read from
// databases of any origin.

#include "core/records/stdlayout.h"
#include "fuzzsupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::array<double, 24> quality = parseStd(text);
    bool fitsLayout = true;
    for (double q : quality) {
        FUZZ_CHECK(std::isfinite(q));
        fitsLayout = fitsLayout && q > -99.95 && q < 999.95;
    }
    // Scores that fit five characters keep their layout: written, each reads back rounded to
    // its one decimal.
    const QString written = formatStd(quality);
    if (fitsLayout) {
        FUZZ_CHECK(written.size() == 24 * 5);
        const std::array<double, 24> reread = parseStd(written);
        for (int i = 0; i < 24; ++i) FUZZ_CHECK(std::abs(reread[i] - quality[i]) <= 0.05 + 1e-9);
    }
    return 0;
}
