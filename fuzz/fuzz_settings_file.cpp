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

    // Whatever was read is written so that it reads back the same.
    const QString written = fuzz::scratchFile(QStringLiteral("written.ini"));
    FUZZ_CHECK(settings.save(written).isEmpty());
    Settings again;
    FUZZ_CHECK(again.load(written).ok);
    FUZZ_CHECK(again == settings);
    return 0;
}
