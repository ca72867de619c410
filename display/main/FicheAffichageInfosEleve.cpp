// The student information frames (see the header).
#include "display/main/FicheAffichageInfosEleve.h"

#include <algorithm>

#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/SaisiesZV.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

constexpr Integer HauteurChamp = 21, Ecart = 25, GaucheChamp = 140, HauteurLigne = 19;

const char* const LibellesIdentite[TFicheAffichageInfosEleveIdent::NombreChamps] = {
    Q_CLE_TRADUCTION("SupConstNom1"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaNomJF"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveIdentPrenoms"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveIdentNumNational"),
    Q_CLE_TRADUCTION("EcrAffInfosProfIdentEmail"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaAdresse"),
    nullptr,
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaCodePostal"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephone"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephonePort")};

TLabel* Libelle(TWinControl* parent, const std::string& texte, Integer gauche, Integer haut, Integer largeur) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetCaption(texte);
  l->SetBounds(gauche, haut + 3, largeur, 16);
  return l;
}

TQSbsSkinPanelEdit* Champ(TWinControl* parent, Integer gauche, Integer haut, Integer largeur) {
  auto* e = new TQSbsSkinPanelEdit(parent);
  e->SetParent(parent);
  e->SetBounds(gauche, haut, largeur, HauteurChamp);
  return e;
}

TQSbsSkinButton* BoutonListe(TWinControl* parent, const std::string& indice, Integer gauche, Integer haut) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetCaption("...");
  b->SetHint(indice);
  b->SetBounds(gauche, haut, 24, HauteurChamp);
  return b;
}


TGroupBox* Groupe(TWinControl* parent, const std::string& titre) {
  auto* g = new TGroupBox(parent);
  g->SetParent(parent);
  g->SetCaption(titre);
  return g;
}

Cardinal EleveDeLaSelection() {
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  return PremierEleveSelectionne(selection);
}

Cardinal NombreElevesSelectionnes() {
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  return selection.NombreElements;
}

// The list shown refreshed after a change, its selection kept.
void ActualiserListe(bool listeCourante) {
  IAffichageListe* liste = InfosListes[listeCourante ? TypeListeCourante : TypeListeEleves].Liste;
  if (liste) liste->Actualiser(true);
}

void SignalerEleveExistant(TIssueEleve issue) {
  const char* cle = CleIssueEleve(issue);
  if (!cle) return;
  if (issue != TIssueEleve::NumeroPris) MessageBeep(0);
  AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
}

void RemplirCombo(TQSbsSkinComboBox* cb, TListeReference liste, Cardinal eleve) {
  cb->Vider();
  for (const std::string& t : TextesReference(liste)) cb->Items()->Add(t);
  cb->SetItemIndex(eleve ? IndexReferenceEleve(eleve, liste) : -1);
}

}  // namespace

// --- identity ------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(TComponent* owner) : TQSSkinFrame(owner) {}

TChampEleve TFicheAffichageInfosEleveIdent::Champ(Integer i) {
  static const TChampEleve champs[NombreChamps] = {
      TChampEleve::Nom,      TChampEleve::NomJeuneFille, TChampEleve::Prenoms,    TChampEleve::NumeroNational,
      TChampEleve::Email,    TChampEleve::Adresse1,      TChampEleve::Adresse2,   TChampEleve::CodePostal,
      TChampEleve::Telephone, TChampEleve::TelephonePortable};
  return champs[i];
}

