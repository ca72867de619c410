// The tabs of the main work group: their order and displays, their frame
// classes, their state tests (rights x options x working mode) and the
// refusal of a change of display while an in-place entry runs.
#include "display/main/SupOnglets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/resources/SupParametres.h"
#include "display/AffichageZV.h"
#include "display/lists/FicheListeCours.h"
#include "display/lists/FicheListeGroupe.h"
#include "display/lists/FichelisteMatiere.h"
#include "display/lists/FicheListeProfesseur.h"
#include "display/lists/FicheListeSalle.h"
#include "display/lists/FicheAffichageNulle.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "screens/curricula/curricula/FicheAffichageCursus.h"
#include "screens/settings/services/FicheServices.h"
#include "support/HookGuard.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/Saisies.h"

namespace sup_onglets_test {

// The keys are read in the collection's own order, so comparing the result checks the sequence of
// the tabs as well as which ones exist.
std::vector<std::string> Cles(TCollectionAffichage* c) {
  std::vector<std::string> cles;
  for (Integer i = 0; i < c->Nombre(); ++i) cles.push_back(c->Objet(i)->Cle());
  return cles;
}

TEST(OngletsPrincipaux, EightTabsInStripOrderEachWithItsFirstDisplayActive) {
  testsupport::HookGuard hooks;
  // Each text key is returned as its own translation, so the labels below can be compared with
  // keys whatever the language. The hook is installed before the tabs are created, so that it also
  // covers a label read during creation.
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TGroupeDeTravail groupe("PRINCIPAL");
  CreerOngletsPrincipaux(&groupe);
  EXPECT_EQ(Cles(groupe.Onglets()), (std::vector<std::string>{"MATIERES", "MODULESCURSUS", "PROFESSEURS", "CLASSES",
                                                              "ETUDIANTS", "GROUPES", "SALLES", "COURS"}));
  // Index 6 counts from 0 in the order just checked, which makes it the rooms tab. The cast
  // verifies that it was created with its own class and not as a plain tab.
  EXPECT_NE(dynamic_cast<TOngletSalles*>(groupe.Onglets()->Objet(6)), nullptr);
  struct Cas {
    const char* onglet;
    Integer affichages;
    const char* premier;
  };
  // Each row gives a tab, its number of displays and the key of the first. Adding or removing a
  // display in the table of tabs means updating the count here.
  for (const Cas c : {Cas{"MATIERES", 3, "LISTE"}, Cas{"MODULESCURSUS", 2, "MODULES"}, Cas{"PROFESSEURS", 14, "LISTE"},
                      Cas{"CLASSES", 14, "LISTE"}, Cas{"ETUDIANTS", 6, "LISTE"}, Cas{"GROUPES", 6, "LISTE"},
                      Cas{"SALLES", 10, "LISTE"}, Cas{"COURS", 5, "LISTE"}}) {
    TObjetAffichage* o = groupe.Onglets()->Rechercher(c.onglet);
    // The lines below dereference the tab, so a missing one has to stop the test here.
    ASSERT_NE(o, nullptr) << c.onglet;
    EXPECT_EQ(o->EnfantsAffichage()->Nombre(), c.affichages) << c.onglet;
    // The active display inside each tab is chosen at creation, before any tab has been activated.
    // The strip itself has no active tab at that stage, as the last test of these shows.
    EXPECT_EQ(o->EnfantsAffichage()->Actif()->Cle(), c.premier) << c.onglet;
  }
  EXPECT_EQ(groupe.Onglets()->Rechercher("GROUPES")->Libelle(), "SupConstGroupes1");
  EXPECT_EQ(groupe.Onglets()->Rechercher("GROUPES")->LibelleCourt(), "SupConstRegroupCourt");
  EXPECT_EQ(groupe.Onglets()->Rechercher("SALLES")->LibelleCourt(), "");
}

TEST(OngletsPrincipaux, FramesNotBuiltYetGiveNoListOrTheEmptyDetailFrame) {
  TGroupeDeTravail groupe("PRINCIPAL");
  CreerOngletsPrincipaux(&groupe);
  // This finds a tab by key, then a display by key within it. Neither lookup is checked, so the
  // keys passed must exist in the table, and the display must be a TListeEtAffichageZV.
  auto affichage = [&](const char* onglet, const char* cle) {
    return dynamic_cast<TListeEtAffichageZV*>(groupe.Onglets()->Rechercher(onglet)->EnfantsAffichage()->Rechercher(cle));
  };
  // The displays hold references to frame classes, so these comparisons need no frame to be
  // created.
  EXPECT_EQ(affichage("COURS", "LISTE")->ClasseListe, TFicheListeCours2::StaticClass());
  EXPECT_EQ(affichage("COURS", "LISTE")->ClasseFiche, TFicheAffichageNulle::StaticClass());
  EXPECT_EQ(affichage("SALLES", "GRILLEOWK")->ClasseFiche, TFicheAffichageGrilleZoom::StaticClass());
  // The subjects, rooms, teachers and groups lists are built (their displays share
  // them); the services display has no list.
  EXPECT_EQ(affichage("SALLES", "LISTE")->ClasseListe, TFicheListeSalle::StaticClass());
  EXPECT_EQ(affichage("SALLES", "GRILLEOWK")->ClasseListe, TFicheListeSalle::StaticClass());
  EXPECT_EQ(affichage("PROFESSEURS", "IDENTITE")->ClasseListe, TFicheListeProfesseur::StaticClass());
  EXPECT_EQ(affichage("GROUPES", "LISTE")->ClasseListe, TFicheListeGroupe::StaticClass());
  EXPECT_EQ(affichage("MATIERES", "LISTE")->ClasseListe, TFichelisteMatiere::StaticClass());
  // A null list class is a normal value for a display that has only a detail frame, so code that
  // reads ClasseListe must allow for it.
  EXPECT_EQ(affichage("SALLES", "SERVICE")->ClasseListe, nullptr);
  EXPECT_EQ(affichage("SALLES", "SERVICE")->ClasseFiche, TFicheAffichageServices::StaticClass());
  EXPECT_EQ(affichage("MODULESCURSUS", "CURSUS")->ClasseFiche, TFicheAffichageCursus::StaticClass());
}

// No display of the table falls back on the empty detail frame or loses its
// list: each named frame class resolves to itself.
TEST(OngletsPrincipaux, EveryFrameTheTableNamesIsBuilt) {
  for (const TLigneOnglet& o : LignesOnglets())
    for (const TLigneAffichageOnglet& a : o.Affichages) {
      const std::string ou = std::string(o.Cle) + "/" + a.Cle;
      // An empty list name means that the display has no list, so there is no class to resolve and
      // only the detail frame is checked.
      if (*a.ClasseListe) {
        TClass liste = ClasseFicheNommee(a.ClasseListe, false);
        ASSERT_NE(liste, nullptr) << ou;
        EXPECT_STREQ(liste->Name, a.ClasseListe) << ou;
      }
      TClass fiche = ClasseFicheNommee(a.ClasseFiche, true);
      ASSERT_NE(fiche, nullptr) << ou;
      // A non-null result is not enough for a detail frame: a name that cannot be resolved may
      // give the empty frame, which is a valid class. Comparing the class name with the one asked
      // for tells the two apart.
      EXPECT_STREQ(fiche->Name, a.ClasseFiche) << ou;
    }
}

// Every display's button has its picture among the shipped ones: a strip
// of five 18 x 18 frames, whatever the case its name is asked in.
TEST(OngletsPrincipaux, EveryDisplayButtonHasItsPicture) {
  const std::string dossier = QUILLON_DOSSIER_IMAGES;
  // The variable must name the folder above the pictures, so the seven characters of "/images" are
  // cut from the end: a path such as "share/images" becomes "share". The path therefore has to end
  // that way, with no trailing slash. The final 1 replaces a value already set.
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  for (const TLigneOnglet& o : LignesOnglets())
    for (const TLigneAffichageOnglet& a : o.Affichages) {
      // The caller owns the loaded picture, so the unique_ptr frees it at each turn of the loop.
      std::unique_ptr<TGraphic> image(ChargerImageRessource(TQSPngObject::StaticClass(), a.Image));
      // Five frames of 18 side by side make the width of 90.
      EXPECT_EQ(image->Width(), 90) << o.Cle << "/" << a.Cle << ": " << a.Image;
      EXPECT_EQ(image->Height(), 18) << o.Cle << "/" << a.Cle << ": " << a.Image;
    }
  // The environment belongs to the whole process, so the variable is removed before other tests
  // run.
  unsetenv("QUILLON_SHARE_DIR");
}

TEST(EtatOnglets, RightsOptionsAndWorkingMode) {
  using T = TTestEtatOnglet;
  // This context has every right and option on. Consultation is not set, so the table below is
  // judged in modification mode.
  TContexteEtatOnglets tout;
  tout.ModulesEtCursus = tout.CFA = tout.GestionEleves = true;
  tout.ConsulterProfs = tout.ConsulterOccupationProfs = tout.ConsulterCours = true;
  tout.ServicesMatieres = tout.ServicesProfs = tout.ServicesDiplomes = tout.ServicesSalles = true;
  tout.VisualisationReservationSalles = tout.RechercheSalles = tout.ReservationSalles = true;
  struct Cas {
    T test;
    // A pointer to member names the one flag that the case withdraws, so a single loop can handle
    // them all.
    bool TContexteEtatOnglets::*retire;
    bool attendu;
  };
  // Most rows withdraw a flag the test depends on and expect a refusal. Those ending in true
  // withdraw an unrelated one: losing ServicesProfs, for example, must leave the apprentice-centre
  // displays allowed.
  const Cas cas[] = {
      {T::ModulesEtCursus, &TContexteEtatOnglets::ModulesEtCursus, false},
      {T::ConsultationProfs, &TContexteEtatOnglets::ConsulterProfs, false},
      {T::ConsultationCours, &TContexteEtatOnglets::ConsulterCours, false},
      {T::GestionEleves, &TContexteEtatOnglets::GestionEleves, false},
      {T::ServicesMatieres, &TContexteEtatOnglets::ServicesMatieres, false},
      {T::ServicesProfs, &TContexteEtatOnglets::ServicesProfs, false},
      {T::ServicesDiplomes, &TContexteEtatOnglets::ServicesDiplomes, false},
      {T::ServicesSalles, &TContexteEtatOnglets::ServicesSalles, false},
      {T::OccupationProfs, &TContexteEtatOnglets::ConsulterOccupationProfs, false},
      // The apprentice-centre displays need the option and the occupation right.
      {T::CFA, &TContexteEtatOnglets::CFA, false},
      {T::CFA, &TContexteEtatOnglets::ConsulterOccupationProfs, false},
      {T::CFA, &TContexteEtatOnglets::ServicesProfs, true},
      // In modification mode the room searches follow their own rights.
      {T::ReservationSallesSalles, &TContexteEtatOnglets::RechercheSalles, false},
      {T::ReservationSallesSalles, &TContexteEtatOnglets::VisualisationReservationSalles, true},
      {T::ReservationSallesCours, &TContexteEtatOnglets::ReservationSalles, false},
      {T::Toujours, &TContexteEtatOnglets::ConsulterCours, true},
  };
  for (const Cas& c : cas) {
    EXPECT_TRUE(EtatOngletAutorise(c.test, tout)) << int(c.test);
    // Working on a copy lets each case start again from the full context, with one flag missing
    // and not several.
    TContexteEtatOnglets contexte = tout;
    // The dot binds more tightly than .*, so this reads the pointer from c.retire first and then
    // clears that member of contexte.
    contexte.*c.retire = false;
    EXPECT_EQ(EtatOngletAutorise(c.test, contexte), c.attendu) << int(c.test);
  }
  // A consultation user who may view room bookings but not search rooms
  // sees the rooms' search display; in modification mode he does not.
  TContexteEtatOnglets consultation;
  consultation.Consultation = true;
  consultation.VisualisationReservationSalles = true;
  EXPECT_TRUE(EtatOngletAutorise(T::ReservationSallesSalles, consultation));
  EXPECT_TRUE(EtatOngletAutorise(T::ReservationSallesCours, consultation));
  // The rights are unchanged and only the mode differs, so being able to view the bookings opens
  // the search displays in consultation alone.
  consultation.Consultation = false;
  EXPECT_FALSE(EtatOngletAutorise(T::ReservationSallesSalles, consultation));
  EXPECT_FALSE(EtatOngletAutorise(T::ReservationSallesCours, consultation));
}

TEST(EtatOnglets, TheBroadcastHidesTheModulesTabAndTheContributionsDisplay) {
  TGroupeDeTravail groupe("PRINCIPAL");
  CreerOngletsPrincipaux(&groupe);
  // ParametresBase is shared with the other tests, so the option is saved here and put back at the
  // end.
  const bool avant = ParametresBase()->ModulesEtCursus();
  TObjetAffichage* modules = groupe.Onglets()->Rechercher("MODULESCURSUS");
  TObjetAffichage* apports = groupe.Onglets()->Rechercher("CLASSES")->EnfantsAffichage()->Rechercher("APPMATIERE");
  // Turning the option off and then on checks that a hidden tab comes back, and not only that it
  // disappears.
  for (const bool actif : {false, true}) {
    ParametresBase()->ModifierActivationModulesEtCursus(actif);
    bool change = false;
    // Changing the option is followed by a broadcast through the tabs, and the states are read
    // only after it.
    groupe.Onglets()->Diffuser(0, change);
    EXPECT_EQ(modules->Visible(), actif);
    EXPECT_EQ(modules->Disponible(), actif);
    EXPECT_EQ(apports->Visible(), actif);
  }
  ParametresBase()->ModifierActivationModulesEtCursus(avant);
  // This comes after the option is restored, so that the shared settings are not left marked as
  // modified by this test.
  ParametresBase()->MarquerModifie(false);
}

TEST(EtatOnglets, AChangeOfDisplayDuringAnInPlaceEntryIsRefusedAndEndsIt) {
  TGroupeDeTravail groupe("PRINCIPAL");
  CreerOngletsPrincipaux(&groupe);
  testsupport::HookGuard hooks;
  // The flags are global: they are handed to the guard before being overwritten, then set to 0 so
  // that the bits seen later can only come from the refused change.
  hooks.Keep(DrapeauxSaisie);
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  DrapeauxSaisie = 0;
  TObjetAffichage* salles = groupe.Onglets()->Rechercher("SALLES");
  // The refusal has two effects, checked in turn: the entry is asked to validate and leave, and no
  // tab becomes active. A user therefore has to ask for the display again.
  EXPECT_FALSE(salles->Activer(true, 0));
  EXPECT_EQ(DrapeauxSaisie, DS_Valide | DS_Sortie);  // ended as when left: what was typed is kept
  EXPECT_EQ(groupe.Onglets()->Actif(), nullptr);
  hooks.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });
  // The same call succeeds once the hook reports that no entry is running, so the refusal leaves
  // nothing behind that would block the tab.
  EXPECT_TRUE(salles->Activer(true, 0));
  EXPECT_EQ(groupe.Onglets()->Actif()->Cle(), "SALLES");
}

}  // namespace sup_onglets_test
