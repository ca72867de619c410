// The users administration window opened through the program's installer
// over a users base in memory: the supervisor's confirmation, the users
// list, the import offered to the supervisor, a capture; a
// non-administrator never sees it. Then its pages: the users edited in
// their cells, the profiles and their rights' group boxes, the
// assignments, the displays of its tab strip.
#include "screens/settings/users/FicheAffectationUtilisateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FichesUtilisateursTestSupport.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/users/EcranSelec.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#include "support/HookGuard.h"
#include "support/ImagesPartagees.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesParametres.h"

namespace ficheaffectation_test {

class FicheAffectationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fiches_utilisateurs_test::CollecterMessages(hooks, messages);
    // The users base's own refusals and questions (answered Yes).
    hooks.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    });
    codeAvant = CodeUtilisateurConnecte;
    baseAvant = NumeroBaseCourante;
    baseUtilisateurs.Ouvrir();
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    ASSERT_TRUE(DefinirMotDePasseUtilisateur(Utilisateurs->Numero, "Secret"));
    CodeUtilisateurConnecte = "SPR";
  }
  void TearDown() override {
    *actif = false;
    Application->ProcessMessages();
    baseUtilisateurs.Fermer();
    CodeUtilisateurConnecte = codeAvant;
    NumeroBaseCourante = baseAvant;
  }
  // Answers the login dialog with that code and password, then hands the
  // administration window, once visible, to `fenetre` (which closes it).
  void Piloter(std::string code, std::string motDePasse,
               std::function<void(TFicheAffectationUtilisateurs*)> fenetre, int attente = 3000) {
    Application->QueueCall([this, code, motDePasse, fenetre, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
        if (auto* d = dynamic_cast<TPasswordDlgSkinee*>(Screen->Forms(i));
            d && d->Visible() && d->ModalResult() == mrNone) {
          d->EditLogin->SetText(code);
          d->EditMotDePasse->SetText(motDePasse);
          d->OKBtn->Cliquer();
          if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
        }
        if (auto* f = dynamic_cast<TFicheAffectationUtilisateurs*>(Screen->Forms(i)); f && f->Visible()) {
          fenetreVue = true;
          fenetre(f);
          if (f->ModalResult() == mrNone) f->BtnFermer->Cliquer();
          return;
        }
      }
      if (attente > 0) Piloter(code, motDePasse, fenetre, attente - 1);
    });
  }

  testsupport::HookGuard hooks;
  fiches_utilisateurs_test::TBaseUtilisateursEnMemoire baseUtilisateurs;
  std::vector<std::string> messages;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  bool fenetreVue = false;
  std::string codeAvant;
  Cardinal baseAvant = 0;
};

// What the user does in the coming in-place entries, in order: each gesture
// runs once an entry's field is up and waiting.
class TGestes {
 public:
  explicit TGestes(std::shared_ptr<bool> actif) : actif_(std::move(actif)) {}
  // Types the text, then the key.
  void Taper(const std::string& texte, Word vk, std::string* initial = nullptr) {
    gestes_->push_back([texte, vk, initial](TChampsSaisieSimple* c) {
      if (initial) *initial = c->Text();
      c->SetText(texte);
      c->Perform(WM_KEYDOWN, KeyWParam(vk, {}));
    });
    if (gestes_->size() == 1) Attendre(actif_, gestes_, 3000);
  }
  bool Finis() const { return gestes_->empty(); }

 private:
  using TFile = std::deque<std::function<void(TChampsSaisieSimple*)>>;
  static void Attendre(std::shared_ptr<bool> actif, std::shared_ptr<TFile> gestes, int attente) {
    Application->QueueCall([actif, gestes, attente] {
      if (!*actif || gestes->empty()) return;
      if (TChampsSaisieSimple* c = ChampsSaisieSimple(); c && DrapeauxSaisie == 0) {
        auto g = gestes->front();
        gestes->pop_front();
        g(c);
      }
      if (!gestes->empty() && attente > 0) Attendre(actif, gestes, attente - 1);
    });
  }
  std::shared_ptr<bool> actif_;
  std::shared_ptr<TFile> gestes_ = std::make_shared<TFile>();
};

