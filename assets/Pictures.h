#pragma once
// The pictures generator: every picture the program shows is drawn here and
// written as JPEG, then embedded in the programs.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

struct PictureMaker {
    QString name;                 // looked up by the program under this name
    std::function<QImage()> make;
};

using PictureList = std::vector<PictureMaker>;

// Each part of the program adds the pictures of its windows.
void addAtomPictures(PictureList& list);      // icon, small atom, badge, portraits
void addSpectraPictures(PictureList& list);   // spectrum plate, badge, portrait
void addSlidePictures(PictureList& list);     // the five illustration slides
