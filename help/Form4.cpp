#include "help/Form4.h"

#include "toolkit/Pictures.h"
#include "toolkit/Registry.h"

using namespace app;

Form4::Form4()
    : Form("Form4", QString::fromUtf8("Form4"), 1860, 2025, 10740, 8625),
      Image1(this, "Image1", picture("Form4.Image1"), {120, 120, 10335, 7815}, true),
      Image2(this, "Image2", picture("Form4.Image2"), {120, 120, 10335, 7815}, true),
      Image3(this, "Image3", picture("Form4.Image3"), {120, 120, 10335, 7815}, true),
      Image4(this, "Image4", picture("Form4.Image4"), {120, 120, 10335, 7815}, true),
      Image5(this, "Image5", picture("Form4.Image5"), {120, 120, 10335, 7815}, true),
      HScroll1(this, "HScroll1", {1920, 8040, 3735, 375}, 1, 5, 1)
{
    HScroll1.onChange([this] { HScroll1_Change(); });
}

// Runs on the first opening only: later openings leave the main window
// visible and the slide where the pupil left it.
void Form4::Form_Load()
{
    forms::hide("Form1");
    forms::show("Form4");
    НомерКартинки = 1;
    Image1.setVisible(true);
    Image2.setVisible(false);
    Image3.setVisible(false);
    Image4.setVisible(false);
    Image5.setVisible(false);
}

void Form4::HScroll1_Change()
{
    Показ();
}

void Form4::Показ()
{
    НомерКартинки = static_cast<std::int16_t>(HScroll1.value());
    Image1.setVisible(НомерКартинки == 1);
    Image2.setVisible(НомерКартинки == 2);
    Image3.setVisible(НомерКартинки == 3);
    Image4.setVisible(НомерКартинки == 4);
    Image5.setVisible(НомерКартинки == 5);
}

// A click on the margin around the slides and below them.
void Form4::Form_Click()
{
    forms::show("Form1");
    forms::hide("Form4");
}

// Closing through the title bar leads back as the margin does.
void Form4::Form_Close()
{
    Form_Click();
}
