#include "print/grids/CadreImpGrillePage.h"

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/ControlesCadresGrille.h"
#include "print/modele/ReglesCadresGrille.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

using controlescadresgrille::Libelle;
using controlescadresgrille::Case;

// The margins of a report without a target: none.
const TMarges& MargesNulles() {
  static const TMarges nulles;
  return nulles;
}

}  // namespace

TFrameImpGrillePage::TFrameImpGrillePage(TComponent* owner) : TQSSkinFrame(owner) {
  SetBounds(0, 0, 420, 250);
  PanelFond = new TPanel(this);
  PanelFond->SetParent(this);
  PanelFond->SetBevelOuter(bvNone);
  PanelFond->SetCaption("");
  PanelFond->SetParentColor(true);
  PanelFond->SetAlign(alClient);

  GroupBoxMarges = new TQSSkinGroupBox(PanelFond);
  GroupBoxMarges->SetParent(PanelFond);
  GroupBoxMarges->SetBounds(5, 5, 150, 125);
  const auto marge = [this](Integer x, Integer y, TLabel*& libelle, TQSbsSkinEdit*& edit, Integer cote) {
    libelle = Libelle(GroupBoxMarges, x, y + 3, 45);
    edit = new TQSbsSkinEdit(GroupBoxMarges);
    edit->SetParent(GroupBoxMarges);
    edit->SetBounds(x + 48, y, 40, 21);
    edit->SetReadOnly(true);
    edit->OnMouseUp = [this, cote](TObject*, TMouseButton, TShiftState, Integer, Integer) { MargesUp(cote); };
  };
  // Inside the group's client area, below its caption.
  marge(8, 2, LabelMargeHaut, EditMargeHaut, CoteHaut);
  marge(8, 26, LabelMargeBas, EditMargeBas, CoteBas);
  marge(8, 50, LabelMargeGauche, EditMargeGauche, CoteGauche);
  marge(8, 74, LabelMargeDroite, EditMargeDroite, CoteDroite);

  GroupBoxEntete = new TQSSkinGroupBox(PanelFond);
  GroupBoxEntete->SetParent(PanelFond);
  GroupBoxEntete->SetBounds(160, 5, 255, 125);
  CheckBoxEnteteDate = Case(GroupBoxEntete, 10, 4, 235);
  CheckBoxEntetePage = Case(GroupBoxEntete, 10, 28, 235);
  CheckBoxEnteteBase = Case(GroupBoxEntete, 10, 52, 235);
  CheckBoxEnteteEtab = Case(GroupBoxEntete, 10, 76, 235);
  CheckBoxEnteteDate->OnClick = [this](TObject*) { CheckBoxEnteteDateClick(); };
  CheckBoxEntetePage->OnClick = [this](TObject*) { CheckBoxEntetePageClick(); };
  CheckBoxEnteteBase->OnClick = [this](TObject*) { CheckBoxEnteteBaseClick(); };
  CheckBoxEnteteEtab->OnClick = [this](TObject*) { CheckBoxEnteteEtabClick(); };

  PanelPiedDePage = new TPanel(PanelFond);
  PanelPiedDePage->SetParent(PanelFond);
  PanelPiedDePage->SetBevelOuter(bvNone);
  PanelPiedDePage->SetCaption("");
  PanelPiedDePage->SetParentColor(true);
  PanelPiedDePage->SetBounds(5, 134, 410, 112);
  LabelPiedDePage = Libelle(PanelPiedDePage, 0, 0, 400);
  QSMemoPied = new TQSMemo(PanelPiedDePage);
  QSMemoPied->SetParent(PanelPiedDePage);
  QSMemoPied->SetBounds(0, 18, 410, 92);
  QSMemoPied->SetNombreMaxLignes(NombreMaxLignesPied);
  QSMemoPied->SetNombreMaxCaracteresParLigne(NombreMaxCaracteresPied);
  QSMemoPied->SetWordWrap(false);
  QSMemoPied->SetScrollBars(ssBoth);
  QSMemoPied->OnChange = [this](TObject*) { QSMemoPiedChange(); };
}

TOptionsRapport* TFrameImpGrillePage::Options() const { return Rapport ? Rapport->Options() : nullptr; }

