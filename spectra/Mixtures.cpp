#include "spectra/Mixtures.h"

#include "toolkit/Random.h"

#include <array>

namespace spectra {

namespace {

enum Gas { H = 1, He = 2, Na = 3, Ne = 4, Hg = 5, Ar = 6, Ca = 7, Mg = 8, Kr = 9, Xe = 11 };

// Mixture 8's sixth gas is magnesium, so that its name lists exactly the
// gases its toggles tick.
const std::array<Mixture, MixtureCount> mixtures{{
    {{H, He, Kr, Xe}, 4, "H He Kr Xe"},
    {{Na, Hg, Kr}, 3, "Na Hg Kr"},
    {{Ar, H, Ca}, 3, "H Ar Ca"},
    {{Hg, Ca, Mg}, 3, "Hg Ca Mg"},
    {{Na, Kr, Ca}, 3, "Na Ca Kr"},
    {{H, Hg, Ar}, 3, "H Hg Ar"},
    {{Kr, Na}, 2, "Na Kr"},
    {{H, He, Na, Hg, Ca, Mg}, 6, "H He Na Hg Ca Mg"},
    {{H, He, Na, Hg, Mg}, 5, "H He Na Hg Mg"},
    {{Na, Ar, Kr}, 3, "Na Ar Kr"},
}};

} // namespace

const Mixture& mixture(int number)
{
    return mixtures.at(number - 1);
}

int drawMixtureNumber()
{
    app::random::seedFromTimeOfDay();
    return app::random::wholeNumber(MixtureCount);
}

} // namespace spectra
