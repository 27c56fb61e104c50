// The title page and the assumptions: what a reviewer needs to reproduce and judge the run.
#include "ui/report/front_pages.h"

#include "model/display_forms.h"
#include "model/program_version.h"
#include "ui/platform/path_names.h"
#include "ui/report/report_layout.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace vexa {

namespace {

QString number(double x)
{
    return QString::fromStdString(NumberText(x));
}

QString orDash(const std::string& text)
{
    return text.empty() ? QStringLiteral("-") : QString::fromLatin1(text.c_str());
}

} // namespace

FrontPageFacts frontPageFacts(const ReportFront& front, const ReportTexts& texts)
{
    FrontPageFacts facts;
    facts.front = front;
    const QString path = pathText(texts.currentPath);
    facts.inputName = QFileInfo(path).fileName();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        facts.inputSha256 = QString::fromLatin1(
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    facts.date = reportDate();
    return facts;
}

QString reportDate()
{
    return QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
}

void drawTitlePage(QPainter& painter, const FrontPageFacts& facts, const ReportTexts& texts,
                   const RunResults& results)
{
    ReportPageWriter w(painter);
    const TitleBlock& t = facts.front.titleBlock;
    const RunSettings& s = facts.front.run.settings;
    const UnitTexts& u = unitTexts(results.units);
    const QString length = QString::fromLatin1(u.length);
    const QString velocity = QString::fromLatin1(u.velocity);

    w.heading(QStringLiteral("Rock-Fall Simulation Report"), 20);
    w.paragraph(QString::fromLatin1(texts.specifications.remarks.c_str()));
    w.fields({{QStringLiteral("Project"), orDash(t.project)},
              {QStringLiteral("Site or station"), orDash(t.site)},
              {QStringLiteral("Client"), orDash(t.client)},
              {QStringLiteral("Engineer"), orDash(t.engineer)},
              {QStringLiteral("Checker"), orDash(t.checker)},
              {QStringLiteral("Date"), facts.date}},
             12);
    w.subheading(QStringLiteral("Program and input"));
    w.fields(
        {{QStringLiteral("Program"), QStringLiteral("%1 %2").arg(kProgramName, programVersion())},
         {QStringLiteral("Input file"), facts.inputName},
         {QStringLiteral("SHA-256"),
          facts.inputSha256.isEmpty() ? QStringLiteral("(file not readable)") : facts.inputSha256},
         {QStringLiteral("Unit system"),
          results.units == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("U.S.")},
         {QStringLiteral("Random generator"),
          QStringLiteral("the program's generator, seed %1").arg(facts.front.run.seed)}});

    w.subheading(QStringLiteral("Run settings"));
    std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Rocks released"), QString::number(s.numberOfRocks)},
        {QStringLiteral("Rock shape"), QString::fromLatin1(s.shape.c_str())},
        {QStringLiteral("Diameter"), number(s.diameter) + ' ' + length}};
    if (s.shape == kShapeCylindrical)
        rows.push_back({QStringLiteral("Length"), number(s.length) + ' ' + length});
    if (s.shape == kShapeDiscoidal)
        rows.push_back({QStringLiteral("Thickness"), number(s.thickness) + ' ' + length});
    rows.push_back({QStringLiteral("Rock density"),
                    number(s.rockDensity) + ' ' + QString::fromLatin1(u.density)});
    rows.push_back({QStringLiteral("Rock mass"),
                    number(results.displayMass) + ' ' + QString::fromLatin1(u.mass)});
    rows.push_back(
        {QStringLiteral("Starting velocity, X"), number(s.startXVelocity) + ' ' + velocity});
    rows.push_back(
        {QStringLiteral("Starting velocity, Y"), number(s.startYVelocity) + ' ' + velocity});
    rows.push_back(
        {QStringLiteral("Starting zone, Y"),
         QString::fromLatin1(texts.specifications.initialYBase.c_str()) + QStringLiteral(" to ") +
             QString::fromLatin1(texts.specifications.initialYTop.c_str()) + ' ' + length});
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results.analysisPointDefined[static_cast<size_t>(k)])
            rows.push_back({QStringLiteral("Analysis point %1, X").arg(k),
                            number(results.analysisPointX[static_cast<size_t>(k)]) + ' ' + length});
    }
    rows.push_back({QStringLiteral("Cells drawn"), QStringLiteral("%1 to %2")
                                                       .arg(number(s.startingCellNumber))
                                                       .arg(number(s.endingCellNumber))});
    rows.push_back({QStringLiteral("Stop speed"), number(results.stopSpeed) + ' ' + velocity});
    rows.push_back({QStringLiteral("Retention curve step"),
                    number(facts.front.run.retention.step) + ' ' + length});
    rows.push_back({QStringLiteral("Reference X"),
                    facts.front.run.retention.referenceX
                        ? number(*facts.front.run.retention.referenceX) + ' ' + length
                        : QStringLiteral("none")});
    w.fields(rows);
}

