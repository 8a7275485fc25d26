// An exchange file KaTran.mdb of any origin imported into the main database: the import is
// one transaction, so a file it refuses leaves the main database as delivered.

#include "core/exchange/exchange.h"
#include "fuzzdatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    static const fuzz::FreshProgramFolder program;
    const QString exchangeFolder = fuzz::scratchFile(QStringLiteral("exchange"));
    FUZZ_CHECK(QDir().mkpath(exchangeFolder));
    fuzz::writeFile(QDir(exchangeFolder).filePath(QString::fromLatin1(kExchangeFile)), fuzz::bytesOf(data, size));

    Database main;
    QSqlDatabase db = program.openFreshMain(main);
    const ImportMode mode = size > 0 && (data[size - 1] & 1) ? ImportMode::Replace : ImportMode::Add;
    const ExchangeOutcome outcome = importExchange(db, program.folder(), exchangeFolder, {true, true}, mode);
    if (!outcome.ok) {
        FUZZ_CHECK(!failureMessage(ExchangeDirection::Import, outcome).isEmpty());
        FUZZ_CHECK(fuzz::rowCount(db, "KACUST") == 0 && fuzz::rowCount(db, "KADATA") == 0);
        FUZZ_CHECK(fuzz::rowCount(db, "KAPRO") == 0 && fuzz::rowCount(db, "KAPRDT") == 0);
    } else {
        FUZZ_CHECK(fuzz::rowCount(db, "KACUST") == outcome.patients && fuzz::rowCount(db, "KADATA") == outcome.measurements);
    }
    return 0;
}