bool TFicheAffichageInfosEleveIdent::Construire() {
  miseAJourEnCours_ = true;
  PanelInfosEleveIdent = CreerPanneauNu(this);
  TPanel* p = PanelInfosEleveIdent;
  Integer haut = 8;
  const Integer largeur = 300;
  auto ligne = [&](const char* cle) {
    if (cle) Libelle(p, TraduireCle(cle), 8, haut, GaucheChamp - 12);
  };
  for (Integer i = 0; i < NombreChamps; ++i) {
    if (i == 3) {
      ligne(Q_CLE_TRADUCTION("EcrAffInfosEleveIdentDateNaiss"));
      OWKPanelDateNaissance = ::Champ(p, GaucheChamp, haut, 120);
      OWKPanelDateNaissance->OnDblClick = [this](TObject*) { EditerDateNaissance(); };
      OWKPanelDateNaissance->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
      haut += Ecart;
      ligne(Q_CLE_TRADUCTION("EcrAffInfosEleveIdentLieuNaiss"));
      CBLieuNaissance = new TQSbsSkinComboBox(p);
      CBLieuNaissance->SetParent(p);
      CBLieuNaissance->SetBounds(GaucheChamp, haut, largeur - 30, HauteurChamp);
      CBLieuNaissance->OnChange = [this](TObject*) { CBReferenceChange(TListeReference::LieuNaissance); };
      BtnLieuNaissance = BoutonListe(p, TraduireCle("EcrAffInfosEleveIdentHintEditionLieuNaissance"),
                                     GaucheChamp + largeur - 26, haut);
      BtnLieuNaissance->OnClick = [this](TObject*) { BtnReferenceClick(TListeReference::LieuNaissance); };
      haut += Ecart;
      ligne(Q_CLE_TRADUCTION("EcrAffInfosEleveIdentNationalite"));
      CBNationalite = new TQSbsSkinComboBox(p);
      CBNationalite->SetParent(p);
      CBNationalite->SetBounds(GaucheChamp, haut, largeur - 30, HauteurChamp);
      CBNationalite->OnChange = [this](TObject*) { CBReferenceChange(TListeReference::Nationalite); };
      BtnNationalite = BoutonListe(p, TraduireCle("EcrAffInfosEleveIdentHintEditionNationalite"),
                                   GaucheChamp + largeur - 26, haut);
      BtnNationalite->OnClick = [this](TObject*) { BtnReferenceClick(TListeReference::Nationalite); };
      haut += Ecart;
    }
    ligne(LibellesIdentite[i]);
    auto* e = ::Champ(p, GaucheChamp, haut, largeur);
    e->OnDblClick = [this, i](TObject*) { EditerChamp(i); };
    e->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
    Edits[std::size_t(i)] = e;
    haut += Ecart;
    if (i == 3) {
      GroupBoxSexe = Groupe(p, TraduireCle("EcrAffInfosEleveIdentSexe"));
      GroupBoxSexe->SetBounds(GaucheChamp, haut, largeur, 44);
      RBMasculin = new TRadioButton(GroupBoxSexe);
      RBMasculin->SetParent(GroupBoxSexe);
      RBMasculin->SetCaption(TraduireCle("EcrAffInfosEleveIdentMasculin"));
      RBMasculin->SetBounds(10, 18, 120, 20);
      RBMasculin->OnClick = [this](TObject*) { RBSexeClick(0); };
      RBFeminin = new TRadioButton(GroupBoxSexe);
      RBFeminin->SetParent(GroupBoxSexe);
      RBFeminin->SetCaption(TraduireCle("EcrAffInfosEleveIdentFeminin"));
      RBFeminin->SetBounds(140, 18, 120, 20);
      RBFeminin->OnClick = [this](TObject*) { RBSexeClick(1); };
      haut += 50;
    }
    if (i == 7) {
      ligne(Q_CLE_TRADUCTION("EcrAffInfosEleveScolaVille"));
      CBVille = new TQSbsSkinComboBox(p);
      CBVille->SetParent(p);
      CBVille->SetBounds(GaucheChamp, haut, largeur - 30, HauteurChamp);
      CBVille->OnChange = [this](TObject*) { CBReferenceChange(TListeReference::Ville); };
      BtnVille = BoutonListe(p, TraduireCle("EcrAffInfosEleveIdentHintEditionVille"), GaucheChamp + largeur - 26, haut);
      BtnVille->OnClick = [this](TObject*) { BtnReferenceClick(TListeReference::Ville); };
      haut += Ecart;
    }
  }
  p->SetBounds(0, 0, GaucheChamp + largeur + 12, haut + 8);
  miseAJourEnCours_ = false;
  ActualiserAffichageInfosEleveIdent();
  return true;
}

