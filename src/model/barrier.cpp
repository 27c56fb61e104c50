// The kind names a design file and the tables use.
#include "model/barrier.h"

namespace vexa {

const char* barrierKindName(Barrier::Kind kind)
{
    switch (kind) {
    case Barrier::Kind::Fence:
        return "fence";
    case Barrier::Kind::Wall:
        return "wall";
    case Barrier::Kind::Line:
        return "line";
    }
    return "line";
}

} // namespace vexa
