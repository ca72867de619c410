// What the timetable-grid tests share to look at a drawn window: the day
// names and holiday text of the test base's keys, the window painted into
// a picture, and the picture saved where QUILLON_DUMP_PNG asks and checked
// by pngcheck (when installed) once written to a temporary file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "support/TestSupport.h"

namespace grilleessai {

// The day names and the holiday text; other keys read as themselves.
inline std::string TexteCleGrille(const std::string& cle) {
  static const std::map<std::string, std::string> textes = {
      {"SupGrilleFerie", "Férié"}, {"SupConstLun.4", "lun."}, {"SupConstMar.4", "mar."},
      {"SupConstMer.4", "mer."},   {"SupConstJeu.4", "jeu."}, {"SupConstVen.4", "ven."}};
  const auto it = textes.find(cle);
  return it == textes.end() ? cle : it->second;
}

inline void RendreFenetre(TForm* fiche, TBitmap& image) {
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  image.Flush();
}

inline void SauverEtVerifierPng(TBitmap& image, const std::string& nom) {
  TPngImage png;
  png.Assign(&image);
  if (const char* sortie = std::getenv("QUILLON_DUMP_PNG")) png.SaveToFile(std::string(sortie) + "/" + nom + ".png");
#ifdef QUILLON_PNGCHECK
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

}  // namespace grilleessai
