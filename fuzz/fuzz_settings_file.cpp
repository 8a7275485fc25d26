// The settings file KaDefE6c.ini: scrambled lines of any origin, read, kept and written again.

#include "core/app/settings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    const QString path = fuzz::scratchFile(kSettingsFileName);
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    Settings settings;
    const SettingsLoadResult loaded = settings.load(path);
    FUZZ_CHECK(loaded.ok || !loaded.message.isEmpty());

    // Whatever was read is written so that it reads back the same. The scrambling keeps
    // character codes 1 to 254 (and all of UTF-8 above them); a code 0 read from a damaged
    // line cannot come back, so such a line is left out of the comparison.
    const QString written = fuzz::scratchFile(QStringLiteral("written.ini"));
    FUZZ_CHECK(settings.save(written).isEmpty());
    Settings again;
    FUZZ_CHECK(again.load(written).ok);
    for (int line = 1; line <= kSettingsLineCount; ++line)
        if (!settings.fileText(line).contains(QChar(0))) FUZZ_CHECK(again.fileText(line) == settings.fileText(line));
    return 0;
}
