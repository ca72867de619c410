#include "app/FicheNombreBases.h"

#include "application/Registre.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

TFicheNombreBases::TFicheNombreBases(TComponent* owner) : TForm(owner) {
  SetCaption(TraduireCle("ReouvertureBasesParametrage"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(110);
  auto libelle = [this](const char* cle, Integer y) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetBounds(12, y, 200, 18);
    l->SetCaption(TraduireCle(cle));
  };
  libelle("ReouvertureBasesNBPrecedentesBases", 14);
  libelle("ReouvertureBasesAfficherMenuRouvrir", 38);
  ComboNombreBases = new TComboBox(this);
  ComboNombreBases->SetParent(this);
  ComboNombreBases->SetStyle(csDropDownList);
  ComboNombreBases->SetBounds(220, 10, 60, 22);
  for (Integer n = 1; n <= NombreMaxBasesMemorisees; ++n) ComboNombreBases->Items()->Add(IntToStr(n));
  ComboNombreBases->SetItemIndex(NombreBasesMemorisees() - 1);
  ComboNombreBases->OnChange = [this](TObject*) { EtatBoutons(); };
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetParent(this);
  BtnValider->SetBounds(68, 74, 100, 26);
  BtnValider->SetCaption(TraduireCle("ReouvertureBasesValider"));
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetBounds(176, 74, 100, 26);
  BtnAnnuler->SetCaption(TraduireCle("ReouvertureBasesAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  EtatBoutons();
}

Integer TFicheNombreBases::Choisi() const { return ComboNombreBases->ItemIndex() + 1; }

void TFicheNombreBases::EtatBoutons() { BtnValider->SetEnabled(Choisi() != NombreBasesMemorisees()); }
