#include "core/measure/calibrationrun.h"

#include "core/measure/measuringrun.h"
#include "support/scriptedmessages.h"
#include "support/simulatedrig.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <memory>

namespace tork {
namespace {

const QDate kToday(2024, 3, 5);

TEST(CalibrationRules, GainStepsByADistanceShareAndSendsBeyondTheTolerance)
{
    struct Case {
        int gain, fullScale, mean;
        bool high;
        int nextGain;
        bool send;
    };
    const std::vector<Case> cases{
        {20, 4000, 4012, false, 18, true},   // 12 above: a sixth of 12 down, sent again
        {20, 4000, 4004, false, 19, false},  // 4 above: 0.67 rounds to 1, not sent
        {20, 4000, 3988, false, 22, true},   // 12 below: up by 2
        {20, 4000, 3995, false, 21, true},   // 5 below: 0.83 rounds to 1, beyond 4: sent
        {20, 4000, 4000, false, 20, false},
        {20, 4000, 4009, false, 18, true},   // 1.5 rounds to the even 2
        {20, 4000, 4015, false, 18, true},   // 2.5 rounds to the even 2
        {20, 4000, 4021, false, 16, true},   // 3.5 rounds to the even 4
        {20, 4000, 4012, true, 17, true},    // high phase: a quarter of 12
        {20, 4000, 4003, true, 19, false},   // 0.75 rounds to 1, 3 is within the tolerance
        {20, 4000, 3996, true, 21, true},    // 4 below: beyond 3, sent
        {250, 4000, 3940, false, 255, true}, // never above 255
        {3, 4000, 4060, false, 0, true},     // nor below 0
    };
    for (const Case& c : cases) {
        const GainStep step = nextGain(c.gain, c.fullScale, c.mean, c.high);
        EXPECT_EQ(step.gain, c.nextGain) << c.mean << (c.high ? " high" : " normal");
        EXPECT_EQ(step.send, c.send) << c.mean << (c.high ? " high" : " normal");
    }
}

TEST(CalibrationRules, PassTestsBytesAndSettingsLines)
{
    EXPECT_TRUE(registerPhasePasses(4030, 4000));
    EXPECT_TRUE(registerPhasePasses(3970, 4000));
    EXPECT_FALSE(registerPhasePasses(4031, 4000));
    EXPECT_FALSE(registerPhasePasses(3969, 4000));
    EXPECT_TRUE(softwarePhasePasses(2800));
    EXPECT_FALSE(softwarePhasePasses(2799));

    EXPECT_EQ(calibrationByteFromText("1D", 0), 29);
    EXPECT_EQ(calibrationByteFromText("ff", 1), 255);
    // Defaults 30, 29, 30, 29 for $0D..$10 when the register did not answer or answered nonsense.
    EXPECT_EQ(calibrationByteFromText("", 0), 30);
    EXPECT_EQ(calibrationByteFromText("", 1), 29);
    EXPECT_EQ(calibrationByteFromText("Z0", 2), 30);
    EXPECT_EQ(calibrationByteFromText("1", 3), 29);

    EXPECT_EQ(fullScaleSettingLine(CalibrationMode::Cpdm, false), 1);
    EXPECT_EQ(fullScaleSettingLine(CalibrationMode::Cpdm, true), 2);
    EXPECT_EQ(fullScaleSettingLine(CalibrationMode::ChannelElectrode, false), 3);
    EXPECT_EQ(fullScaleSettingLine(CalibrationMode::ChannelElectrode, true), 4);
    EXPECT_EQ(microampText(199.6), "200 uA");
    EXPECT_EQ(microampText(0), "  0 uA");
    EXPECT_EQ(countPairText(4000, 3987), "4000:3987");
}

// The commands between the first FROM and the next UNTIL (or the end).
QStringList between(const QStringList& commands, const QString& from, const QString& until, int fromIndex = 0)
{
    const int start = commands.indexOf(from, fromIndex);
    if (start < 0) return {};
    const int end = commands.indexOf(until, start + 1);
    return commands.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

QStringList without(QStringList commands, const QString& dropped)
{
    commands.removeAll(dropped);
    return commands;
}

class CalibrationRunTest : public ::testing::Test {
protected:
    void make(InstrumentModelId model)
    {
        rig = std::make_unique<test::SimulatedRig>(clock, model);
        run = std::make_unique<CalibrationRun>(state, rig->link, clock);
        run->setTodaySource([] { return kToday; });
        QObject::connect(run.get(), &CalibrationRun::ledChanged, run.get(),
                         [this](bool high, const QString& text) { led[high ? 1 : 0] = text; });
        QObject::connect(run.get(), &CalibrationRun::statusChanged, run.get(), [this](const QString& text) {
            if (!text.isEmpty()) statuses << text;
        });
        QObject::connect(run.get(), &CalibrationRun::lampChanged, run.get(),
                         [this](int lamp, Indicator colour) { lamps[lamp - 1] = colour; });
        run->open();
        rig->sim.clearRecords();
    }
    // Runs ACTION DELAYMS after the run first enters PHASE.
    void atPhase(CalibrationPhase phase, int delayMs, std::function<void()> action)
    {
        auto done = std::make_shared<bool>(false);
        QObject::connect(run.get(), &CalibrationRun::phaseChanged, run.get(), [=, this](CalibrationPhase entered) {
            if (entered != phase || *done) return;
            *done = true;
            clock.callAfter(delayMs, run.get(), action);
        });
    }
    Settings storedSettings() const
    {
        Settings stored;
        EXPECT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
        return stored;
    }

    test::TempProgramFolder folder;
    VirtualClock clock;
    ProgramState state{folder.folder()};
    std::unique_ptr<test::SimulatedRig> rig;
    std::unique_ptr<CalibrationRun> run;
    test::ScriptedMessages messages;
    std::array<QString, 2> led;
    std::array<Indicator, 6> lamps{};
    QStringList statuses;
};

TEST_F(CalibrationRunTest, SoftwareModeStoresTheSteadyReferenceInLinesOneAndTwoWithTodaysDate)
{
    make(InstrumentModelId::SoftwareCalibration);
    ASSERT_EQ(run->kind(), CalibrationKind::Software);
    rig->sim.setReferenceCounts(3900);
    run->start();

    const CalibrationOutcome& outcome = run->outcome();
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.attempts, 1);
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal), 3900);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleHigh), 3900);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal2), 4000);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleHigh2), 4000);
    EXPECT_EQ(stored.text(SettingLine::CalibrationDate), QLocale().toString(kToday, QLocale::ShortFormat));
    EXPECT_EQ(run->fullScaleCount(false), 3900);
    EXPECT_EQ(run->fullScaleCount(true), 3900);

    const QStringList commands = rig->sim.commands();
    EXPECT_EQ(commands.mid(0, 6), (QStringList{"X0000", "N0000", "K0001", "L0000", "C0000", "F007F"}));
    EXPECT_EQ(commands.count("H0000"), 1);
    EXPECT_EQ(commands.filter(QRegularExpression("^G")).size(), 0);
    // Passed: the result lamps, then the instrument at rest once the probe is lifted.
    const int result = commands.lastIndexOf("F00FF");
    ASSERT_GT(result, 0);
    EXPECT_EQ(commands.mid(result, 2), (QStringList{"F00FF", "C0000"}));
    EXPECT_EQ(commands.constLast(), "X0000");
    EXPECT_EQ(led[0], "pass");
    EXPECT_EQ(led[1], "pass");
    EXPECT_TRUE(statuses.contains(CalibrationRun::completedText()));
    EXPECT_EQ(lamps, (std::array<Indicator, 6>{}));  // all off at the end
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Lines 3 and 4 only, written into the file as it stands: lines changed meanwhile by another
// writer (tork-tool, another window) stay.
TEST_F(CalibrationRunTest, ChannelElectrodeChangesLinesThreeAndFourOnly)
{
    make(InstrumentModelId::SoftwareCalibration);
    state.settings.setInt(SettingLine::FullScaleNormal2, 3100);
    ASSERT_EQ(state.saveSettings(), QString());
    ASSERT_EQ(updateSettingsFile(folder.folder().settingsFilePath(),
                                 [](Settings& file) {
                                     file.setInt(SettingLine::FullScaleNormal, 3700);
                                     file.setInt(SettingLine::FullScaleHigh, 3750);
                                     file.setText(SettingLine::UserName1, "Desk 2");
                                     return QString();
                                 }),
              QString());
    run->setMode(CalibrationMode::ChannelElectrode);
    EXPECT_EQ(run->fullScaleCount(false), 3100);  // the mode's own lines
    EXPECT_EQ(run->fullScaleCount(true), 4000);
    rig->sim.setReferenceCounts(3500);
    run->start();

    EXPECT_TRUE(run->outcome().passed);
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal), 3700);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleHigh), 3750);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal2), 3500);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleHigh2), 3500);
    EXPECT_EQ(stored.text(SettingLine::UserName1), "Desk 2");
    EXPECT_EQ(rig->sim.commands().mid(0, 4), (QStringList{"X0000", "N00FF", "K0002", "I00FF"}));
    EXPECT_TRUE(rig->sim.electrodePath());
}

