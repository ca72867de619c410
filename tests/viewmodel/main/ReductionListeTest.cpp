// The list-reduction page's clicks: a row's group switched and its
// reduction applied or removed, nothing switched for a gone user, a
// missing group or a click below the rows, the screens refreshed after
// every click, the note following the personalised groups, the check box.
#include "viewmodel/main/ReductionListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupGroupesReduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/Collation.h"
#include "support/HookGuard.h"

namespace reduction_liste_test {

// The reduction-groups table and the visibility data as the page sees them.
struct TDonneesFactices {
  std::vector<TGroupeReductionBase> groupes;
  std::vector<std::string> personnalises;  // profile numbers as text, or user codes
  std::vector<std::string> appels;
  bool preference = false;
  int actualisations = 0;

  TServicesReductionListe Services() {
    TServicesReductionListe s;
    s.Groupes = [this] { return groupes; };
    s.InverserGroupe = [this](Byte genre, Cardinal numero) {
      for (TGroupeReductionBase& g : groupes)
        if (g.Genre == genre && g.Numero == numero) {
          g.Actif = !g.Actif;
          return true;
        }
      return false;
    };
    s.Personnalisation.Profil = [this](Cardinal p) { return Personnalise(std::to_string(p)); };
    s.Personnalisation.Utilisateur = [this](const std::string& code) { return Personnalise(code); };
    s.AppliquerProfil = [this](Byte v, const std::string& nom) { appels.push_back("profil " + nom + " " + std::to_string(v)); };
    s.AppliquerUtilisateur = [this](Byte v, const std::string& code) {
      appels.push_back("utilisateur " + code + " " + std::to_string(v));
    };
    s.Preference = [this] { return preference; };
    s.ModifierPreference = [this](bool v) { preference = v; };
    s.Actualiser = [this] { ++actualisations; };
    return s;
  }
  bool Personnalise(const std::string& cle) const {
    for (const std::string& p : personnalises)
      if (p == cle) return true;
    return false;
  }
};

class ReductionListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    donnees_ = {};
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    for (const char* code : {"ZOE", "ABC"}) ASSERT_TRUE(CreerUtilisateur(code));
    ASSERT_TRUE(ChercherGroupeParNom(NomGroupeAdministration));
    administration_ = GroupesUtilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode("ZOE"));
    zoe_ = Utilisateurs->Numero;
    ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
    abc_ = Utilisateurs->Numero;
    donnees_.groupes = {{GenreGroupeUtilisateur, zoe_, false},
                        {GenreGroupeProfil, administration_, true},
                        {GenreGroupeUtilisateur, abc_, true}};
  }
  void TearDown() override { LibererTablesUtilisateurs(); }

  Cardinal administration_ = 0, zoe_ = 0, abc_ = 0;
  TDonneesFactices donnees_;
};

