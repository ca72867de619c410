// What the users' dialogs' tests share: the keys shown as texts, the
// messages collected instead of shown, and a capture of a dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesParametres.h"

namespace fiches_utilisateurs_test {

// The working mode kept, each key shown as itself, each message appended to
// `messages` (and answered OK).
inline void CollecterMessages(testsupport::HookGuard& hooks, std::vector<std::string>& messages) {
  hooks.Keep(RestaurerModeTravailHook);
  hooks.Keep(DefinirModeTravailHook);
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Replace(CrochetAfficherMessage, [&messages](bool, const std::string& texte, const std::string&,
                                                    TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer,
                                                    Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  });
}

// A users base in memory, loaded with its defaults, in place of the one in
// use; Fermer frees it and puts the users file's name back.
class TBaseUtilisateursEnMemoire {
 public:
  void Ouvrir() {
    nomFichierAvant_ = NomFichierUtilisateurs;
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
  }
  void Fermer() {
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs = nomFichierAvant_;
  }

 private:
  std::string nomFichierAvant_;
};

// The dialog painted, dumped as `nom`, and (with the PNG checker) saved and
// checked as a PNG file.
template <class F>
void CapturerFiche(F* f, const std::string& nom) {
  TBitmap image;
  if (HandleFromWnd(f->Handle())->PaintTo(image)) {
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
}

}  // namespace fiches_utilisateurs_test
