// The barrier page's lines in two decimals, as the summary gives them.
#include "ui/pages/barrier_page_texts.h"

#include "analysis/barrier_distribution.h"
#include "analysis/barrier_statistics.h"
#include "model/unit_system.h"
#include "ui/platform/latin_text.h"

#include <algorithm>

namespace vexa {

namespace {

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// "Impact energy (ft-lb):  50% .. 90% .. 95% .. 98% .. 99% ..  max. .."
QString valuesLine(const QString& head, const analysis::OwnValues& v)
{
    QString line = head + QStringLiteral(":  ");
    for (size_t i = 0; i < analysis::kOwnPercentiles.size(); ++i) {
        if (analysis::kOwnPercentiles[i] == 75)
            continue;
        line += QStringLiteral("%1% %2   ")
                    .arg(analysis::kOwnPercentiles[i])
                    .arg(number(v.percentile[i]));
    }
    return line + QStringLiteral("max. ") + number(v.maximum);
}

ChartDrawing distribution(const std::vector<double>& values, const QString& bottomTitle)
{
    ChartDrawing d;
    d.style = ChartStyle::Bars;
    d.data = analysis::barrierDistribution(values, {}, bottomTitle.toStdString());
    d.bottomTitle = bottomTitle;
    d.leftTitle = QStringLiteral("Number of Rocks");
    d.labelInterval = shownLabelInterval(static_cast<int>(d.data.points.size()));
    return d;
}

} // namespace

BarrierPageTexts barrierPageTexts(const RunResults& results, size_t index, const QString& path)
{
    const Barrier& b = results.barriers.at(index);
    const BarrierTally& t = results.barrierTally.at(index);
    const analysis::BarrierStatistics s = analysis::barrierStatistics(b, t);
    const UnitTexts& u = unitTexts(results.units);
    const QString length = latinText(u.length);
    const QString energy = latinText(u.energy);

    BarrierPageTexts p;
    const QString name = QStringLiteral("Barrier %1: %2").arg(index + 1).arg(latinText(b.name));
    p.caption = name + QStringLiteral("  -  ") + path;
    p.title = QStringLiteral("VEXA ") + name + QStringLiteral(" - ") + path;
    QString where = QStringLiteral("%1 at X = %2 %3")
                        .arg(QString::fromLatin1(barrierKindName(b.kind)), number(b.x), length);
    if (b.kind != Barrier::Kind::Line)
        where += QStringLiteral(", %1 %2 high, inclined %3 degrees")
                     .arg(number(b.height), length, number(b.inclination));
    if (b.kind == Barrier::Kind::Fence)
        where += QStringLiteral(", capacity %1 %2").arg(number(b.capacity), energy);
    if (b.kind == Barrier::Kind::Wall)
        where += QStringLiteral(", coefficients %1 normal, %2 tangential")
                     .arg(number(b.normalCoefficient), number(b.tangentialCoefficient));
    p.lines << where;
    p.lines << QStringLiteral("Rocks reaching it: %1   Stopped: %2   Passed through: %3   "
                              "Overtopped: %4   Rebounded: %5")
                   .arg(t.reached)
                   .arg(t.stopped)
                   .arg(t.passedThrough)
                   .arg(t.overtopped)
                   .arg(t.rebounded);
    if (s.impactHeight && s.impactEnergy) {
        p.lines << valuesLine(QStringLiteral("Impact height (%1)").arg(length), *s.impactHeight);
        p.lines << valuesLine(QStringLiteral("Impact energy (%1)").arg(energy), *s.impactEnergy);
    } else {
        p.lines << QStringLiteral("No rock met it below its top.");
    }
    if (b.kind == Barrier::Kind::Fence)
        p.lines << QStringLiteral("Impacts above the capacity: %1 %")
                       .arg(number(100 * s.shareAboveCapacity));
    if (const char* check = analysis::designCheckText(s); *check)
        p.lines << QStringLiteral("Design check (95 % values): ") + QString::fromLatin1(check);

    std::vector<double> heights, energies;
    for (const BarrierImpact& i : t.impacts) {
        heights.push_back(i.height);
        energies.push_back(i.energy);
    }
    p.energy = distribution(energies, QStringLiteral("Impact Energy (%1)").arg(energy));
    p.height = distribution(heights, QStringLiteral("Impact Height (%1)").arg(length));
    return p;
}

} // namespace vexa
