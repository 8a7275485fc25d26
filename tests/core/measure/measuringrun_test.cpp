/*
 * These tests check the measuring rules (gain, contact threshold, channel and lamp commands,
 * stability grades and averages) and drive MeasuringRun against a simulated instrument. The run,
 * the device link, the simulator and a virtual operator that places the probe on whatever point
 * the run shows all share one VirtualClock. The tests check results right after run.start(), so
 * each call returns with the run already ended. The fixture records completed points and contact
 * losses from the run's signals, and atPosition schedules actions a set time after a signal. Sent
 * commands and tones are read back from the simulator, and questions are answered by
 * ScriptedMessages.
 */
#include "core/measure/measuringrun.h"

#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "support/compensationfactors.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tork {
namespace {

// ME k reads 20 + 3k microamperes, exactly: full scale 4000 makes every value a whole count.
PatientProfile steppedProfile()
{
    PatientProfile profile;
    profile.name = QStringLiteral("Stepped");
    // ME1 reads 23, ME2 26, ME3 29 and ME14 62, the values the tests below expect.
    for (int me = 1; me <= kPointCount; ++me) profile.microamps[me - 1] = 20 + 3 * me;
    return profile;
}

PatientProfile steadyProfile(double microamps)
{
    PatientProfile profile = PatientProfile::even(microamps);
    // Zero noise makes every reading equal, so the stability ring's deviation is 0 and quality is
    // 100.
    profile.noiseCounts = 0;
    return profile;
}

// position is the run's step and me the point measured there. They differ when the order is not
// 1..24 or when a point is skipped.
struct Completion {
    int position;
    int me;
};

class MeasuringRunTest : public ::testing::Test {
protected:
    MeasuringRunTest()
    {
        // The day-count source is fixed, so measurementDateTime becomes exactly 46000.25. The
        // operator's shown point follows the run, so it touches whatever point the run displays.
        // Records are cleared last, so setup traffic is not counted.
        sim.setProfile(steppedProfile());
        link.install();
        state.rebuildTables();
        run.setDayCountSource([] { return 46000.25; });
        op.setShownPoint([this] { return run.currentPoint(); });
        op.setEnabled(true);
        QObject::connect(&run, &MeasuringRun::pointCompleted, [this](int position, int me, Stability) {
            completions.push_back({position, me});
        });
        QObject::connect(&run, &MeasuringRun::contactLost, [this](int position) { lostAt.push_back(position); });
        sim.clearRecords();
    }

    void useSettings(int line, int value)
    {
        state.settings.setInt(line, value);
        // The tables are rebuilt after the setting changes, so the run sees the new value.
        state.rebuildTables();
    }
    // Runs `action` once, `delayMs` after the first time the signal fires for `position`.
    template <typename Signal>
    void atPosition(Signal signal, int position, int delayMs, std::function<void()> action)
    {
        // The flag is shared by every copy of the lambda. The connection stays for the fixture's
        // lifetime, but it acts only once, even when later runs fire the same signal again.
        auto done = std::make_shared<bool>(false);
        QObject::connect(&run, signal, &run, [this, position, delayMs, action, done](int p) {
            // Other positions, and later firings for the same position (such as a restarted
            // point), are ignored.
            if (p != position || *done) return;
            *done = true;
            // Scheduled on the virtual clock with the run as context, so it fires during the run's
            // own waiting.
            clock.callAfter(delayMs, &run, action);
        });
    }
    QStringList commandsExceptReadings() const
    {
        QStringList result;
        // D0000 is sent for every reading, so dropping it leaves the run's control commands.
        for (const QString& c : sim.commands())
            if (c != QLatin1String("D0000")) result << c;
        return result;
    }
    std::vector<int> completedPoints() const
    {
        std::vector<int> mes;
        for (const Completion& c : completions) mes.push_back(c.me);
        return mes;
    }