TQSbsSkinComboBox* TFicheAffichageInfosEleveIdent::Combo(TListeReference liste) const {
  switch (liste) {
    case TListeReference::LieuNaissance: return CBLieuNaissance;
    case TListeReference::Nationalite: return CBNationalite;
    default: return CBVille;
  }
}

void TFicheAffichageInfosEleveIdent::ActualiserAffichageInfosEleveIdent() {
  if (!PanelInfosEleveIdent) return;
  eleve_ = EleveDeLaSelection();
  const bool avec = eleve_ != 0;
  PanelInfosEleveIdent->SetVisible(avec);
  PanelInfosEleveIdent->SetEnabled(avec && EleveModifiable());
  miseAJourEnCours_ = true;
  for (Integer i = 0; i < NombreChamps; ++i)
    Edits[std::size_t(i)]->SetCaption(avec ? " " + ValeurChampEleve(eleve_, Champ(i)) : std::string());
  TFicheEleve f{};
  const bool lu = avec && XiCopierFiche(Eleves(), eleve_, &f);
  OWKPanelDateNaissance->SetCaption(lu && f.DateNaissance > 0 ? " " + FormatDateTime("dd/mm/yyyy", f.DateNaissance)
                                                              : std::string());
  for (TListeReference l : {TListeReference::LieuNaissance, TListeReference::Nationalite, TListeReference::Ville})
    RemplirCombo(Combo(l), l, eleve_);
  RBMasculin->SetChecked(lu && f.Sexe == 0);
  RBFeminin->SetChecked(lu && f.Sexe != 0);
  miseAJourEnCours_ = false;
}

void TFicheAffichageInfosEleveIdent::Appliquer(TIssueEleve issue, bool listeCourante) {
  if (issue == TIssueEleve::Modifie) {
    ActualiserListe(listeCourante);
    ActualiserAffichageInfosEleveIdent();
  } else {
    SignalerEleveExistant(issue);
  }
}

void TFicheAffichageInfosEleveIdent::EditerChamp(Integer champ) {
  eleve_ = EleveDeLaSelection();
  if (champ < 0 || champ >= NombreChamps || eleve_ == 0 || !PanelInfosEleveIdent->Enabled()) return;
  std::string texte = ValeurChampEleve(eleve_, Champ(champ));
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(PanelInfosEleveIdent, edtText, Edits[std::size_t(champ)]->BoundsRect(),
                         LongueurChampEleve(Champ(champ)), true, false, true, nullptr, touche, texte))
    AppliquerSaisie(champ, texte);
}

void TFicheAffichageInfosEleveIdent::AppliquerSaisie(Integer champ, const std::string& texte) {
  Appliquer(ModifierChampEleve(eleve_, Champ(champ), texte), true);
}

void TFicheAffichageInfosEleveIdent::EditerDateNaissance() {
  eleve_ = EleveDeLaSelection();
  if (eleve_ == 0 || !PanelInfosEleveIdent->Enabled()) return;
  TFicheEleve f{};
  if (!XiCopierFiche(Eleves(), eleve_, &f)) return;
  TDateTime date = f.DateNaissance > 0 ? f.DateNaissance : Date();
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieDateEnPlace(PanelInfosEleveIdent, OWKPanelDateNaissance->BoundsRect(), 0, 0, true, nullptr, touche, date))
    AppliquerDateNaissance(date);
}

void TFicheAffichageInfosEleveIdent::AppliquerDateNaissance(double date) {
  Appliquer(ModifierDateNaissanceEleveNumero(eleve_, date, Date()), true);
}

