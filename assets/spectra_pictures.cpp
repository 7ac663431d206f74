#include "assets/Pictures.h"

void addSpectraPictures(PictureList&)
{
}
