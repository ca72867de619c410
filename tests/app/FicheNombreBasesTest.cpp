// The recent bases' count dialog offscreen: twenty numbers, the one kept
// chosen at opening, validating offered only for another.
#include "app/FicheNombreBases.h"

#include <gtest/gtest.h>

#include "application/Registre.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace fiche_nombre_bases_test {

TEST(FicheNombreBases, TheNumberKeptChosenAndValidatingForAnother) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheNombreBases f(nullptr);
  EXPECT_EQ(f.ComboNombreBases->Items()->Count(), NombreMaxBasesMemorisees);
  EXPECT_EQ(f.Choisi(), NombreBasesMemorisees());
  EXPECT_FALSE(f.BtnValider->Enabled());
  f.ComboNombreBases->SetItemIndex(NombreBasesMemorisees() % NombreMaxBasesMemorisees);
  f.EtatBoutons();
  EXPECT_TRUE(f.BtnValider->Enabled());
}

// Its controls, each caption its key, as built.
TEST(FicheNombreBases, ControlsPinned) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheNombreBases f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_nombre_bases.txt", f);
}

}  // namespace fiche_nombre_bases_test
