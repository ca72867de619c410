/*
 * Builds a fixed-size dialog from a control table, fills its combo with the numbers from 1 to the
 * maximum, and selects the one currently stored. Each change of the combo re-evaluates the
 * validate button against that stored number. Nothing is written here: the caller reads Choisi()
 * once the form closes with mrOk.
 */
#include "app/FicheNombreBases.h"

#include "application/Registre.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// Rows with a null name are plain labels; the named ones must match the form's members, which the
// constructor uses right after Construire.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = nullptr, .X = 12, .Y = 14, .L = 200, .H = 18,
     .Legende = Q_CLE_TRADUCTION("ReouvertureBasesNBPrecedentesBases")},
    {.Genre = kLibelle, .Nom = nullptr, .X = 12, .Y = 38, .L = 200, .H = 18,
     .Legende = Q_CLE_TRADUCTION("ReouvertureBasesAfficherMenuRouvrir")},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFicheNombreBases, ComboNombreBases)), .X = 220, .Y = 10, .L = 60,
     .H = 22},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheNombreBases, BtnValider)), .X = 68, .Y = 74, .L = 100, .H = 26,
     .Legende = Q_CLE_TRADUCTION("ReouvertureBasesValider")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheNombreBases, BtnAnnuler)), .X = 176, .Y = 74, .L = 100, .H = 26,
     .Legende = Q_CLE_TRADUCTION("ReouvertureBasesAnnuler")},
};

}  // namespace

TFicheNombreBases::TFicheNombreBases(TComponent* owner) : TForm(owner) {
  SetCaption(TraduireCle("ReouvertureBasesParametrage"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(110);
  TControlesNommes controles(this);
  controles.Construire(kControles);
  ComboNombreBases->SetStyle(csDropDownList);
  for (Integer n = 1; n <= NombreMaxBasesMemorisees; ++n) ComboNombreBases->Items()->Add(IntToStr(n));
  // Item index is the number minus one: a stored 5 selects index 4.
  ComboNombreBases->SetItemIndex(NombreBasesMemorisees() - 1);
  ComboNombreBases->OnChange = [this](TObject*) { EtatBoutons(); };
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  // Sets the initial state explicitly, without relying on OnChange: the stored number is selected,
  // so validating starts disabled.
  EtatBoutons();
}

// Reverses the index offset; with nothing selected (-1) it gives 0.
Integer TFicheNombreBases::Choisi() const { return ComboNombreBases->ItemIndex() + 1; }

void TFicheNombreBases::EtatBoutons() { BtnValider->SetEnabled(Choisi() != NombreBasesMemorisees()); }
