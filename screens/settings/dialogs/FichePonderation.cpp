// The weighting entry dialog.
#include "screens/settings/dialogs/FichePonderation.h"

#include <memory>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

// Edits one weighting held in valeur_, where 36000 stands for 1. Each accepted entry, fraction or
// decimal, recomputes valeur_ and then calls Afficher, which derives the displayed texts from it.
// The captions of the two fraction panels are state too: entering one half reads the other half
// back from its panel. SaisirPonderation drives the dialog and writes the caller's variable only
// after validation.
constexpr Integer Ecart = 8, HauteurChamp = 18, LargeurFraction = 60, LargeurDecimale = 70, LargeurApercu = 60;
// Left to right from 10 pixels: the text, the typed fraction, "=", the
// decimal value, the simplified preview; the equivalence under them.
constexpr Integer Haut = 12, HautFraction = 2 * HauteurChamp + 12;
// Each column starts where the previous one ends plus Ecart: XFraction 98, XEgal 166, XDecimale
// 184, XApercu 262, hence a client width of 332. Changing one width moves everything to its right.
constexpr Integer XFraction = 10 + 80 + Ecart, XEgal = XFraction + LargeurFraction + Ecart;
constexpr Integer XDecimale = XEgal + 10 + Ecart, XApercu = XDecimale + LargeurDecimale + Ecart;
constexpr Integer LargeurClient = XApercu + LargeurApercu + 10;
// The equivalence line starts at 12 + 36 + 20 = 68 and ends at 86; the client height is 68 + 18 +
// 44 = 130. The last 44 pixels hold the buttons, whose top is at 130 - 33 = 97.
constexpr Integer HautEquivalence = Haut + 2 * HauteurChamp + 20, HauteurClient = HautEquivalence + HauteurChamp + 44;

// Each control given to the panel it sits in.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelPonderation)), .X = 10, .Y = Haut + 18,
     .L = 80, .Legende = "SupConstPondération_:4"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelFractionSaisie)), .X = XFraction, .Y = Haut,
     .L = LargeurFraction, .H = HautFraction, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelNumerateurSaisi)),
     .Parent = "PanelFractionSaisie", .L = LargeurFraction, .H = HauteurChamp, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelBarreFractionSaisie)),
     .Parent = "PanelFractionSaisie", .Y = HauteurChamp + 5, .L = LargeurFraction, .H = 1, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelDenominateurSaisi)),
     .Parent = "PanelFractionSaisie", .Y = HauteurChamp + 11, .L = LargeurFraction, .H = HauteurChamp, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelEgal)), .X = XEgal, .Y = Haut + 18, .L = 10,
     .Texte = "="},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelValeurDecimale)), .X = XDecimale,
     .Y = Haut + 14, .L = LargeurDecimale, .H = HauteurChamp + 4, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelValeurDecimaleSaisie)),
     .Parent = "PanelValeurDecimale", .X = 2, .Y = 2, .L = LargeurDecimale - 18, .H = HauteurChamp, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelDrapeauValeurApprochee)),
     .Parent = "PanelValeurDecimale", .X = LargeurDecimale - 15, .Y = 3, .L = 12},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelApercu)), .X = XApercu, .Y = Haut,
     .L = LargeurApercu, .H = HautFraction, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelParentheseGauche)), .Parent = "PanelApercu",
     .Y = 18, .L = 6, .Texte = "("},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelParentheseDroite)), .Parent = "PanelApercu",
     .X = LargeurApercu - 6, .Y = 18, .L = 6, .Texte = ")"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelFractionSimplifiee)), .Parent = "PanelApercu",
     .X = 8, .L = LargeurApercu - 16, .H = HautFraction, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelNumerateurSimplifie)),
     .Parent = "PanelFractionSimplifiee", .Y = 2, .L = LargeurApercu - 16},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelBarreFractionSimplifiee)),
     .Parent = "PanelFractionSimplifiee", .Y = HauteurChamp + 5, .L = LargeurApercu - 16, .H = 1, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelDenominateurSimplifie)),
     .Parent = "PanelFractionSimplifiee", .Y = HauteurChamp + 11, .L = LargeurApercu - 16},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelValeurEntiere)), .Parent = "PanelApercu",
     .X = 8, .Y = 14, .L = LargeurApercu - 16, .H = HauteurChamp, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePonderation, LabelValeurEntiere)),
     .Parent = "PanelValeurEntiere", .Y = 2, .L = LargeurApercu - 16},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFichePonderation, PanelEquivalence)), .X = 10, .Y = HautEquivalence,
     .L = XApercu + LargeurApercu - 10, .H = HauteurChamp, .Option = 1},
    // Placed once captioned, 75 wide whatever their texts.
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFichePonderation, BtnValider)), .Legende = "SupConstValider1"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFichePonderation, BtnAnnuler)), .Legende = "SupConstAnnuler1"},
};