// A new profile typed on the profiles list's creation line (0 when refused).
Cardinal NouveauProfil(TFicheAffectationUtilisateurs* f, TGestes& gestes, const std::string& nom) {
  gestes.Taper(nom, VK_RETURN);
  f->ListeProfils->Liste()->EditionCreation({0, 1});
  return ChercherGroupeParNom(nom) ? GroupesUtilisateurs->Numero : 0;
}

// A click on a cell of the selected profile's row ("00" name, "01" kind).
void CliquerProfil(TFicheAffectationUtilisateurs* f, Integer col) {
  const auto& p = f->Profils();
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] == f->ProfilSelectionne())
      f->ListeProfils->Liste()->EditionModification({col, f->ListeProfils->FixedRows() + Integer(i)});
}

// The users list's cell of that column on the data row (0 based).
TListCoord Cellule(TFicheAffectationUtilisateurs* f, const char* colonne, int ligne) {
  return {f->ListeUtilisateurs->PositionColonne(colonne) - 1, f->ListeUtilisateurs->FixedRows() + ligne};
}

}  // namespace ficheaffectation_test

using ficheaffectation_test::FicheAffectationTest;

TEST_F(FicheAffectationTest, TheSupervisorAdministersTheUsersThroughTheWindow) {
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  const Cardinal abc = Utilisateurs->Numero;
  hooks.Keep(ServicesDialoguesParametres.AdministrerUtilisateurs);
  InstallerEcransReglages();
  Piloter("SPR", "", [this, abc](TFicheAffectationUtilisateurs* f) {
    EXPECT_EQ(f->AffichageActif(), "LST_UTIL");
    EXPECT_EQ(f->ControleOnglets->Boutons().size(), 3u);
    EXPECT_GE(f->Utilisateurs().LigneDe(abc), 0);
    EXPECT_TRUE(f->BtnRecupererPRS50->Enabled());
    EXPECT_TRUE(f->BtnRecupererPRS40->Enabled());
    fiches_utilisateurs_test::CapturerFiche(f, "AdministrationUtilisateurs");
  });
  ServicesDialoguesParametres.AdministrerUtilisateurs();
  DesinstallerEcransReglages();
  EXPECT_TRUE(fenetreVue);
}

// The assignments page: a drag of a user row onto another profile's row
// moves him there; Delete on his row removes the assignment.
TEST_F(FicheAffectationTest, TheAssignmentsPageMovesAndRemovesAUser) {
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  const Cardinal abc = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Modification"));
  const Cardinal modification = GroupesUtilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Consultation"));
  const Cardinal consultation = GroupesUtilisateurs->Numero;
  AffecterProfil(abc, modification, NumeroBaseCourante);
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  auto ligne = [f](bool profil, Cardinal numero) {
    const auto& l = f->LignesAffectation();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].EstProfil == profil && l[i].Numero == numero) return int(i);
    return -1;
  };
  EXPECT_TRUE(f->ActiverAffichage("AFF_UTL"));
  ASSERT_EQ(Integer(f->LignesAffectation().size()), f->ListeProfilsUtilEtUtil->RowCount() - 1);
  const int depart = ligne(false, abc);
  ASSERT_GE(depart, 0);
  EXPECT_EQ(f->LignesAffectation()[depart].Profil, modification);
  f->ListeProfilsUtilEtUtilDeplacer(depart, ligne(true, consultation));
  const int apres = ligne(false, abc);
  ASSERT_GE(apres, 0);
  EXPECT_EQ(f->LignesAffectation()[apres].Profil, consultation);
  f->ListeProfilsUtilEtUtil->ViderSelection();
  f->ListeProfilsUtilEtUtil->SelectionnerLigne(apres + 1);
  fiches_utilisateurs_test::CapturerFiche(f, "AdministrationAffectations");
  f->ListeProfilsUtilEtUtilSurSuppression();
  EXPECT_EQ(ligne(false, abc), -1);
  EXPECT_FALSE(ChercherProfilUtilisateurBase(abc, NumeroBaseCourante));
  f->Free();
}