    // Members are built in declaration order, so the clock, simulator, link, state and measurement
    // exist before the run and operator that take them.
    VirtualClock clock;
    SimulatedInstrument sim{clock};
    DeviceLink link{sim, clock};
    ProgramState state;
    CurrentMeasurement measurement;
    MeasuringRun run{state, measurement, link, clock};
    VirtualOperator op{sim, clock, VirtualOperator::PointOrder{}};
    test::ScriptedMessages messages;
    std::vector<Completion> completions;
    std::vector<int> lostAt;
};

TEST(MeasuringRules, ThresholdGainChannelsAndLamps)
{
    // Full scale 4000 gives 20 counts per microampere, and the threshold is factor × gain: 1.0 ×
    // 20 = 20, and 0.5 × 4060 / 200 = 10.15.
    EXPECT_DOUBLE_EQ(gainOf(4000), 20.0);
    EXPECT_DOUBLE_EQ(contactThreshold(1.0, 4000), 20.0);
    EXPECT_DOUBLE_EQ(contactThreshold(0.5, 4060), 10.15);

    // Codes 0 to 4 map to K0001..K0005; code 9 falls back to K0001.
    const std::vector<std::pair<int, const char*>> channels{{0, "K0001"}, {1, "K0002"}, {2, "K0003"},
                                                            {3, "K0004"}, {4, "K0005"}, {9, "K0001"}};
    for (const auto& [code, command] : channels) EXPECT_EQ(channelCommand(code), QLatin1String(command)) << code;
    EXPECT_EQ(channelCompanionCommand(0), QStringLiteral("I0000"));
    EXPECT_EQ(channelCompanionCommand(2), QStringLiteral("I00FF"));

    // Deviation up to 20 is green and up to 40 yellow. Anything above 40, such as 40.5, is red.
    const std::vector<std::pair<double, Stability>> grades{
        {0, Stability::Green}, {20, Stability::Green}, {20.01, Stability::Yellow},
        {40, Stability::Yellow}, {40.5, Stability::Red}};
    for (const auto& [sd, grade] : grades) EXPECT_EQ(stabilityOf(sd), grade) << sd;
    EXPECT_EQ(completionLampCommands(Stability::Green), (QStringList{"F00FF", "C0000"}));
    EXPECT_EQ(completionLampCommands(Stability::Yellow), (QStringList{"F00FF", "C00FF"}));
    EXPECT_EQ(completionLampCommands(Stability::Red), (QStringList{"F0000", "C00FF"}));
}

TEST(MeasuringRules, RingKeepsTheLastTwentyReadingsAndTheirPopulationDeviation)
{
    StabilityRing ring;
    // Filling the ring with one value gives deviation 0.
    ring.fill(1000);
    EXPECT_DOUBLE_EQ(ring.standardDeviation(), 0.0);
    // Ten readings of 990 and ten of 1010: population deviation exactly 10.
    for (int i = 0; i < 10; ++i) {
        ring.put(990);
        ring.put(1010);
    }
    EXPECT_NEAR(ring.standardDeviation(), 10.0, 1e-9);
    // Twenty more steady readings push every old one out.
    for (int i = 0; i < 20; ++i) ring.put(2000);
    EXPECT_DOUBLE_EQ(ring.standardDeviation(), 0.0);
}

TEST(MeasuringRules, AveragesOfTheCurrentMeasurement)
{
    CurrentMeasurement m;
    // With nothing measured, both averages are empty.
    EXPECT_FALSE(m.valueAverage());
    EXPECT_FALSE(m.qualityAverage());
    m.values[0] = 40;
    m.values[5] = 60;
    m.quality[0] = 90;
    m.quality[5] = -5;  // an unusable point counts as a point, its score as nothing
    EXPECT_TRUE(m.anyValue());
    EXPECT_FALSE(m.allValues());
    // Only measured points count: (40 + 60) / 2 = 50, not a mean over 24 slots. For quality, the
    // -5 point adds 0 to the sum but still counts: (90 + 0) / 2 = 45.
    EXPECT_DOUBLE_EQ(*m.valueAverage(), 50.0);
    EXPECT_DOUBLE_EQ(*m.qualityAverage(), 45.0);
}

TEST_F(MeasuringRunTest, FullAutomaticRunStoresEveryPointWithStandardSounds)
{
    run.start();
    ASSERT_FALSE(run.isRunning());
    ASSERT_EQ(completions.size(), 24u);
    for (int me = 1; me <= kPointCount; ++me) {
        const double expected = 20 + 3 * me;
        EXPECT_DOUBLE_EQ(measurement.value(me), expected) << "ME" << me;
        EXPECT_DOUBLE_EQ(measurement.quality[me - 1], 100.0) << "ME" << me;
        // The compensated value is the value times the built-in factor of the point's meridian.
        EXPECT_NEAR(measurement.compensated[me - 1], expected * test::kBuiltInFactors[meridianOfPoint(me) - 1], 1e-9);
        EXPECT_EQ(completions[me - 1].position, me);
    }
    EXPECT_TRUE(lostAt.empty());
    EXPECT_TRUE(measurement.hasData);
    EXPECT_EQ(state.analysedPointsCounter, 24);
    EXPECT_DOUBLE_EQ(state.measurementDateTime, 46000.25);

    const QStringList commands = commandsExceptReadings();
    // The run opens with these four commands, and the last point's channel starts at K0001. A
    // closing X0000 ends the run.
    EXPECT_EQ(commands.mid(0, 4), (QStringList{"X0000", "L0000", "I0000", "K0001"}));
    EXPECT_EQ(commands.last(), QStringLiteral("X0000"));
    EXPECT_EQ(commands.count(QStringLiteral("F00FF")), 24);  // 24 green "completed" lamps
    // Sent once per point, like the green lamp.
    EXPECT_EQ(commands.count(QStringLiteral("C007F")), 24);

    // Five countdown tones and the completion tone per point; the last point has its own.
    QStringList expectedTones;
    for (int p = 1; p <= kPointCount; ++p) {
        for (int i = 0; i < 5; ++i) expectedTones << "SB660";
        expectedTones << (p < kPointCount ? QStringList{"S6862"} : QStringList{"S6864", "S4F62"});
    }
    EXPECT_EQ(sim.tones(), expectedTones);
}

TEST_F(MeasuringRunTest, SingleSoundPlaysAtSamplingStartAndCompletion)
{
    // In Single mode, SC040 marks each sampling start and SB660 each completion. Only the last
    // point adds S6862; in Mute mode nothing sounds.
    useSettings(SettingLine::MeasureSound, MeasureSound::Single);
    run.start();
    QStringList expectedTones;
    for (int p = 1; p < kPointCount; ++p) expectedTones << "SC040" << "SB660";
    expectedTones << "SC040" << "SB660" << "S6862";
    EXPECT_EQ(sim.tones(), expectedTones);

    sim.clearRecords();
    useSettings(SettingLine::MeasureSound, MeasureSound::Mute);
    run.start();
    EXPECT_TRUE(sim.tones().isEmpty());
}

TEST_F(MeasuringRunTest, SteadyThousandCountsIsFiftyMicroampsWithFullQuality)
{
    // 50 µA reads as 1000 counts at gain 20. The compensated value 55.405 equals 50 × 1.1081, the
    // HT factor.
    sim.setProfile(steadyProfile(50));
    run.start();
    EXPECT_DOUBLE_EQ(measurement.value(HT), 50.0);
    EXPECT_DOUBLE_EQ(measurement.quality[HT - 1], 100.0);
    EXPECT_NEAR(measurement.compensated[HT - 1], 55.405, 1e-9);
}

// Readings that move while the probe rests. Every reading is one exchange of 2 ms, written at
// an even number of milliseconds after the sampling window opens (t0) and judged by the time
// its reply arrives, 2 ms later. The window takes readings until 2500 ms have passed, so the
// last one kept is written at t0 + 2496; the averaging window holds those whose reply comes at
// 2000 ms or later: written at 1998 .. 2496, 250 readings. The stability ring holds the last
// 20, written at 2458 .. 2496.
TEST_F(MeasuringRunTest, ValueIsTheAveragingWindowsMeanAndQualityTheSpreadOfTheLastTwenty)
{
    // Muted, so the tone checks play no part here.
    useSettings(SettingLine::MeasureSound, MeasureSound::Mute);
    std::vector<SampleView> samples;
    QObject::connect(&run, &MeasuringRun::sampled, [&](const SampleView& v) {
        // Only samples of the third position are kept, so samples.back() is its last reading.
        if (run.currentPosition() == 3) samples.push_back(v);
    });
    std::vector<Stability> stabilities;
    QObject::connect(&run, &MeasuringRun::pointCompleted, [&](int position, int, Stability s) {
        if (position == 3) {
            stabilities.push_back(s);
            // Stopping after position 3 ends each run there. The connection stays for the second
            // run too.
            run.requestStop();
        }
    });

    // Stepped: ME3 reads 50 uA (1000 counts at 20 counts per uA) and 53 uA (1060 counts) from
    // t0 + 2477 on. Averaged: 240 readings of 1000 and 10 of 1060, (240000 + 10600) / 250 =
    // 1002.4 counts = 50.12 uA. Ring: ten of 1000 and ten of 1060, mean 1030, every reading 30
    // from it: deviation 30, quality 70, yellow.
    sim.setProfile(steadyProfile(50));
    // Index 2 is ME3. The profile switches 2477 ms into ME3's sampling window.
    atPosition(&MeasuringRun::samplingStarted, 3, 2477, [this] {
        PatientProfile stepped = sim.profile();
        stepped.microamps[2] = 53;
        sim.setProfile(stepped);
    });
    run.start();
    ASSERT_FALSE(samples.empty());
    // The final sample shows the full averaging window of 250 and the raised reading.
    EXPECT_EQ(samples.back().samplingCount, 250);
    EXPECT_EQ(samples.back().reading, 1060);
    EXPECT_NEAR(measurement.value(3), 50.12, 1e-12);
    EXPECT_NEAR(measurement.quality[2], 70.0, 1e-9);
    EXPECT_EQ(stabilities, std::vector<Stability>{Stability::Yellow});

    // Drifting by 1000 counts a second: each reading lies 2 counts above the one before. The
    // 250 averaged readings run from r - 498 to the last one, r, so their mean is r - 249.
    // Ring: 20 readings 2 apart, population deviation 2 x sqrt((20^2 - 1) / 12) = sqrt(133)
    // = 11.5325625946708; quality 88.4674374053292, green.
    measurement.clear();
    samples.clear();
    stabilities.clear();
    PatientProfile drifting = steadyProfile(50);
    drifting.driftCountsPerSecond = 1000;
    sim.setProfile(drifting);
    run.start();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back().samplingCount, 250);
    const int last = samples.back().reading;
    // 1000 counts a second over 2 ms between readings is 2 counts.
    EXPECT_EQ(last - samples[samples.size() - 2].reading, 2);
    // The mean counts are divided by gain 20 to give microamperes.
    EXPECT_NEAR(measurement.value(3), (last - 249) / 20.0, 1e-12);
    EXPECT_NEAR(measurement.quality[2], 88.4674374053292, 1e-9);
    EXPECT_EQ(stabilities, std::vector<Stability>{Stability::Green});
}

