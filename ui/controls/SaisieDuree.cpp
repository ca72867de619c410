/*
 * Runs a modal entry of a duration in a field laid over a control. SaisieDureeEnPlace creates the
 * field, sets its bounds and text, and waits in BoucleSaisie until the shared DrapeauxSaisie is no
 * longer 0. The field's key and focus handlers set those flags; a validating key also goes through
 * DoExit, which checks the bounds and adds DS_Erreur when they are exceeded. Only a successful
 * entry writes the caller's duration.
 */
#include "ui/controls/SaisieDuree.h"

#include <algorithm>

#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"

namespace {

// A reference rather than a pointer: it reads as empty if the parent frees the field during the
// entry.
TComponentRef champsDuree;

constexpr Integer kMaximumDuree = 30000000;

// Integer digits of a bound's text (its sign left out).
Integer LongueurEntiere(const std::string& texte, char separateur) {
  // For "-12,50" with ',' the mark is at 3, and leaving out the sign gives 2.
  std::size_t s = texte.find(separateur);
  Integer n = s == std::string::npos ? Integer(texte.size()) : Integer(s);
  if (!texte.empty() && texte[0] == '-') --n;
  return std::max(n, 1);
}

}  // namespace

TChampsSaisieDuree* ChampsSaisieDuree() { return static_cast<TChampsSaisieDuree*>(champsDuree.Get()); }

TChampsSaisieDuree::TChampsSaisieDuree(TComponent* owner) : TOWKEdit(owner) {
  SetVisible(false);
  DrapeauxSaisie = 0;
}

void TChampsSaisieDuree::DefinirBornes(Integer minimum, Integer maximum, bool enCentiemes) {
  minimum_ = minimum;
  maximum_ = std::min(maximum, kMaximumDuree);
  // The unit and the separator come before the lengths, because TexteDuree chooses its format from
  // EnMinutes and LongueurEntiere looks for the separator.
  bornes_.EnMinutes = !enCentiemes;
  const std::string& sep = enCentiemes ? TCustomTime::SeparateurDecimal : TCustomTime::SeparateurHeures;
  bornes_.Separateur = sep.empty() ? ',' : sep[0];
  bornes_.NegatifPermis = minimum_ < 0;
  bornes_.LongueurPositive = LongueurEntiere(TexteDuree(maximum_), bornes_.Separateur);
  bornes_.LongueurNegative = LongueurEntiere(TexteDuree(minimum_), bornes_.Separateur);
  // The longer integer part, the separator and two digits; the sign of a
  // negative value comes on top (the original counted without it, but the
  // widget would cut a text longer than its limit).
  SetMaxLength(bornes_.LongueurEntiere() + 3 + (bornes_.NegatifPermis ? 1 : 0));
}

std::string TChampsSaisieDuree::TexteDuree(Integer duree) const {
  return bornes_.EnMinutes ? TCustomTime::MinutesEnTexte(duree) : TCustomTime::CentiemesEnTexte(duree, true, true);
}

Integer TChampsSaisieDuree::Duree() const {
  return bornes_.EnMinutes ? TCustomTime::TexteEnMinutes(Text()) : TCustomTime::TexteEnCentiemes(Text());
}

bool TChampsSaisieDuree::FrapperTouche(TEtatEdition& e, char touche) const {
  return TEditionDuree(bornes_).Frapper(e, touche);
}

void TChampsSaisieDuree::KeyDown(Word& key, TShiftState shift) {
  if (key == VK_ESCAPE) {
    // The flag alone ends the entry loop; zeroing the key marks it as used.
    DrapeauxSaisie = DS_Annule;
    key = 0;
    return;
  }
  if (key == VK_TAB || key == VK_RETURN) {
    key = 0;
    if (NonVide && Text().empty()) return;
    // Set before the exit message, since DoExit checks the bounds only when DS_Touche is present.
    DrapeauxSaisie = DS_Valide | DS_Touche;
    Perform(CM_EXIT);
    return;
  }
  TOWKEdit::KeyDown(key, shift);
}