TEST_F(ReductionListeTest, AClickSwitchesTheRowsGroupAndAppliesOrRemovesItsReduction) {
  // Rows: the administration profile (on), ABC (on), ZOE (off).
  struct Cas {
    const char* nom;
    Integer rangee;
    bool supprimerZoe;    // ZOE's user gone after the rows were made
    bool groupeAbsent;    // the group gone from its table
    bool change;
    std::vector<std::string> appels;
    std::vector<bool> actifsApres;  // the rows' flags after the click
  } const cas[] = {
      {"active profile", 0, false, false, true, {"profil " + NomGroupeAdministration + " 1"}, {false, true, false}},
      {"active user", 1, false, false, true, {"utilisateur ABC 1"}, {true, false, false}},
      {"inactive user", 2, false, false, true, {"utilisateur ZOE 0"}, {true, true, true}},
      {"below the last row", 3, false, false, false, {}, {true, true, false}},
      {"no row", -1, false, false, false, {}, {true, true, false}},
      {"user gone", 2, true, false, false, {}, {true, true}},
      {"group gone", 1, false, true, false, {}, {true, false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    TReductionListe page(donnees_.Services());
    page.Remplir();
    ASSERT_EQ(page.Lignes().size(), 3u);
    if (c.supprimerZoe) {
      ASSERT_TRUE(SupprimerUtilisateurParNumero(zoe_, false));
    }
    if (c.groupeAbsent) donnees_.groupes.erase(donnees_.groupes.begin() + 2);
    ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
    EXPECT_EQ(page.Selectionner(c.rangee), c.change);
    EXPECT_EQ(donnees_.appels, c.appels);
    EXPECT_EQ(donnees_.actualisations, 1);
    std::vector<bool> actifs;
    for (const TGroupeReduction& l : page.Lignes()) actifs.push_back(l.Actif);
    EXPECT_EQ(actifs, c.actifsApres);
    EXPECT_EQ(Utilisateurs->Numero, abc_);  // the current user kept
    TearDown();
  }
}

TEST_F(ReductionListeTest, TheNoteFollowsThePersonalisedGroups) {
  donnees_.personnalises = {"ZOE"};
  TReductionListe page(donnees_.Services());
  page.Remplir();
  EXPECT_TRUE(page.NoteVisible());
  EXPECT_EQ(TexteGroupeReduction(page.Lignes()[2]), "ZOE *");
  donnees_.personnalises.clear();
  page.Selectionner(7);
  EXPECT_TRUE(page.NoteVisible());  // a click below the rows does not rebuild them
  page.Selectionner(0);
  EXPECT_FALSE(page.NoteVisible());
}

TEST_F(ReductionListeTest, TheCheckBoxSetsThePreferenceAndRefreshes) {
  TReductionListe page(donnees_.Services());
  EXPECT_FALSE(page.ReductionActive());
  page.ChangerReduction(true);
  EXPECT_TRUE(page.ReductionActive());
  EXPECT_EQ(donnees_.actualisations, 1);
  page.ChangerReduction(false);
  EXPECT_FALSE(donnees_.preference);
  EXPECT_EQ(donnees_.actualisations, 2);
}

// Over the base's reduction groups: listing gives every profile but the
// consultation one and every user a group, a click switches the stored
// group (the change signalled), nothing is switched in consultation.
TEST_F(ReductionListeTest, TheDataServicesListAndSwitchTheBasesGroups) {
  testsupport::HookGuard hooks;
  hooks.Keep(ModeTravail);
  hooks.Keep(SignalerModificationHook);
  int signalements = 0;
  SignalerModificationHook = [&] { ++signalements; };
  ModeTravail = ModeModification;
  CreerTableGroupesReduction();
  TReductionListe page(ServicesReductionListeDonnees());
  page.Remplir();
  std::vector<std::string> noms;
  for (const TGroupeReduction& l : page.Lignes()) noms.push_back(TexteGroupeReduction(l));
  std::vector<std::string> attendus = {NomGroupeAdministration, NomGroupeModification};
  std::sort(attendus.begin(), attendus.end(), [](const std::string& a, const std::string& b) {
    return CollateStringCI(a, b) < 0;
  });
  for (const char* code : {"ABC", "INV", "SPR", "ZOE"}) attendus.push_back(code);
  EXPECT_EQ(noms, attendus);
  EXPECT_EQ(GroupesReductionStockes().size(), attendus.size());

  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  EXPECT_TRUE(page.Selectionner(5));  // ZOE
  EXPECT_TRUE(page.Lignes()[5].Actif);
  EXPECT_EQ(Utilisateurs->Numero, abc_);
  EXPECT_GE(signalements, 1);
  ASSERT_TRUE(ChercherUtilisateurParNumero(zoe_));
  ASSERT_TRUE(ChercherGroupeReduction(GenreReductionUtilisateur));
  EXPECT_EQ(TableGroupesReduction()->Actif, 1);

  ModeTravail = ModeConsultation;
  EXPECT_FALSE(page.Selectionner(5));
  EXPECT_TRUE(page.Lignes()[5].Actif);
  LibererTableGroupesReduction();
}

}  // namespace reduction_liste_test
