// What the timetable data ask of the main window and the list screens, as
// hooks with harmless defaults: the application fills them at start-up, tests
// with fakes. The data never include the widget layer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Marks the working session of the open base as modified (once) and tells the
// session's observer. Called by every table unit after a change was written.
// Default: nothing.
extern THook<void()> SignalerModificationHook;
void SignalerModificationDonnees();

// The main window's refresh, asked after a calendar change. Default: nothing.
extern THook<void()> RafraichirFenetrePrincipaleHook;
void RafraichirFenetrePrincipale();

// The kind of list screen open (3 teachers, 4 classes and parts, 5 students,
// 6 groups, 7 rooms; 0 when none). Default: 0.
extern THook<Integer()> GenreListeAfficheeHook;
Integer GenreListeAffichee();

// The record numbers selected in the list of a kind. Default: none.
extern THook<void(Integer genreListe, TypeTableIndices& selection)> SelectionListeHook;
void SelectionListe(Integer genreListe, TypeTableIndices& selection);

// The web publication table (".PSI") lives with the web publication; the
// base's opening and closing order reaches it through these. Defaults: nothing.
struct TRoutinesTablePublication {
  THook<void()> Creer;
  THook<void()> Liberer;
  THook<void()> Declarer;
  THook<void()> CreerParDefaut;
  THook<void()> SauverPointeur;
  THook<void()> RestaurerPointeur;
};
extern TRoutinesTablePublication TablePublicationHooks;

// The skinned wait window of the operations over a set of records: made with
// a title, given a maximum, shown, advanced and hidden by the caller, freed
// after use; a caller that can stop part-way offers an interruption and asks
// for it between its steps. The data make it through CreerFenetreAttenteHook; the default
// makes none (nothing is shown).
class TFenetreAttenteDonnees {
 public:
  virtual ~TFenetreAttenteDonnees() = default;
  virtual void SetValeurMax(Integer maximum) = 0;
  virtual void SetValeur(Integer valeur) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  // Offers the user a way to ask that the treatment stop (an "Interrompre"
  // button); called before Afficher. Default: none offered.
  virtual void ProposerInterruption() {}
  // Lets the pending events be processed, then answers whether the user
  // asked that the treatment stop. Default: never.
  virtual bool Interrompu() { return false; }
};
extern THook<std::unique_ptr<TFenetreAttenteDonnees>(const std::string& titre)> CreerFenetreAttenteHook;

// The wait window of one operation over `nombre` records, titled by the
// translation of "SupConstTraitement_en_cours_...7": shown only when more
// than one record is treated, advanced by one per record (never beyond the
// maximum), hidden and freed when the guard goes.
class TAttenteTableau {
 public:
  explicit TAttenteTableau(Cardinal nombre);
  ~TAttenteTableau();
  TAttenteTableau(const TAttenteTableau&) = delete;
  TAttenteTableau& operator=(const TAttenteTableau&) = delete;
  void Avancer();

 private:
  std::unique_ptr<TFenetreAttenteDonnees> fenetre_;
  Integer valeur_ = 0;
  Integer maximum_ = 0;
};

// The students-selection list frame: rebuilt (its selection not kept) after
// a student's deletion received from another station was applied, when the
// frame exists. Default: no frame, nothing.
extern THook<void()> ActualiserListeElevesSelectionHook;
void ActualiserListeElevesSelection();
