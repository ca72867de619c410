#include "display/main/FicheGrilleHoraire.h"

#include <memory>

#include "data/resources/SupJours.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

TFicheParametresAutorisations* ouverte = nullptr;

}  // namespace

TFicheParametresAutorisations::TFicheParametresAutorisations(TComponent* owner, bool conversion)
    : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption("Paramètrage de la grille horaire");
  SetClientWidth(300);
  SetClientHeight(conversion ? 250 : 278);
  auto* jours = new TLabel(this);
  jours->SetParent(this);
  jours->SetBounds(12, 10, 276, 16);
  jours->SetCaption(TraduireCle("EcrParamChoixJoursOuvre"));
  for (Integer j = 0; j < 7; ++j) {
    auto* c = new TQSCheckBox(this);
    c->SetParent(this);
    c->SetBounds(24 + (j % 2) * 130, 30 + (j / 2) * 22, 120, 18);
    c->SetCaption(NomDuJour(j + 1, true, true, false));
    CheckJours[std::size_t(j)] = c;
  }
  auto libelle = [this](Integer y, const std::string& texte) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetBounds(12, y + 3, 140, 16);
    l->SetCaption(texte);
  };
  libelle(124, TraduireCle("EcrParamNombreHeures"));
  ComboHeures = new TQSbsSkinComboBox(this);
  ComboHeures->SetParent(this);
  ComboHeures->SetBounds(160, 124, 128, 20);
  for (Integer h = 2; h <= 24; ++h) ComboHeures->Items()->Add(IntToStr(h) + " " + TraduireCle("SupConstHeures"));
  libelle(154, TraduireCle("EcrParamPasGrille"));
  ComboPas = new TQSbsSkinComboBox(this);
  ComboPas->SetParent(this);
  ComboPas->SetBounds(160, 154, 128, 20);
  for (const char* minutes : {"10 ", "15 ", "30 "}) ComboPas->Items()->Add(minutes + TraduireCle("EcrParamMinutes"));
  ComboPas->Items()->Add("1 " + TraduireCle("EcrParamHeure"));
  CheckCFA = new TQSCheckBox(this);
  CheckCFA->SetParent(this);
  CheckCFA->SetBounds(12, 186, 276, 18);
  CheckCFA->SetCaption(TraduireCle("EcrParametreActiverCFA"));
  // A conversion keeps the base's apprentice-centre switch.
  CheckCFA->SetVisible(!conversion);
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetParent(this);
  BtnValider->SetCaption(TraduireCle("SupConstValider"));
  BtnValider->SetBounds(ClientWidth() - 10 - 75, ClientHeight() - 33, 75, 25);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetCaption(TraduireCle("SupConstAnnuler"));
  BtnAnnuler->SetBounds(BtnValider->Left() - 10 - 75, ClientHeight() - 33, 75, 25);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
}

TFicheParametresAutorisations::~TFicheParametresAutorisations() {
  if (ouverte == this) ouverte = nullptr;
}

void TFicheParametresAutorisations::AfficherChoix(const TChoixGrilleHoraire& choix) {
  for (Integer j = 0; j < 7; ++j)
    CheckJours[std::size_t(j)]->SetCheckedSansNotification((choix.JoursOuvres >> (j + 1)) & 1);
  const Integer heures = choix.HeuresParJour < 2 ? 2 : choix.HeuresParJour > 24 ? 24 : choix.HeuresParJour;
  ComboHeures->SetItemIndex(heures - 2);
  Integer pas = 2;
  for (std::size_t i = 0; i < PlacesParHeureDesPas.size(); ++i)
    if (PlacesParHeureDesPas[i] == choix.PlacesParHeure) pas = Integer(i);
  ComboPas->SetItemIndex(pas);
  CheckCFA->SetCheckedSansNotification(choix.ActiverCFA);
}

TChoixGrilleHoraire TFicheParametresAutorisations::Choix() const {
  TChoixGrilleHoraire c;
  c.JoursOuvres = 0;
  for (Integer j = 0; j < 7; ++j)
    if (CheckJours[std::size_t(j)]->Checked()) c.JoursOuvres = Byte(c.JoursOuvres | (1 << (j + 1)));
  c.HeuresParJour = ComboHeures->ItemIndex() + 2;
  const Integer pas = ComboPas->ItemIndex();
  c.PlacesParHeure = pas >= 0 && pas < Integer(PlacesParHeureDesPas.size()) ? PlacesParHeureDesPas[std::size_t(pas)] : 2;
  c.ActiverCFA = CheckCFA->Visible() && CheckCFA->Checked();
  return c;
}

void TFicheParametresAutorisations::BtnValiderClick() {
  if (!Validation || Validation(Choix())) SetModalResult(mrOk);
}

bool DialogueGrilleHoraire(TChoixGrilleHoraire& choix, bool conversion,
                           const std::function<bool(const TChoixGrilleHoraire&)>& valider) {
  auto* brut = new TFicheParametresAutorisations(Application, conversion);
  AppliquerDonneesSkin(brut, 0);
  const std::unique_ptr<TFicheParametresAutorisations, void (*)(TFicheParametresAutorisations*)> fiche(
      brut, [](TFicheParametresAutorisations* f) { f->Free(); });
  fiche->AfficherChoix(choix);
  fiche->Validation = valider;
  fiche->SetPosition(poScreenCenter);
  ouverte = fiche.get();
  const bool valide = fiche->ShowModal() == mrOk;
  ouverte = nullptr;
  if (valide) choix = fiche->Choix();
  return valide;
}

TFicheParametresAutorisations* FicheGrilleHoraireOuverte() { return ouverte; }