void TFicheAffichageInfosEleveIdent::RBSexeClick(Byte sexe) {
  if (InterrompreSaisieEnPlace(false) || miseAJourEnCours_ || eleve_ == 0) return;
  if (ModifierSexeEleveNumero(eleve_, sexe) == TIssueEleve::Modifie) ActualiserListe(true);
}

void TFicheAffichageInfosEleveIdent::CBReferenceChange(TListeReference liste) {
  if (miseAJourEnCours_ || eleve_ == 0) return;
  if (ModifierReferenceEleve(eleve_, liste, Combo(liste)->ItemIndex()) == TIssueEleve::Modifie) ActualiserListe(false);
}

void TFicheAffichageInfosEleveIdent::BtnReferenceClick(TListeReference liste) {
  if (InterrompreSaisieEnPlace(false) || eleve_ == 0) return;
  static const char* const titres[] = {Q_CLE_TRADUCTION("EcrLstEditionLieux"), Q_CLE_TRADUCTION("EcrLstEditionVilles"),
                                       Q_CLE_TRADUCTION("EcrLstEditionNationalites"),
                                       Q_CLE_TRADUCTION("EcrLstEditionModaliteAdmission")};
  if (const Cardinal fiche = ServicesInfosEleve.EditerListeReference(liste, TraduireCle(titres[Integer(liste)])))
    AffecterReferenceEleve(eleve_, liste, fiche);
  miseAJourEnCours_ = true;
  RemplirCombo(Combo(liste), liste, eleve_);
  miseAJourEnCours_ = false;
}

// --- schooling -----------------------------------------------------------------------------

TFicheAffichageInfosEleveScola::TFicheAffichageInfosEleveScola(TComponent* owner) : TQSSkinFrame(owner) {}

bool TFicheAffichageInfosEleveScola::Construire() {
  miseAJourEnCours_ = true;
  PanelInfosEleveScola = CreerPanneauNu(this);
  TPanel* p = PanelInfosEleveScola;
  p->SetBounds(0, 0, 500, 560);
  GroupBoxAnneeEnCours = Groupe(p, TraduireCle("EcrAffInfosEleveIdentAnneeEnCours"));
  GroupBoxAnneeEnCours->SetBounds(8, 8, 484, 300);
  TGroupBox* a = GroupBoxAnneeEnCours;
  CBEleveRedoublant = new TQSSkinCheckBox(a);
  CBEleveRedoublant->SetParent(a);
  CBEleveRedoublant->SetCaption(TraduireCle("EcrAffInfosEleveIdentEleveRedoublant"));
  CBEleveRedoublant->SetBounds(10, 20, 300, 18);
  CBEleveRedoublant->OnClick = [this](TObject*) { CBEleveRedoublantClick(); };
  Libelle(a, TraduireCle("SupConstDiplomes2"), 10, 44, 80);
  OWKPanelClasse = Champ(a, 96, 44, 376);
  OWKPanelClasse->SetEnabled(false);
  Libelle(a, TraduireCle("SupConstParties"), 10, 70, 200);
  Libelle(a, TraduireCle("SupConstOptions1"), 250, 70, 200);
  auto cellule = [this](bool options) {
    return [this, options](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerLigne(liste, options ? options_ : parties_, row, rect);
    };
  };
  for (bool options : {false, true}) {
    auto* l = new TQSSkinListe(a);
    l->SetParent(a);
    l->SetDefaultRowHeight(HauteurLigne);
    l->SetOWKOptions(TOWKOptions{});
    l->Liste()->SupprimerColonnes();
    l->Liste()->AjouterColonne("1", options ? 200 : 204, nullptr, nullptr, cellule(options), nullptr);
    l->SetFixedRows(0);
    l->SetBounds(options ? 250 : 10, 92, 224, 100);
    (options ? ListeOptions : ListeParties) = l;
  }
  GroupBoxAdmission = Groupe(p, TraduireCle("EcrAffInfosEleveScolaEntreeDansLEtablissement"));
  GroupBoxAdmission->SetBounds(8, 320, 484, 56);
  Libelle(GroupBoxAdmission, TraduireCle("EcrAffInfosEleveScolaModalitesDAdmission"), 10, 22, 150);
  CBModaliteAdmission = new TQSbsSkinComboBox(GroupBoxAdmission);
  CBModaliteAdmission->SetParent(GroupBoxAdmission);
  CBModaliteAdmission->SetBounds(170, 22, 270, HauteurChamp);
  CBModaliteAdmission->OnChange = [this](TObject*) { CBModaliteAdmissionChange(); };
  BtnModaliteAdmission =
      BoutonListe(GroupBoxAdmission, TraduireCle("EcrAffInfosEleveScolaHintEditionModalite"), 446, 22);
  BtnModaliteAdmission->OnClick = [this](TObject*) { BtnModaliteAdmissionClick(); };
  GroupBoxFormation = Groupe(p, TraduireCle("EcrAffInfosEleveScolaFormation"));
  GroupBoxFormation->SetBounds(8, 390, 484, 56);
  Libelle(GroupBoxFormation, TraduireCle("EcrAffInfosEleveScolaCursus"), 10, 22, 150);
  OWKPanelCursus = Champ(GroupBoxFormation, 170, 22, 300);
  OWKPanelCursus->OnDblClick = [this](TObject*) { EditerCursus(); };
  OWKPanelCursus->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
  miseAJourEnCours_ = false;
  ActualiserAffichageInfosEleveScola();
  return true;
}

