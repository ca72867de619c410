// The week-set editor's rules, without a widget: the operations on the
// active weeks, the month mask, the selection of weeks and of months by
// mouse gestures in each mode, the cell and month geometry, the period
// markers' places and the decisions of their gestures, the value entry and
// the editor's layout. TQSSkinCustomDomaine (QSSkinEditeurDomaine.h) forwards
// to them; the tests use them directly.
//
// Weeks are 1..N (N cells, at most 52 used); x positions are relative to the
// week row (and to the period band, which starts at the same x). Gestures
// never move or confine the pointer: a week or month computed during a
// gesture is clamped to the cells the gesture may reach.
//
// The week-set editors, the ordered tree, the multi-lists and the transfer
// panel keep their rules in plain classes the tests drive as tables:
// dialogs/ReglesDomaine.h (set operations on the active weeks, the month mask,
// the week and month gestures per mode, the month and period-marker geometry,
// the value entry, the editor's layout), dialogs/ReglesObjetDomaine.h
// (ready-made sets, button menus and what they apply, the rows' stacking),
// dialogs/OrdresArbre.h (order lists, toggle rules, drops and arrows),
// PartageMultiListes.h, LimitesMemo.h and EnsemblesTransfert.h. Gestures never
// confine or move the pointer: a week or month computed during a gesture is
// clamped to the cells it may reach. The widgets over them:
// dialogs/QSSkinEditeurDomaine.h (the editor, its week row, months band and
// period markers; painting and gestures in QSSkinEditeurDomainePeinture.cpp),
// dialogs/QSSkinObjetDomaine.h, dialogs/QSSkinTreeControl.h (its rows drawn
// from the model, not the layer's tree view), QSMultiListe.h (with the limited
// memo; the multi-list base list is ui/controls/VclMuLst.h) and
// QSSkinTransfert.h.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

enum TypeModeEditionCustomDomaine : Byte {
  meDomaine,             // a free set of weeks
  meDomaineCommeListe,   // a selection as in a list
  meUneSeuleSemaine,     // at most one week
  mePeriode,             // the periods of a calendar
  meFrequence,           // period colours with week numbers
  meMois                 // whole months chosen on the months band
};

using D7 = TypeDomaineHebdomadaire;

namespace ReglesDomaine {

// Domaine ∩ SemainesEnRelief.
D7 DomaineEnRelief(const D7& domaine, const D7& relief);
// (nouveau ∩ relief) ∪ (domaine − relief): inert weeks keep their state.
D7 AffecterDomaineEnRelief(const D7& domaine, const D7& relief, const D7& nouveau);
// The months (ranks from the month of premierJour) all of whose weeks are in d.
TypeEnsembleMois MoisCompletsDuDomaine(const D7& d, TDateTime premierJour);
// d thinned between its first and last week with a cycle of `cycle` weeks:
// only the weeks counted 1 stay (cycle 2: one week in two).
D7 EspacerSemaines(const D7& d, Integer cycle);
// Rank of week w among the weeks of d (1 for the first), 0 when w is not in d.
Integer RangDansDomaine(Integer w, const D7& d);

// The label of week i (its number, or its calendar week), shortened to its
// last character with sur1Chiffre or when it is wider than the cell allows.
std::string LibelleCourt(const std::string& libelle, bool sur1Chiffre, bool tropLarge);

// ---- Cell geometry of the week row (cell width c, N cells) ----
// Cell k spans x = (k − 1)·c + 1 .. k·c + 1.
TRect RectCellule(Integer k, Integer c, Integer hauteur);
// x div c + 1 clamped to 1..N (negative x: 1).
Integer CelluleSousX(Integer x, Integer c, Integer n);
// 1 ≤ x ≤ N·c + 1 and 0 ≤ y ≤ hauteur.
bool DansLaRangee(Integer x, Integer y, Integer c, Integer n, Integer hauteur);

// ---- Selection of weeks on the row (and its state between events) ----
struct TEtatSelection {
  D7 DomaineInitial;          // the domain when the gesture began
  Integer Ancre = 0;          // anchor week
  Integer Courante = 0;       // week last reached
  Integer Minimum = 1, Maximum = 52;  // the weeks the gesture may reach
  bool DernierClicAvecShift = false;
  bool EnSelection = false;
};

// The weeks to repaint after an extension (0, 0 for none).
struct TIntervalle {
  Integer Debut = 0, Fin = 0;
};

// The week row's selection in one editor: the mode, the active weeks, the
// drag switch and the number of cells; the domain it edits is the caller's.
class TSelectionSemaines {
 public:
  TypeModeEditionCustomDomaine Mode = meDomaine;
  D7 Relief;
  bool WithDrag = true;
  Integer NombreSemaines = 52;
  TEtatSelection Etat;

