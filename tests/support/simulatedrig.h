#pragma once
// The simulated instrument claimed by a device link, with the virtual operator's hands on its
// probe, on the test's clock. The calibration reference reads steadily, without noise.

#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"

namespace tork::test {

struct SimulatedRig {
    SimulatedRig(Clock& clock, InstrumentModelId model)
        : sim(clock, model), link(sim, clock), hands(sim, clock, VirtualOperator::PointOrder{})
    {
        sim.setReferenceNoise(0);
        link.setStartupCheckPending(false);
        link.install();
        hands.setEnabled(true);
    }

    SimulatedInstrument sim;
    DeviceLink link;
    VirtualOperator hands;
};

}  // namespace tork::test
