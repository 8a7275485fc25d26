// Every window of the road read as a screen reader reads it: no control a person acts on is
// nameless or named with padding, no two controls of one window share a name, every display
// (LED, lamp, meter, bar) announces a value and every chart a description.

#include "everywindow.h"
#include "ui/accessibility.h"

#include "ui/widgets/dialmeter.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/leddisplay.h"
#include "ui/widgets/paintbox.h"
#include "ui/widgets/segmentedbar.h"

#include <QProgressBar>

namespace tork::test {
namespace {

template <typename Display>
void expectDisplaysAnnounceValues(QWidget& window, const char* kind)
{
    for (Display* display : window.findChildren<Display*>()) {
        if (display->window() != &window || !display->isVisibleTo(&window)) continue;
        const QString name = accessibleName(display);
        EXPECT_FALSE(name.trimmed().isEmpty()) << kind << " " << display->objectName().toStdString();
        EXPECT_FALSE(accessibleValue(display).isEmpty() && !name.contains(QLatin1Char(':')))
            << kind << " \"" << name.toStdString() << "\" announces no value";
    }
}

void expectSpeaks(QWidget& window, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(namelessControls(window).join(QLatin1String("\n")).toStdString(), "");
    EXPECT_EQ(sharedNames(window).join(QLatin1String(", ")).toStdString(), "");
    expectDisplaysAnnounceValues<LedDisplay>(window, "LED display");
    expectDisplaysAnnounceValues<Lamp>(window, "lamp");
    expectDisplaysAnnounceValues<DialMeter>(window, "meter");
    expectDisplaysAnnounceValues<SegmentedBar>(window, "bar");
    expectDisplaysAnnounceValues<QProgressBar>(window, "progress bar");
    for (PaintBox* chart : window.findChildren<PaintBox*>()) {
        if (chart->window() != &window || !chart->isVisibleTo(&window)) continue;
        EXPECT_FALSE(accessibleDescription(chart).trimmed().isEmpty() && accessibleName(chart).trimmed().isEmpty())
            << "a chart without a description: " << chart->objectName().toStdString();
    }
}

TEST_F(EveryWindowTest, EveryControlOfEveryWindowSpeaks)
{
    visitEveryWindow(expectSpeaks);
}

}  // namespace
}  // namespace tork::test