TEST_F(MeasuringRunTest, ContactAtTwentyOneCountsButNotAtTwenty)
{
    struct Case {
        double microamps;
        bool contact;
    };
    // At gain 20 the threshold is 20 counts. 1.0 µA gives exactly 20 and no contact, while 1.05 µA
    // gives 21 and contact.
    for (const Case& c : {Case{1.0, false}, Case{1.05, true}}) {
        sim.setProfile(steadyProfile(c.microamps));
        bool sampled = false;
        auto connection = QObject::connect(&run, &MeasuringRun::samplingStarted, [&] { sampled = true; });
        // Stops the run 3000 ms in, whether or not contact was ever found.
        clock.callAfter(3000, &run, [this] { run.requestStop(); });
        run.start();
        // Disconnected each round, because the lambda refers to a local that ends with the loop
        // body.
        QObject::disconnect(connection);
        EXPECT_EQ(sampled, c.contact) << c.microamps << " uA";
        EXPECT_EQ(measurement.value(1) != 0, c.contact);
        measurement.clear();
    }
}

TEST_F(MeasuringRunTest, ContactLostWhileSamplingRestartsThePoint)
{
    // The probe is lifted 1000 ms into ME3's sampling. Contact is lost there once, the point
    // restarts and still completes with 29.
    atPosition(&MeasuringRun::samplingStarted, 3, 1000, [this] { sim.lift(); });
    run.start();
    EXPECT_EQ(lostAt, std::vector<int>{3});
    ASSERT_EQ(completions.size(), 24u);
    EXPECT_EQ(completions[2].position, 3);
    EXPECT_DOUBLE_EQ(measurement.value(3), 29.0);
    // One more than the 24 points, because ME3 was opened twice.
    EXPECT_EQ(commandsExceptReadings().count(QStringLiteral("F007F")), 25);
}