void TFicheAffichageInfosEleveScola::Remplir(TQSSkinListe* liste, const std::vector<TLigneScolarite>& lignes) {
  liste->ViderSelection();
  liste->ActualiserNombreLignes(Integer(lignes.size()), 0, 1);
  liste->Invalidate();
}

void TFicheAffichageInfosEleveScola::ActualiserAffichageInfosEleveScola() {
  if (!PanelInfosEleveScola) return;
  eleve_ = EleveDeLaSelection();
  const bool avec = eleve_ != 0;
  PanelInfosEleveScola->SetVisible(avec);
  PanelInfosEleveScola->SetEnabled(avec && EleveModifiable());
  miseAJourEnCours_ = true;
  OWKPanelCursus->SetCaption(avec ? " " + ValeurChampEleve(eleve_, TChampEleve::Cursus) : std::string());
  TFicheEleve f{};
  CBEleveRedoublant->SetCheckedSansNotification(avec && XiCopierFiche(Eleves(), eleve_, &f) && f.Redoublant != 0);
  RemplirCombo(CBModaliteAdmission, TListeReference::Modalite, eleve_);
  std::string classes;
  if (avec) {
    SauverPositionEleve();
    if (XiLire(Eleves(), eleve_)) classes = TexteRessourcesEleve();
    RestaurerPositionEleve();
  }
  OWKPanelClasse->SetCaption(classes);
  parties_ = LignesScolarite(eleve_, false);
  options_ = LignesScolarite(eleve_, true);
  miseAJourEnCours_ = false;
  CalculerHauteurListes();
}

void TFicheAffichageInfosEleveScola::CalculerHauteurListes() {
  TQSSkinListe* p = ListeParties;
  const Integer haut = p->Top();
  const THauteursScolarite h = ::CalculerHauteurListes(
      p->DefaultRowHeight(), haut, PanelInfosEleveScola->Height(), GroupBoxFormation->Height(),
      GroupBoxAdmission->Height(), GroupBoxAnneeEnCours->Top(), Integer(parties_.size()),
      ListeOptions->DefaultRowHeight(), Integer(options_.size()));
  ListeParties->SetHeight(h.Listes);
  ListeOptions->SetHeight(h.Listes);
  Remplir(ListeParties, parties_);
  Remplir(ListeOptions, options_);
  GroupBoxAnneeEnCours->SetHeight(h.Annee);
  GroupBoxAdmission->SetTop(GroupBoxAnneeEnCours->Top() + h.Annee + 15);
  GroupBoxFormation->SetTop(GroupBoxAdmission->Top() + GroupBoxAdmission->Height() + 15);
}

