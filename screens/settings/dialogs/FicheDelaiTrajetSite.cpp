/*
 * Runs a small modal dialog that edits one travel-delay code, held in code_ while the stored value
 * stays untouched. Each user action goes through RBClick or ComboBoxChange, which compute a new
 * code and call AfficherChoix; that method decodes the code again and refreshes the buttons, lists
 * and Validate from it. The controls therefore never hold the answer themselves, and the two
 * handlers must ignore events that do not change the choice. ChoisirDelaiTrajet makes the dialog,
 * loads the record, places the window and writes the code back only after validation.
 */
#include "screens/settings/dialogs/FicheDelaiTrajetSite.h"

#include <memory>
#include <tuple>

#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "screens/settings/GenresReglages.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/settings/DelaiTrajetSite.h"

namespace {

constexpr Integer UniteAucune = UniteTrajetAucune, UniteHeures = UniteTrajetHeures, UniteJours = UniteTrajetJours,
                  UniteSemaines = UniteTrajetSemaines;

// No delay, or one in hours, days or weeks, each chosen in the box beside
// its button; the buttons placed once captioned.
const TDescriptionControle kControles[] = {
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, RBAucun)),
     .X = 12, .Y = 10, .L = 110, .H = 17, .Option = 1},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, RBHeure)),
     .X = 12, .Y = 38, .L = 110, .H = 17, .Legende = "EcrDelaiTrajetSiteEnHeure", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, ComboBoxHeure)),
     .X = 126, .Y = 36, .L = 120},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, RBJour)),
     .X = 12, .Y = 66, .L = 110, .H = 17, .Legende = "EcrDelaiTrajetSiteEnJour", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, ComboBoxJour)),
     .X = 126, .Y = 64, .L = 120},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, RBSemaine)),
     .X = 12, .Y = 94, .L = 110, .H = 17, .Legende = "EcrDelaiTrajetSiteEnSemaine", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, ComboBoxSemaine)),
     .X = 126, .Y = 92, .L = 120},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueDelaiTrajet, TFicheDelaiTrajetSite, BtnValider)),
     .Legende = "SupConstValider"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheDelaiTrajetSite, BtnAnnule)), .Legende = "SupConstAnnuler"},
};

}  // namespace

TFicheDelaiTrajetSite::TFicheDelaiTrajetSite(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle("EcrEtatTitre3ListeTrajet"));
  SetClientWidth(257);
  SetClientHeight(165);
  // Must come before the lines below: it fills the member pointers named in kControles, which are
  // null until then.
  controles_.Construire(kControles);
  RBAucun->SetCaption(TSites::TexteTrajet(0));
  RBAucun->OnClick = [this](TObject*) { RBClick(UniteAucune); };
  for (auto [bouton, boite, unite] : {std::tuple{RBHeure, ComboBoxHeure, UniteHeures},
                                      std::tuple{RBJour, ComboBoxJour, UniteJours},
                                      std::tuple{RBSemaine, ComboBoxSemaine, UniteSemaines}}) {
    // The unit is captured by value, so each handler keeps its own after the loop variables are
    // gone.
    bouton->OnClick = [this, unite](TObject*) { RBClick(unite); };
    boite->OnChange = [this, unite](TObject*) { ComboBoxChange(unite); };
  }
  // Entries are added in rank order from 0, so an item's index is the rank that CodeItem turns
  // back into a code and that AnalyserTrajet yields.
  for (Integer i = 0; i < NombrePlacesParJour(); ++i) ComboBoxHeure->Items()->Add(TSites::TexteDureeDeRang(i));
  for (Integer i = 0; i < TSites::NombreDelaisJours(); ++i) ComboBoxJour->Items()->Add(TSites::TexteDelaiJours(i));
  for (Integer i = 0; i < TSites::NombreDelaisPeriodes(); ++i)
    ComboBoxSemaine->Items()->Add(TSites::TexteDelaiPeriode(i));
  // Each list starts on its first entry, because RBClick gives up when the list of the chosen unit
  // has no current item.
  for (TQSbsSkinComboBox* c : {ComboBoxHeure, ComboBoxJour, ComboBoxSemaine})
    if (c->Items()->Count() > 0) c->SetItemIndex(0);
  // The buttons at the bottom right, 10 pixels apart, 75 wide whatever
  // their texts.
  BtnValider->SetBounds(ClientWidth() - (10 + 75), ClientHeight() - 33, 75, 25);
  // With a client width of 257, Validate starts at 257 - 85 = 172 and Cancel at 257 - 170 = 87;
  // Cancel ends at 162, which leaves the 10 pixels between them.
  BtnAnnule->SetBounds(ClientWidth() - 2 * (10 + 75), ClientHeight() - 33, 75, 25);
  BtnValider->ModalResult = mrOk;
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  // No record is loaded yet: code_ and trajet_ are 0, so the view is computed as unmodified.
  AfficherChoix();
}

TQSRadioButton* TFicheDelaiTrajetSite::Bouton(Integer unite) const {
  switch (unite) {
    case UniteHeures: return RBHeure;
    case UniteJours: return RBJour;
    case UniteSemaines: return RBSemaine;
  }
  return RBAucun;
}