TEST_F(CalibrationRunTest, SoftwareModeBelow2800CompletesWithTheLowConductivityAdviceAndStoresTheCounts)
{
    make(InstrumentModelId::SoftwareCalibration);
    rig->sim.setReferenceCounts(2500);
    run->start();

    EXPECT_TRUE(run->outcome().completed);
    EXPECT_FALSE(run->outcome().passed);
    EXPECT_EQ(led[0], "failure");
    EXPECT_EQ(led[1], "failure");
    EXPECT_TRUE(statuses.contains(CalibrationRun::lowConductivityText()));
    EXPECT_FALSE(statuses.contains(CalibrationRun::completedText()));
    const QStringList commands = rig->sim.commands();
    const int result = commands.lastIndexOf("C00FF");
    EXPECT_EQ(commands.mid(result, 2), (QStringList{"C00FF", "F0000"}));
    // Stored all the same; the next load replaces a count below 2000, this one stays.
    EXPECT_EQ(storedSettings().intValue(SettingLine::FullScaleNormal), 2500);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Register mode against a reference that reads OFFSET counts from the full-scale count 4000 at
// gain 20: the instrument reads true at the start gain, so every reading follows the gain sent.
struct RegisterCase {
    const char* name;
    int reference;
    QStringList normalStart;  // the normal phase's first commands (readings and gains)
    int normalGains;          // gain commands in the whole normal phase
    QStringList highStart;
};

class RegisterSteering : public CalibrationRunTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterSteering, GainStepsAndResendsFollowTheDistanceToTheFullScaleCount)
{
    const RegisterCase& c = GetParam();
    make(InstrumentModelId::RegisterCalibration);
    rig->sim.setTrueGains(20, 20);
    rig->sim.setReferenceCounts(c.reference);
    run->setSound(MeasureSound::Mute);
    run->open();
    rig->sim.clearRecords();
    run->start();