TEST_F(MeasuringRunTest, LiftOffTimeOutAnsweredNoEndsTheRunAfterThePoint)
{
    // The second delay keeps the probe on the point past the lift-off limit. The planned answer
    // "no" ends the run after ME1.
    op.setDelays(600, 7000);  // the operator keeps the probe on the point too long
    messages.planAnswers({false});
    run.start();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::ImportantQuestion);
    EXPECT_EQ(messages.shown()[0].text, MeasuringRun::timeOutQuestion());
    EXPECT_EQ(completedPoints(), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(measurement.value(1), 23.0);
    EXPECT_DOUBLE_EQ(measurement.value(2), 0.0);
    // These two tones appear back to back.
    EXPECT_TRUE(sim.tones().join(',').contains(QStringLiteral("S5662,S8960")));
    EXPECT_EQ(commandsExceptReadings().last(), QStringLiteral("X0000"));
}

TEST_F(MeasuringRunTest, LiftOffTimeOutAnsweredYesGoesOnAndTheLastPointJustFinishes)
{
    sim.setProfile(steadyProfile(40));
    op.setDelays(600, 7000);
    // Every question is answered yes. There are 23 questions for 24 points, since the last point
    // has none.
    messages.setFallback(true);
    run.start();
    EXPECT_EQ(completions.size(), 24u);
    EXPECT_EQ(messages.shown().size(), 23);  // never after position 24
    for (int me = 1; me <= kPointCount; ++me) EXPECT_DOUBLE_EQ(measurement.value(me), 40.0);
}

