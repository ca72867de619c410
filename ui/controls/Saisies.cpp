/*
 * Runs modal text, number and image entries in a field placed over a list cell or a rectangle. The
 * public routines fill a TParametresSaisie and LancerSaisie does the rest: it creates the field,
 * waits in BoucleSaisie, reads the result and frees the field. Everything communicates through
 * DrapeauxSaisie: 0 means the entry goes on, and key, focus or interruption code ends it by
 * setting a flag. Menu shortcuts typed meanwhile end the entry and are kept until no entry or list
 * editing is under way, so that the caller can take its value first.
 */
#include "ui/controls/Saisies.h"

#include <algorithm>
#include <type_traits>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Spin.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/VclListe.h"

// Shared by the entry fields, the duration field included. It must be 0 when a loop starts, and
// the first non-zero value ends that loop.
Byte DrapeauxSaisie = 0;
// InterrompreSaisieEnPlace asks this hook, so a replacement decides what counts as a running entry
// there; the shortcut code calls SaisieEnPlaceEnCours directly.
THook<bool()> CrochetSaisieEnPlaceEnCours{SaisieEnPlaceEnCours};

namespace {

// The fields of the entries under way; a field freed by its parent reads
// as none.
TComponentRef champsSimple, champsNumerique, champsImage, champsDate;

bool Affiche(const TComponentRef& r) {
  auto* c = static_cast<TControl*>(r.Get());
  return c && c->Visible();
}

// The shortcuts typed during an entry, each with its form, until nothing is
// entered any more; the entry loops and the lists' editing walks under way.
struct TRaccourciDiffere {
  TComponentRef Fiche;
  TShortCut Raccourci;
};
std::vector<TRaccourciDiffere> raccourcisDifferes;
Integer bouclesSaisie = 0, editionsListes = 0;

// The counters cover the moments when no field is visible, such as a list walking from one cell to
// the next.
bool SaisieOuEditionEnCours() {
  return bouclesSaisie > 0 || editionsListes > 0 || EditionListeEnCours || SaisieEnPlaceEnCours();
}

void DonnerRaccourcisDifferes() {
  // While something is still being entered the shortcuts stay stored; the end of that entry or
  // walk queues this routine again.
  if (raccourcisDifferes.empty() || SaisieOuEditionEnCours()) return;
  std::vector<TRaccourciDiffere> raccourcis;
  // Emptied before the walk: a menu action may start an entry that stores new shortcuts, which
  // must not alter the vector being read.
  raccourcis.swap(raccourcisDifferes);
  for (TRaccourciDiffere& r : raccourcis)
    if (auto* fiche = static_cast<TCustomForm*>(r.Fiche.Get()); fiche && fiche->Menu())
      fiche->Menu()->IsShortCut(r.Raccourci);
}

// A key the field edits its text with, never a menu's.
bool CleDEdition(Word key, TShiftState shift) {
  // Ctrl+Alt is left out because AltGr arrives as that pair. So Ctrl+C belongs to the field, while
  // Ctrl+Alt+C may be a menu shortcut.
  if (!shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
  switch (key) {
    case 'A': case 'C': case 'V': case 'X': case 'Z': case 'Y':
    case VK_INSERT: case VK_BACK: case VK_DELETE:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: return true;
    default: return false;
  }
}

}  // namespace

// Takes a key away from the field only when the form's menu knows it as a shortcut. Ctrl+S with a
// matching menu item is stored and ends the entry as validated; Ctrl+C or a plain letter returns
// false and is typed as usual.
bool RaccourciPendantSaisie(TWinControl* champ, TMessage& m) {
  if (m.Msg != WM_KEYDOWN && m.Msg != WM_SYSKEYDOWN) return false;
  const Word key = LoWord(Cardinal(m.WParam));
  const TShiftState shift = ShiftStateOfKeyMessage(m);
  // F1 to F24 count as shortcuts even without Ctrl or Alt.
  const bool fonction = key >= VK_F1 && key < VK_F1 + 24;
  if ((!shift.Contains(ssCtrl) && !shift.Contains(ssAlt) && !fonction) || CleDEdition(key, shift)) return false;
  TCustomForm* fiche = GetParentForm(champ);
  const TShortCut raccourci = ShortCut(key, shift);
  if (!fiche || !fiche->Menu() || !fiche->Menu()->Items()->FindByShortCut(raccourci)) return false;
  // The form is held by reference, since it may be freed before the shortcut is given to its menu.
  raccourcisDifferes.push_back({fiche->Ref(), raccourci});
  InterrompreSaisieEnPlace(false);
  m.Result = 1;
  return true;
}

void ReprendreRaccourcisDifferes() {
  // Queued rather than run at once: the callers are destructors, and the routine that asked for
  // the entry has not yet received its result.
  if (!raccourcisDifferes.empty()) Application->QueueCall(DonnerRaccourcisDifferes);
}

// A counter and not a flag, so nested walks end only with the outermost guard.
TGardeEditionListe::TGardeEditionListe() { ++editionsListes; }

TGardeEditionListe::~TGardeEditionListe() {
  --editionsListes;
  ReprendreRaccourcisDifferes();
}

TChampsSaisieSimple* ChampsSaisieSimple() { return static_cast<TChampsSaisieSimple*>(champsSimple.Get()); }
TChampsSaisieNumerique* ChampsSaisieNumerique() {
  return static_cast<TChampsSaisieNumerique*>(champsNumerique.Get());
}
TChampsSaisieImage* ChampsSaisieImage() { return static_cast<TChampsSaisieImage*>(champsImage.Get()); }

void DeclarerChampsSaisieDate(TWinControl* champ) { champsDate = champ ? champ->Ref() : TComponentRef(); }
TWinControl* ChampsSaisieDate() { return static_cast<TWinControl*>(champsDate.Get()); }

// --- key routines -----------------------------------------------------------------------------------

bool ValiderSurRetour(Word key, TShiftState, bool, bool, TypeToucheDeValidation& touche) {
  // Enter validates whatever modifiers are held; `touche` is written only when the key validates.
  if (key != VK_RETURN) return false;
  touche = tvRetour;
  return true;
}

bool ValiderSurTabulationOuRetour(Word key, TShiftState shift, bool auDebut, bool aFin,
                                  TypeToucheDeValidation& touche) {
  if (key == VK_TAB) {
    touche = tvTabulationAvant;
    return true;
  }
  return ValiderSurRetour(key, shift, auDebut, aFin, touche);
}

// --- what the entries share -------------------------------------------------------------------------

TGardeExceptionSaisie::TGardeExceptionSaisie() : ancien_(Application->OnException) {
  // An exception raised in a handler during the entry is shown and also sets DS_Erreur, which
  // makes the flags non-zero and so ends the loop.
  Application->OnException = [](TObject*, const std::exception& e) {
    DrapeauxSaisie |= DS_Erreur;
    Application->ShowException(e);
  };
}

// Puts back the handler found at construction, so guards must be destroyed in reverse order, as
// local objects are.
TGardeExceptionSaisie::~TGardeExceptionSaisie() { Application->OnException = ancien_; }

// Handles the application's messages until a flag is set. The field's own handlers run inside
// HandleMessage, so the flags change under this loop; the caller must have reset them to 0 and
// shown the field first.
void BoucleSaisie(TControl* champ) {
  TComponentRef ref = champ->Ref();
  // A shortcut typed meanwhile waits for the routine that asked for the
  // entry to take its value.
  struct TFin {
    TFin() { ++bouclesSaisie; }
    ~TFin() {
      --bouclesSaisie;
      ReprendreRaccourcisDifferes();
    }
  } fin;
  while (DrapeauxSaisie == 0) {
    // Nothing could end the entry any more: it gives no result rather than
    // hold the program.
    if (!ref || Application->Terminated() || (!WidgetSet().HasDisplay() && !Application->HasQueuedCalls())) {
      DrapeauxSaisie = DS_Annule;
      break;
    }
    try {
      Application->HandleMessage();
    } catch (const std::exception& e) {
      // Without this catch an exception would leave the loop and skip the caller's clean-up of the
      // field.
      Application->HandleException(ref.Get(), e);
    }
  }
}

// Asks the running entry to end, and returns false when there is none. It only sets the flags: the
// field still exists on return and is freed once control is back in the routine that created it.
// Without `annuler` the text typed so far is kept as the result.
bool InterrompreSaisieEnPlace(bool annuler) {
  if (!CrochetSaisieEnPlaceEnCours()) return false;
  DrapeauxSaisie = annuler ? Byte(DS_Valide | DS_Annule) : Byte(DS_Valide | DS_Sortie);
  return true;
}

// A hidden field does not count, so an entry stops being reported as soon as its routine hides the
// field, before freeing it.
bool SaisieEnPlaceEnCours() {
  return Affiche(champsSimple) || Affiche(champsNumerique) || Affiche(champsImage) || Affiche(champsDate) ||
         (ChampsSaisieDuree() && ChampsSaisieDuree()->Visible());
}

// --- the fields -------------------------------------------------------------------------------------

TChampsSaisieTexte::TChampsSaisieTexte(TComponent* owner) : TEntryField(owner) {
  // Stays hidden until Placer gives it a place.
  SetVisible(false);
  SetOptions({eoNoSelectAll, eoTrimBlanks, eoNoPushOff});
  DrapeauxSaisie = 0;
}

void TChampsSaisieTexte::Placer(const TRect& r) {
  if (IsRectEmpty(r)) {
    Hide();
    return;
  }
  // One pixel is left free at the right and at the bottom: a 100 x 20 rectangle gives a 99 x 19
  // field.
  SetBounds(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  Show();
  SetTextMargins(2, 2);
  Repaint();
  if (CanFocus()) SetFocus();
}

// Translates leaving the field into flags. Accepting gives DS_Valide, DS_Touche and DS_Sortie
// together; refusing, or accepting a field that may not be left empty, gives DS_Annule alone.
void TChampsSaisieTexte::Terminer(bool valider) {
  if (!valider)
    DrapeauxSaisie = DS_Annule;
  else if (VideInterdit())
    DrapeauxSaisie = DS_Annule;
  else
    DrapeauxSaisie = DS_Valide | DS_Touche | DS_Sortie;
}

void TChampsSaisieTexte::Quitter() {
  // Losing the focus reaches this routine from both Dispatch and DoExit. The first outcome stands,
  // so an Escape is not turned into a validation by the exit that follows.
  if (DrapeauxSaisie != 0) return;
  Terminer(true);
}

bool TChampsSaisieTexte::AuDebut() const { return SelStart() == 0 && SelLength() == 0; }

bool TChampsSaisieTexte::AFin() const {
  return SelStart() == Integer(Text().size()) && SelLength() == 0;
}

// Returns true when the key was used up, which does not always mean that the entry ended: with
// `videInterdit` a validating key is swallowed and the flags stay as they were.
bool TerminerSurTouche(Word& key, TShiftState shift, const TRoutineTouche& routine, bool auDebut, bool aFin,
                       bool videInterdit, TypeToucheDeValidation& touche) {
  if (key == VK_ESCAPE) {
    DrapeauxSaisie = DS_Annule;
    key = 0;
    return true;
  }
  TypeToucheDeValidation t = tvAucune;
  // A null routine falls back to Enter alone.
  if (!(routine ? routine : TRoutineTouche(ValiderSurRetour))(key, shift, auDebut, aFin, t)) return false;
  // The key is used up; an empty not-empty field does not end on it.
  if (!videInterdit) {
    touche = t;
    DrapeauxSaisie = DS_Valide | DS_Touche;
  }
  key = 0;
  return true;
}

// The same decision for keys that arrive as characters. Enter sets DS_Valide without DS_Touche
// here, and `touche` is not involved.
bool TerminerSurCaractere(char& key, bool videInterdit) {
  if (key == char(VK_ESCAPE)) {
    DrapeauxSaisie = DS_Annule;
  } else if (key == '\r') {
    if (!videInterdit) DrapeauxSaisie = DS_Valide;
  } else {
    return false;
  }
  key = 0;
  return true;
}

void TChampsSaisieTexte::KeyDown(Word& key, TShiftState shift) {
  TEntryField::KeyDown(key, shift);
  // The inherited handler may already have used the key; 0 means nothing is left to decide.
  if (key == 0) return;
  TerminerSurTouche(key, shift, RoutineTouche, AuDebut(), AFin(), VideInterdit(), Touche);
}

void TChampsSaisieTexte::KeyPress(char& key) {
  if (TerminerSurCaractere(key, VideInterdit())) return;
  TEntryField::KeyPress(key);
}

void TChampsSaisieTexte::Dispatch(TMessage& m) {
  // Shortcuts are tried first, before the inherited handling could type or use the key.
  if (RaccourciPendantSaisie(this, m)) return;
  if (m.Msg == CM_DIALOGKEY && LoWord(Cardinal(m.WParam)) == VK_ESCAPE) {
    DrapeauxSaisie = DS_Annule;
    m.Result = 1;
    return;
  }
  // Decided before the inherited handling, so the result is already set when the exit handlers
  // run.
  if (m.Msg == WM_KILLFOCUS) Quitter();
  TEntryField::Dispatch(m);
}

void TChampsSaisieTexte::DefaultHandler(TMessage& m) {
  // Called first because the flag below is added to the answer it leaves in Result.
  TEntryField::DefaultHandler(m);
  // Enter and Escape are the field's own (they end the entry), never the dialog's.
  if (m.Msg == WM_GETDLGCODE) m.Result |= DLGC_WANTALLKEYS;
}

void TChampsSaisieTexte::DoEnter() {
  TEntryField::DoEnter();
  if (ToutSelectionnerEntree) SelectAll();
}

void TChampsSaisieTexte::DoExit() {
  TEntryField::DoExit();
  Quitter();
}

void TChampsSaisieImage::DoExit() {
  TEntryField::DoExit();
  // Leaving with no flag set cancels, where the text field's DoExit would accept the text.
  if (DrapeauxSaisie == 0) DrapeauxSaisie = DS_Annule;
}

TChampsSaisieNumerique::TChampsSaisieNumerique(TComponent* owner) : TChampsSaisieTexte(owner) {
  // Only a default: LancerSaisie replaces it with the type it was asked for.
  DataType = edtFloat;
}

void TChampsSaisieNumerique::KeyPress(char& key) {
  if (key == '-' && !NegatifPermis) {
    key = 0;
    return;
  }
  // Lets the numeric keypad's point serve as the decimal mark of the settings.
  if (key == '.') key = FormatSettings.DecimalSeparator;
  TChampsSaisieTexte::KeyPress(key);
}

void TChampsSaisieNumerique::AjouterBoutons() {
  // Calling it again keeps the first spinner. The field owns it, so both are freed together.
  if (boutons_) return;
  boutons_ = new TSpinButton(this);
  boutons_->SetVisible(false);
  boutons_->OnUpClick = [this](TObject*) { Incrementer(1); };
  boutons_->OnDownClick = [this](TObject*) { Incrementer(-1); };
}

void TChampsSaisieNumerique::Placer(const TRect& r) {
  if (!boutons_ || IsRectEmpty(r)) {
    TChampsSaisieTexte::Placer(r);
    return;
  }
  // The spinner takes half the height at the right edge, one pixel higher
  // and two taller than the field.
  const Integer h = r.Height() - 1;
  // For a 101 x 21 rectangle at 0, 0: h is 20 and the field's width 101 - 1 - 9 = 91; the spinner
  // goes to x = 91, y = -1 and measures 10 x 22.
  const Integer largeur = r.Width() - 1 - (h / 2 - 1);
  boutons_->SetParent(Parent());
  boutons_->SetBounds(r.Left + largeur, r.Top - 1, h / 2, h + 2);
  boutons_->Show();
  SetBounds(r.Left, r.Top, largeur, h);
  Show();
  SetTextMargins(2, 2);
  Repaint();
  if (CanFocus()) SetFocus();
}

// Steps the integer part and keeps the decimals as typed: "12,5" with a step of 1 splits into "12"
// and ",5" and becomes "13,5". An empty text, a lone "-" or an unreadable integer part counts as
// 0.
void TChampsSaisieNumerique::Incrementer(Integer pas) {
  std::string t = Text();
  std::size_t marque = t.find_first_of(",.");
  std::string entier = t.substr(0, marque), reste = marque == std::string::npos ? "" : t.substr(marque);
  Integer v = StrToIntDef(entier.empty() || entier == "-" ? "0" : entier, 0) + pas;
  if (v < 0 && !NegatifPermis) v = 0;
  std::string n = IntToStr(v) + reste;
  // A step that would exceed the limit changes nothing: "99" stays "99" when two characters are
  // allowed.
  if (MaxLength() > 0 && Integer(n.size()) > MaxLength()) return;
  SetText(n);
  Modified = true;
  // The caret goes after the integer part, before the decimal mark.
  SetSelStart(Integer(IntToStr(v).size()));
}

void TChampsSaisieNumerique::CMVisibleChanged(TMessage& m) {
  TChampsSaisieTexte::CMVisibleChanged(m);
  // The spinner is a child of the field's parent, not of the field, so it does not disappear with
  // it.
  if (boutons_ && !Visible()) boutons_->Hide();
}

// --- the entry routines -------------------------------------------------------------------------------

namespace {

// Gathers what the public routines ask for, so that LancerSaisie handles them all in one way. The
// defaults mean "not asked for": no list, no mask, no length limit, no password character.
struct TParametresSaisie {
  TWinControl* Parent = nullptr;
  TOWKCustomList* Liste = nullptr;  // a list cell: its font in black, its row's height
  Integer Row = 0;
  TRect Rect;
  TEntryDataType Type = edtText;
  Integer LongueurMax = 0;
  std::string Masque;
  bool ToutSelectionner = false, NonVide = false, AvecBordure = false;
  TRoutineTouche Routine;
  char MotDePasse = 0;
  bool AvecBoutons = false, NegatifPermis = false;
  bool Numerique = false;       // the decimal mark of the result is the settings'
  bool SortieVideAnnule = false;  // leaving a not-empty field empty cancels
};

template <class TChamp>
bool LancerSaisie(TComponentRef& global, const TParametresSaisie& p, TypeToucheDeValidation& touche,
                  std::string& texte) {
  // An entry asked for while one runs ends that one and is refused.
  if (InterrompreSaisieEnPlace(false)) return false;
  auto* champ = new TChamp(p.Parent);
  global = champ->Ref();
  // A local reference, so the end of this call still finds its own field, or learns that it is
  // gone, whatever happens to the global one.
  TComponentRef ref = global;
  champ->SetParent(p.Parent);
  if (p.Liste) {
    champ->Font()->Assign(*p.Liste->Font());
    champ->Font()->SetColor(clBlack);
  }
  champ->DataType = p.Type;
  if (p.AvecBordure) champ->SetOptions(champ->Options() + TEntryOptions{eoBorder});
  if (!p.Masque.empty()) champ->SetPictureMask(p.Masque);
  if (p.LongueurMax > 0) champ->SetMaxLength(p.LongueurMax);
  if (p.MotDePasse) champ->SetPasswordChar(p.MotDePasse);
  // Decided at compile time, because the other field classes need not have these members.
  if constexpr (std::is_same_v<TChamp, TChampsSaisieNumerique>) {
    champ->NegatifPermis = p.NegatifPermis;
    if (p.AvecBoutons) champ->AjouterBoutons();
  }
  champ->SetText(texte);
  champ->NonVide = p.NonVide;
  champ->RoutineTouche = p.Routine ? p.Routine : TRoutineTouche(ValiderSurRetour);
  champ->ToutSelectionnerEntree = p.ToutSelectionner;
  // Reset last before the field is shown: a value left over from the set-up would end the loop at
  // once.
  DrapeauxSaisie = 0;
  Byte drapeaux = 0;
  std::string resultat;
  {
    TGardeExceptionSaisie garde;
    TRect r = p.Rect;
    // In a list the row's height replaces the bottom of the cell's rectangle.
    if (p.Liste) r.Bottom = r.Top + p.Liste->HauteurLigne(p.Row);
    champ->Placer(r);
    if (p.ToutSelectionner)
      champ->SelectAll();
    else
      champ->SetSelStart(Integer(champ->Text().size()));
    BoucleSaisie(champ);
    // Copied before hiding, since handlers run by Hide share these flags; the copy is what decides
    // the result and is put back below.
    drapeaux = DrapeauxSaisie;
    if (ref) {
      touche = champ->Touche;
      resultat = champ->Text();
      champ->Hide();
    }
  }
  // InterrompreSaisieEnPlace sets DS_Sortie without looking at the text, so an empty cell that
  // must hold something is turned into a cancellation here.
  if (p.SortieVideAnnule && (drapeaux & DS_Sortie) && p.NonVide && resultat.empty()) drapeaux = DS_Annule;
  DrapeauxSaisie = drapeaux;
  const bool ok = ref && SaisieReussie(drapeaux);
  if (ok) {
    if (p.Numerique) {
      std::size_t marque = resultat.find_first_of(",.");
      // Only the first mark is replaced: "12.5" becomes "12,5" when the settings use a comma.
      if (marque != std::string::npos) resultat[marque] = FormatSettings.DecimalSeparator;
    }
    // Written on success alone, so a cancelled entry leaves the caller's text untouched; `touche`
    // was already copied from the field either way.
    texte = resultat;
  }
  if (TComponent* c = ref.Get()) c->Free();
  global = TComponentRef();
  return ok;
}

// What every entry over a rectangle of a control is given.
TParametresSaisie SaisieSurRectangle(TWinControl* parent, TEntryDataType type, const TRect& r, bool toutSelectionner,
                                     bool nonVide, TRoutineTouche routine) {
  TParametresSaisie p;
  p.Parent = parent;
  p.Rect = r;
  p.Type = type;
  p.ToutSelectionner = toutSelectionner;
  p.NonVide = nonVide;
  p.Routine = std::move(routine);
  return p;
}

// What every entry in a list cell is given: leaving a field that was not
// empty empty cancels.
TParametresSaisie SaisieDansCellule(TOWKCustomList* liste, TEntryDataType type, Integer col, Integer row,
                                    Integer longueurMax, bool nonVide, TRoutineTouche routine) {
  TParametresSaisie p;
  p.Parent = p.Liste = liste;
  p.Row = row;
  // Read when the parameters are made, so the cell must already be scrolled to its final place.
  p.Rect = liste->RectangleCellule(col, row);
  p.Type = type;
  p.LongueurMax = longueurMax;
  p.NonVide = nonVide;
  p.Routine = std::move(routine);
  p.SortieVideAnnule = true;
  return p;
}

}  // namespace

bool EditerCelluleListe(TOWKCustomList* liste, TEntryDataType type, Integer col, Integer row, Integer longueurMax,
                        bool toutSelectionner, bool nonVide, TRoutineTouche routine, TypeToucheDeValidation& touche,
                        std::string& texte) {
  TParametresSaisie p = SaisieDansCellule(liste, type, col, row, longueurMax, nonVide, std::move(routine));
  p.ToutSelectionner = toutSelectionner;
  return LancerSaisie<TChampsSaisieSimple>(champsSimple, p, touche, texte);
}

bool EditerCelluleListeMasquee(TOWKCustomList* liste, TEntryDataType type, Integer col, Integer row,
                               Integer longueurMax, bool nonVide, TRoutineTouche routine,
                               TypeToucheDeValidation& touche, std::string& texte) {
  TParametresSaisie p = SaisieDansCellule(liste, type, col, row, longueurMax, nonVide, std::move(routine));
  // ToutSelectionner keeps its default of false, so the caret starts at the end of the masked
  // text.
  p.MotDePasse = '*';
  return LancerSaisie<TChampsSaisieSimple>(champsSimple, p, touche, texte);
}

bool SaisieTexteEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, Integer longueurMax,
                        bool toutSelectionner, bool nonVide, bool avecBordure, TRoutineTouche routine,
                        TypeToucheDeValidation& touche, std::string& texte) {
  TParametresSaisie p = SaisieSurRectangle(parent, type, r, toutSelectionner, nonVide, std::move(routine));
  p.LongueurMax = longueurMax;
  p.AvecBordure = avecBordure;
  return LancerSaisie<TChampsSaisieSimple>(champsSimple, p, touche, texte);
}

bool SaisieNumeriqueEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, const std::string& masque,
                            bool avecBoutons, bool toutSelectionner, bool nonVide, TRoutineTouche routine,
                            TypeToucheDeValidation& touche, std::string& texte, bool negatifPermis) {
  TParametresSaisie p = SaisieSurRectangle(parent, type, r, toutSelectionner, nonVide, std::move(routine));
  p.Masque = masque;
  p.AvecBoutons = avecBoutons;
  p.NegatifPermis = negatifPermis;
  p.Numerique = true;
  return LancerSaisie<TChampsSaisieNumerique>(champsNumerique, p, touche, texte);
}

bool SaisieImageEnPlace(TWinControl* parent, TEntryDataType type, const TRect& r, const std::string& masque,
                        bool toutSelectionner, bool nonVide, TRoutineTouche routine, TypeToucheDeValidation& touche,
                        std::string& texte) {
  // Numerique stays false, so a decimal mark in the result is returned as typed.
  TParametresSaisie p = SaisieSurRectangle(parent, type, r, toutSelectionner, nonVide, std::move(routine));
  p.Masque = masque;
  return LancerSaisie<TChampsSaisieImage>(champsImage, p, touche, texte);
}