void TChampsSaisieDuree::Dispatch(TMessage& m) {
  if (RaccourciPendantSaisie(this, m)) return;
  if (m.Msg == WM_KILLFOCUS && DrapeauxSaisie == 0) DrapeauxSaisie = DS_Annule;
  if (m.Msg == CM_DIALOGKEY && LoWord(Cardinal(m.WParam)) == VK_ESCAPE) {
    DrapeauxSaisie = DS_Annule;
    m.Result = 1;
    return;
  }
  TOWKEdit::Dispatch(m);
}

void TChampsSaisieDuree::DoExit() {
  TOWKEdit::DoExit();
  // Leaving the field ends the entry without a result unless a validating
  // key came first; then the value must lie within the bounds.
  if (DrapeauxSaisie == 0) {
    DrapeauxSaisie = DS_Annule;
    return;
  }
  if (!(DrapeauxSaisie & DS_Touche) || (DrapeauxSaisie & DS_Annule) || Text().empty()) return;
  // Equal bounds mean that no range is enforced.
  if (minimum_ == maximum_) return;
  Integer v = 0;
  try {
    v = Duree();
  } catch (const EConvertError&) {
    SignalerHorsBornes();
    return;
  }
  if (v < minimum_ || v > maximum_) SignalerHorsBornes();
}

void TChampsSaisieDuree::SignalerHorsBornes() {
  if (DrapeauxSaisie & DS_Erreur) return;
  // Set before the message appears, so an exit caused while it is shown returns above instead of
  // opening a second one. The flag also makes SaisieDureeEnPlace return false.
  DrapeauxSaisie |= DS_Erreur;
  if (OnInvalidEntry) OnInvalidEntry(this);
  std::string message = TraduireCle("SaisieDureeL") + "  " + TexteDuree(minimum_) + " " +
                        TraduireCle("SaisieDureee") + " " + TexteDuree(maximum_) + ".";
  AfficherMessage(true, message, "", GMS_Information, BMS_Ok);
}

bool SaisieDureeEnPlace(TWinControl* parent, const TRect& r, bool toutSelectionner, bool enCentiemes,
                        Integer bordure, Integer minimum, Integer maximum, Integer& duree) {
  // One duration entry at a time, because the field reference and the flags are shared.
  if (ChampsSaisieDuree()) return false;
  auto* champ = new TChampsSaisieDuree(parent);
  champsDuree = champ->Ref();
  TComponentRef ref = champsDuree;
  champ->SetParent(parent);
  champ->BorderStyle = bordure > 0 ? bsSingle : bsNone;
  champ->SetTabStop(false);
  champ->DefinirBornes(minimum, maximum, enCentiemes);
  champ->SetText(champ->TexteDuree(duree));
  champ->AutoSelect = toutSelectionner;
  DrapeauxSaisie = 0;
  Byte drapeaux = 0;
  std::string texte;
  {
    TGardeExceptionSaisie garde;
    champ->PlacerDansRect(r);
    if (toutSelectionner)
      champ->SelectAll();
    else
      champ->SetSelStart(0);
    BoucleSaisie(champ);
    // Copied before the field is hidden, as focus handlers write to the same flags; the copy is
    // put back afterwards for code that reads them.
    drapeaux = DrapeauxSaisie;
    if (ref) {
      texte = champ->Text();
      champ->Hide();
    }
  }
  DrapeauxSaisie = drapeaux;
  bool ok = ref && SaisieReussie(drapeaux) && !(drapeaux & DS_Erreur);
  if (ok) {
    try {
      // The bounds were checked by DoExit, so here the text is only converted. When that throws,
      // `duree` keeps the value it came with.
      duree = enCentiemes ? TCustomTime::TexteEnCentiemes(texte) : TCustomTime::TexteEnMinutes(texte);
    } catch (const EConvertError&) {
      ok = false;
    }
  }
  // Freed through the reference, which gives nothing if the field has already gone with its
  // parent.
  if (TComponent* c = ref.Get()) c->Free();
  champsDuree = TComponentRef();
  return ok;
}