    const QStringList commands = rig->sim.commands();
    const int phaseStart = commands.indexOf("C007F", commands.indexOf("F0000"));
    const QStringList normal = between(commands, "C007F", "H0000", phaseStart);
    const QStringList high = between(commands, "H0000", "F00FF");
    EXPECT_EQ(normal.mid(0, c.normalStart.size()), c.normalStart);
    EXPECT_EQ(normal.filter(QRegularExpression("^G")).size(), c.normalGains);
    EXPECT_EQ(high.mid(0, c.highStart.size()), c.highStart);
    EXPECT_TRUE(run->outcome().passed);
}

const QString D = QStringLiteral("D0000");
INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterSteering,
    ::testing::Values(
        // 12 above: down by 2 to 18 ($12) and sent; then it reads 4000 and is left alone. The
        // high phase sends nothing in its first turn, then a quarter of 12: 17 ($11).
        RegisterCase{"TwelveAbove", 4012, {"G0014", D, D, D, "G0012", D, D, D, D, D, D}, 2, {D, D, D, "G0011", D, D, D}},
        // 12 below: up by 2 to 22 ($16); the high phase up by 3 to 23 ($17).
        RegisterCase{"TwelveBelow", 3988, {"G0014", D, D, D, "G0016", D, D, D, D, D, D}, 2, {D, D, D, "G0017", D, D, D}},
        // 4 above: the gain drops by 1 but is not sent; the high phase sends beyond 3 counts.
        RegisterCase{"FourAbove", 4004, {"G0014", D, D, D, D, D, D}, 1, {D, D, D, "G0013", D, D, D}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalibrationRunTest, RegisterModeShowsPreviousAndCurrentBytesAndDatesTheCalibration)
{
    make(InstrumentModelId::RegisterCalibration);
    ASSERT_EQ(run->kind(), CalibrationKind::Register);
    std::optional<CalibrationBytes> previous, current;
    QObject::connect(run.get(), &CalibrationRun::previousBytesShown, run.get(), [&](const auto& b) { previous = b; });
    QObject::connect(run.get(), &CalibrationRun::currentBytesShown, run.get(), [&](const auto& b) { current = b; });
    run->start();

    // The simulated instrument starts at its true gains 29 (normal) and 30 (high).
    ASSERT_TRUE(previous);
    EXPECT_EQ(*previous, (CalibrationBytes{30, 29, 30, 29}));
    ASSERT_TRUE(current);
    // Steered from 20 back to where it reads true: within a step or two of the true gains.
    EXPECT_NEAR((*current)[1], 29, 2);
    EXPECT_NEAR((*current)[0], 30, 2);
    EXPECT_EQ((*current)[2], 30);  // the electrode's bytes are untouched by a CPDM calibration
    EXPECT_EQ((*current)[3], 29);
    const CalibrationOutcome& outcome = run->outcome();
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.normalCount, 4000);
    EXPECT_NEAR(outcome.normalMean, 4000, 30);
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.text(SettingLine::CalibrationDate), QLocale().toString(kToday, QLocale::ShortFormat));
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal), 4000);  // the counts stay in the instrument
}

