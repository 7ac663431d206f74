#include "assets/Pictures.h"

void addSlidePictures(PictureList&)
{
}