TEST_F(MeasuringRunTest, ManualModeWaitsForStartAndPausesBetweenPoints)
{
    // Method 0 is manual: each point waits for Start, requested here 800 ms after it is enabled.
    useSettings(SettingLine::MeasuringMethod, 0);
    std::vector<std::uint32_t> completedAt, openedAt;
    QObject::connect(&run, &MeasuringRun::manualStartEnabledChanged, [this](bool enabled) {
        if (enabled) clock.callAfter(800, &run, [this] { run.requestManualStart(); });
    });
    QObject::connect(&run, &MeasuringRun::pointCompleted, [&] { completedAt.push_back(clock.tick()); });
    QObject::connect(&run, &MeasuringRun::pointOpened, [&] { openedAt.push_back(clock.tick()); });
    run.start();
    ASSERT_EQ(completions.size(), 24u);
    for (int me = 1; me <= kPointCount; ++me) {
        EXPECT_DOUBLE_EQ(measurement.value(me), 20 + 3 * me) << "ME" << me;
        EXPECT_DOUBLE_EQ(measurement.quality[me - 1], 100.0) << "ME" << me;
    }
    // At least 1500 ms pass between a completion and the next point's opening.
    for (std::size_t i = 1; i < openedAt.size(); ++i) EXPECT_GE(openedAt[i] - completedAt[i - 1], 1500u);
    const QStringList commands = commandsExceptReadings();
    EXPECT_EQ(commands.mid(0, 4), (QStringList{"X0000", "L0000", "I0000", "K0000"}));
    EXPECT_EQ(commands.count(QStringLiteral("K0001")), 24);  // the channel is chosen at each Start
    // One K0000 at setup plus one after each of the 24 points gives 25.
    EXPECT_EQ(commands.count(QStringLiteral("K0000")), 25);  // and dropped after each point
    EXPECT_FALSE(run.manualStartEnabled());
}