// A user without an administrator's profile for the base is refused by the
// confirmation: the window never opens.
TEST_F(FicheAffectationTest, ANonAdministratorNeverSeesTheWindow) {
  hooks.Keep(ServicesDialoguesParametres.AdministrerUtilisateurs);
  InstallerEcransReglages();
  Piloter("ABC", "Secret", [](TFicheAffectationUtilisateurs*) {}, 50);
  ServicesDialoguesParametres.AdministrerUtilisateurs();
  DesinstallerEcransReglages();
  EXPECT_FALSE(fenetreVue);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "NetUserUtilisateurSansDoitsPourceServeur");
}

// A click on a profile's row opens the user-selection dialog with the users
// not yet assigned to the base; the validated ones take the profile. An
// administration profile offers potential administrators only: with none,
// the refusal and no dialog.
TEST_F(FicheAffectationTest, AProfileRowOffersTheUsersLeftToAssign) {
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  const Cardinal abc = Utilisateurs->Numero;
  ASSERT_TRUE(CreerUtilisateur("DEF"));
  const Cardinal def = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Modification"));
  const Cardinal modification = GroupesUtilisateurs->Numero;
  AffecterProfil(def, modification, NumeroBaseCourante);
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  auto ligneProfil = [f](auto&& voulu) {
    const auto& l = f->LignesAffectation();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].EstProfil && ChercherProfilParNumero(l[i].Numero) && voulu(l[i].Numero, GroupesUtilisateurs->Genre))
        return int(i);
    return -1;
  };
  std::vector<std::string> codes;
  bool dialogue = false;
  auto piloter = [&](int attente, auto&& soi) -> void {
    Application->QueueCall([&, attente, soi] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* e = dynamic_cast<TEcranSelec*>(Screen->Forms(i)); e && e->Visible()) {
          dialogue = true;
          for (const TLigneUtilisateurAdmin& c : e->Candidats()) codes.push_back(c.Code);
          e->ListeSelection->SelectionnerLigne(1);
          fiches_utilisateurs_test::CapturerFiche(e, "SelectionUtilisateurs");
          e->BoutonValider->Cliquer();
          if (e->ModalResult() == mrNone) e->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) soi(attente - 1, soi);
    });
  };
  const int ligneModification = ligneProfil([&](Cardinal n, Byte) { return n == modification; });
  ASSERT_GE(ligneModification, 0);
  piloter(3000, piloter);
  f->ListeProfilsUtilEtUtilDeplacer(ligneModification, ligneModification);
  EXPECT_TRUE(dialogue);
  EXPECT_EQ(codes, (std::vector<std::string>{"ABC"}));
  ASSERT_TRUE(ChercherProfilUtilisateurBase(abc, NumeroBaseCourante));
  EXPECT_EQ(GroupesUtilisateurs->Numero, modification);

  dialogue = false;
  messages.clear();
  ASSERT_TRUE(CreerUtilisateur("GHI"));  // left to assign, but no potential administrator
  TypeUtilisateur ghi = *Utilisateurs;
  ghi.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(ghi));
  const int ligneAdmin = ligneProfil([](Cardinal, Byte genre) { return genre == GenreGroupeAdministration; });
  ASSERT_GE(ligneAdmin, 0);
  f->ListeProfilsUtilEtUtilDeplacer(ligneAdmin, ligneAdmin);
  EXPECT_FALSE(dialogue);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "EcranSelectionAucunAdministrateurDisponible");
  f->Free();
}