// The digits of an entry, without blanks; empty when there are none or
// another character.
std::string Chiffres(const std::string& texte) {
  std::string c;
  for (char x : texte) {
    // Only the space is skipped, so "1 200" gives "1200", while "3,5", "-2" or a tab makes the
    // whole entry empty. Leading zeros are kept.
    if (x == ' ') continue;
    if (x < '0' || x > '9') return "";
    c += x;
  }
  return c;
}

void Informer(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok); }

}  // namespace

TFichePonderation::TFichePonderation(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetCaption(TraduireCle("EcrSaisiePonderationTitre"));
  Disposer();
  // Must follow Disposer: the display writes to controls that are null until then.
  DefinirValeur(PonderationValeurInitiale);
}

void TFichePonderation::Disposer() {
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // Fills the member pointers named in the table; everything below dereferences them.
  controles.Construire(kControles);
  for (TPanel* p : {PanelBarreFractionSaisie, PanelBarreFractionSimplifiee}) p->SetColor(clBlack);
  for (TPanel* p : {PanelNumerateurSaisi, PanelDenominateurSaisi}) {
    p->SetColor(clWhite);
    p->SetAlignment(taCenter);
  }
  PanelValeurDecimale->SetBevelOuter(bvLowered);
  PanelValeurDecimaleSaisie->SetAlignment(taRightJustify);
  for (TLabel* l : {LabelNumerateurSimplifie, LabelDenominateurSimplifie, LabelValeurEntiere})
    l->SetAlignment(taCenter);
  PanelEquivalence->SetAlignment(taLeftJustify);
  // The buttons at the bottom right, 10 pixels apart, 75 wide whatever
  // their texts.
  BtnValider->SetBounds(ClientWidth() - (10 + 75), ClientHeight() - 33, 75, 25);
  // Counted from the right edge: with a width of 332, BtnValider is at 247 and BtnAnnuler at 162.
  BtnAnnuler->SetBounds(ClientWidth() - 2 * (10 + 75), ClientHeight() - 33, 75, 25);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  for (TPanel* p : {PanelNumerateurSaisi, PanelDenominateurSaisi, PanelValeurDecimaleSaisie})
    p->SetCursor(crHandPoint);
}

// The range is not checked here: an excessive value is kept as given, and shown as such. 54000
// puts 3 and 2 in the edit fields.
void TFichePonderation::DefinirValeur(Int64 valeur) {
  valeur_ = valeur;
  Afficher(true);
}

// The texts of the value; with `champs` the edit fields take its reduced
// fraction. A value out of range is shown in red, its texts from the
// clamped value (the texts are made from the stored 32 bits).
void TFichePonderation::Afficher(bool champs) {
  const bool acceptable = PonderationAcceptable(valeur_);
  // Only the displayed copy is clamped. With 12 over 1, valeur_ stays 432000 while the texts are
  // those of 360000, so BtnValiderClick still sees the excess.
  const Cardinal v = Cardinal(acceptable ? valeur_ : valeur_ < 0 ? 0 : PonderationMaximum);
  PanelApercu->Font()->SetColor(acceptable ? clWindowText : clRed);
  PanelValeurDecimaleSaisie->Font()->SetColor(acceptable ? clWindowText : clRed);
  // The second argument selects the text: 7 the reduced numerator, 8 its denominator, 9 the
  // decimal value, 10 a form that may end with the approximation mark, 3 the duration. A whole
  // value has denominator 1, so its numerator text also serves as the whole number.
  LabelNumerateurSimplifie->SetCaption(FormaterPonderation(v, 7));
  LabelValeurEntiere->SetCaption(FormaterPonderation(v, 7));
  LabelDenominateurSimplifie->SetCaption(FormaterPonderation(v, 8));
  PanelValeurDecimaleSaisie->SetCaption(FormaterPonderation(v, 9));
  const std::string dix = FormaterPonderation(v, 10);
  const std::string marque = MarqueValeurApprochee;
  // Tests whether the text ends with the mark. The size comparison comes first because the
  // unsigned subtraction would wrap on a shorter text.
  const bool approchee = dix.size() >= marque.size() && dix.compare(dix.size() - marque.size(), marque.size(), marque) == 0;
  LabelDrapeauValeurApprochee->SetCaption(approchee ? marque : "");
  const bool entier = LabelDenominateurSimplifie->Caption() == "1";
  PanelValeurEntiere->SetVisible(entier);
  PanelFractionSimplifiee->SetVisible(!entier);
  PanelEquivalence->SetCaption(TraduireCle("EcrSaisiePonderationValeurHMS") + " " + FormaterPonderation(v, 3));
  // Skipped after a fraction entry so that the typed digits stay: 2 over 4 remains as typed while
  // the simplified labels hold 1 and 2.
  if (champs) {
    PanelNumerateurSaisi->SetCaption(LabelNumerateurSimplifie->Caption());
    PanelDenominateurSaisi->SetCaption(LabelDenominateurSimplifie->Caption());
  }
  // Has to run after the edit fields are updated, since it compares their captions. For a value
  // that is not whole, the preview appears only when it differs from what was typed: shown for 2
  // over 4, hidden for 3 over 2.
  PanelApercu->SetVisible(entier ? PanelDenominateurSaisi->Caption() == "1"
                                 : LabelNumerateurSimplifie->Caption() != PanelNumerateurSaisi->Caption() ||
                                       LabelDenominateurSimplifie->Caption() != PanelDenominateurSaisi->Caption());
  // Out of range, the preview is forced on so that its red colour is seen whatever the comparison
  // gave.
  if (!acceptable) PanelApercu->SetVisible(true);
}

