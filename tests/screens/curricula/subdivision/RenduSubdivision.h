// What the subdivision frames' tests share: a frame painted, dumped and
// (with the PNG checker) checked as a PNG file, and the program's own
// pictures made reachable for the time of a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/WidgetSet.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"

namespace rendusubdivision {

inline void Rendu(TWinControl* controle, const std::string& nom) {
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(controle->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

// The pictures built beside the program are found while it lives.
class TImagesDuProgramme : public testsupport::TImagesPartagees {
 public:
  TImagesDuProgramme() : TImagesPartagees(QUILLON_DOSSIER_PARTAGE) {}
};

}  // namespace rendusubdivision
