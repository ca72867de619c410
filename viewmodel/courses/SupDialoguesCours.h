// The rules of the course dialogs without widgets: the number and headcount
// entries, the state dialog's choice, the placement-property dialog's boxes
// (a model of its radio buttons and check boxes, whose cascades the dialog
// replays), the grouping dialog's answer, the week-domain dialog's buttons
// and the occurrences a shared room still offers. Qt-free.
//
//   Integer copies = 1;
//   if (LireNombreSaisi(SN_Exemplaires, "12", copies) == LN_Accepte) ...   // copies == 12
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/courses/SupAffDomaine.h"
#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"
#include "viewmodel/courses/ModificationsCours.h"

// --- number entries -----------------------------------------------------------------------

// What the number window asks: copies of courses, a number of rooms, a
// capacity or headcount.
enum TypeSaisieNombre : Integer { SN_Exemplaires = 0, SN_NombreSalles = 1, SN_Effectif = 2 };
enum TLectureNombre : Integer { LN_Accepte = 0, LN_FormatNonValide, LN_HorsBornes };
// The smallest number of a kind: 1 for copies and rooms, 0 for a headcount.
Integer MinimumSaisieNombre(TypeSaisieNombre genre);
// The typed text (at most 5 characters, blanks around ignored): a number
// at least the kind's minimum becomes the value; otherwise the value stays.
TLectureNombre LireNombreSaisi(TypeSaisieNombre genre, const std::string& texte, Integer& valeur);
// The headcount entries: a text that is not a number gives 0; a negative
// number is refused (the headcount stays).
bool LireEffectifSaisi(const std::string& texte, Integer& effectif);
// A headcount as shown: "-" for 0.
std::string TexteEffectifSaisi(Integer effectif);

// --- state dialog -------------------------------------------------------------------------

// The action selected when the dialog opens on the allowed set: the first
// allowed of unplace, soft-lock, lock, unlock, make non-placeable, make
// placeable; unplace for an empty set.
TypeModificationEtatCours ActionPreselectionnee(TypeEnsembleModificationsEtat autorisees);
// The state dialog's radio buttons, one per change in the order of
// TypeModificationEtatCours, each named as its control.
struct TVueEtatCours {
  TEtatControle Bouton0, Bouton1, Bouton2, Bouton3, Bouton4, Bouton5;
};
// Each change's button enabled when the change is allowed; the preselected
// one ticked, none for an empty set.
TVueEtatCours VueEtatCours(TypeEnsembleModificationsEtat autorisees);

// The placement-property dialog's boxes, in the order of the dialog: the
// two place buttons, the fixed place's mobile box, the variable place's
// mobile and cumulable boxes. Setting a box by code runs its click, as the
// dialog's controls do.
class TModeleProprietesPlacement {
 public:
  struct Case {
    bool Coche = false;
    bool Actif = true;
  };
  // Mobilities allowed: bit m for mobility m (0 none, 1 mobile, 2 cumulable).
  TModeleProprietesPlacement(bool typeModifiable, Byte mobilitesAutorisees, bool variable, Byte mobilite);
  Case PlaceFixe, PlaceVariable, MobilesFixe, MobilesVariable, Cumulables;

  void CliquerPlaceFixe();
  void CliquerPlaceVariable();
  void CocherMobilesFixe(bool coche);
  void CocherMobilesVariable(bool coche);
  void CocherCumulables(bool coche);
  // What Valider gives back.
  bool Variable() const { return PlaceVariable.Coche; }
  Byte Mobilite() const;

 private:
  void MettreAJourBoutonsPlaceVariable();
  bool Autorisee(Byte m) const { return (mobilites_ >> m) & 1; }
  Byte mobilites_;
  bool memoMobile_ = false, memoCumulable_ = false;
};
// The placement-property dialog's controls, each named as its control.
struct TVuePlacement {
  TEtatControle BtnPlaceFixe, BtnPlaceVariable, CheckBoxMobilesFixe, CheckBoxMobilesVariable, CheckBoxCumulables;
};
// The boxes' ticks and states as the model holds them.
TVuePlacement VuePlacement(const TModeleProprietesPlacement& modele);

// --- grouping dialog ----------------------------------------------------------------------

constexpr Integer LongueurNomGroupement = 8;
std::string NomGroupementSaisi(const std::string& texte);
// The dialog's answer: on OK, whether there is something to do (the name
// changed, or several courses are selected), the name given then; empty
// otherwise.
bool ReponseSaisieGroupement(bool ok, const std::string& initial, const std::string& saisi, Integer nombreCours,
                             std::string& nom);

// --- week-domain dialog -------------------------------------------------------------------

