// The eight graph pages' designs: sizes, captions and print texts.
#include "ui/pages/graph_designs.h"

#include "analysis/chart_texts.h"
#include "analysis/page_captions.h"

#include <array>

namespace vexa {

namespace {

using G = GraphId;
// clang-format off
const std::array<GraphPageDesign, kGraphPageCount> designs{{
    {G::Bounce1, "frmAPBounce", analysis::unfilledBounceCaption(1), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3480, 1095, 4800, 1455, 6360, 1455, false,
     "Printing AP1 Bounce Height Graph", "Analysis Point 1 Bounce Height Distribution - ", 1, true},
    {G::Bounce2, "frmAPBounce2", analysis::unfilledBounceCaption(2), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3600, 975, 4800, 1455, 6360, 1455, true,
     "Printing AP2 Bounce Height Graph", "Analysis Point 2 Bounce Height Distribution - ", 2, true},
    {G::Bounce3, "frmAPBounce3", analysis::unfilledBounceCaption(3), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3480, 1095, 4800, 1455, 6360, 1455, true,
     "Printing AP3 Bounce Height Graph", "Analysis Point 3 Bounce Height Distribution - ", 3, true},
    {G::Velocity1, "frmAPVelocity", analysis::unfilledVelocityCaption(1), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 975, 3360, 1095, 4680, 1455, 6240, 1455, false,
     "Printing AP1 Velocity Graph", "Analysis Point 1 Velocity Distribution - ", 1, false},
    {G::Velocity2, "frmAPVelocity2", analysis::unfilledVelocityCaption(2), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 1095, 3480, 975, 4680, 1455, 6240, 1455, true,
     "Printing AP2 Velocity Graph", "Analysis Point 2 Velocity Distribution - ", 2, false},
    {G::Velocity3, "frmAPVelocity3", analysis::unfilledVelocityCaption(3), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 975, 3360, 975, 4680, 1455, 6240, 1455, true,
     "Printing AP3 Velocity Graph", "Analysis Point 3 Velocity Distribution - ", 3, false},
    {G::BounceHeight, "frmBounceHeight", "Bounce Height Graph", "grpBounceHeight",
     600, 120, 7335, 4335, 1200, 1455, 2760, 1455, 4560, 1455, 6240, 1455, false,
     "Printing Bounce Height Graph", "Bounce Height Graph - ", 0, true},
    {G::Velocity, "frmVelocityGraph", "Velocity Graph", "grpVelocity",
     840, 240, 6855, 4095, 1200, 1455, 2760, 1455, 4440, 1455, 6240, 1455, false,
     "Printing Velocity Graph", "Velocity Graph - ", 0, false},
}};
// clang-format on

} // namespace

const GraphPageDesign& graphDesign(GraphId id)
{
    return designs[static_cast<size_t>(id)];
}

const ChartData& graphData(const RunResults& results, GraphId id)
{
    const GraphPageDesign& d = graphDesign(id);
    const size_t k = static_cast<size_t>(d.point);
    if (d.point == 0)
        return d.bounce ? results.bounceHeightGraph : results.velocityGraph;
    return d.bounce ? results.bounceChart[k] : results.velocityChart[k];
}

ChartDrawing graphChart(GraphId id, const ChartData& data)
{
    const GraphPageDesign& d = graphDesign(id);
    ChartDrawing c;
    c.style = d.point != 0 ? ChartStyle::Bars : ChartStyle::Line;
    c.data = data;
    c.bottomTitle = QString::fromLatin1(data.bottomTitle.c_str());
    c.leftTitle =
        QString::fromLatin1(d.point != 0 ? analysis::kFrequencyTitle : data.leftTitle.c_str());
    if (d.point != 0)
        c.labelInterval = shownLabelInterval(static_cast<int>(data.points.size()));
    return c;
}

QString printedGraphTitle(GraphId id, const QString& path)
{
    return QString::fromLatin1(graphDesign(id).printedPrefix) + path;
}

} // namespace vexa
