// The notes of a profile import, kept readable however many points they concern: the
// first few of each repeated kind are listed, the rest counted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vexa {

class ProfileNotes
{
  public:
    // How many notes of one kind are listed before the rest are only counted.
    static constexpr std::size_t kListedOfAKind = 5;

    // A note that stands alone (a summary, a choice made for the whole import).
    void add(std::string note);
    // One of possibly many notes of a kind; kind says in a few words what the ones
    // not listed did ("repeated points dropped").
    void addOfKind(const std::string& kind, std::string note);

    // The notes in the order added, then for every kind with more than were listed a
    // line "FILE: N more like these: KIND".
    std::vector<std::string> lines(const std::string& fileName) const;
    bool empty() const { return notes_.empty(); }

  private:
    struct Kind
    {
        std::string name;
        std::size_t count = 0;
    };
    std::vector<std::string> notes_;
    std::vector<Kind> kinds_;
};

} // namespace vexa
