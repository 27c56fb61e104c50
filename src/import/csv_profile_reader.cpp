// Reading the points of a CSV profile.
#include "import/csv_profile_reader.h"

#include "import/csv_fields.h"

namespace vexa {

ProfileReading readCsvProfile(std::string_view bytes, const std::string& fileName)
{
    ProfileReading reading;
    const std::vector<CsvLine> lines = csvLines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t lineNumber = lines[i].number;
        const std::vector<std::string>& fields = lines[i].fields;
        double x = 0;
        double y = 0;
        const NumberField xField = strictNumber(fields[0], x);
        if (i == 0 && xField == NumberField::NotANumber && !fields[0].empty())
            continue; // the header row
        if (fields.size() < 2 || fields.size() > 3) {
            reading.error = atLine(fileName, lineNumber,
                                   fieldCountProblem("X,Y or X,Y,material", fields.size()));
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