void TFicheAffichageInfosEleveScola::DessinerLigne(TOWKCustomList* liste, const std::vector<TLigneScolarite>& lignes,
                                                   Integer row, const TRect& rect) {
  const Integer ligne = liste->LigneDonnee(row);
  TCanvas* canvas = liste->Canvas();
  if (!liste->LigneEstSelectionnee(ligne)) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (ligne < 1 || ligne > Integer(lignes.size())) {
    DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  const TLigneScolarite& l = lignes[std::size_t(ligne - 1)];
  if (l.Genre == GenreClasse) canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteLigneScolarite(l), 2);
}

void TFicheAffichageInfosEleveScola::EditerCursus() {
  eleve_ = EleveDeLaSelection();
  if (eleve_ == 0 || !PanelInfosEleveScola->Enabled()) return;
  std::string texte = ValeurChampEleve(eleve_, TChampEleve::Cursus);
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(GroupBoxFormation, edtText, OWKPanelCursus->BoundsRect(), 60, true, false, true, nullptr,
                         touche, texte))
    AppliquerCursus(texte);
}

void TFicheAffichageInfosEleveScola::AppliquerCursus(const std::string& texte) {
  const TIssueEleve issue = ModifierChampEleve(eleve_, TChampEleve::Cursus, texte);
  if (issue == TIssueEleve::Modifie) {
    ActualiserListe(true);
    ActualiserAffichageInfosEleveScola();
  } else {
    SignalerEleveExistant(issue);
  }
}

void TFicheAffichageInfosEleveScola::CBEleveRedoublantClick() {
  if (InterrompreSaisieEnPlace(false) || miseAJourEnCours_ || eleve_ == 0) return;
  if (ModifierRedoublantEleveNumero(eleve_, CBEleveRedoublant->Checked()) == TIssueEleve::Modifie)
    ActualiserListe(false);
}

void TFicheAffichageInfosEleveScola::CBModaliteAdmissionChange() {
  if (miseAJourEnCours_ || eleve_ == 0) return;
  if (ModifierReferenceEleve(eleve_, TListeReference::Modalite, CBModaliteAdmission->ItemIndex()) ==
      TIssueEleve::Modifie)
    ActualiserListe(false);
}

void TFicheAffichageInfosEleveScola::BtnModaliteAdmissionClick() {
  if (InterrompreSaisieEnPlace(false) || eleve_ == 0) return;
  if (const Cardinal fiche = ServicesInfosEleve.EditerListeReference(
          TListeReference::Modalite, TraduireCle("EcrLstEditionModaliteAdmission")))
    AffecterReferenceEleve(eleve_, TListeReference::Modalite, fiche);
  miseAJourEnCours_ = true;
  RemplirCombo(CBModaliteAdmission, TListeReference::Modalite, eleve_);
  miseAJourEnCours_ = false;
}

// --- the container ----------------------------------------------------------------------------

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() { LibererSousFiches(); }