TEST_F(MeasuringRunTest, TableClickOnME14WhileWaitingMovesTheRun)
{
    // A click on ME14, 100 ms after position 3 opens, jumps the run. ME3..ME13 stay at 0, and ME14
    // reads 20 + 42 = 62.
    atPosition(&MeasuringRun::pointOpened, 3, 100, [this] { EXPECT_TRUE(run.selectPosition(14)); });
    run.start();
    std::vector<int> expected{1, 2};
    for (int me = 14; me <= kPointCount; ++me) expected.push_back(me);
    EXPECT_EQ(completedPoints(), expected);
    EXPECT_DOUBLE_EQ(measurement.value(14), 62.0);
    for (int me = 3; me < 14; ++me) EXPECT_DOUBLE_EQ(measurement.value(me), 0.0) << "ME" << me;
    EXPECT_FALSE(run.selectPosition(5));  // idle: clicks are not taken
}

TEST_F(MeasuringRunTest, StopDuringSamplingEndsTheRunAfterThatPoint)
{
    // A stop during sampling lets point 5 finish; then the run closes with X0000.
    atPosition(&MeasuringRun::samplingStarted, 5, 1000, [this] { run.requestStop(); });
    run.start();
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(completedPoints(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(measurement.value(6), 0.0);
    EXPECT_EQ(commandsExceptReadings().last(), QStringLiteral("X0000"));
}

TEST_F(MeasuringRunTest, OfflineRunIsRefusedAndSendsNothing)
{
    sim.unplug();
    // Cleared after unplugging, so the empty check sees only what start sends.
    sim.clearRecords();
    run.start();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::ImportantNotice);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("T.O.R.K. is off-line! Please reconnect the device."));
    EXPECT_TRUE(sim.commands().isEmpty());
    EXPECT_FALSE(run.isRunning());
}

TEST_F(MeasuringRunTest, InstrumentUnpluggedMidRunEndsTheRunWithTheOfflineNotice)
{
    // Unplugged during ME2's sampling: only ME1 completes, and the offline notice is shown once.
    atPosition(&MeasuringRun::samplingStarted, 2, 1000, [this] { sim.unplug(); });
    run.start();
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(completedPoints(), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(measurement.value(2), 0.0);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, MeasuringRun::offlineText());
}

TEST_F(MeasuringRunTest, ProbeFaultDuringSamplingRestartsThePointAndRaisesTheNoticeOnce)
{
    int shown = 0, hidden = 0;
    // Only the probe-fault notice is counted as shown, while hidden counts every hide.
    QObject::connect(&link, &DeviceLink::noticeShown, [&](const QString&, const QString& text, bool) {
        if (text == DeviceLink::probeFaultText()) ++shown;
    });
    QObject::connect(&link, &DeviceLink::noticeHidden, [&] { ++hidden; });
    // The fault starts 500 ms into ME2's sampling and clears 1000 ms later. The notice appears and
    // hides once, contact is lost at ME2, and the point restarts and completes with 26.
    atPosition(&MeasuringRun::samplingStarted, 2, 500, [this] {
        sim.setProbeFault(true);
        clock.callAfter(1000, &run, [this] { sim.setProbeFault(false); });
    });
    run.start();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(lostAt, std::vector<int>{2});
    EXPECT_EQ(completions.size(), 24u);
    EXPECT_DOUBLE_EQ(measurement.value(2), 26.0);
}

