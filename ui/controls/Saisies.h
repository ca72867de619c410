// In-place entry: a borderless entry field laid over a list cell (or any
// rectangle of a control); the call returns only when the entry has ended,
// with the text and the key that ended it. The routines run a nested
// message loop until DrapeauxSaisie is not 0; any code reached meanwhile
// ends the entry with InterrompreSaisieEnPlace. Qt-free.
//
//   TypeToucheDeValidation touche = tvAucune;
//   std::string nom = "Dupont";
//   if (EditerCelluleListe(liste, edtText, col, row, 30, true, true, ValiderSurTabulationOuRetour, touche, nom))
//     ... nom holds the text typed, touche the key that ended it
//
// While an entry runs the application's exception handler is one that marks
// the entry as ended by an error (and shows the exception); the previous one
// comes back however the entry ends.
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/qt/EntryFields.h"
#include "platform/qt/Forms.h"
#include "ui/controls/VclEdit.h"
#include "ui/controls/VclListe.h"

class TSpinButton;

// The exit flags of the entry under way (0 while it runs).
enum : Byte {
  DS_Valide = 1,   // ended, to be validated
  DS_Annule = 2,   // cancelled
  DS_Erreur = 4,   // ended by an error or an invalid value
  DS_Touche = 8,   // ended by a validating key
  DS_Sortie = 16,  // ended by leaving the field
};
extern Byte DrapeauxSaisie;
// Validated and not cancelled (for durations, without an error either).
inline bool SaisieReussie(Byte drapeaux) { return (drapeaux & DS_Valide) && !(drapeaux & DS_Annule); }

// Decides whether a key ends the entry: true, with the key's meaning in
// `touche`. `auDebut`: the caret at the start with nothing selected;
// `aFin`: at the end of the text with nothing selected.
using TRoutineTouche =
    std::function<bool(Word key, TShiftState shift, bool auDebut, bool aFin, TypeToucheDeValidation& touche)>;
// Enter gives tvRetour (the default routine).
bool ValiderSurRetour(Word key, TShiftState shift, bool auDebut, bool aFin, TypeToucheDeValidation& touche);
// Tab gives tvTabulationAvant, Enter tvRetour.
bool ValiderSurTabulationOuRetour(Word key, TShiftState shift, bool auDebut, bool aFin,
                                  TypeToucheDeValidation& touche);

// What the text, numeric and picture fields share: the not-empty rule,
// the key routine and the key that ended the entry, and the exit rules.
class TChampsSaisieTexte : public TEntryField {
  Q_CLASS(TChampsSaisieTexte, TEntryField)
 public:
  // Hidden, not selecting all on focus, blanks trimmed from its text, no
  // pushing off when full, no border; the flags are set to 0.
  explicit TChampsSaisieTexte(TComponent* owner = nullptr);
  bool NonVide = false;
  TRoutineTouche RoutineTouche;
  TypeToucheDeValidation Touche = tvAucune;
  // The whole text selected when the field takes the focus (else the
  // caret after the text).
  bool ToutSelectionnerEntree = false;
  // Over the rectangle, one pixel narrower and lower, shown and focused;
  // an empty rectangle hides it.
  virtual void Placer(const TRect& r);
  // Ends the entry: without `valider` cancelled; with it, an empty text of
  // a not-empty field cancels and anything else validates as leaving.
  void Terminer(bool valider);

 protected:
  // The caret's place as the key routine sees it.
  virtual bool AuDebut() const;
  virtual bool AFin() const;
  bool VideInterdit() const { return NonVide && Text().empty(); }
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void Dispatch(TMessage& m) override;
  void DefaultHandler(TMessage& m) override;
  void DoEnter() override;
  void DoExit() override;
  // Leaving while the entry runs: validated, or cancelled for an empty
  // not-empty field.
  void Quitter();
};

class TChampsSaisieSimple : public TChampsSaisieTexte {
  Q_CLASS(TChampsSaisieSimple, TChampsSaisieTexte)
 public:
  explicit TChampsSaisieSimple(TComponent* owner = nullptr) : TChampsSaisieTexte(owner) {}
};

// Numbers: "-" only when negatives are allowed, "." types the format
// settings' decimal separator; an optional spinner at the right edge steps
// the value by one.
class TChampsSaisieNumerique : public TChampsSaisieTexte {
  Q_CLASS(TChampsSaisieNumerique, TChampsSaisieTexte)
 public:
  explicit TChampsSaisieNumerique(TComponent* owner = nullptr);
  bool NegatifPermis = false;
  // Makes the spinner (owned by the field, on the same parent).
  void AjouterBoutons();
  TSpinButton* Boutons() const { return boutons_; }
  void Placer(const TRect& r) override;
  // Plus or minus one on the integer part, the decimals kept.
  void Incrementer(Integer pas);

 protected:
  void KeyPress(char& key) override;
  void CMVisibleChanged(TMessage& m) override;

 private:
  TSpinButton* boutons_ = nullptr;
};

// Picture-mask entry: the key routine sees neither the start nor the end;
// an exit notification that comes while the entry runs cancels it (losing
// the window focus first validates it).
class TChampsSaisieImage : public TChampsSaisieTexte {
  Q_CLASS(TChampsSaisieImage, TChampsSaisieTexte)
 public:
  explicit TChampsSaisieImage(TComponent* owner = nullptr) : TChampsSaisieTexte(owner) {}

