// Reading the points of a CSV profile.
#include "import/csv_profile_reader.h"

#include "import/csv_fields.h"
#include "io/input_file_reader.h"

namespace vexa {

ProfileReading readCsvProfile(std::string_view bytes, const std::string& fileName)
{
    ProfileReading reading;
    const std::vector<std::string_view> lines = splitLines(bytes);
    bool firstLine = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isBlankLine(lines[i]))
            continue;
        const size_t lineNumber = i + 1;
        const std::vector<std::string> fields = csvFields(lines[i]);
        double x = 0;
        double y = 0;
        const NumberField xField = strictNumber(fields[0], x);
        if (firstLine && xField == NumberField::NotANumber && !fields[0].empty()) {
            firstLine = false; // the header row
            continue;
        }
        firstLine = false;
        if (fields.size() < 2 || fields.size() > 3) {
            reading.error =
                atLine(fileName, lineNumber,
                       "expected X,Y or X,Y,material, found " + std::to_string(fields.size()) +
                           " field" + (fields.size() == 1 ? "" : "s"));
            return reading;
        }
        if (xField != NumberField::Number) {
            reading.error =
                atLine(fileName, lineNumber, numberFieldProblem(xField, "X", fields[0]));
            return reading;
        }
        if (const NumberField yField = strictNumber(fields[1], y); yField != NumberField::Number) {
            reading.error =
                atLine(fileName, lineNumber, numberFieldProblem(yField, "Y", fields[1]));
            return reading;
        }
        reading.points.push_back({x, y, fields.size() == 3 ? fields[2] : std::string(),
                                  "line " + std::to_string(lineNumber)});
    }
    if (reading.points.empty())
        reading.error = fileName + ": holds no points (expected lines of X,Y)";
    return reading;
}

} // namespace vexa