const TMarges& TFrameImpGrillePage::MargesMinimales() const {
  if (Rapport && Rapport->Cible() && Rapport->Cible()->Options()) return Rapport->Cible()->Options()->MargesMinimales;
  return MargesNulles();
}

TQSbsSkinEdit* TFrameImpGrillePage::EditMarge(Integer cote) const {
  switch (cote) {
    case CoteGauche: return EditMargeGauche;
    case CoteHaut: return EditMargeHaut;
    case CoteDroite: return EditMargeDroite;
    case CoteBas: return EditMargeBas;
  }
  return nullptr;
}

void TFrameImpGrillePage::Initialiser(TRapport* rapport, TQSSkinImpressionPrevi* apercu, bool publication) {
  Rapport = rapport;
  Apercu = apercu;
  ModePublication = publication;
  GroupBoxMarges->SetCaption(" " + TraduireCle("EcrImpressionEmploiMargesCm") + " ");
  LabelMargeDroite->SetCaption(TraduireCle("SupConstDroite1") + " :");
  LabelMargeBas->SetCaption(TraduireCle("SupConstBas1") + " :");
  LabelMargeGauche->SetCaption(TraduireCle("SupConstGauche1") + " :");
  LabelMargeHaut->SetCaption(TraduireCle("SupConstHaut1") + " :");
  GroupBoxEntete->SetCaption(" " + TraduireCle("EcrImpressionEmploiCompositionEntete") + " ");
  CheckBoxEnteteDate->SetCaption(TraduireCle("EcrImpressionEmploiDateEtHeure"));
  CheckBoxEntetePage->SetCaption(TraduireCle("EcrImpressionEmploiNumeroPage"));
  CheckBoxEnteteBase->SetCaption(TraduireCle("EcrImpressionEmploiNomBase"));
  CheckBoxEnteteEtab->SetCaption(TraduireCle("EcrImpressionEmploiNomEtablissement"));
  LabelPiedDePage->SetCaption(LibellePiedDePageCadre(QSMemoPied->NombreMaxLignes()));
  if (ModePublication && Options()) EffacerEntetePublication(*Options());
  Lire();
  GroupBoxMarges->SetVisible(!ModePublication);
  GroupBoxEntete->SetVisible(!ModePublication);
  if (ModePublication) PanelPiedDePage->SetTop(5);
  GroupBoxEntete->SetWidth(PanelFond->Width() - GroupBoxEntete->Left() - 5);
  PanelPiedDePage->SetWidth(PanelFond->Width() - 10);
  QSMemoPied->SetWidth(PanelPiedDePage->Width());
}

void TFrameImpGrillePage::Lire() {
  TOptionsRapport* o = Options();
  if (!o) return;
  RemplirMemoSansEvenement(QSMemoPied, BornerLignesPied(o->LignesPied));
  ChargerMarges();
  CocherSansEvenement(CheckBoxEnteteDate, o->ImprimerDate);
  CocherSansEvenement(CheckBoxEntetePage, o->ImprimerNumPage);
  CocherSansEvenement(CheckBoxEnteteBase, o->ImprimerNomBase);
  CocherSansEvenement(CheckBoxEnteteEtab, o->ImprimerEtablissement);
  ActualiserApercu();
}

void TFrameImpGrillePage::Ecrire(TOptionsRapport& options) const {
  if (const TOptionsRapport* o = Options()) options.Marges.Copier(o->Marges);
  options.ImprimerDate = EstCoche(CheckBoxEnteteDate);
  options.ImprimerNumPage = EstCoche(CheckBoxEntetePage);
  options.ImprimerNomBase = EstCoche(CheckBoxEnteteBase);
  options.ImprimerEtablissement = EstCoche(CheckBoxEnteteEtab);
  std::vector<std::string> lignes;
  for (Integer i = 0; i < QSMemoPied->Lines()->Count(); ++i) lignes.push_back(QSMemoPied->Lines()->Strings(i));
  options.LignesPied = BornerLignesPied(lignes);
}

