/*
 * Turns a TChoixGrilleHoraire into check boxes and combo positions, and back, inside a modal form.
 * A combo's position is its value: the hours are the index plus 2, the step is an index into
 * PlacesParHeureDesPas, so the constructor's filling, AfficherChoix and Choix must change
 * together. DialogueGrilleHoraire shows the caller's choice, gives the form the validation to run,
 * and copies the result back only after mrOk.
 */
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

// Names the form for the length of its ShowModal, null otherwise.
TFicheParametresAutorisations* ouverte = nullptr;

// The walk's conditions: the dialog with the apprentice-centre switch, or
// for a conversion (lower, without it).
constexpr Cardinal kAvecCFA = 1, kConversion = 2;

// The working days two a row, the day's hours and the grid's step, the
// switch, then Validate and Cancel from the right along the bottom.
const TDescriptionControle kGrilleHoraire[] = {
    {.Genre = kLibelle, .X = 12, .Y = 10, .L = 276, .H = 16, .Legende = "EcrParamChoixJoursOuvre"},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour0"), .X = 24, .Y = 30, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour1"), .X = 154, .Y = 30, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour2"), .X = 24, .Y = 52, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour3"), .X = 154, .Y = 52, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour4"), .X = 24, .Y = 74, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour5"), .X = 154, .Y = 74, .L = 120, .H = 18},
    {.Genre = kCaseSimple, .Nom = SansNom("Jour6"), .X = 24, .Y = 96, .L = 120, .H = 18},
    {.Genre = kLibelle, .X = 12, .Y = 127, .L = 140, .H = 16, .Legende = "EcrParamNombreHeures"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, ComboHeures)), .X = 160, .Y = 124,
     .L = 128, .H = 20},
    {.Genre = kLibelle, .X = 12, .Y = 157, .L = 140, .H = 16, .Legende = "EcrParamPasGrille"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, ComboPas)), .X = 160, .Y = 154, .L = 128,
     .H = 20},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, CheckCFA)), .X = 12, .Y = 186,
     .L = 276, .H = 18, .Legende = "EcrParametreActiverCFA"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnValider)), .X = 215,
     .Y = 245, .L = 75, .H = 25, .Legende = "SupConstValider", .Si = kAvecCFA},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnValider)), .X = 215,
     .Y = 217, .L = 75, .H = 25, .Legende = "SupConstValider", .Si = kConversion},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnAnnuler)), .X = 130,
     .Y = 245, .L = 75, .H = 25, .Legende = "SupConstAnnuler", .Si = kAvecCFA},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParametresAutorisations, BtnAnnuler)), .X = 130,
     .Y = 217, .L = 75, .H = 25, .Legende = "SupConstAnnuler", .Si = kConversion}};

}  // namespace