  // Left button down on week k (steps 4 to 7): answers whether a selection
  // began (k active); the domain is then extended to k. Nothing in the modes
  // whose row is not edited (mePeriode, meFrequence, meMois).
  bool Appuyer(Integer k, bool shift, bool ctrl, D7& domaine, TIntervalle* repeint = nullptr);
  // The pointer reached week k during the gesture (k clamped to the reachable
  // weeks): extends the selection when k is a new week; answers whether it did.
  bool Deplacer(Integer k, bool shift, bool ctrl, D7& domaine, TIntervalle* repeint = nullptr);
  // Release over week k: the domain starts again from the initial one and is
  // extended to k with the current keys; the gesture ends.
  void Relacher(Integer k, bool shift, bool ctrl, D7& domaine);
  // EtendreSelection: current := k and the domain is recomputed by the mode.
  TIntervalle Etendre(Integer k, bool shift, bool ctrl, D7& domaine);
  Integer Borner(Integer k) const;
};

// ---- Months band ----
// CalculerGeometrie: the horizontal scale of the months under the row.
class TGeometrieMois {
 public:
  // premierJour: the editor's first day; n weeks; c the row's cell width;
  // gaucheRangee the row's left inside the band's coordinates.
  void Calculer(TDateTime premierJour, Integer n, Integer c, Integer gaucheRangee);

  TDateTime DernierJour = 0;         // premierJour + 7·N − 1
  TDateTime DebutPremierMois = 0;    // first day of month 1
  Integer PixelsParMilleJours = 0;
  Integer LargeurMois31 = 0;
  Integer XPremierMois = 0;

  // First day of month k (k ≥ 1).
  TDateTime DebutMois(Integer k) const;
  // x at which month k ends (the start of month k + 1).
  Integer XFinMois(Integer k) const;
  // x at which month k starts (XPremierMois for month 1).
  Integer XDebutMois(Integer k) const { return k <= 1 ? XPremierMois : XFinMois(k - 1); }
  // The months drawn: from 1 while the month's first day is before DernierJour.
  Integer NombreMois() const;
  // Month under x (counted from month 1; may be 0 or beyond NombreMois).
  Integer MoisSousPosition(Integer x) const;

 private:
  TDateTime premierJour_ = 0;
};

// The month gestures of meMois over the 16-bit month mask.
class TSelectionMois {
 public:
  bool WithDrag = true;
  Integer NombreMois = 12;
  TEtatSelection Etat;       // DomaineInitial holds nothing here
  TypeEnsembleMois MoisInitiaux;