// Null for no delay, which has no list; callers must test the result unless they have already
// ruled that unit out.
TQSbsSkinComboBox* TFicheDelaiTrajetSite::Combo(Integer unite) const {
  switch (unite) {
    case UniteHeures: return ComboBoxHeure;
    case UniteJours: return ComboBoxJour;
    case UniteSemaines: return ComboBoxSemaine;
  }
  return nullptr;
}

// Turns a list position into the delay code, the reverse of what AnalyserTrajet does in
// AfficherChoix. The ranks must match the order in which the constructor filled the lists.
Integer TFicheDelaiTrajetSite::CodeItem(Integer unite, Integer item) {
  switch (unite) {
    case UniteHeures: return TSites::DureeDeRang(item);
    case UniteJours: return TSites::DelaiJours(item);
    case UniteSemaines: return TSites::DelaiPeriode(item);
  }
  return 0;
}

void TFicheDelaiTrajetSite::AffecterTrajet(Cardinal trajet) {
  trajet_ = trajet;
  code_ = SitesInstance()->ValeurTrajet(trajet);
  AfficherChoix();
}

void TFicheDelaiTrajetSite::AfficherChoix() {
  // Stays at -1 unless AnalyserTrajet finds an entry; the list then keeps its present item.
  Integer item = -1;
  const Integer unite = TSites::AnalyserTrajet(code_, item);
  if (TQSbsSkinComboBox* c = Combo(unite))
    if (item >= 0 && item < c->Items()->Count()) c->SetItemIndex(item);
  TVueDelaiTrajet vue;
  // Modifie needs a record: with trajet_ at 0 there is no stored delay to compare with.
  ReglerVueDelaiTrajet(
      {.Unite = unite, .Modifie = trajet_ != 0 && SitesInstance()->ValeurTrajetDifferente(trajet_, code_)}, vue);
  controles_.Appliquer(vue);
}

void TFicheDelaiTrajetSite::RBClick(Integer unite) {
  // Only the button that ends up checked counts, so a click event from one being unchecked changes
  // nothing.
  if (!Bouton(unite)->Checked()) return;
  if (unite == UniteAucune) {
    if (code_ == 0) return;
    code_ = 0;
    AfficherChoix();
    return;
  }
  TQSbsSkinComboBox* c = Combo(unite);
  // An enabled list means this unit is already the one shown, so a repeated click keeps the code
  // as it is.
  if (c->Enabled() || c->ItemIndex() < 0) return;
  code_ = CodeItem(unite, c->ItemIndex());
  AfficherChoix();
}

void TFicheDelaiTrajetSite::ComboBoxChange(Integer unite) {
  TQSbsSkinComboBox* c = Combo(unite);
  // Reacts only to a list whose unit is the current choice, so filling or presetting the other
  // lists leaves code_ alone.
  if (!c || !Bouton(unite)->Checked() || !c->Enabled() || c->ItemIndex() < 0) return;
  code_ = CodeItem(unite, c->ItemIndex());
  AfficherChoix();
}

// Example in a window from 0 to 1200 across and 0 to 1000 down, for a dialog of 270 by 200. A cell
// from 1000 to 1100 at top 900 gives 1100 + 270 > 1200, so the left edge becomes 1000 - 270 = 730;
// 888 + 200 > 1000, so the top becomes 1000 / 3 = 333. When neither side of the cell has room, the
// dialog starts 50 pixels from the window's left edge.
TPoint PositionDelaiTrajet(const TRect& cellule, Integer largeur, Integer hauteur, const TRect& principale) {
  Integer haut = 0;
  if (cellule.Top > 0) haut = cellule.Top - 12;
  if (haut < principale.Top)
    haut = principale.Top;
  else if (haut + hauteur > principale.Bottom)
    haut = principale.Top + principale.Height() / 3;
  Integer gauche = cellule.Right;
  if (gauche < principale.Left) {
    gauche = principale.Left + 50;
  } else if (gauche + largeur > principale.Right) {
    gauche = cellule.Left - largeur;
    if (gauche < principale.Left || gauche + largeur > principale.Right) gauche = principale.Left + 50;
  }
  return {gauche, haut};
}

bool ChoisirDelaiTrajet(Cardinal trajet, const TRect& cellule) {
  auto* brut = new TFicheDelaiTrajetSite(Application);
  AppliquerDonneesSkin(brut, 0);
  // The deleter calls Free, so the dialog is released on every return path below.
  const std::unique_ptr<TFicheDelaiTrajetSite, void (*)(TFicheDelaiTrajetSite*)> fiche(
      brut, [](TFicheDelaiTrajetSite* f) { f->Free(); });
  fiche->AffecterTrajet(trajet);
  if (TCustomForm* m = Application->MainForm()) {
    const TRect principale{m->Left(), m->Top(), m->Left() + m->Width(), m->Top() + m->Height()};
    const TPoint p = PositionDelaiTrajet(cellule, fiche->Width(), fiche->Height(), principale);
    // The designed position makes the form keep the bounds set next instead of centring itself.
    fiche->SetPosition(poDesigned);
    fiche->SetBounds(p.X, p.Y, fiche->Width(), fiche->Height());
  } else {
    fiche->SetPosition(poScreenCenter);
  }
  if (fiche->ShowModal() != mrOk) return false;
  // Validating an unchanged delay writes nothing and reports false, as a cancel does.
  if (!SitesInstance()->ValeurTrajetDifferente(trajet, fiche->Code())) return false;
  return SitesInstance()->ModifierValeurTrajet(trajet, fiche->Code());
}
