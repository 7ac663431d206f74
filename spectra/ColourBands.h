#pragma once
// The seven colour bands that the probe names a wavelength by.

namespace spectra {

// The name of the band that holds a wavelength in whole nanometres, with
// its leading blank (" красный" ... " фиолетовый", UTF-8), or nullptr when
// no band holds it. The bands are tested from red to violet; only the
// violet band includes its lower bound.
const char* colourBandName(int nanometres);

} // namespace spectra