struct TBoutonsSaisieDomaine {
  bool Valider = false;
  bool Enlever = false;
};
// Modes 2 (potential weeks), 3 (period of a course), 4 (weeks of a
// resource); `niveau` grades the change (called only when it decides):
// below 2 it may be validated.
TBoutonsSaisieDomaine BoutonsSaisieDomaine(Integer mode, const TypeDomaineHebdomadaire& semaines, bool cumulable,
                                           const std::function<Integer()>& niveau);
// Whether the dialog offers the removal (of the course, or in mode 4 of a
// resource that may leave it).
bool EnlevementOffert(const TSaisiePeriode& saisie);
// The dialog's controls whose state its rules set, each named as its
// control.
struct TVueSaisieDomaine {
  TEtatControle CheckBoxRendreCumulable, BoutonValider, BtnEnlever;
};
// The dialog asked `saisie` with `semaines` in row 1: the make-cumulable box
// shown for potential weeks (mode 2) and for the period of a course that had
// weeks (mode 3), keeping its tick `cumulableCoche`; the removal shown but
// for a resource that may not leave its course (mode 4); the buttons
// enabled as BoutonsSaisieDomaine says, the box counting only when shown.
void ReglerVueSaisieDomaine(const TSaisiePeriode& saisie, const TypeDomaineHebdomadaire& semaines,
                            bool cumulableCoche, const std::function<Integer()>& niveau, TVueSaisieDomaine& v);

// The session count's bounds in the dialog's first row.
struct TBornesValeurDomaine {
  Integer Minimum = 1, Maximum = 52;
  bool operator==(const TBornesValeurDomaine&) const = default;
};
TBornesValeurDomaine BornesValeurSaisieDomaine(const TSaisiePeriode& saisie);
// The message when a typed count falls outside the bounds: only for a
// placed or locked course whose row holds more than the floor; else empty.
std::string MessageValeurHorsBornes(const TSaisiePeriode& saisie, Integer valeurTenue, Integer minimum);

// --- shared rooms -------------------------------------------------------------------------

// With courses on the card: from the room's occurrence count down to 0, the
// first count whose free weeks (`semainesLibres`, over the card's courses)
// are not empty; -1 when none. Without course: the count less the most
// room entries that use the room in one week (`utilisees` per week 1 to 52).
Integer OccurrencesDisponiblesSalle(Integer occurrences, bool avecCours,
                                    const std::function<TypeDomaineHebdomadaire(Integer)>& semainesLibres,
                                    const std::function<Integer(Integer semaine)>& utilisees);
// The text of the occurrences column: the number chosen, "/", the count free.
std::string TexteOccurrences(Integer choisies, Integer disponibles);
// The typed number of occurrences (blanks removed; not a number: 1): the
// value, or false with the range message's key when above the count free
// (or below 1).
bool LireOccurrencesSaisies(const std::string& texte, Integer disponibles, Integer& valeur);

// --- resource pick lists for courses -------------------------------------------------------

// What a column of the pick list shows.
enum TypeColonneChoix : Byte {
  CC_Nom = 0,
  CC_Site,
  CC_Capacite,
  CC_Occurrences,
  CC_Occupation,
  CC_HeuresMatiere,     // classes and parts: the hours of the card's subject
  CC_HeuresEnseignant,  // teachers: their hours
};
// The heading above the name column and its neighbour.
enum TypeEnteteChoix : Byte { EC_Aucune = 0, EC_Colonnes, EC_Volume, EC_OccupationRessource };
struct TColonneChoix {
  std::string Cle;
  Integer Largeur = 0;
  TypeColonneChoix Contenu = CC_Nom;
  std::string Titre;  // the heading's key ("" for none)
  bool operator==(const TColonneChoix&) const = default;
};
struct TPlanChoixRessources {
  // 15: the fixed and ordinary lines both ways; 10: the horizontal ones.
  Integer OptionsGrille = 10;
  TypeEnteteChoix Entete = EC_Aucune;
  std::vector<TColonneChoix> Colonnes;
};
// The columns of the pick list of a resource kind (0 teachers to 5 rooms)
// for the courses (`extraction`: an extraction dialog's card; `sites`: the
// base uses sites), and for the planning frame's add-resource button.
TPlanChoixRessources PlanChoixRessourcesCours(Byte genre, bool extraction, bool sites);
TPlanChoixRessources PlanChoixRessourcesPlanning(Byte genre);
// The capacity cell of a room: its capacity (" - " for 0) for a room of
// fewer than 2 occurrences or while the creation dialog is open, else the
// group's mark and the occurrence count.
std::string TexteCapaciteChoix(Integer occurrences, Integer capacite, bool creationOuverte);
