// An old main database tork.mdb of any origin transferred at start: either every row arrives
// or the main database stays as delivered and tork.mdb stays where it was.

#include "core/storage/transfer.h"
#include "fuzzdatabase.h"

namespace {

using namespace tork;

class SilentDisplay final : public StartupDisplay {
public:
    void setLight(int, StepLight) override {}
    void setCaption(const QString&) override {}
    void setStatusText(const QString&) override {}
    void setProgress(int percent) override { progress_ = percent; }
    int progress() const override { return progress_; }
    void processEvents() override {}

private:
    int progress_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::FreshProgramFolder program;
    Database main;
    QSqlDatabase db = program.openFreshMain(main);
    const QString oldFile = program.file(QStringLiteral("tork.mdb"));
    fuzz::writeFile(oldFile, fuzz::bytesOf(data, size));

    SilentDisplay display;
    const TransferOutcome outcome = transferOldDatabase(db, program.folder(), display, QDate(2026, 12, 12));
    if (!outcome.ok) {
        FUZZ_CHECK(!outcome.error.isEmpty());
        FUZZ_CHECK(fuzz::rowCount(db, "KACUST") == 0 && fuzz::rowCount(db, "KADATA") == 0);
        FUZZ_CHECK(QFile::exists(oldFile));
    } else {
        FUZZ_CHECK(fuzz::rowCount(db, "KACUST") == outcome.patients && fuzz::rowCount(db, "KADATA") == outcome.measurements);
    }
    return 0;
}
