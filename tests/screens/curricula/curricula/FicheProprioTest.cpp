// The owner dialog opened through the program's installer, as a list's
// owner cell opens it: the codes offered (in the users table's order, neither the guest nor a
// consultation user), the combo read-only for a user who does not
// administer the base, the answer of each button; a capture.
#include "screens/curricula/curricula/FicheProprio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/settings/users/FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/InstallationCursus.h"
#include "containers/TableIndices.h"
#include "data/resources/CommandesVisibilite.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"

namespace ficheproprio_test {

class FicheProprioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Keep(RestaurerModeTravailHook);
    hooks.Keep(DefinirModeTravailHook);
    hooks.Keep(ServicesEditionListes.ChoisirProprietaire);
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant = {CodeUtilisateurConnecte, NumeroBaseCourante, ModeTravail, TypeListeCourante};
    baseUtilisateurs.Ouvrir();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    Compte("ABC", "Modification");
    Compte("CON", "Consultation");
    ModeTravail = ModeModification;
    TypeListeCourante = TypeListeProfesseurs;
    InstallerEcransCursus();
  }
  void TearDown() override {
    *actif = false;
    DesinstallerEcransCursus();
    Application->ProcessMessages();
    baseUtilisateurs.Fermer();
    CodeUtilisateurConnecte = avant.code;
    NumeroBaseCourante = avant.base;
    ModeTravail = avant.mode;
    TypeListeCourante = avant.liste;
  }
  void Compte(const std::string& code, const std::string& profil) {
    ASSERT_TRUE(CreerUtilisateur(code));
    const Cardinal numero = Utilisateurs->Numero;
    ASSERT_TRUE(ChercherGroupeParNom(profil));
    AffecterProfil(numero, GroupesUtilisateurs->Numero, NumeroBaseCourante);
  }
  // Hands the dialog, once visible, to `faire`.
  void Piloter(std::function<void(TFicheProprio*)> faire, int attente = 3000) {
    Application->QueueCall([this, faire, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheProprio*>(Screen->Forms(i)); f && f->Visible()) {
          vu = true;
          faire(f);
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }

  testsupport::HookGuard hooks;
  fiches_utilisateurs_test::TBaseUtilisateursEnMemoire baseUtilisateurs;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  bool vu = false;
  struct {
    std::string code;
    Cardinal base;
    Byte mode, liste;
  } avant;
};

std::vector<std::string> Codes(TFicheProprio* f) {
  std::vector<std::string> r;
  for (Integer i = 0; i < f->ComboBoxProprietaire->Items()->Count(); ++i)
    r.push_back(f->ComboBoxProprietaire->Items()->Strings(i));
  return r;
}

// A subjects list whose selection holds the given numbers.
class TListeMatieresEssai : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  Byte TypeListe() const override { return TypeListeMatieres; }
  void LireSelection(TypeTableIndices& selection) override {
    for (Cardinal n : numeros) TableIndAjouter(n, selection);
  }
  std::vector<Cardinal> numeros;
};

}  // namespace ficheproprio_test

using ficheproprio_test::FicheProprioTest;

// The supervisor may choose among the users who may modify the base; the
// validation answers true, the cancel false.
TEST_F(FicheProprioTest, TheSupervisorChoosesAmongTheModifyingUsers) {
  CodeUtilisateurConnecte = "SPR";
  Piloter([](TFicheProprio* f) {
    EXPECT_EQ(ficheproprio_test::Codes(f), (std::vector<std::string>{"SPR", "ABC"}));
    EXPECT_TRUE(f->ComboBoxProprietaire->Enabled());
    EXPECT_EQ(f->BtnValider->Caption(), "SupConstSuivant1");
    f->ComboBoxProprietaire->SetItemIndex(1);
    fiches_utilisateurs_test::CapturerFiche(f, "ChoixProprietaire");
    f->BtnValider->Cliquer();
  });
  EXPECT_TRUE(ServicesEditionListes.ChoisirProprietaire(nullptr));
  EXPECT_TRUE(vu);
  vu = false;
  Piloter([](TFicheProprio* f) { f->BtnAnnuler->Cliquer(); });
  EXPECT_FALSE(ServicesEditionListes.ChoisirProprietaire(nullptr));
  EXPECT_TRUE(vu);
}

// A user who does not administer the base only sees the owner.
TEST_F(FicheProprioTest, AModifyingUserOnlySeesTheOwner) {
  CodeUtilisateurConnecte = "ABC";
  Piloter([](TFicheProprio* f) { EXPECT_FALSE(f->ComboBoxProprietaire->Enabled()); });
  EXPECT_FALSE(ServicesEditionListes.ChoisirProprietaire(nullptr));
  EXPECT_TRUE(vu);
}

// The main menu's command opens the dialog only in modification mode, on a
// list that names its elements, with a selection; then with the validate
// caption and the list's kind.
TEST_F(FicheProprioTest, TheMenuCommandNeedsAModifyingSessionAndASelection) {
  CodeUtilisateurConnecte = "SPR";
  ficheproprio_test::TListeMatieresEssai liste;
  IAffichageListe* avantListe = InfosListes[TypeListeMatieres].Liste;
  InfosListes[TypeListeMatieres].Liste = &liste;
  TypeListeCourante = TypeListeMatieres;
  TGenreProprietaire genre = TGenreProprietaire::Ressources;
  std::string legende;
  auto fermer = [&](TFicheProprio* f) {
    genre = f->Genre;
    legende = f->BtnValider->Caption();
    f->BtnAnnuler->Cliquer();
  };
  struct Cas {
    const char* nom;
    Byte mode, typeListe;
    std::vector<Cardinal> selection;
    bool ouvert;
  };
  for (const Cas& c : {Cas{"no selection", ModeModification, TypeListeMatieres, {}, false},
                       Cas{"consultation", ModeConsultation, TypeListeMatieres, {4}, false},
                       Cas{"rooms list", ModeModification, TypeListeSalles, {4}, false},
                       Cas{"selected subjects", ModeModification, TypeListeMatieres, {4, 7}, true}}) {
    SCOPED_TRACE(c.nom);
    vu = false;
    ModeTravail = c.mode;
    TypeListeCourante = c.typeListe;
    liste.numeros = c.selection;
    if (c.ouvert) Piloter(fermer);
    EXPECT_FALSE(ModifierProprietaireSelection());  // cancelled or not opened
    EXPECT_EQ(vu, c.ouvert);
  }
  EXPECT_EQ(genre, TGenreProprietaire::Matieres);
  EXPECT_EQ(legende, "SupConstValider");
  InfosListes[TypeListeMatieres].Liste = avantListe;
}
