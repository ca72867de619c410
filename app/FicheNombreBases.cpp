#include "app/FicheNombreBases.h"

#include "application/Registre.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

const TDescriptionControle kControles[] = {
    {kLibelle, nullptr, nullptr, 12, 14, 200, 18, Q_CLE_TRADUCTION("ReouvertureBasesNBPrecedentesBases")},
    {kLibelle, nullptr, nullptr, 12, 38, 200, 18, Q_CLE_TRADUCTION("ReouvertureBasesAfficherMenuRouvrir")},
    {kComboSimple, SansNom(Q_MEMBRE(TFicheNombreBases, ComboNombreBases)), nullptr, 220, 10, 60, 22},
    {kBouton, SansNom(Q_MEMBRE(TFicheNombreBases, BtnValider)), nullptr, 68, 74, 100, 26, Q_CLE_TRADUCTION("ReouvertureBasesValider")},
    {kBouton, SansNom(Q_MEMBRE(TFicheNombreBases, BtnAnnuler)), nullptr, 176, 74, 100, 26, Q_CLE_TRADUCTION("ReouvertureBasesAnnuler")},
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
  ComboNombreBases->SetItemIndex(NombreBasesMemorisees() - 1);
  ComboNombreBases->OnChange = [this](TObject*) { EtatBoutons(); };
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  EtatBoutons();
}

Integer TFicheNombreBases::Choisi() const { return ComboNombreBases->ItemIndex() + 1; }

void TFicheNombreBases::EtatBoutons() { BtnValider->SetEnabled(Choisi() != NombreBasesMemorisees()); }