// A reference too poor for the gain to make up for (2500 counts where the instrument holds 4000):
// the run completes with the failure, and the instrument gets the bytes it had before, so that
// later measurements are not read with a gain steered to the poor reference.
TEST_F(CalibrationRunTest, RegisterModeFailingItsAcceptanceWritesThePreviousBytesBack)
{
    make(InstrumentModelId::RegisterCalibration);
    state.settings.setText(SettingLine::CalibrationDate, "01.02.2026");
    rig->sim.setReferenceCounts(2500);
    std::optional<CalibrationBytes> current;
    QObject::connect(run.get(), &CalibrationRun::currentBytesShown, run.get(), [&](const auto& b) { current = b; });
    int steeredNormalGain = 0;
    atPhase(CalibrationPhase::High, 0, [&] { steeredNormalGain = rig->sim.registerValue(0x0E); });
    run->start();

    const CalibrationOutcome& outcome = run->outcome();
    ASSERT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(led[0], "failure");
    EXPECT_EQ(statuses.constLast(), CalibrationRun::lowConductivityText());
    // The normal gain had been driven far up during the phase (the instrument started at 29).
    EXPECT_GT(steeredNormalGain, 100);
    CalibrationBytes inInstrument{};
    for (int i = 0; i < 4; ++i) inInstrument[i] = rig->sim.registerValue(0x0D + i);
    EXPECT_EQ(inInstrument, (CalibrationBytes{30, 29, 30, 29}));
    ASSERT_TRUE(current);
    EXPECT_EQ(*current, (CalibrationBytes{30, 29, 30, 29}));
    // The date stays that of the calibration in force; the failure is remembered for the measurement window.
    EXPECT_EQ(storedSettings().text(SettingLine::CalibrationDate), "01.02.2026");
    EXPECT_TRUE(state.lastCalibrationFailed.isValid());

    // A passing calibration afterwards clears the remembered failure.
    rig->sim.setReferenceCounts(std::nullopt);
    run->start();
    EXPECT_TRUE(run->outcome().passed);
    EXPECT_FALSE(state.lastCalibrationFailed.isValid());
}

