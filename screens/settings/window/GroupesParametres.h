// The settings collection: three categories ("GEN" the establishment, "OPT"
// the optional management, "AUT" the other settings), each a work group of
// the display tree whose tabs name the frame the settings window shows for
// them (by class name). The collection is made once by the installers and
// lives until they are undone; the window only shows it, so the active
// category and each category's active tab survive between openings.
//
// Two tabs follow the connected user through their test handlers, run by
// the collection's test pass (Diffuser): "GENSAU", the automatic backup,
// is visible to the base's administrator only; "GENJOU", the journal, is
// always hidden. Qt-free.
//
//   TGroupesParametres* g = GroupesParametres();
//   bool change = false;
//   g->Diffuser(0, change);                      // tabs follow the user
//   g->Rechercher("AUT")->Onglets()->Rechercher("POND")->Activer(true, 0);
//
// The settings window (window/): the settings collection (GroupesParametres.h:
// three categories of the display tree, their tabs naming their frame's class,
// made once by InstallerEcransReglages and freed by its uninstaller, the tabs'
// test handlers run before each opening) and the modal window over it
// (FicheParametresPrincipale.h), behind
// ServicesDialoguesParametres.AfficherParametres; the preferences collection
// (TGroupesPreferences, same header) and its window (FichePreference.h, the
// settings window's subclass) behind AfficherPreferences. A tab's frame is made
// by class name from the window's own table of frames (CreerFicheParametre),
// which names the frames of this library and of quillon_screens_curricula (the
// families editor; the library therefore sits above it); a class not in the
// table shows no frame. At most one frame exists, freed on the next tab change
// or with the window.
#pragma once

#include <string>

#include "display/ObjetAffichage.h"
#include "framework/JeuxCouleurs.h"

// A tab of a settings category and the class name of its frame.
class TOngletParametre : public TOnglet {
  Q_CLASS(TOngletParametre, TOnglet)
 public:
  // Given the collection's activation question when the category belongs
  // to a TGroupesParametres.
  explicit TOngletParametre(TOnglets* collection = nullptr, const std::string& cle = {});
  std::string ClasseFiche;
};

class TGroupesParametres : public TGroupesDeTravail {
  Q_CLASS(TGroupesParametres, TGroupesDeTravail)
 public:
  // Empty, with the grey default scheme ("Souris").
  explicit TGroupesParametres(TObject* proprietaire = nullptr);

  // The three categories and their tabs, in order.
  void Construire();
  void CreerGroupeGeneral();
  void CreerGroupeOptionnel();
  void CreerGroupeAutres();

  const TJeuxCouleurs& JeuxCouleurs() const { return jeu_; }
  // Keeps the scheme and gives it to every category in order.
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu);

  // The activation question of every category and tab: refused only when
  // asked by the user while the selection dialog is shown.
  static void AutoriserActivation(TObjetAffichage* objet, bool parUtilisateur, bool& autorise);
  // The test handlers: each sets the tab's Visible flag and tells whether it
  // changed.
  static void TesterOngletStatuts(Integer parametre, TObjetAffichage* onglet, bool& change);
  static void TesterOngletSauvegarde(Integer parametre, TObjetAffichage* onglet, bool& change);
  static void TesterOngletJournal(Integer parametre, TObjetAffichage* onglet, bool& change);

 private:
  TGroupeDeTravail* CreerGroupe(const std::string& cle, const char* cleLibelle);
  TOngletParametre* CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle, const char* cleLibelle,
                                const char* classeFiche, bool actif);
  TJeuxCouleurs jeu_;
};

// The key of the category that owns the tab ("" without one).
std::string CleGroupeOngletParametre(const TOnglet* onglet);

// The program's settings collection (nullptr before CreerGroupesParametres
// and after LibererGroupesParametres). Made and built once; a second call
// keeps the first.
TGroupesParametres* GroupesParametres();
void CreerGroupesParametres();
void LibererGroupesParametres();

// The preferences collection, the settings' twin for the connected user's
// own preferences: "GEN" (display, colours, printing), "PLA" (placement),
// "DON" (how each list shows its data); "DOMOD" is visible and enabled
// exactly while the base manages modules and curricula.
class TOngletPreference : public TOngletParametre {
  Q_CLASS(TOngletPreference, TOngletParametre)
 public:
  explicit TOngletPreference(TOnglets* collection = nullptr, const std::string& cle = {});
};

class TGroupesPreferences : public TGroupesDeTravail {
  Q_CLASS(TGroupesPreferences, TGroupesDeTravail)
 public:
  explicit TGroupesPreferences(TObject* proprietaire = nullptr);
  void Construire();
  void CreerGroupeGeneral();
  void CreerGroupePlacement();
  void CreerGroupeDonnees();
  const TJeuxCouleurs& JeuxCouleurs() const { return jeu_; }
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu);
  static void AutoriserActivation(TObjetAffichage* objet, bool parUtilisateur, bool& autorise);
  static void TesterOngletModulesCursus(Integer parametre, TObjetAffichage* onglet, bool& change);

 private:
  TGroupeDeTravail* CreerGroupe(const std::string& cle, const char* cleLibelle);
  TOngletPreference* CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle, const char* cleLibelle,
                                 const char* classeFiche, bool actif);
  TJeuxCouleurs jeu_;
};

std::string CleGroupeOngletPreference(const TOnglet* onglet);
TGroupesPreferences* GroupesPreferences();
void CreerGroupesPreferences();
void LibererGroupesPreferences();

// Whether the selection dialog is on screen (the activation refusals).
bool SelectionVisible();
