// Reshaping a study row's slope: the catchment at the toe and the cells' coefficients.
#include "app/runner/catchment_columns.h"

#include "app/runner/runner_road.h"
#include "app/runner/study_numbers.h"
#include "io/input_file_writer.h"
#include "io/open_dispatch.h"
#include "model/display_forms.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

namespace vexa::runner {

namespace {

constexpr const char* kCatchmentColumns[] = {"toe-cell",        "ditch-width",      "ditch-slope",
                                             "ditch-roughness", "ditch-tangential", "ditch-normal",
                                             "road-width",      "point-at-shoulder"};

// cellK-roughness, cellK-tangential, cellK-normal.
struct CellCoefficientColumn
{
    int cell = 0;
    int column = 0; // ColRoughness, ColTangential or ColNormal
};

std::optional<CellCoefficientColumn> cellCoefficientColumn(const std::string& name)
{
    if (name.rfind("cell", 0) != 0)
        return std::nullopt;
    const char* begin = name.data() + 4;
    const char* end = name.data() + name.size();
    int cell = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, cell);
    if (ec != std::errc() || ptr == begin || *begin == '0' || cell < 1)
        return std::nullopt;
    const std::string rest(ptr, end);
    if (rest == "-roughness")
        return CellCoefficientColumn{cell, ColRoughness};
    if (rest == "-tangential")
        return CellCoefficientColumn{cell, ColTangential};
    if (rest == "-normal")
        return CellCoefficientColumn{cell, ColNormal};
    return std::nullopt;
}

bool isCatchmentColumn(const std::string& name)
{
    for (const char* column : kCatchmentColumns) {
        if (name == column)
            return true;
    }
    return false;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A plain decimal number, the whole text (blanks around it aside).
std::optional<double> numberOf(const std::string& text)
{
    return plainNumber(trimmed(text));
}

std::optional<int> wholeNumberOf(const std::string& text)
{
    int value = 0;
    return plainWholeNumber(trimmed(text), value) ? std::optional<int>(value) : std::nullopt;
}

// The row's texts of the shape columns, and where a refusal points.
class ShapeRow
{
  public:
    ShapeRow(const StudyPlan& plan, const StudyVariant& variant) : plan_(plan), variant_(variant) {}

    std::string text(const std::string& name) const
    {
        const int column = plan_.columnOf(name);
        return column > 0 ? trimmed(variant_.cells[static_cast<size_t>(column - 1)])
                          : std::string();
    }
    bool given(const std::string& name) const { return !text(name).empty(); }

    // A number of the column, or nothing (blank); a text that is no number, or one
    // outside [low, high], refuses the row.
    std::optional<double> number(const std::string& name, double low, bool lowIncluded,
                                 const char* what, ShapedSlope& refusal) const
    {
        const std::string t = text(name);
        if (t.empty())
            return std::nullopt;
        const std::optional<double> value = numberOf(t);
        if (!value || *value < low || (!lowIncluded && *value == low)) {
            refuse(refusal, name, std::string("needs ") + what + ", not '" + t + "'");
            return std::nullopt;
        }
        return value;
    }

    void refuse(ShapedSlope& refusal, const std::string& name, const std::string& why) const
    {
        if (refusal.status != ExitDone)
            return; // the first refusal is the one reported
        refusal.status = ExitRefused;
        refusal.message = studyPlace(variant_.line, plan_.columnOf(name), name) + ": " + why;
    }

  private:
    const StudyPlan& plan_;
    const StudyVariant& variant_;
};

double coefficientOf(const SlopeCell& cell, int column)
{
    return column == ColRoughness    ? cell.surfaceRoughness
           : column == ColTangential ? cell.tangentialCoefficient
                                     : cell.normalCoefficient;
}

void setCoefficient(SlopeCell& cell, int column, double value)
{
    (column == ColRoughness    ? cell.surfaceRoughness
     : column == ColTangential ? cell.tangentialCoefficient
                               : cell.normalCoefficient) = value;
}

// The catchment beyond the toe: its floor, rising towards the road at H:V (level when
// the slope is blank or flat), and the level road beyond the shoulder.
struct Catchment
{
    int toeCell = 0;
    double width = 0;
    std::optional<double> slopeHV;
    double roadWidth = 0;
    std::optional<double> coefficient[3];
    int shoulderPoint = 0;
};

std::optional<Catchment> readCatchment(const ShapeRow& row, int cells, ShapedSlope& refusal)
{
    bool any = false;
    for (const char* column : kCatchmentColumns)
        any = any || row.given(column);
    if (!any)
        return std::nullopt;
    Catchment c;
    const std::optional<int> toe = wholeNumberOf(row.text("toe-cell"));
    if (!row.given("toe-cell"))
        row.refuse(refusal, "toe-cell", "a catchment needs the toe cell, where the cut ends");
    else if (!toe || *toe < 1 || *toe > cells)
        row.refuse(refusal, "toe-cell",
                   "needs a cell number from 1 to " + std::to_string(cells) + ", not '" +
                       row.text("toe-cell") + "'");
    else
        c.toeCell = *toe;
    if (const auto width = row.number("ditch-width", 0, false, "a width greater than 0", refusal))
        c.width = *width;
    else if (!row.given("ditch-width"))
        row.refuse(refusal, "ditch-width", "a catchment needs the width of its ditch");
    const std::string slope = row.text("ditch-slope");
    if (slope != "flat")
        c.slopeHV = row.number("ditch-slope", 0, false,
                               "H:V of the rising floor (6 for 6H:1V) or flat", refusal);
    c.roadWidth = row.number("road-width", 0, true, "a width of 0 or more", refusal).value_or(0);
    const char* coefficients[] = {"ditch-roughness", "ditch-tangential", "ditch-normal"};
    for (int k = 0; k < 3; ++k)
        c.coefficient[k] = row.number(coefficients[k], 0, true, "a number of 0 or more", refusal);
    if (row.given("point-at-shoulder")) {
        const std::optional<int> point = wholeNumberOf(row.text("point-at-shoulder"));
        if (!point || *point < 1 || *point > 3)
            row.refuse(refusal, "point-at-shoulder",
                       "needs the analysis point to place, 1, 2 or 3, not '" +
                           row.text("point-at-shoulder") + "'");
        else
            c.shoulderPoint = *point;
    }
    if (refusal.status != ExitDone)
        return std::nullopt;
    return c;
}

std::vector<SlopeCell> withCatchment(const std::vector<SlopeCell>& cells, const Catchment& c)
{
    std::vector<SlopeCell> shaped(cells.begin() + 1, cells.begin() + 1 + c.toeCell);
    const SlopeCell& toe = shaped.back();
    SlopeCell floor;
    for (int k = 0; k < 3; ++k)
        setCoefficient(floor, k, c.coefficient[k].value_or(coefficientOf(toe, k)));
    floor.beginX = toe.endX;
    floor.beginY = static_cast<float>(toe.endY);
    floor.endX = toe.endX + c.width;
    floor.endY = toe.endY + (c.slopeHV ? c.width / *c.slopeHV : 0.0);
    shaped.push_back(floor);
    if (c.roadWidth > 0) {
        SlopeCell road = floor;
        road.beginX = floor.endX;
        road.beginY = static_cast<float>(floor.endY);
        road.endX = floor.endX + c.roadWidth;
        shaped.push_back(road);
    }
    return shaped;
}

std::string& analysisPointText(InputSpecifications& specs, int k)
{
    return specs.analysisPointX[static_cast<size_t>(k - 1)];
}

} // namespace

bool isTagColumn(const std::string& name)
{
    return name.size() > 4 && name.rfind("tag.", 0) == 0;
}

bool isShapeOrTagColumn(const std::string& name)
{
    return isCatchmentColumn(name) || cellCoefficientColumn(name) || isTagColumn(name);
}

const char* shapeColumnNames()
{
    return "toe-cell, ditch-width, ditch-slope, ditch-roughness, ditch-tangential, "
           "ditch-normal, road-width, point-at-shoulder, cellK-roughness, cellK-tangential, "
           "cellK-normal, and tag.NAME";
}

bool variantReshapesSlope(const StudyPlan& plan, const StudyVariant& variant)
{
    const ShapeRow row(plan, variant);
    for (const std::string& name : plan.columns) {
        if ((isCatchmentColumn(name) || cellCoefficientColumn(name)) && row.given(name))
            return true;
    }
    return false;
}

int shoulderPointOf(const StudyPlan& plan, const StudyVariant& variant)
{
    const std::optional<int> point =
        wholeNumberOf(ShapeRow(plan, variant).text("point-at-shoulder"));
    return point && *point >= 1 && *point <= 3 ? *point : 0;
}

ShapedSlope shapeVariantSlope(const StudyPlan& plan, const StudyVariant& variant)
{
    ShapedSlope shaped;
    SlopeProject project;
    std::error_code ignored;
    const std::string input =
        std::filesystem::absolute(variant.options.input, ignored).lexically_normal().string();
    const std::string inputPlace = studyPlace(variant.line, plan.columnOf("input"), "input");
    const OpenResult opened = openChosenFile(input, project);
    if (!opened.outcome.ok() ||
        (opened.target != OpenTarget::CurrentInput && opened.target != OpenTarget::LegacyInput)) {
        const auto message = fileErrorMessage(FileErrorTable::Open, opened.outcome.condition);
        shaped.status = opened.outcome.ok() ? ExitRefused : ExitFileError;
        shaped.message =
            inputPlace + ": " + variant.options.input + ": " +
            (!opened.outcome.ok() && message ? message->message : "not an input data file");
        return shaped;
    }
    std::ostringstream checks;
    if (const int status = checkSlopeFile(project, checks); status != ExitDone) {
        shaped.status = status;
        shaped.message = inputPlace + ": " + checks.str();
        return shaped;
    }

    const ShapeRow row(plan, variant);
    std::vector<SlopeCell> cells(project.cells.begin() + 1, project.cells.end() - 1);
    const std::optional<Catchment> catchment = readCatchment(row, project.cellCount(), shaped);
    if (shaped.status != ExitDone)
        return shaped;
    InputSpecifications& specs = project.specifications;
    if (catchment) {
        cells = withCatchment(project.cells, *catchment);
        if (catchment->shoulderPoint > 0)
            analysisPointText(specs, catchment->shoulderPoint) =
                fileNumberText(cells[static_cast<size_t>(catchment->toeCell)].endX);
    }
    for (const std::string& name : plan.columns) {
        const std::optional<CellCoefficientColumn> column = cellCoefficientColumn(name);
        if (!column || !row.given(name))
            continue;
        if (column->cell > static_cast<int>(cells.size())) {
            row.refuse(shaped, name,
                       "the slope has " + std::to_string(cells.size()) + " cells, not " +
                           std::to_string(column->cell));
            return shaped;
        }
        const std::optional<double> value =
            row.number(name, 0, true, "a number of 0 or more", shaped);
        if (!value)
            return shaped;
        setCoefficient(cells[static_cast<size_t>(column->cell - 1)], column->column, *value);
    }

    const int n = static_cast<int>(cells.size());
    specs.numberOfCells = std::to_string(n);
    project.makeCells(n);
    std::copy(cells.begin(), cells.end(), project.cells.begin() + 1);
    project.cellTexts.resize(static_cast<size_t>(n));
    shaped.bytes = composeProjectInputFile(project);
    return shaped;
}

} // namespace vexa::runner
