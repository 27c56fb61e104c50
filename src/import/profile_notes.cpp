// Listing the first notes of a kind and counting the rest.
#include "import/profile_notes.h"

namespace vexa {

void ProfileNotes::add(std::string note)
{
    notes_.push_back(std::move(note));
}

void ProfileNotes::addOfKind(const std::string& kind, std::string note)
{
    for (Kind& k : kinds_) {
        if (k.name == kind) {
            if (++k.count <= kListedOfAKind)
                notes_.push_back(std::move(note));
            return;
        }
    }
    kinds_.push_back({kind, 1});
    notes_.push_back(std::move(note));
}

std::vector<std::string> ProfileNotes::lines(const std::string& fileName) const
{
    std::vector<std::string> lines = notes_;
    for (const Kind& k : kinds_) {
        if (k.count > kListedOfAKind)
            lines.push_back(fileName + ": " + std::to_string(k.count - kListedOfAKind) +
                            " more like these: " + k.name);
    }
    return lines;
}

} // namespace vexa
