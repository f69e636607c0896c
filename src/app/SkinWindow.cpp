// The shaped skin window: the region cut from the skin picture, and the
// minimise button.
#include "app/Form1.h"
#include "app/WindowRegion.h"
#include "platform/controls/Application.h"

void TForm1::BuildWindowRegion() {
  const platform::Region region = ::BuildWindowRegion(
      Image1->width(), Image1->height(), [this](int x, int y) { return Image1->Pixel(x, y); });
  SetWindowRegion(region);
  BringToTop();
}

void TForm1::Button4Click(TObject*) {
  platform::Application->Minimize();
}