// The conversion flag settles the form's height, which pair of buttons is made and whether the
// apprentice-centre box shows.
TFicheParametresAutorisations::TFicheParametresAutorisations(TComponent* owner, bool conversion)
    : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption("Paramètrage de la grille horaire");
  SetClientWidth(300);
  SetClientHeight(conversion ? 250 : 278);
  TControlesNommes controles(this);
  // Validate and Cancel each appear twice in the table under one name; the single condition passed
  // here keeps one of each, at 217 for a conversion and at 245 otherwise.
  controles.Construire(kGrilleHoraire, conversion ? kConversion : kAvecCFA);
  for (Integer j = 0; j < 7; ++j) {
    // The boxes live in an array, so the table gives them plain names, "Jour0" to "Jour6", and
    // each is bound here; a renamed entry would leave its pointer null for the next line.
    controles.Lier(CheckJours[std::size_t(j)], "Jour" + std::to_string(j));
    // NomDuJour is asked for days from 1 to 7, the array counts from 0.
    CheckJours[std::size_t(j)]->SetCaption(NomDuJour(j + 1, true, true, false));
  }
  // Item 0 is 2 hours and item 22 is 24 hours, the offset of 2 used when reading and showing.
  for (Integer h = 2; h <= 24; ++h) ComboHeures->Items()->Add(IntToStr(h) + " " + TraduireCle("SupConstHeures"));
  // The order must follow PlacesParHeureDesPas: 10 minutes is 6 places, 15 is 4, 30 is 2, and the
  // hour added last is 1.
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
  // Day j is held in bit j + 1 and bit 0 is not used: Monday to Friday is 0x3E, which checks boxes
  // 0 to 4.
  for (Integer j = 0; j < 7; ++j)
    CheckJours[std::size_t(j)]->SetCheckedSansNotification((choix.JoursOuvres >> (j + 1)) & 1);
  // Brought within the combo's range first: 0 becomes 2 and selects item 0, 30 becomes 24 and
  // selects item 22.
  const Integer heures = choix.HeuresParJour < 2 ? 2 : choix.HeuresParJour > 24 ? 24 : choix.HeuresParJour;
  ComboHeures->SetItemIndex(heures - 2);
  // The 30-minute item stays selected when the value matches no step, 3 places an hour for
  // instance.
  Integer pas = 2;
  for (std::size_t i = 0; i < PlacesParHeureDesPas.size(); ++i)
    if (PlacesParHeureDesPas[i] == choix.PlacesParHeure) pas = Integer(i);
  ComboPas->SetItemIndex(pas);
  CheckCFA->SetCheckedSansNotification(choix.ActiverCFA);
}

TChoixGrilleHoraire TFicheParametresAutorisations::Choix() const {
  TChoixGrilleHoraire c;
  // Cleared first because the loop only adds bits: whatever the structure starts with must not
  // show through.
  c.JoursOuvres = 0;
  for (Integer j = 0; j < 7; ++j)
    if (CheckJours[std::size_t(j)]->Checked()) c.JoursOuvres = Byte(c.JoursOuvres | (1 << (j + 1)));
  c.HeuresParJour = ComboHeures->ItemIndex() + 2;
  const Integer pas = ComboPas->ItemIndex();
  // Nothing selected gives index -1 and so 2 places an hour, the same 30-minute default as in
  // AfficherChoix.
  c.PlacesParHeure = pas >= 0 && pas < Integer(PlacesParHeureDesPas.size()) ? PlacesParHeureDesPas[std::size_t(pas)] : 2;
  // Reads false whenever the box is hidden, as for a conversion, whatever AfficherChoix put in it.
  c.ActiverCFA = CheckCFA->Visible() && CheckCFA->Checked();
  return c;
}

// With no Validation set the choice is taken at once. A refusal leaves the form open with its
// entries as they were.
void TFicheParametresAutorisations::BtnValiderClick() {
  if (!Validation || Validation(Choix())) SetModalResult(mrOk);
}

bool DialogueGrilleHoraire(TChoixGrilleHoraire& choix, bool conversion,
                           const std::function<bool(const TChoixGrilleHoraire&)>& valider) {
  auto* brut = new TFicheParametresAutorisations(Application, conversion);
  AppliquerDonneesSkin(brut, 0);
  const std::unique_ptr<TFicheParametresAutorisations, void (*)(TFicheParametresAutorisations*)> fiche(
      brut, [](TFicheParametresAutorisations* f) { f->Free(); });
  // Done before the form is shown, so that the boxes and combos open on the caller's values.
  fiche->AfficherChoix(choix);
  fiche->Validation = valider;
  fiche->SetPosition(poScreenCenter);
  ouverte = fiche.get();
  const bool valide = fiche->ShowModal() == mrOk;
  ouverte = nullptr;
  // The controls can still be read here, since the form is freed only on return. After a cancel
  // the caller's choice is untouched.
  if (valide) choix = fiche->Choix();
  return valide;
}

TFicheParametresAutorisations* FicheGrilleHoraireOuverte() { return ouverte; }