TEST_F(MeasuringRunTest, RecalledMeasurementIsMeasuredOverOrCleared)
{
    struct Case {
        bool clearFirst;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        // Refilled each round, so both answers start from the same recalled measurement: values
        // 33, quality 90, key 7 and one memo.
        measurement.values.fill(33);
        measurement.quality.fill(90);
        measurement.hasData = true;
        state.currentMeasurementKey = 7;
        state.measurementMemo = QStringList{"memo"};
        messages.clear();
        messages.planAnswers({c.clearFirst});
        sim.clearRecords();
        bool cleared = false;
        auto clearedConnection = QObject::connect(&run, &MeasuringRun::measurementCleared, [&] { cleared = true; });
        // Stops after position 2, so ME1 and ME2 are measured anew and ME3 onward show whether the
        // old values survived.
        auto stopConnection = QObject::connect(&run, &MeasuringRun::pointCompleted, [this](int position) {
            if (position == 2) run.requestStop();
        });
        run.start();
        QObject::disconnect(clearedConnection);
        QObject::disconnect(stopConnection);

        ASSERT_GE(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, MessageKind::InformationQuestion);
        EXPECT_EQ(messages.shown()[0].text, MeasuringRun::clearFirstQuestion());
        EXPECT_EQ(sim.tones().value(0), QStringLiteral("S8863"));
        EXPECT_EQ(cleared, c.clearFirst);
        EXPECT_DOUBLE_EQ(measurement.value(1), 23.0);
        EXPECT_DOUBLE_EQ(measurement.value(2), 26.0);
        EXPECT_DOUBLE_EQ(measurement.value(3), c.clearFirst ? 0.0 : 33.0);
        EXPECT_DOUBLE_EQ(measurement.quality[23], c.clearFirst ? 0.0 : 90.0);
        // The key and memo are cleared only when the answer is yes.
        EXPECT_EQ(state.currentMeasurementKey, c.clearFirst ? 0 : 7);
        EXPECT_EQ(state.measurementMemo.isEmpty(), c.clearFirst);
    }
}

TEST_F(MeasuringRunTest, HighPotentialNeedsConfirmation)
{
    state.highPotential = true;
    messages.planAnswers({false});
    run.start();
    EXPECT_EQ(messages.shown().value(0).text, MeasuringRun::highPotentialQuestion());
    // Declining leaves only the question's two tones and no run commands.
    EXPECT_EQ(sim.commands(), (QStringList{"S885E", "S8862"}));  // the question's tone, nothing of a run
    EXPECT_TRUE(completions.empty());

    // Confirmed: the run selects the high potential and takes its full-scale count.
    sim.setFullScaleCounts(4000, 3600);
    link.readDeviceIdentity();
    sim.setProfile(steadyProfile(50));
    messages.planAnswers({true});
    auto stop = QObject::connect(&run, &MeasuringRun::pointCompleted, [this] { run.requestStop(); });
    run.start();
    QObject::disconnect(stop);
    EXPECT_TRUE(commandsExceptReadings().contains(QStringLiteral("H0000")));
    EXPECT_DOUBLE_EQ(run.gain(), 18.0);
    // Skin draws 1.2 times the current at high potential: 60 uA read at 18 counts per uA.
    EXPECT_DOUBLE_EQ(measurement.value(1), 60.0);
}

TEST_F(MeasuringRunTest, CoupledPairOrderVisitsThePositionsInThatOrder)
{
    // Order mode 1 visits each group of six from the outside in: 1, 6, 2, 5, 3, 4, then the same
    // for 7..12, 13..18 and 19..24.
    useSettings(SettingLine::OrderMode, 1);
    std::vector<int> touched;
    QObject::connect(&op, &VirtualOperator::acted, [&](const QString& what) {
        // The point number follows the eight characters of "touch ME".
        if (what.startsWith(QStringLiteral("touch ME"))) touched.push_back(what.mid(8).toInt());
    });
    run.start();
    const std::vector<int> expected{1, 6, 2, 5, 3, 4, 7, 12, 8, 11, 9, 10, 13, 18, 14, 17, 15, 16, 19, 24, 20, 23, 21, 22};
    EXPECT_EQ(completedPoints(), expected);
    EXPECT_EQ(touched, expected);
    // Each value still lands at its own ME, whatever the visiting order.
    for (int me = 1; me <= kPointCount; ++me) EXPECT_DOUBLE_EQ(measurement.value(me), 20 + 3 * me) << "ME" << me;
}

}  // namespace
}  // namespace tork
