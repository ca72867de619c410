#include "display/main/FicheGrilleHoraire.h"

#include <memory>
#include <string>

#include "data/resources/SupJours.h"
#include "display/lists/GenresAffichage.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

TFicheParametresAutorisations* ouverte = nullptr;

// The walk's conditions: the dialog with the apprentice-centre switch, or
// for a conversion (lower, without it).
constexpr Cardinal kAvecCFA = 1, kConversion = 2;

// The working days two a row, the day's hours and the grid's step, the
// switch, then Validate and Cancel from the right along the bottom.
const TDescriptionControle kGrilleHoraire[] = {
    {kLibelle, {}, nullptr, 12, 10, 276, 16, "EcrParamChoixJoursOuvre"},
    {kCaseSimple, SansNom("Jour0"), nullptr, 24, 30, 120, 18},
    {kCaseSimple, SansNom("Jour1"), nullptr, 154, 30, 120, 18},
    {kCaseSimple, SansNom("Jour2"), nullptr, 24, 52, 120, 18},
    {kCaseSimple, SansNom("Jour3"), nullptr, 154, 52, 120, 18},
    {kCaseSimple, SansNom("Jour4"), nullptr, 24, 74, 120, 18},
    {kCaseSimple, SansNom("Jour5"), nullptr, 154, 74, 120, 18},
    {kCaseSimple, SansNom("Jour6"), nullptr, 24, 96, 120, 18},
    {kLibelle, {}, nullptr, 12, 127, 140, 16, "EcrParamNombreHeures"},
    {kCombo, SansNom(Q_MEMBRE(TFicheParametresAutorisations, ComboHeures)), nullptr, 160, 124, 128, 20},
    {kLibelle, {}, nullptr, 12, 157, 140, 16, "EcrParamPasGrille"},
    {kCombo, SansNom(Q_MEMBRE(TFicheParametresAutorisations, ComboPas)), nullptr, 160, 154, 128, 20},
    {kCaseSimple, SansNom(Q_MEMBRE(TFicheParametresAutorisations, CheckCFA)), nullptr, 12, 186, 276, 18, "EcrParametreActiverCFA"},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnValider)), nullptr, 215, 245, 75, 25, "SupConstValider", nullptr, 0, alNone,
     kAvecCFA},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnValider)), nullptr, 215, 217, 75, 25, "SupConstValider", nullptr, 0, alNone,
     kConversion},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnAnnuler)), nullptr, 130, 245, 75, 25, "SupConstAnnuler", nullptr, 0, alNone,
     kAvecCFA},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnAnnuler)), nullptr, 130, 217, 75, 25, "SupConstAnnuler", nullptr, 0, alNone,
     kConversion}};

}  // namespace

TFicheParametresAutorisations::TFicheParametresAutorisations(TComponent* owner, bool conversion)
    : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption("Paramètrage de la grille horaire");
  SetClientWidth(300);
  SetClientHeight(conversion ? 250 : 278);
  TControlesNommes controles(this);
  controles.Construire(kGrilleHoraire, conversion ? kConversion : kAvecCFA);
  for (Integer j = 0; j < 7; ++j) {
    controles.Lier(CheckJours[std::size_t(j)], "Jour" + std::to_string(j));
    CheckJours[std::size_t(j)]->SetCaption(NomDuJour(j + 1, true, true, false));
  }
  for (Integer h = 2; h <= 24; ++h) ComboHeures->Items()->Add(IntToStr(h) + " " + TraduireCle("SupConstHeures"));
  for (const char* minutes : {"10 ", "15 ", "30 "}) ComboPas->Items()->Add(minutes + TraduireCle("EcrParamMinutes"));
  ComboPas->Items()->Add("1 " + TraduireCle("EcrParamHeure"));
  // A conversion keeps the base's apprentice-centre switch.
  CheckCFA->SetVisible(!conversion);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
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