bool TFicheAffichageInfosEleve::Construire() {
  PanelInfosEleve = CreerPanneauNu(this);
  PanelInfosEleve->SetAlign(alClient);
  PanelTitreEleveIdent = new TQSPanelTitre(PanelInfosEleve);
  PanelTitreEleveIdent->SetParent(PanelInfosEleve);
  PanelTitreEleveIdent->SetBounds(0, 0, 510, 22);
  LabelMessageAucuneSelection = new TLabel(PanelInfosEleve);
  LabelMessageAucuneSelection->SetParent(PanelInfosEleve);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffInfosEleveIdentSelectionnezEleve"));
  OngletInfosEleve = new TQSbsSkinPageControl(PanelInfosEleve);
  OngletInfosEleve->SetParent(PanelInfosEleve);
  OngletInfosEleve->SetBounds(0, 26, 510, 560);
  for (bool scola : {false, true}) {
    auto* page = new TTabSheet(OngletInfosEleve);
    page->SetPageControl(OngletInfosEleve);
    page->SetCaption(TraduireCle(scola ? "EcrAffInfosEleveScolarite" : "EcrAffInfosEleveIdentite"));
    TPanel* panel = CreerPanneauNu(page);
    panel->SetAlign(alClient);
    (scola ? TabScolarite : TabIdentite) = page;
    (scola ? PanelScolariteEleve : PanelIdentiteEleve) = panel;
  }
  OngletInfosEleve->OnChanging = [this](TObject*, bool& autoriser) { OngletInfosEleveChanging(autoriser); };
  OngletInfosEleve->OnChange = [this](TObject*) { OngletInfosEleveChange(); };
  OngletInfosEleve->SetActivePageIndex(0);
  OngletInfosEleveChange();
  return true;
}

void TFicheAffichageInfosEleve::LibererSousFiches() {
  if (ident_) ident_->Free();
  if (scola_) scola_->Free();
  ident_ = nullptr;
  scola_ = nullptr;
}

void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
  LibererSousFiches();
  if (OngletInfosEleve->ActivePageIndex() == 1) {
    scola_ = new TFicheAffichageInfosEleveScola(this);
    scola_->Initialiser();
    scola_->PanelInfosEleveScola->SetParent(PanelScolariteEleve);
  } else {
    ident_ = new TFicheAffichageInfosEleveIdent(this);
    ident_->Initialiser();
    ident_->PanelInfosEleveIdent->SetParent(PanelIdentiteEleve);
  }
}

void TFicheAffichageInfosEleve::OngletInfosEleveChanging(bool& autoriser) {
  autoriser = !InterrompreSaisieEnPlace(false);
}

bool TFicheAffichageInfosEleve::ChoisirPage(Integer page) {
  if (page == OngletInfosEleve->ActivePageIndex()) return true;
  bool autoriser = true;
  OngletInfosEleveChanging(autoriser);
  if (!autoriser) return false;
  OngletInfosEleve->SetActivePageIndex(page);
  OngletInfosEleveChange();
  return true;
}

void TFicheAffichageInfosEleve::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurFicheInfosEleve(taille.PasLargeur);
  fixe = true;
}

void TFicheAffichageInfosEleve::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  SetBoundsRect(r);
  if (!PanelInfosEleve) return;
  const Integer bandeau = PanelTitreEleveIdent->Height();
  PanelTitreEleveIdent->SetWidth(Width());
  OngletInfosEleve->SetBounds(0, bandeau + 3, Width(), std::max<Integer>(Height() - bandeau - 3, 0));
  LabelMessageAucuneSelection->SetBounds(0, (Height() - bandeau + 3) / 2, Width(),
                                         LabelMessageAucuneSelection->Height());
}

void TFicheAffichageInfosEleve::Actualiser(Byte) {
  if (!PanelInfosEleve) return;
  if (ident_) ident_->ActualiserAffichageInfosEleveIdent();
  if (scola_) scola_->ActualiserAffichageInfosEleveScola();
  const Cardinal eleve = NombreElevesSelectionnes() ? EleveDeLaSelection() : 0;
  const bool avec = eleve != 0;
  LabelMessageAucuneSelection->SetVisible(!avec);
  OngletInfosEleve->SetVisible(avec);
  PanelTitreEleveIdent->SetVisible(avec);
  if (avec)
    PanelTitreEleveIdent->SetText(NomCompletEleve(ValeurChampEleve(eleve, TChampEleve::Nom),
                                                  ValeurChampEleve(eleve, TChampEleve::Prenoms)) +
                                  " - " + TraduireCle("EcrAffInfosEleveIdentIdentiteDe"));
}