TEST_F(CalibrationRunTest, StopWhileWaitingLeavesTheDisplaysOffAndStoresNothing)
{
    make(InstrumentModelId::SoftwareCalibration);
    rig->hands.setEnabled(false);  // nobody touches the reference
    bool stopped = false;
    QObject::connect(run.get(), &CalibrationRun::runFinished, run.get(), [&](bool s) { stopped = s; });
    atPhase(CalibrationPhase::WaitingForContact, 3000, [this] { run->requestStop(); });
    run->start();

    EXPECT_TRUE(stopped);
    EXPECT_FALSE(run->isRunning());
    EXPECT_FALSE(run->outcome().completed);
    EXPECT_EQ(led[0], "off");
    EXPECT_EQ(led[1], "off");
    EXPECT_EQ(lamps, (std::array<Indicator, 6>{}));
    EXPECT_FALSE(QFile::exists(folder.folder().settingsFilePath()));
    EXPECT_EQ(rig->sim.commands().count("H0000"), 0);
    EXPECT_EQ(rig->sim.commands().constLast(), "X0000");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With a contact limit a reference that never gives steady contact ends the run as a stop once
// the limit has passed; a reference that gives contact is not affected by the limit.
TEST_F(CalibrationRunTest, AContactLimitEndsAWaitThatNeverGetsContact)
{
    struct Case {
        InstrumentModelId model;
        int reference;
        bool timedOut;
    };
    const Case cases[] = {
        {InstrumentModelId::SoftwareCalibration, 1000, true},
        {InstrumentModelId::RegisterCalibration, 1000, true},
        {InstrumentModelId::SoftwareCalibration, 0, true},
        // Just above the contact counts: touched, then a calibration error, again and again.
        {InstrumentModelId::SoftwareCalibration, 1002, true},
        {InstrumentModelId::RegisterCalibration, 1002, true},
        {InstrumentModelId::SoftwareCalibration, 3900, false},
    };
    constexpr int kLimitMs = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        make(c.model);
        rig->sim.setReferenceCounts(c.reference);
        run->setContactLimit(kLimitMs);
        bool stopped = false;
        QObject::connect(run.get(), &CalibrationRun::runFinished, run.get(), [&](bool s) { stopped = s; });
        const std::uint64_t begun = clock.elapsedTotal();
        run->start();
        const std::uint64_t took = clock.elapsedTotal() - begun;

        EXPECT_FALSE(run->isRunning());
        EXPECT_EQ(run->outcome().contactTimedOut, c.timedOut);
        EXPECT_EQ(run->outcome().completed, !c.timedOut);
        EXPECT_EQ(stopped, c.timedOut);
        if (c.timedOut) {
            // Given up at the first wait after the limit (a hold and a failed phase take about 4 s).
            EXPECT_GE(took, std::uint64_t(kLimitMs));
            EXPECT_LT(took, std::uint64_t(kLimitMs + 6000));
            EXPECT_EQ(led[0], "off");
            EXPECT_EQ(rig->sim.commands().count("H0000"), 0);
            EXPECT_FALSE(QFile::exists(folder.folder().settingsFilePath()));
        }
    }
}

TEST_F(CalibrationRunTest, AFailingPhaseRestoresTheCalibrationBytesAndStartsTheAttemptAgain)
{
    make(InstrumentModelId::RegisterCalibration);
    // The probe slips off the clamp in the normal phase; the operator touches again afterwards.
    atPhase(CalibrationPhase::Normal, 300, [this] { rig->sim.lift(); });
    CalibrationBytes atFailure{};
    QObject::connect(run.get(), &CalibrationRun::attemptFailed, run.get(), [&] {
        for (int i = 0; i < 4; ++i) atFailure[i] = rig->sim.registerValue(0x0D + i);
        EXPECT_EQ(statuses.constLast(), CalibrationRun::failureStatus());
    });
    run->start();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
    EXPECT_EQ(messages.shown()[0].text, "Calibration error! Please try again.");
    EXPECT_EQ(atFailure, (CalibrationBytes{30, 29, 30, 29}));
    const QStringList commands = rig->sim.commands();
    const int failed = commands.indexOf("C00FF");
    ASSERT_GT(failed, 0);
    EXPECT_EQ(without(commands.mid(failed, 10), D),
              (QStringList{"C00FF", "F00FF", "W0D1E", "W0E1D", "W0F1E", "W101D", "L0000", "C0000", "F007F"}));
    EXPECT_EQ(run->outcome().attempts, 2);
    EXPECT_TRUE(run->outcome().completed);
    EXPECT_TRUE(run->outcome().passed);
}

