#include "spectra/ColourBands.h"

namespace spectra {

namespace {

struct Band {
    int above;     // the band starts above this wavelength...
    int upTo;      // ...and runs up to this one, inclusive
    const char* name;
};

constexpr Band bands[] = {
    {660, 772, " красный"},
    {630, 660, " оранжевый"},
    {580, 630, " жёлтый"},
    {495, 580, " зелёный"},
    {450, 495, " голубой"},
    {410, 450, " синий"},
};

} // namespace

const char* colourBandName(int nm)
{
    for (const Band& b : bands)
        if (nm > b.above && nm <= b.upTo)
            return b.name;
    if (nm >= 378 && nm <= 410)
        return " фиолетовый";
    return nullptr;
}

} // namespace spectra