TFichePonderation::TSuite TFichePonderation::SaisirNumerateur(const std::string& texte, Integer code) {
  const std::string n = Chiffres(texte);
  // An empty or non-numeric entry changes neither the field nor the value, and ends the entry
  // whatever the key.
  if (n.empty()) return SuiteValider;
  PanelNumerateurSaisi->SetCaption(n);
  // The denominator comes from its panel, which never holds a typed 0. With 3 over 2 the value is
  // 3 x 36000 div 2 = 54000; with 1 over 7 the division drops the remainder and gives 5142.
  valeur_ = ValeurFractionPonderation(StrToInt64Def(n, 0), StrToInt64Def(PanelDenominateurSaisi->Caption(), 1));
  Afficher(false);
  switch (code) {
    // Tab, Down and the next-field code move on to the denominator; Enter, Shift+Tab and Up fall
    // to the default and end the entry.
    case 2: case 5: case 7: case 9: case 11: return SuiteDenominateur;
    default: return SuiteValider;
  }
}

TFichePonderation::TSuite TFichePonderation::SaisirDenominateur(const std::string& texte, Integer code) {
  const std::string d = Chiffres(texte);
  if (d.empty()) return SuiteValider;
  // Checked before the caption is written, because SaisirNumerateur later divides by that caption.
  // "000" is caught as well, and so are digits too long for 64 bits, which fall back to 0.
  if (StrToInt64Def(d, 0) == 0) {
    Informer("EcrSaisiePonderationDivisionParZero");
    return SuiteDenominateur;
  }
  PanelDenominateurSaisi->SetCaption(d);
  valeur_ = ValeurFractionPonderation(StrToInt64Def(PanelNumerateurSaisi->Caption(), 0), StrToInt64Def(d, 1));
  Afficher(false);
  switch (code) {
    // Shift+Tab and Up go back to the numerator, and only code 11 goes on to the decimal value;
    // Enter and Tab end the entry.
    case 3: case 4: case 6: case 8: case 10: return SuiteNumerateur;
    case 11: return SuiteDecimale;
    default: return SuiteValider;
  }
}

void TFichePonderation::SaisirDecimale(const std::string& texte) {
  const Int64 v = ValeurDecimalePonderation(texte);
  // A negative result marks a text that is no number; 0 is a valid entry.
  if (v < 0) return;
  // Unlike a fraction entry, this rewrites the edit fields: "1,5" gives 54000 and replaces the
  // typed fraction with 3 over 2.
  DefinirValeur(v);
}

// On refusal no modal result is set, so the dialog stays open with the entry intact.
void TFichePonderation::BtnValiderClick() {
  if (PonderationAcceptable(valeur_)) {
    SetModalResult(mrOk);
    return;
  }
  Informer("EcrSaisiePonderationValeurTropGrande");
}

bool SaisirPonderation(Cardinal& valeur) {
  auto* brut = new TFichePonderation(Application);
  AppliquerDonneesSkin(brut, 0);
  const std::unique_ptr<TFichePonderation, void (*)(TFichePonderation*)> fiche(brut,
                                                                                 [](TFichePonderation* f) { f->Free(); });
  fiche->DefinirValeur(valeur);
  // Leaving without OK returns before the assignment, so the caller's value is unchanged.
  if (fiche->ShowModal() != mrOk) return false;
  // The narrowing loses nothing: OK is set only by BtnValiderClick, after the range test.
  valeur = Cardinal(fiche->Valeur());
  return true;
}
