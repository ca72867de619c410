// What the offscreen list tests share: a skinned list on a shown form, the
// program's pictures, the render saved and checked by pngcheck, and the
// user's gestures played into the in-place entries one after the other.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BaseListesEssai.h"
#include "QtTestSupport.h"
#include "display/HotesAffichageFactices.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "support/TestSupport.h"

namespace listesessai {

// The shipped pictures are found beside the build's program.
inline void ImagesLivrees() {
  const std::string dossier = QUILLON_DOSSIER_IMAGES;
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
}

// A borderless form of that size holding a skinned list over all of it.
inline TQSSkinListe* NouvelleListe(TForm*& fiche, Integer largeur, Integer hauteur, Integer lignesFixes) {
  fiche = NewForm<TForm>();
  fiche->SetBorderStyle(bsNone);
  fiche->SetBounds(0, 0, largeur, hauteur);
  auto* liste = new TQSSkinListe(fiche);
  liste->SetParent(fiche);
  liste->SetBounds(0, 0, largeur, hauteur);
  liste->SetFixedRows(lignesFixes);
  liste->SetFixedCols(0);
  return liste;
}

// A list frame placed over (0, 0, largeur, hauteur) with the display sizes
// of the tests (rows 19 high, font 9) and filled; with `fiche`, the form
// shown and its messages handled.
template <class Cadre>
void PlacerCadre(Cadre* cadre, Integer largeur, Integer hauteur, TForm* fiche = nullptr) {
  TypeTailleAffichage taille{};
  taille.PasLargeur = 4;
  taille.IndiceLargeur = 3;
  taille.HauteurLigne = 19;
  taille.TaillePolice = 9;
  TRect rectangle{0, 0, largeur, hauteur};
  cadre->Positionner(taille, rectangle);
  cadre->Actualiser(false);
  if (!fiche) return;
  fiche->Show();
  Application->ProcessMessages();
}

// The form painted, saved where QUILLON_DUMP_PNG asks, and checked by
// pngcheck (when installed) once written to a temporary file.
inline std::unique_ptr<TBitmap> RenduVerifie(TForm* fiche, const std::string& nom) {
  auto image = qttest::WhiteBitmap(fiche->Width(), fiche->Height());
  EXPECT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, nom);
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
  return image;
}

// What the user does in the in-place entries, in order: types a text (with
// QTest, over the selected one) and presses a key, or leaves the entry as a
// click elsewhere or a menu's shortcut ends it. Each gesture waits for the
// entry that ended to go and the next one to run (the flags of an entry are
// 0 while it runs), and gives up after a while when none comes.
class TGestes {
 public:
  void Taper(const std::string& texte, Word touche) { gestes_.push_back({texte, touche}); }
  void TaperPuisQuitter(const std::string& texte) { gestes_.push_back({texte, 0}); }
  // Starts playing once the editing loop runs.
  void Jouer() {
    Application->QueueCall([this] { Geste(true, 0); });
  }

 private:
  void Geste(bool fini, Integer essais) {
    if (gestes_.empty() || essais > 500) return;
    TChampsSaisieSimple* champ = ChampsSaisieSimple();
    const bool enCours = champ && DrapeauxSaisie == 0;
    if (!fini || !enCours) {
      Application->QueueCall([this, fini, enCours, essais] { Geste(fini || !enCours, essais + 1); });
      return;
    }
    const auto [texte, touche] = gestes_.front();
    gestes_.erase(gestes_.begin());
    auto* h = dynamic_cast<QtHandleBase*>(champ->WSHandle());
    ASSERT_NE(h, nullptr);
    if (!texte.empty()) QTest::keyClicks(h->Widget(), QString::fromLatin1(texte.c_str()));
    Application->QueueCall([this] { Geste(false, 0); });
    if (touche == 0)
      champ->Terminer(true);  // as when the field loses the focus
    else
      champ->Perform(WM_KEYDOWN, KeyWParam(touche, {}));
  }
  std::vector<std::pair<std::string, Word>> gestes_;
};

// A list test over the small base: the base opened, the screens faked; the
// test makes its list (NouvelleListe) and shows it (Montrer).
class TListeEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    ImagesLivrees();
    OuvrirBase(base);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    FermerBase();
  }
  void Montrer() {
    fiche->Show();
    Application->ProcessMessages();
  }
  void Taper(const std::string& texte, Word touche) { gestes.Taper(texte, touche); }
  void TaperPuisQuitter(const std::string& texte) { gestes.TaperPuisQuitter(texte); }

  testsupport::HotesAffichageFactices hotes;
  TBaseListes base;
  TForm* fiche = nullptr;
  TQSSkinListe* liste = nullptr;
  TGestes gestes;
};

}  // namespace listesessai