 protected:
  bool AuDebut() const override { return false; }
  bool AFin() const override { return false; }
  void DoExit() override;
};

// The fields of the entries under way (nullptr when none): at most one of each kind.
TChampsSaisieSimple* ChampsSaisieSimple();
TChampsSaisieNumerique* ChampsSaisieNumerique();
TChampsSaisieImage* ChampsSaisieImage();

// A text entry over a list cell, in the list's font in black and the row's
// height. An entry that ended by leaving the field with an empty text in a
// not-empty field is cancelled.
bool EditerCelluleListe(TOWKCustomList* liste, TEntryDataType type, Integer col, Integer row, Integer longueurMax,
                        bool toutSelectionner, bool nonVide, TRoutineTouche routine, TypeToucheDeValidation& touche,
                        std::string& texte);
// The same, the typed characters shown as "*".
bool EditerCelluleListeMasquee(TOWKCustomList* liste, TEntryDataType type, Integer col, Integer row,
                               Integer longueurMax, bool nonVide, TRoutineTouche routine,
                               TypeToucheDeValidation& touche, std::string& texte);
// A text entry over a rectangle of `parent`, in its font.
bool SaisieTexteEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, Integer longueurMax,
                        bool toutSelectionner, bool nonVide, bool avecBordure, TRoutineTouche routine,
                        TypeToucheDeValidation& touche, std::string& texte);
// A number; the first "," of the result becomes the format settings'
// decimal separator.
bool SaisieNumeriqueEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, const std::string& masque,
                            bool avecBoutons, bool toutSelectionner, bool nonVide, TRoutineTouche routine,
                            TypeToucheDeValidation& touche, std::string& texte, bool negatifPermis);
// An entry through a picture mask ("" for none).
bool SaisieImageEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, const std::string& masque,
                        bool toutSelectionner, bool nonVide, TRoutineTouche routine, TypeToucheDeValidation& touche,
                        std::string& texte);

// Ends the entry under way: with `annuler` it gives no result, without it
// it is validated as by leaving the field. False (and nothing done) when no
// entry runs.
bool InterrompreSaisieEnPlace(bool annuler);
// Whether a text, numeric, picture, date or duration field is up.
bool SaisieEnPlaceEnCours();
// Asked by InterrompreSaisieEnPlace (SaisieEnPlaceEnCours by default).
extern THook<bool()> CrochetSaisieEnPlaceEnCours;

// --- a menu's shortcut typed during an entry ---
//
// A shortcut of the form's menu typed in an in-place field (Ctrl+E, Ctrl+Q...)
// ends the entry as leaving the field does (validated), and the menu gets
// the shortcut again once the entry, and the editing of the list that
// opened it, are over: the command then acts on the value typed (a save
// writes it, a quit asks whether to save it). The field's own editing keys
// (Ctrl+A, C, V, X, Z, Y, Insert, Backspace, Delete, the arrows, Home, End)
// stay the field's.
//
//   void TChamp::Dispatch(TMessage& m) { if (!RaccourciPendantSaisie(this, m)) TBase::Dispatch(m); }
//
// True (the key used up) when `m` is such a shortcut's key.
bool RaccourciPendantSaisie(TWinControl* champ, TMessage& m);
// Where an entry or a list's editing ends: the shortcuts kept wait for the
// message loop, then go to their menus once nothing is entered any more.
void ReprendreRaccourcisDifferes();
// While one lives, an editing of a list (its walk along a line) is under way.
class TGardeEditionListe {
 public:
  TGardeEditionListe();
  ~TGardeEditionListe();
  TGardeEditionListe(const TGardeEditionListe&) = delete;
  TGardeEditionListe& operator=(const TGardeEditionListe&) = delete;
};

// The date field of the lists' date entry, told by its unit while it exists
// (nullptr when it goes).
void DeclarerChampsSaisieDate(TWinControl* champ);
TWinControl* ChampsSaisieDate();

// --- what the entry routines share (for the other in-place fields) -----------------------------

// Swaps the application's exception handler for one that sets DS_Erreur
// and shows the exception, for the life of a scope.
class TGardeExceptionSaisie {
 public:
  TGardeExceptionSaisie();
  ~TGardeExceptionSaisie();
  TGardeExceptionSaisie(const TGardeExceptionSaisie&) = delete;
  TGardeExceptionSaisie& operator=(const TGardeExceptionSaisie&) = delete;

 private:
  TExceptionEvent ancien_;
};
// The keys every in-place field ends its entry on. A key down: Escape
// cancels; a key the routine takes (Enter when it is empty) validates by
// key, its meaning into `touche`, unless the field may not be left empty
// and is. A character: Escape cancels, Enter validates unless the field may
// not be left empty and is. Either way the key is used up (0) and the answer
// is true; any other key is left as it is (false).
bool TerminerSurTouche(Word& key, TShiftState shift, const TRoutineTouche& routine, bool auDebut, bool aFin,
                       bool videInterdit, TypeToucheDeValidation& touche);
bool TerminerSurCaractere(char& key, bool videInterdit);
// Handles messages until DrapeauxSaisie is not 0. A field freed meanwhile,
// the application ending, or nothing left that could end the entry (no
// display and no queued call) cancels it.
void BoucleSaisie(TControl* champ);