// The users list's cells: "ab1" typed on the creation line makes "AB1", a
// duplicate code is refused;
// the name typed in place, the password entry
// masked and starting empty (12 characters show the mask; an empty entry
// removes it after the question), the two flags switched by a click on
// their cells; the supervisor's name refused before any entry.
TEST_F(FicheAffectationTest, TheUsersAreEditedInTheirCells) {
  using ficheaffectation_test::Cellule;
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  const Cardinal abc = Utilisateurs->Numero;
  ASSERT_TRUE(CreerUtilisateur("DEF"));  // no name either, after ABC
  testsupport::TImagesPartagees images{QUILLON_DOSSIER_PARTAGE};
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  TOWKCustomList* l = f->ListeUtilisateurs->Liste();
  auto ligne = [f, abc] { return f->Utilisateurs().LigneDe(abc); };
  ASSERT_GE(ligne(), 0);
  ficheaffectation_test::TGestes gestes(actif);
  // On the creation line: "ab1" makes the account "AB1"; a second
  // creation with the same code is refused.
  const Integer lignes = f->Utilisateurs().NombreLignes();
  gestes.Taper("ab1", VK_RETURN);
  l->EditionCreation({0, 1});
  EXPECT_TRUE(ChercherUtilisateurParCode("AB1"));
  EXPECT_EQ(f->Utilisateurs().NombreLignes(), lignes + 1);
  EXPECT_EQ(f->ListeUtilisateurs->RowCount(), 2 + lignes + 1);
  EXPECT_TRUE(messages.empty());
  gestes.Taper("AB1", VK_RETURN);
  l->EditionCreation({0, 1});
  EXPECT_TRUE(gestes.Finis());
  EXPECT_EQ(f->Utilisateurs().NombreLignes(), lignes + 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), "ListeUtilisateursEcrAdminLoginDejaExistant");
  messages.clear();
  // ABC had no name: the entry goes on to the next user without one, DEF,
  // left by Escape.
  std::string initial = "?", suivant = "?";
  gestes.Taper("Martin", VK_RETURN, &initial);
  gestes.Taper("Durand", VK_ESCAPE, &suivant);
  l->EditionModification(Cellule(f, "01", ligne()));
  EXPECT_TRUE(gestes.Finis());
  EXPECT_EQ(initial, "");
  EXPECT_EQ(suivant, "");
  ASSERT_TRUE(ChercherUtilisateurParCode("DEF"));
  EXPECT_EQ(Utilisateurs->Nom.Texte(), "");
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  EXPECT_EQ(Utilisateurs->Nom.Texte(), "Martin");

  // The password: the field starts empty though ABC has one; leaving it by
  // Escape changes nothing; 12 characters show the mask.
  gestes.Taper("Autre", VK_ESCAPE, &initial);
  l->EditionModification(Cellule(f, "03", ligne()));
  EXPECT_EQ(initial, "");
  EXPECT_EQ(f->Utilisateurs().Texte(ligne(), TColonneUtilisateurs::MotDePasse), MasqueMotDePasseUtilisateur);
  gestes.Taper("ABCDEFGHIJKL", VK_RETURN, &initial);
  l->EditionModification(Cellule(f, "03", ligne()));
  EXPECT_EQ(initial, "");
  EXPECT_EQ(f->Utilisateurs().Texte(ligne(), TColonneUtilisateurs::MotDePasse), MasqueMotDePasseUtilisateur);
  messages.clear();
  gestes.Taper("", VK_RETURN);  // empty: removed after the question
  l->EditionModification(Cellule(f, "03", ligne()));
  EXPECT_FALSE(messages.empty());
  EXPECT_EQ(f->Utilisateurs().Texte(ligne(), TColonneUtilisateurs::MotDePasse), "");
  EXPECT_TRUE(gestes.Finis());

  for (const char* c : {"02", "04"}) {
    const auto colonne = std::string(c) == "02" ? TColonneUtilisateurs::Administrateur : TColonneUtilisateurs::Verrou;
    const bool avant = f->Utilisateurs().Coche(ligne(), colonne);
    l->EditionModification(Cellule(f, c, ligne()));
    EXPECT_NE(f->Utilisateurs().Coche(ligne(), colonne), avant) << c;
  }
  fiches_utilisateurs_test::CapturerFiche(f, "AdministrationUtilisateursCellules");

  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  const Cardinal spr = Utilisateurs->Numero;
  const std::string nomSpr = Utilisateurs->Nom.Texte();
  messages.clear();
  l->EditionModification(Cellule(f, "01", f->Utilisateurs().LigneDe(spr)));
  EXPECT_FALSE(messages.empty());
  ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
  EXPECT_EQ(Utilisateurs->Nom.Texte(), nomSpr);

  // Delete on the selected row: asked, then gone.
  l->ViderSelection();
  f->ListeUtilisateurs->SelectionnerLigne(ligne() + 1);
  f->ListeUtilisateursSurSuppression();
  EXPECT_FALSE(ChercherUtilisateurParCode("ABC"));
  f->Free();
}