void drawAssumptionsPage(QPainter& painter, const RunResults& results)
{
    ReportPageWriter w(painter);
    const bool metric = results.units == UnitSystem::Metric;
    const QString velocity = QString::fromLatin1(unitTexts(results.units).velocity);
    w.heading(QStringLiteral("Assumptions"));
    w.subheading(QStringLiteral("How rocks move in this model"));
    w.paragraph(QStringLiteral(
        "The slope is a two-dimensional profile of straight cells. Each rock is a rigid body "
        "of one shape, size and density, released from a point of the starting zone with the "
        "starting velocities. Between impacts it flies on a parabola under gravity, without "
        "air resistance; its position is evaluated every 0.1 s, and every 0.01 s close to an "
        "impact. At each impact the cell's surface is tilted by a random share of its "
        "roughness angle (the roughness over the rock's radius); the velocity normal to that "
        "surface is reduced by the cell's normal coefficient and the tangential velocity by "
        "its tangential coefficient and by friction that depends on the speeds, and the rock "
        "leaves rolling, with a spin matching its tangential speed. Rocks do not break, do "
        "not hit one another and do not change the slope."));
    w.subheading(QStringLiteral("The stop rule"));
    w.paragraph(
        QStringLiteral(
            "A rock stops where an impact is slower than the stop speed, %1 %2 in this run, or "
            "where it moves back up the slope or meets a wall it cannot pass. The stop speed is "
            "a number in the file's velocity unit: the program's rule of 3 means 3 ft/sec in a "
            "U.S. file but 3 m/sec (about 9.8 ft/sec) in a metric one, so the same slope "
            "described in the two unit systems stops rocks differently. This file is in %3 "
            "units.")
            .arg(QString::fromStdString(NumberText(results.stopSpeed)), velocity,
                 metric ? QStringLiteral("metric") : QStringLiteral("U.S.")));
    w.subheading(QStringLiteral("Percentiles"));
    w.paragraph(QStringLiteral(
        "The rocks' own percentiles are taken from the values the rocks passed each analysis "
        "point with, by linear interpolation between order statistics (the default of the "
        "common numerical libraries); no distribution is assumed. A point passed by fewer "
        "than 30 rocks is marked \"few rocks: indicative only\"."));
    w.paragraph(QStringLiteral(
        "The fitted percentiles, shown as the program has always computed them, assume that "
        "velocity and kinetic energy follow a normal distribution (mean plus a factor times "
        "the standard deviation) and that bounce height follows a log-normal one (geometric "
        "mean times the geometric standard deviation raised to the factor). Where rocks reach "
        "a point in groups, for example some rolling and some bouncing, these forms can lie "
        "far from the rocks' own values, even above the highest value recorded or below the "
        "value most rocks exceed; design from the rocks' own values and their maxima."));
    w.subheading(QStringLiteral("Retention"));
    w.paragraph(QStringLiteral(
        "The share retained before a point is 1 - (rocks passing / rocks released). The "
        "retention curve gives, at each step of X, the share of the released rocks that have "
        "come to rest at or before that X; the X by which 90, 95 and 99 % have stopped is "
        "interpolated linearly between the two steps around it. Rocks that leave the end of "
        "the profile never stop on it."));
}

} // namespace vexa
