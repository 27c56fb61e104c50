// The process-wide generator.
#include "sim/random_source.h"

namespace vexa::sim {

Lcg24Random& processRandom()
{
    static Lcg24Random generator;
    return generator;
}

} // namespace vexa::sim