// In the shown window, one click on a user's lock switches whether he may
// change his own password, and another switches it back; a press on the
// lock released on his name, and a click on his name, change nothing (the
// name is entered by a double click); a click on the supervisor's lock is
// refused with a message. A click on the administrators' column switches
// that flag alone.
TEST_F(FicheAffectationTest, AClickOnAFlagSwitchesIt) {
  using ficheaffectation_test::Cellule;
  hooks.Keep(ServicesDialoguesParametres.AdministrerUtilisateurs);
  InstallerEcransReglages();
  auto modifiable = [](const char* code) {
    return ChercherUtilisateurParCode(code) ? int(Utilisateurs->MotDePasseModifiable) : -1;
  };
  const int avant = modifiable("ABC");
  ASSERT_GE(avant, 0);
  Piloter("SPR", "", [&](TFicheAffectationUtilisateurs* f) {
    TOWKCustomList* l = f->ListeUtilisateurs->Liste();
    auto point = [&](const char* colonne, const char* code) {
      ChercherUtilisateurParCode(code);
      const TListCoord c = Cellule(f, colonne, f->Utilisateurs().LigneDe(Utilisateurs->Numero));
      const TRect r = l->RectangleCellule(c.X, c.Y);
      return MakeLParam((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    auto presser = [&](const char* colonne, const char* code, const char* relache) {
      l->Perform(WM_LBUTTONDOWN, MK_LBUTTON, point(colonne, code));
      l->Perform(WM_LBUTTONUP, 0, point(relache, code));
    };
    presser("04", "ABC", "04");
    EXPECT_EQ(modifiable("ABC"), 1 - avant);
    presser("04", "ABC", "04");
    EXPECT_EQ(modifiable("ABC"), avant);
    presser("04", "ABC", "01");
    presser("01", "ABC", "01");
    EXPECT_EQ(modifiable("ABC"), avant);
    EXPECT_EQ(ChampsSaisieSimple(), nullptr);
    messages.clear();
    const int superviseur = modifiable("SPR");
    presser("04", "SPR", "04");
    EXPECT_EQ(modifiable("SPR"), superviseur);
    EXPECT_EQ(messages.size(), 1u);
    // The administrators' column switches on a click as well.
    auto administrateur = [](const char* code) {
      return ChercherUtilisateurParCode(code) ? int(Utilisateurs->AdministrateurPotentiel) : -1;
    };
    const int adminAvant = administrateur("ABC");
    presser("02", "ABC", "02");
    EXPECT_EQ(administrateur("ABC"), 1 - adminAvant);
    EXPECT_EQ(modifiable("ABC"), avant);
    presser("02", "ABC", "02");
    EXPECT_EQ(administrateur("ABC"), adminAvant);
  });
  ServicesDialoguesParametres.AdministrerUtilisateurs();
  DesinstallerEcransReglages();
  EXPECT_TRUE(fenetreVue);
}

// The profiles page: a new profile of kind modification, a duplicate name
// refused, the selected one renamed, switched to consultation and deleted;
// the administration profile keeps its kind.
TEST_F(FicheAffectationTest, TheProfilesPageCreatesRenamesSwitchesAndDeletes) {
  using ficheaffectation_test::CliquerProfil;
  using ficheaffectation_test::NouveauProfil;
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  ficheaffectation_test::TGestes gestes(actif);
  const std::size_t avant = f->Profils().size();
  const Cardinal numero = NouveauProfil(f, gestes, "Surveillants");
  ASSERT_NE(numero, 0u);
  ASSERT_TRUE(ChercherProfilParNumero(numero));
  EXPECT_EQ(GroupesUtilisateurs->Genre, GenreGroupeModification);
  EXPECT_EQ(f->ProfilSelectionne(), numero);
  EXPECT_EQ(f->Profils().size(), avant + 1);
  EXPECT_EQ(f->ListeProfils->RowCount(), 2 + Integer(avant) + 1);
  messages.clear();
  NouveauProfil(f, gestes, "Surveillants");  // the same name again
  EXPECT_EQ(f->Profils().size(), avant + 1);
  EXPECT_FALSE(messages.empty());

  f->SelectionnerProfil(numero);
  std::string initial;
  gestes.Taper("Vie scolaire", VK_RETURN, &initial);
  CliquerProfil(f, 0);
  EXPECT_TRUE(gestes.Finis());
  EXPECT_EQ(initial, "Surveillants");
  ASSERT_TRUE(ChercherProfilParNumero(numero));
  EXPECT_EQ(GroupesUtilisateurs->Nom.Texte(), "Vie scolaire");
  EXPECT_EQ(f->ProfilSelectionne(), numero);
  CliquerProfil(f, 1);
  ASSERT_TRUE(ChercherProfilParNumero(numero));
  EXPECT_EQ(GroupesUtilisateurs->Genre, GenreGroupeConsultation);
  fiches_utilisateurs_test::CapturerFiche(f, "AdministrationProfils");
  f->ListeProfilsSurSuppression();
  EXPECT_FALSE(ChercherProfilParNumero(numero));
  EXPECT_EQ(f->Profils().size(), avant);

  Cardinal admin = 0;
  for (Cardinal p : f->Profils())
    if (ChercherProfilParNumero(p) && GroupesUtilisateurs->Genre == GenreGroupeAdministration) admin = p;
  ASSERT_NE(admin, 0u);
  f->SelectionnerProfil(admin);
  CliquerProfil(f, 1);
  ASSERT_TRUE(ChercherProfilParNumero(admin));
  EXPECT_EQ(GroupesUtilisateurs->Genre, GenreGroupeAdministration);
  f->Free();
}

// The rights of a new profile: its seven categories; without the exclusive
// use, placement is cleared and disabled; ticking the exclusive use enables
// it, ticking placement writes it; unticking the exclusive use clears
// placement too. A consultation profile shows five categories.
TEST_F(FicheAffectationTest, TheRightsBoxesWriteTheProfilesRights) {
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  ficheaffectation_test::TGestes gestes(actif);
  const Cardinal numero = ficheaffectation_test::NouveauProfil(f, gestes, "Surveillants");
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(f->NombreCategories(), 7);
  f->ChoisirCategorie(0);
  ASSERT_EQ(f->DroitsAffiches(), (std::vector<int>{0, 33, 34, 35, 37}));
  ASSERT_NE(f->GroupeDroitsAffiche(), nullptr);
  EXPECT_EQ(f->GroupeDroitsAffiche()->Name(), "GBAutorisationGeneraliteModif");
  EXPECT_TRUE(f->GroupeDroitsAffiche()->Visible());
  auto droit = [&](int octet) {
    TypeDroitsUtilisateur d{};
    EXPECT_TRUE(LireDroitsProfil(numero, d));
    return d[std::size_t(octet)] != 0;
  };
  // A click on a box, as the user's.
  auto cliquer = [&](int octet) {
    TQSSkinCheckBox* c = f->CaseDroit(octet);
    ASSERT_NE(c, nullptr) << octet;
    c->SetChecked(!c->Checked());
  };
  if (f->CaseDroit(0)->Checked()) cliquer(0);
  EXPECT_FALSE(droit(0));
  EXPECT_FALSE(droit(33));
  EXPECT_FALSE(f->CaseDroit(33)->Enabled());
  cliquer(0);
  EXPECT_TRUE(droit(0));
  EXPECT_TRUE(f->CaseDroit(33)->Enabled());
  cliquer(33);
  EXPECT_TRUE(droit(33));
  cliquer(0);
  EXPECT_FALSE(droit(0));
  EXPECT_FALSE(droit(33));  // the cascade
  EXPECT_FALSE(f->CaseDroit(33)->Checked());
  // A consultation profile has five categories, the general one excepted.
  ficheaffectation_test::CliquerProfil(f, 1);
  EXPECT_EQ(f->NombreCategories(), 5);
  EXPECT_EQ(f->CategorieChoisie(), 0);  // the subjects' category
  f->Free();
}

// Each category of each kind shows one captioned group box holding the
// category's rights, and only it; the diplomas' box of a modification
// profile, captured.
TEST_F(FicheAffectationTest, EachCategoryShowsItsGroupBox) {
  testsupport::TImagesPartagees images{QUILLON_DOSSIER_PARTAGE};
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  ASSERT_EQ(f->ControleOnglets->Boutons().size(), 3u);
  EXPECT_GT(f->Groupe()->NombreImagesEnCache(), 0);
  EXPECT_TRUE(f->ActiverAffichage("LST_PRF_UTIL"));
  EXPECT_TRUE(f->OngletProfils->Visible());
  EXPECT_FALSE(f->OngletListe->Visible());
  ficheaffectation_test::TGestes gestes(actif);
  const Cardinal numero = ficheaffectation_test::NouveauProfil(f, gestes, "Surveillants");
  ASSERT_NE(numero, 0u);
  std::vector<std::string> noms;
  for (Byte genre : {GenreGroupeModification, GenreGroupeConsultation}) {
    if (genre == GenreGroupeConsultation) ficheaffectation_test::CliquerProfil(f, 1);
    ASSERT_TRUE(ChercherProfilParNumero(numero));
    ASSERT_EQ(GroupesUtilisateurs->Genre, genre);
    const std::vector<int> categories = CategoriesDroits(genre);
    ASSERT_EQ(f->NombreCategories(), int(categories.size()));
    for (std::size_t i = 0; i < categories.size(); ++i) {
      f->ChoisirCategorie(int(i));
      ASSERT_NE(f->GroupeDroitsAffiche(), nullptr);
      noms.push_back(f->GroupeDroitsAffiche()->Name());
      std::vector<int> affiches = f->DroitsAffiches(), attendus = DroitsDeCategorie(categories[i], genre);
      std::sort(affiches.begin(), affiches.end());
      std::sort(attendus.begin(), attendus.end());
      EXPECT_EQ(affiches, attendus) << noms.back();
      Integer visibles = 0;
      for (TQSSkinGroupBox* g : f->GroupesDroits) visibles += g->Visible() ? 1 : 0;
      EXPECT_EQ(visibles, 1);
      EXPECT_LE(f->GroupeDroitsAffiche()->Height(), 250);
      if (genre == GenreGroupeModification && categories[i] == 3)
        fiches_utilisateurs_test::CapturerFiche(f, "AdministrationProfilsDiplomes");
    }
  }
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(std::unique(noms.begin(), noms.end()), noms.end());  // twelve boxes, each once
  EXPECT_EQ(noms.size(), 12u);
  f->Free();
}

// The window's controls as made, then shown on each of its three pages
// (each page's own controls under it).
TEST_F(FicheAffectationTest, ItsControls) {
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  const auto pages = [f] {
    return testsupport::TSousArbres{{"OngletListe", f->OngletListe},
                                    {"OngletProfils", f->OngletProfils},
                                    {"OngletAffectations", f->OngletAffectations}};
  };
  testsupport::EpinglerFiche(__FILE__, "controles_affectation_utilisateurs.txt", *f, pages, [f] {
    f->Show();
    Application->ProcessMessages();
  });
  for (const char* affichage : {"LST_PRF_UTIL", "AFF_UTL"}) {
    ASSERT_TRUE(f->ActiverAffichage(affichage));
    Application->ProcessMessages();
    testsupport::EpinglerFiche(__FILE__, std::string("controles_affectation_utilisateurs_") + affichage + ".txt", *f,
                               pages);
  }
  f->Close();
  f->Free();
}

// The rounded panel and the three pages follow the window's size: at its
// own, larger, and smaller than its bands.
TEST_F(FicheAffectationTest, ItsLayout) {
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  f->Show();
  Application->ProcessMessages();
  testsupport::EpinglerDispositions(__FILE__, "disposition_affectation_utilisateurs.txt", *f,
                                    {{f->Width(), f->Height()}, {1200, 900}, {60, 50}},
                                    [] { Application->ProcessMessages(); });
  f->Close();
  f->Free();
}

// A change of display while an in-place entry is under way is refused,
// and the entry ends cancelled.
TEST_F(FicheAffectationTest, AnEntryUnderWayKeepsTheDisplay) {
  TFicheAffectationUtilisateurs* f = nullptr;
  CreerFicheSkinee(f, 1);
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  const Byte avant = DrapeauxSaisie;
  EXPECT_FALSE(f->ActiverAffichage("AFF_UTL"));
  EXPECT_EQ(f->AffichageActif(), "LST_UTIL");
  EXPECT_NE(DrapeauxSaisie & DS_Annule, 0);
  DrapeauxSaisie = avant;
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });
  EXPECT_TRUE(f->ActiverAffichage("AFF_UTL"));
  EXPECT_TRUE(f->OngletAffectations->Visible());
  f->Free();
}
