/*
 * Builds a small modal dialog and runs it from one function call. The constructor gives the
 * controls provisional places; SaisirTexteSkin then creates the form with skin data 1, fills it,
 * recomputes the layout from the measured label and shows it. The caller's string serves as both
 * initial value and result, and is written only after the modal result mrOk.
 */
#include "ui/skin/SaisirTexteSkin.h"

#include <memory>

#include "framework/Traduction.h"
#include "ui/skin/ServicesApplication.h"

TFicheTexteSkin::TFicheTexteSkin(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(576);
  SetClientHeight(82);
  Font()->SetName("Arial");
  Font()->SetStyle({fsBold});
  LabelAffecter = new TLabel(this);
  LabelAffecter->SetParent(this);
  LabelAffecter->SetTransparent(true);
  LabelAffecter->SetAutoSize(true);
  LabelAffecter->SetBounds(12, 16, 120, 15);
  EditTexte = new TQSbsSkinMaskEdit(this);
  EditTexte->SetParent(this);
  EditTexte->SetBounds(140, 14, 300, 19);
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetParent(this);
  BtnValider->SetBounds(402, 48, 75, 26);
  BtnValider->SetCaption(TraduireCle("SaisirTexteSupConstValider"));
  BtnValider->SetDefault(true);
  BtnValider->ModalResult = mrOk;
  BtnAnnule = new TQSbsSkinButton(this);
  BtnAnnule->SetParent(this);
  BtnAnnule->SetBounds(485, 48, 75, 26);
  BtnAnnule->SetCaption(TraduireCle("SaisirTexteSupConstAnnuler"));
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  EditTexte->SetTabOrder(0);
  BtnValider->SetTabOrder(1);
  BtnAnnule->SetTabOrder(2);
}

void TFicheTexteSkin::DoShow() {
  TQSSkinFormArrondie::DoShow();
  // Focus is asked for after the base class has done its own showing work, and only when the edit
  // can take it.
  if (EditTexte->CanFocus()) EditTexte->SetFocus();
}

bool SaisirTexteSkin(const std::string& titre, Integer longueurMax, const std::string& libelle, std::string& texte,
                     bool masque) {
  TFicheTexteSkin* brut = nullptr;
  CreerFicheSkinee(brut, 1);
  // Freed on every way out, an exception while it shows included.
  const std::unique_ptr<TFicheTexteSkin, void (*)(TFicheTexteSkin*)> fiche(brut, [](TFicheTexteSkin* f) { f->Free(); });
  fiche->SetCaption(titre);
  // The caption goes in before the layout below: the label sizes itself to its text, and its width
  // places the edit and sets the form's width.
  fiche->LabelAffecter->SetCaption(libelle);
  fiche->EditTexte->SetMaxLength(longueurMax);
  if (masque) fiche->EditTexte->SetPasswordChar('*');
  fiche->EditTexte->SetText(texte);
  // The edit follows its label; the buttons keep to the right edge.
  const TLabel* l = fiche->LabelAffecter;
  TQSbsSkinMaskEdit* e = fiche->EditTexte;
  // With a label 100 wide at 12 and an edit 300 wide, the client width is 427; the edit runs from
  // 116 to 416, BtnAnnule (75 wide) starts at 344 and BtnValider at 261.
  fiche->SetClientWidth(l->Left() + l->Width() + e->Width() + 15);
  e->SetLeft(l->Left() + l->Width() + 4);
  const Integer droite = fiche->ClientWidth() - 8;
  fiche->BtnAnnule->SetLeft(droite - fiche->BtnAnnule->Width());
  fiche->BtnValider->SetLeft(fiche->BtnAnnule->Left() - 8 - fiche->BtnValider->Width());
  // Any other way of closing leaves `texte` as the caller passed it.
  if (fiche->ShowModal() != mrOk) return false;
  texte = fiche->EditTexte->Text();
  return true;
}