TEST_F(CalibrationRunTest, StopDuringThePhasesIsHonouredAtTheNextWaitEvenAfterAFailedPhase)
{
    // The phases run to their end and are stored; the removal wait then ends at once.
    make(InstrumentModelId::SoftwareCalibration);
    rig->sim.setReferenceCounts(3900);
    atPhase(CalibrationPhase::Normal, 200, [this] { run->requestStop(); });
    run->start();
    EXPECT_TRUE(run->outcome().completed);
    EXPECT_EQ(storedSettings().intValue(SettingLine::FullScaleNormal), 3900);
    EXPECT_EQ(led[0], "off");

    // A phase that fails after the Stop does not wait for the reference again.
    make(InstrumentModelId::SoftwareCalibration);
    atPhase(CalibrationPhase::Normal, 200, [this] { run->requestStop(); });
    atPhase(CalibrationPhase::Normal, 300, [this] { rig->sim.lift(); });
    run->start();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, CalibrationRun::errorMessage());
    EXPECT_EQ(run->outcome().attempts, 2);
    EXPECT_FALSE(run->outcome().completed);
    EXPECT_EQ(rig->sim.commands().count("F0000"), 1);  // no second phase start
}

TEST_F(CalibrationRunTest, ContactLostDuringTheHoldStartsTheAttemptAgainSilently)
{
    make(InstrumentModelId::SoftwareCalibration);
    atPhase(CalibrationPhase::Hold, 700, [this] { rig->sim.lift(); });
    run->start();
    EXPECT_EQ(run->outcome().attempts, 2);
    EXPECT_TRUE(run->outcome().passed);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(rig->sim.commands().count("H0000"), 1);
}

TEST_F(CalibrationRunTest, SoundChoiceDecidesTheTones)
{
    make(InstrumentModelId::SoftwareCalibration);
    // Single: hold start and two countdown steps, the end of the normal phase, the result.
    run->setSound(MeasureSound::Single);
    run->start();
    EXPECT_EQ(rig->sim.tones(), (QStringList{"SD05D", "SD05D", "SD05D", "SA060", "S8863"}));

    // Standard also sounds at the phase start and every 300 ms of the phases.
    rig->sim.clearRecords();
    run->setSound(MeasureSound::Standard);
    run->start();
    const QStringList tones = rig->sim.tones();
    EXPECT_EQ(tones.mid(0, 4), (QStringList{"SD05D", "SD05D", "SD05D", "SD05D"}));
    EXPECT_GE(tones.count("SD05D"), 4 + 2 * 5);
    EXPECT_EQ(tones.count("SA060"), 1);
    EXPECT_EQ(tones.constLast(), "S8863");

    rig->sim.clearRecords();
    run->setSound(MeasureSound::Mute);
    run->start();
    EXPECT_TRUE(rig->sim.tones().isEmpty());
    EXPECT_TRUE(run->outcome().passed);
}

TEST_F(CalibrationRunTest, UnpluggingEndsTheRunWithTheOfflineNotice)
{
    make(InstrumentModelId::SoftwareCalibration);
    rig->hands.setEnabled(false);
    atPhase(CalibrationPhase::WaitingForContact, 500, [this] { rig->sim.unplug(); });
    run->start();
    EXPECT_FALSE(run->isRunning());
    EXPECT_FALSE(run->outcome().completed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, CalibrationRun::offlineText());
    EXPECT_EQ(led[0], "off");
}

TEST_F(CalibrationRunTest, RemovalWaitCountsDownFiveSecondsWhenTheProbeStays)
{
    make(InstrumentModelId::SoftwareCalibration);
    rig->hands.setDelays(600, 60000);  // touches, but does not lift within the removal wait
    QStringList countdown;
    QObject::connect(run.get(), &CalibrationRun::countdownChanged, run.get(), [&](const QString& text) {
        if (countdown.isEmpty() || countdown.constLast() != text) countdown << text;
    });
    std::uint64_t removalStart = 0;
    QObject::connect(run.get(), &CalibrationRun::phaseChanged, run.get(), [&](CalibrationPhase phase) {
        if (phase == CalibrationPhase::Removal) removalStart = clock.elapsedTotal();
    });
    run->start();
    EXPECT_GE(clock.elapsedTotal() - removalStart, 5000u);
    EXPECT_LT(clock.elapsedTotal() - removalStart, 5100u);
    ASSERT_GE(countdown.size(), 3);
    EXPECT_EQ(countdown[1], "5.0 Sec");
    EXPECT_TRUE(countdown.contains("0.1 Sec"));
    EXPECT_EQ(countdown.constLast(), "");  // cleared at the end
    EXPECT_TRUE(run->outcome().passed);
}

}  // namespace
}  // namespace tork
