/*
 * Runs a date entry over a cell as a nested message loop. The field's key, focus and calendar
 * handlers don't return a result: they record how the entry ends in the shared DrapeauxSaisie and,
 * for some endings, the key's meaning in Touche. The caller reads both once the loop is over, then
 * frees the field.
 */
#include "ui/skin/SaisiesZV.h"

#include <algorithm>
#include <cctype>

#include "platform/qt/WinApi.h"
#include "ui/skin/QSbsCalendar.h"

namespace {

// The date text holds no digit (the mask's blanks and separators only).
bool TexteVide(const std::string& texte) {
  // The cast matters: isdigit is undefined for a negative char, which an accented byte can be.
  return std::none_of(texte.begin(), texte.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

TChampsSkinSaisieDate::TChampsSkinSaisieDate(TComponent* owner) : TQSbsSkinDateEdit(owner) {
  SetVisible(false);
  DrapeauxSaisie = 0;
  OnCloseUp = [this](TObject*) { Fermeture(); };
}

bool TChampsSkinSaisieDate::VideInterdit() const { return NonVide && TexteVide(Text()); }

void TChampsSkinSaisieDate::Placer(const TRect& r, bool redessiner) {
  if (IsRectEmpty(r)) {
    Hide();
    return;
  }
  SetBounds(r.Left + 2, r.Top + 1, r.Width() - 4, r.Height() - 2);
  Show();
  if (redessiner) Repaint();
  if (CanFocus()) SetFocus();
}

void TChampsSkinSaisieDate::Fermeture() {
  // Replaces an earlier validation or cancellation but keeps the other bits, such as DS_Sortie.
  DrapeauxSaisie = Byte((DrapeauxSaisie & ~(DS_Valide | DS_Annule)) | DS_Valide);
  Touche = tvRetour;
}

void TChampsSkinSaisieDate::Quitter(bool valider) {
  // Opening the calendar may take the focus from the field; that must not end the entry.
  if (Calendrier()->Visible()) return;
  // The first ending wins: after Escape has set DS_Annule, the loss of focus that follows changes
  // nothing.
  if (DrapeauxSaisie == 0) {
    DrapeauxSaisie = valider ? Byte(DS_Valide | DS_Sortie) : Byte(DS_Annule);
  }
  // With NonVide and no digit typed, leaving sets DS_Valide and DS_Sortie just above, and this
  // turns them into DS_Annule.
  if ((DrapeauxSaisie & DS_Sortie) && VideInterdit()) DrapeauxSaisie = DS_Annule;
}

void TChampsSkinSaisieDate::DoExit() {
  TQSbsSkinDateEdit::DoExit();
  Quitter(true);
}

void TChampsSkinSaisieDate::KeyDown(Word& key, TShiftState shift) {
  // Delete empties a field that may be empty: the date 0, validated.
  if (key == VK_DELETE && !NonVide) {
    SetText("");
    Touche = tvRetour;
    DrapeauxSaisie = DS_Valide;
    key = 0;
    return;
  }
  if (TerminerSurTouche(key, shift, RoutineTouche, false, false, VideInterdit(), Touche)) return;
  TQSbsSkinDateEdit::KeyDown(key, shift);
}

void TChampsSkinSaisieDate::KeyPress(char& key) {
  if (TerminerSurCaractere(key, VideInterdit())) return;
  TQSbsSkinDateEdit::KeyPress(key);
}

void TChampsSkinSaisieDate::Dispatch(TMessage& m) {
  if (RaccourciPendantSaisie(this, m)) return;
  switch (m.Msg) {
    case WM_KILLFOCUS:
      // The window's focus lost: an entry still running is cancelled.
      Quitter(false);
      break;
    case CM_DIALOGKEY:
      if (LoWord(Cardinal(m.WParam)) == VK_ESCAPE) {
        DrapeauxSaisie = DS_Annule;
        // Marks the key as handled, so that Escape ends the entry and not the form around it.
        m.Result = 1;
        return;
      }
      break;
    case WM_GETDLGCODE: {
      TQSbsSkinDateEdit::Dispatch(m);
      // Enter and Escape are the field's own; Tab too when the key routine
      // takes it.
      m.Result |= DLGC_WANTALLKEYS;
      // A throwaway result: the routine is only asked whether it takes Tab, and Touche must stay
      // as it is.
      TypeToucheDeValidation t = tvAucune;
      if (RoutineTouche && RoutineTouche(VK_TAB, {}, false, false, t)) m.Result |= DLGC_WANTTAB;
      return;
    }
    default: break;
  }
  TQSbsSkinDateEdit::Dispatch(m);
}

bool SaisieDateEnPlace(TWinControl* parent, const TRect& r, TDateTime dateMin, TDateTime dateMax, bool nonVide,
                       TRoutineTouche routine, TypeToucheDeValidation& touche, TDateTime& date) {
  // An entry asked for while one runs ends that one and is refused.
  if (InterrompreSaisieEnPlace(false)) return false;
  auto* champ = new TChampsSkinSaisieDate(parent);
  // The field can be destroyed while the loop runs, for instance with its parent, so every later
  // use goes through this reference.
  TComponentRef ref = champ->Ref();
  DeclarerChampsSaisieDate(champ);
  champ->SetParent(parent);
  if (dateMin != 0) champ->SetMinDate(dateMin);
  if (dateMax != 0) champ->SetMaxDate(dateMax);
  if (date != 0)
    champ->SetDateSansNotification(date);
  else
    champ->SetText("");
  champ->NonVide = nonVide;
  champ->RoutineTouche = routine ? std::move(routine) : TRoutineTouche(ValiderSurRetour);
  DrapeauxSaisie = 0;
  Byte drapeaux = 0;
  TDateTime resultat = 0;
  {
    TGardeExceptionSaisie garde;
    champ->Placer(r);
    BoucleSaisie(champ);
    // Copied before Hide, which can fire the focus handlers, and written back after the guard's
    // scope, so that neither alters the outcome.
    drapeaux = DrapeauxSaisie;
    if (ref) {
      touche = champ->Touche;
      resultat = TexteVide(champ->Text()) ? 0 : champ->Date();
      champ->Hide();
    }
  }
  DrapeauxSaisie = drapeaux;
  const bool ok = ref && SaisieReussie(drapeaux);
  if (ok) date = resultat;
  // Undeclared before it is freed, so that no pointer to a dead field stays registered.
  DeclarerChampsSaisieDate(nullptr);
  if (TComponent* c = ref.Get()) c->Free();
  return ok;
}