void TFrameImpGrillePage::AfficherMarge(Integer cote) {
  if (TOptionsRapport* o = Options()) EditMarge(cote)->SetText(TexteMargeCadre(o->Marges.Marge(cote)));
}

void TFrameImpGrillePage::ChargerMarges() {
  TOptionsRapport* o = Options();
  if (!o) return;
  if (ModePublication) {
    MargesDepuisCible();
    return;
  }
  ChargerMargesCadre(o->Marges, MargesMinimales(), Rapport->LargeurPapier(), Rapport->HauteurPapier());
  for (Integer cote : {CoteBas, CoteHaut, CoteGauche, CoteDroite}) AfficherMarge(cote);
  ActualiserApercu();
}

void TFrameImpGrillePage::MargesDepuisCible() {
  TOptionsRapport* o = Options();
  if (!o) return;
  MargesDepuisMinimales(o->Marges, MargesMinimales());
  for (Integer cote : {CoteDroite, CoteGauche, CoteHaut, CoteBas}) AfficherMarge(cote);
  ActualiserApercu();
}

void TFrameImpGrillePage::MargesUp(Integer cote) {
  TQSbsSkinEdit* edit = EditMarge(cote);
  if (!edit || !Options()) return;
  std::string texte = edit->Text();
  TypeToucheDeValidation touche = tvAucune;
  if (!SaisieNumeriqueEnPlace(edit, edtFloat, edit->ClientRect(), "##.##", false, true, false,
                              ValiderSurTabulationOuRetour, touche, texte, false))
    return;
  SaisirMarge(cote, texte);
  if (touche != tvTabulationAvant) return;
  switch (cote) {
    case CoteHaut: MargesUp(CoteBas); break;
    case CoteBas: MargesUp(CoteGauche); break;
    case CoteGauche: MargesUp(CoteDroite); break;
    default: CheckBoxEnteteDate->SetFocus(); break;
  }
}

void TFrameImpGrillePage::SaisirMarge(Integer cote, const std::string& texte) {
  TOptionsRapport* o = Options();
  Extended x = 0;
  if (!o || !EditMarge(cote) || !LireMargeSaisie(texte, x)) return;
  ValiderMargeCadre(o->Marges, cote, x, MargesMinimales(), Rapport->LargeurPapier(), Rapport->HauteurPapier());
  AfficherMarge(cote);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteDateClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerDate = EstCoche(CheckBoxEnteteDate);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEntetePageClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerNumPage = EstCoche(CheckBoxEntetePage);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteBaseClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerNomBase = EstCoche(CheckBoxEnteteBase);
  Changement();
}

void TFrameImpGrillePage::CheckBoxEnteteEtabClick() {
  if (TOptionsRapport* o = Options()) o->ImprimerEtablissement = EstCoche(CheckBoxEnteteEtab);
  Changement();
}

void TFrameImpGrillePage::QSMemoPiedChange() {
  TOptionsRapport* o = Options();
  if (!o) return;
  std::vector<std::string> lignes;
  for (Integer i = 0; i < QSMemoPied->Lines()->Count(); ++i) lignes.push_back(QSMemoPied->Lines()->Strings(i));
  o->LignesPied = BornerLignesPied(lignes);
  Changement();
}

void TFrameImpGrillePage::Changement() {
  ActualiserApercu();
  if (SurChangement) SurChangement(this);
}

void TFrameImpGrillePage::ActualiserApercu() {
  TOptionsRapport* o = Options();
  if (!Apercu || !o) return;
  const TApercuPageCadre a = ApercuPageCadre(*o, ModePublication);
  Apercu->SetMargeHaut(a.MargeHaut);
  Apercu->SetMargeBas(a.MargeBas);
  Apercu->SetMargeDroite(a.MargeDroite);
  Apercu->SetMargeGauche(a.MargeGauche);
  Apercu->SetLibellePiedDePage(a.LibellePiedDePage);
  Apercu->SetAfficheLaDate(a.Date);
  Apercu->SetAfficheLeNumeroPage(a.NumeroPage);
  Apercu->SetAfficheNomDeLabase(a.NomBase);
  Apercu->SetAfficheNomEtablissement(a.NomEtablissement);
  Apercu->Invalidate();
}
