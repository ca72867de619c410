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
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

constexpr Integer Ecart = 8, HauteurChamp = 18, LargeurFraction = 60, LargeurDecimale = 70, LargeurApercu = 60;

TPanel* Panneau(TWinControl* parent, Integer gauche, Integer haut, Integer largeur, Integer hauteur) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetBounds(gauche, haut, largeur, hauteur);
  return p;
}

TLabel* Libelle(TWinControl* parent, Integer gauche, Integer haut, Integer largeur, const std::string& texte) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetBounds(gauche, haut, largeur, 16);
  l->SetCaption(texte);
  return l;
}

// The digits of an entry, without blanks; empty when there are none or
// another character.
std::string Chiffres(const std::string& texte) {
  std::string c;
  for (char x : texte) {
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
  DefinirValeur(PonderationValeurInitiale);
}

void TFichePonderation::Disposer() {
  Integer x = 10;
  const Integer haut = 12;
  LabelPonderation = Libelle(this, x, haut + 18, 80, TraduireCle("SupConstPondération_:4"));
  x += 80 + Ecart;
  PanelFractionSaisie = Panneau(this, x, haut, LargeurFraction, 2 * HauteurChamp + 12);
  PanelNumerateurSaisi = Panneau(PanelFractionSaisie, 0, 0, LargeurFraction, HauteurChamp);
  PanelBarreFractionSaisie = Panneau(PanelFractionSaisie, 0, HauteurChamp + 5, LargeurFraction, 1);
  PanelBarreFractionSaisie->SetColor(clBlack);
  PanelDenominateurSaisi = Panneau(PanelFractionSaisie, 0, HauteurChamp + 11, LargeurFraction, HauteurChamp);
  for (TPanel* p : {PanelNumerateurSaisi, PanelDenominateurSaisi}) {
    p->SetColor(clWhite);
    p->SetAlignment(taCenter);
  }
  x += LargeurFraction + Ecart;
  LabelEgal = Libelle(this, x, haut + 18, 10, "=");
  x += 10 + Ecart;
  PanelValeurDecimale = Panneau(this, x, haut + 14, LargeurDecimale, HauteurChamp + 4);
  PanelValeurDecimale->SetBevelOuter(bvLowered);
  PanelValeurDecimaleSaisie = Panneau(PanelValeurDecimale, 2, 2, LargeurDecimale - 18, HauteurChamp);
  PanelValeurDecimaleSaisie->SetAlignment(taRightJustify);
  LabelDrapeauValeurApprochee = Libelle(PanelValeurDecimale, LargeurDecimale - 15, 3, 12, "");
  x += LargeurDecimale + Ecart;
  PanelApercu = Panneau(this, x, haut, LargeurApercu, 2 * HauteurChamp + 12);
  LabelParentheseGauche = Libelle(PanelApercu, 0, 18, 6, "(");
  LabelParentheseDroite = Libelle(PanelApercu, LargeurApercu - 6, 18, 6, ")");
  PanelFractionSimplifiee = Panneau(PanelApercu, 8, 0, LargeurApercu - 16, 2 * HauteurChamp + 12);
  LabelNumerateurSimplifie = Libelle(PanelFractionSimplifiee, 0, 2, LargeurApercu - 16, "");
  PanelBarreFractionSimplifiee = Panneau(PanelFractionSimplifiee, 0, HauteurChamp + 5, LargeurApercu - 16, 1);
  PanelBarreFractionSimplifiee->SetColor(clBlack);
  LabelDenominateurSimplifie = Libelle(PanelFractionSimplifiee, 0, HauteurChamp + 11, LargeurApercu - 16, "");
  PanelValeurEntiere = Panneau(PanelApercu, 8, 14, LargeurApercu - 16, HauteurChamp);
  LabelValeurEntiere = Libelle(PanelValeurEntiere, 0, 2, LargeurApercu - 16, "");
  for (TLabel* l : {LabelNumerateurSimplifie, LabelDenominateurSimplifie, LabelValeurEntiere})
    l->SetAlignment(taCenter);
  x += LargeurApercu;
  PanelEquivalence = Panneau(this, 10, haut + 2 * HauteurChamp + 20, x - 10, HauteurChamp);
  PanelEquivalence->SetAlignment(taLeftJustify);
  SetClientWidth(x + 10);
  SetClientHeight(PanelEquivalence->Top() + HauteurChamp + 44);
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetParent(this);
  BtnValider->SetCaption(TraduireCle("SupConstValider1"));
  BtnValider->SetBounds(ClientWidth() - 10 - 75, ClientHeight() - 33, 75, 25);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetCaption(TraduireCle("SupConstAnnuler1"));
  BtnAnnuler->SetBounds(BtnValider->Left() - 10 - 75, ClientHeight() - 33, 75, 25);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  for (TPanel* p : {PanelNumerateurSaisi, PanelDenominateurSaisi, PanelValeurDecimaleSaisie})
    p->SetCursor(crHandPoint);
}

void TFichePonderation::DefinirValeur(Int64 valeur) {
  valeur_ = valeur;
  Afficher(true);
}

// The texts of the value; with `champs` the edit fields take its reduced
// fraction. A value out of range is shown in red, its texts from the
// clamped value (the texts are made from the stored 32 bits).
void TFichePonderation::Afficher(bool champs) {
  const bool acceptable = PonderationAcceptable(valeur_);
  const Cardinal v = Cardinal(acceptable ? valeur_ : valeur_ < 0 ? 0 : PonderationMaximum);
  PanelApercu->Font()->SetColor(acceptable ? clWindowText : clRed);
  PanelValeurDecimaleSaisie->Font()->SetColor(acceptable ? clWindowText : clRed);
  LabelNumerateurSimplifie->SetCaption(FormaterPonderation(v, 7));
  LabelValeurEntiere->SetCaption(FormaterPonderation(v, 7));
  LabelDenominateurSimplifie->SetCaption(FormaterPonderation(v, 8));
  PanelValeurDecimaleSaisie->SetCaption(FormaterPonderation(v, 9));
  const std::string dix = FormaterPonderation(v, 10);
  const std::string marque = MarqueValeurApprochee;
  const bool approchee = dix.size() >= marque.size() && dix.compare(dix.size() - marque.size(), marque.size(), marque) == 0;
  LabelDrapeauValeurApprochee->SetCaption(approchee ? marque : "");
  const bool entier = LabelDenominateurSimplifie->Caption() == "1";
  PanelValeurEntiere->SetVisible(entier);
  PanelFractionSimplifiee->SetVisible(!entier);
  PanelEquivalence->SetCaption(TraduireCle("EcrSaisiePonderationValeurHMS") + " " + FormaterPonderation(v, 3));
  if (champs) {
    PanelNumerateurSaisi->SetCaption(LabelNumerateurSimplifie->Caption());
    PanelDenominateurSaisi->SetCaption(LabelDenominateurSimplifie->Caption());
  }
  PanelApercu->SetVisible(entier ? PanelDenominateurSaisi->Caption() == "1"
                                 : LabelNumerateurSimplifie->Caption() != PanelNumerateurSaisi->Caption() ||
                                       LabelDenominateurSimplifie->Caption() != PanelDenominateurSaisi->Caption());
  if (!acceptable) PanelApercu->SetVisible(true);
}

TFichePonderation::TSuite TFichePonderation::SaisirNumerateur(const std::string& texte, Integer code) {
  const std::string n = Chiffres(texte);
  if (n.empty()) return SuiteValider;
  PanelNumerateurSaisi->SetCaption(n);
  valeur_ = ValeurFractionPonderation(StrToInt64Def(n, 0), StrToInt64Def(PanelDenominateurSaisi->Caption(), 1));
  Afficher(false);
  switch (code) {
    case 2: case 5: case 7: case 9: case 11: return SuiteDenominateur;
    default: return SuiteValider;
  }
}

TFichePonderation::TSuite TFichePonderation::SaisirDenominateur(const std::string& texte, Integer code) {
  const std::string d = Chiffres(texte);
  if (d.empty()) return SuiteValider;
  if (StrToInt64Def(d, 0) == 0) {
    Informer("EcrSaisiePonderationDivisionParZero");
    return SuiteDenominateur;
  }
  PanelDenominateurSaisi->SetCaption(d);
  valeur_ = ValeurFractionPonderation(StrToInt64Def(PanelNumerateurSaisi->Caption(), 0), StrToInt64Def(d, 1));
  Afficher(false);
  switch (code) {
    case 3: case 4: case 6: case 8: case 10: return SuiteNumerateur;
    case 11: return SuiteDecimale;
    default: return SuiteValider;
  }
}

void TFichePonderation::SaisirDecimale(const std::string& texte) {
  const Int64 v = ValeurDecimalePonderation(texte);
  if (v < 0) return;
  DefinirValeur(v);
}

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
  if (fiche->ShowModal() != mrOk) return false;
  valeur = Cardinal(fiche->Valeur());
  return true;
}