  // Left button down on month k: answers whether a gesture began (the weeks of
  // month k meet the active weeks: `actif`); the mask is then extended to k.
  bool Appuyer(Integer k, bool shift, bool ctrl, bool actif, TypeEnsembleMois& masque);
  bool Deplacer(Integer k, TypeEnsembleMois& masque);
  void Relacher(Integer k, TypeEnsembleMois& masque);
  // mask := initial; each month of [min(a, k)..max(a, k)] (0..15) leaves the
  // mask when the anchor was in it, else joins it. Answers the months to repaint.
  TIntervalle Etendre(Integer k, TypeEnsembleMois& masque);
};

// ---- Period markers ----
// The markers' weeks in period order: marker 1 at week 1 (never shown), then
// one per week of DebutsPeriodes (1..52, in order).
std::vector<Integer> MarqueursDePeriodes(const D7& debuts);

struct TGeometriePeriodes {
  Integer LargeurCellule = 0;   // c = (row width − 1) div N
  Integer NombreSemaines = 52;
  Integer LargeurBande = 0;
  Integer LargeurMarqueur() const { return LargeurCellule - 2; }
  // Left of a marker at week w, kept inside the band.
  Integer GaucheMarqueur(Integer w) const;
  // The week under the centre of a marker whose left is `gauche`, rounded to
  // the nearest week boundary.
  Integer SemaineSousCentre(Integer gauche) const;
  // The week a double-click at x starts: the week under x, plus one past the
  // middle of its cell.
  Integer SemaineLaPlusProche(Integer x) const;
};

// 1-based index of the first marker (left < x < left + width), 0 when none;
// marker 1 has no width.
Integer PeriodeSousPosition(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer x);
// Index of the marker whose period holds week w (the last one starting at or
// before w), 0 when none.
Integer PeriodeDeSemaine(const std::vector<Integer>& semaines, Integer w);

// The travel of a dragged marker p (2..count): its centre stays in [Gauche, Droite].
struct TCourse {
  Integer Gauche = 0, Droite = 0;
};
TCourse CourseMarqueur(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer p);

enum class TActionLacher { Selectionner, Deplacer, Supprimer };
struct TDecisionLacher {
  TActionLacher Action = TActionLacher::Selectionner;
  Integer Semaine = 0;            // g (the week dropped on)
  bool AgrandirPrecedent = false; // for Supprimer
};
// The drop of marker p whose left is now `gauche` (its centre clamped to its travel).
TDecisionLacher DecisionLacher(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer p,
                               Integer gauche);

// ---- Value entry ----
struct TResultatValeur {
  bool Change = false;         // Valeur and Caption take Nouvelle
  bool HorsIntervalle = false; // SurSaisieValeurHorsInterval, nothing changes
  Integer Nouvelle = 0;
};
// The text the entry starts from: Valeur, or "999" for a negative value.
std::string TexteSaisieValeur(Integer valeur);
// The accepted text of the entry, over the current value and its bounds
// (a negative bound is no bound).
TResultatValeur AppliquerSaisieValeur(const std::string& texte, Integer valeur, Integer minimum, Integer maximum);
// The value entry's caption: the number, or "xxx" when negative.
std::string TexteValeur(Integer valeur);

// ---- Dates ----
// DernierJour moved to the end of its week (weeks start on premierJour's
// weekday) and the number of weeks it gives.
void BornerDernierJour(TDateTime premierJour, TDateTime& dernierJour, Integer& nombreSemaines);

// ---- Layout of the editor (Disposer) ----
struct TParametresDisposition {
  Integer Largeur = 0, Hauteur = 0;
  Integer NombreSemaines = 52;
  TypeModeEditionCustomDomaine Mode = meDomaine;
  bool InfosMois = false, SeparateursMois = false, InfosPeriodes = true, InfosSemaines = true;
  bool EditionValeur = false, AfficherTotal = false, LibelleVide = true;
  bool AvecBouton = false, AvecTexteBouton = false;
  Integer LeftDomaine = -1;
  // Pixels kept free at the right of a row without a button, and at the
  // right of any row's months band: a control of the panel holding the row
  // lies there.
  Integer MargeDroite = 0;
  Integer HauteurPoliceMois = 12, HauteurPolicePeriodes = 12;  // pixel heights
};
// Bounds of each inner control; "out of sight" is (−2, −2, 1, 1) and a hidden
// control is marked so.
struct TPlace {
  Integer Left = -2, Top = -2, Width = 1, Height = 1;
  bool Visible = false;
};
struct TDisposition {
  TPlace BandeMois, BandePeriodes, BandeNumeros, Libelle, SaisieLibelle, Valeur, Rangee, Bouton;
};
TDisposition Disposer(const TParametresDisposition& p);

}  // namespace ReglesDomaine
