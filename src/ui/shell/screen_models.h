// What the screens of the open file hold, kept in the session: each screen updates its
// model as it is edited and fills itself from it, so that no screen reads another's
// controls, and the report and the printed pages are built from the models.
#pragma once

#include "io/run_checks.h"
#include "model/slope_project.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

struct RunResults;

// The unit labels the set-up screens show beside their fields.
struct SetupUnitLabels
{
    std::string velocity; // both starting velocities
    std::string density;
    std::string length; // diameter, length and thickness
};

// The two set-up screens. Their close with the file returns it to the start; a return
// from the results keeps it.
struct SetupModel
{
    // Both screens' fields as typed (shape: the shape box's text).
    RunSettingTexts texts;
    // The shape stored by the rock screen's last accepted Continue: the run's shape.
    std::string acceptedShape{kShapeSpherical};
    // Put in by preview part B's Continue; none before.
    std::optional<SetupUnitLabels> unitLabels;

    // The texts a run is made from: the fields, with the shape the rock screen accepted
    // on its Continue rather than what its box shows now.
    RunSettingTexts runTexts() const
    {
        RunSettingTexts t = texts;
        t.shape = acceptedShape;
        return t;
    }
};

// The result pages of the open results, made when the pages are entered; the saves, the
// reports and the printed pages read it. The session's results stay as the run or the
// file gave them.
struct ResultPagesModel
{
    // The remarks box the analysis point pages share, as last edited.
    std::string remarks;
    // The results as the pages show them: the session's, with the distributions of
    // points 2 and 3 built when the paging reached them (a run builds point 1's only),
    // and with every one built for a save.
    std::shared_ptr<RunResults> paged;
};

// The preview parts of an opened input file, present while their screen is open.
struct PreviewModel
{
    // Part A's header fields as shown (perhaps ahead of project.specifications after a
    // return from the results, which empties the project but keeps part A).
    std::optional<InputSpecifications> header;
    // Part B's grid: the seven texts of each cell as committed from its edit box.
    std::optional<std::vector<CellTexts>> cells;
};

} // namespace vexa
