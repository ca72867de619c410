// The teacher identity frame (see the header).
#include "display/main/FicheAffichageInfosProfIdent.h"

#include <algorithm>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SaisiesZV.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/main/InfosEleve.h"

namespace {

constexpr Byte ListeProfesseurs = 3;
constexpr Integer HauteurChamp = 21, Ecart = 25, GaucheChamp = 130;

const TChampIdentite Champs[TFicheAffichageInfosProfIdent::NombreChamps] = {
    TChampIdentite::Nom,      TChampIdentite::NomJeuneFille, TChampIdentite::Prenoms,
    TChampIdentite::Email,    TChampIdentite::Adresse1,      TChampIdentite::Adresse2,
    TChampIdentite::CodePostal, TChampIdentite::Telephone,   TChampIdentite::TelephonePortable};
const char* const Libelles[TFicheAffichageInfosProfIdent::NombreChamps] = {
    Q_CLE_TRADUCTION("SupConstNom1"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaNomJF"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveIdentPrenoms"),
    Q_CLE_TRADUCTION("EcrAffInfosProfIdentEmail"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaAdresse"),
    nullptr,
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaCodePostal"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephone"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephonePort")};

// The teacher of the teachers list's first selected element (its selection
// holds relation records; a resource number is taken as it is).
Cardinal ProfesseurSelectionne() {
  const TypeTableIndices& s = InfosListes[ListeProfesseurs].Selection;
  if (s.NombreElements == 0) return 0;
  const Cardinal n = s.Elements[0];
  TFicheRelationRessource r{};
  if (RelationsRessources() && XiCopierFiche(RelationsRessources(), n, &r) && r.Genre2 == GenreProfesseur)
    return r.Ressource2;
  return Ressources() && GenreDeRessource(n) == GenreProfesseur && EstRessourceExistante(n) ? n : 0;
}

TLabel* Libelle(TWinControl* parent, const std::string& texte, Integer haut) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetCaption(texte);
  l->SetBounds(8, haut + 3, GaucheChamp - 12, 16);
  return l;
}

}  // namespace

TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffichageInfosProfIdent::~TFicheAffichageInfosProfIdent() = default;

bool TFicheAffichageInfosProfIdent::Construire() {
  PanelTitreProf = new TQSPanelTitre(this);
  PanelTitreProf->SetParent(this);
  PanelTitreProf->SetBounds(0, 0, 400, 22);
  LabelMessageAucuneSelection = new TLabel(this);
  LabelMessageAucuneSelection->SetParent(this);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffInfosProfIdentSelectionnezProf"));
  LabelMessageAucuneSelection->SetVisible(false);
  PanelProf = new TPanel(this);
  PanelProf->SetParent(this);
  PanelProf->SetBevelOuter(bvNone);
  PanelProf->SetParentColor(true);
  Integer haut = 8;
  Libelle(PanelProf, TraduireCle("SupConstCivilité2"), haut);
  CBCivilite = new TQSbsSkinComboBox(PanelProf);
  CBCivilite->SetParent(PanelProf);
  CBCivilite->SetBounds(GaucheChamp, haut, 120, HauteurChamp);
  CBCivilite->OnChange = [this](TObject*) { CBCiviliteChange(); };
  haut += Ecart;
  for (Integer i = 0; i < NombreChamps; ++i) {
    if (Libelles[i]) Libelle(PanelProf, TraduireCle(Libelles[i]), haut);
    auto* e = new TQSbsSkinPanelEdit(PanelProf);
    e->SetParent(PanelProf);
    e->SetBounds(GaucheChamp, haut, 250, HauteurChamp);
    e->OnMouseUp = [this, i](TObject*, TMouseButton, TShiftState, Integer, Integer) { EditerChamp(i); };
    Edits[std::size_t(i)] = e;
    haut += Ecart;
    if (i == 2) {
      Libelle(PanelProf, TraduireCle("EcrAffInfosEleveIdentDateNaiss"), haut);
      LabelDateNaissance = Libelle(PanelProf, "", haut);
      LabelDateNaissance->SetLeft(GaucheChamp);
      LabelDateNaissance->SetWidth(120);
      LabelDateNaissance->OnDblClick = [this](TObject*) { EditerDateNaissance(); };
      haut += Ecart;
    }
  }
  Libelle(PanelProf, TraduireCle("EcrAffInfosEleveScolaVille"), haut);
  CBVille = new TQSbsSkinComboBox(PanelProf);
  CBVille->SetParent(PanelProf);
  CBVille->SetBounds(GaucheChamp, haut, 200, HauteurChamp);
  CBVille->OnChange = [this](TObject*) { CBVilleChange(); };
  BtnVille = new TQSFlatBoutonImage(PanelProf);
  BtnVille->SetParent(PanelProf);
  BtnVille->SetBounds(GaucheChamp + 204, haut + (HauteurChamp - 18) / 2, 18, 18);
  BtnVille->ChargerImage("Btn3Points");
  BtnVille->SetShowHint(true);
  BtnVille->SetHint(TraduireCle("EcrAffInfosProfIdentHintEditionVille"));
  BtnVille->OnClick = [this](TObject*) { BtnVilleClick(); };
  PanelProf->SetHeight(haut + Ecart + 8);
  return true;
}

void TFicheAffichageInfosProfIdent::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurFicheIdentite(taille.PasLargeur);
  fixe = true;
}

void TFicheAffichageInfosProfIdent::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  SetBoundsRect(r);
  const Integer bandeau = PanelTitreProf ? PanelTitreProf->Height() : 0;
  if (PanelTitreProf) PanelTitreProf->SetWidth(Width());
  if (PanelProf) PanelProf->SetBounds(0, bandeau + 6, Width(), PanelProf->Height());
  if (LabelMessageAucuneSelection)
    LabelMessageAucuneSelection->SetBounds(0, Height() / 2, Width(), LabelMessageAucuneSelection->Height());
  for (TQSbsSkinPanelEdit* e : Edits)
    if (e) e->SetWidth(std::max<Integer>(Width() - GaucheChamp - 12, 60));
}

void TFicheAffichageInfosProfIdent::Actualiser(Byte) {
  if (!PanelProf) return;
  professeur_ = ProfesseurSelectionne();
  const bool avec = professeur_ != 0;
  PanelTitreProf->SetVisible(avec);
  PanelProf->SetVisible(avec);
  LabelMessageAucuneSelection->SetVisible(!avec);
  PanelProf->SetEnabled(avec && !EnConsultation() && DroitModifierProf());
  for (Integer i = 0; i < NombreChamps; ++i)
    Edits[std::size_t(i)]->SetCaption(avec ? ValeurChampIdentite(professeur_, Champs[i]) : std::string());
  remplissage_ = true;
  CBCivilite->Vider();
  for (const std::string& t : TextesCivilites()) CBCivilite->Items()->Add(t);
  CBCivilite->SetItemIndex(avec ? IndexCiviliteProfesseur(professeur_) : -1);
  CBVille->Vider();
  for (const std::string& t : TextesVilles()) CBVille->Items()->Add(t);
  CBVille->SetItemIndex(avec ? IndexVilleProfesseur(professeur_) : -1);
  remplissage_ = false;
  LabelDateNaissance->SetCaption("");
  if (!avec) return;
  SauverPointeurRessource();
  if (XiLire(Ressources(), professeur_)) {
    PanelTitreProf->SetText(NomAfficheProfesseur(false, true, true, " ", true) + " - " +
                            TraduireCle("EcrAffInfosEleveIdentIdentiteDe"));
    if (Ressources()->Date > 0) LabelDateNaissance->SetCaption(FormatDateTime("dd/mm/yyyy", Ressources()->Date));
  }
  RestaurerPointeurRessource();
}

void TFicheAffichageInfosProfIdent::CBCiviliteChange() {
  if (remplissage_ || professeur_ == 0) return;
  const TIssueIdentite issue = ModifierCiviliteIdentite(professeur_, CBCivilite->ItemIndex());
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  }
}

void TFicheAffichageInfosProfIdent::CBVilleChange() {
  if (remplissage_ || professeur_ == 0) return;
  const TIssueIdentite issue = ModifierVilleIdentite(professeur_, CBVille->ItemIndex());
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
    Actualiser(0);
  }
}

void TFicheAffichageInfosProfIdent::BtnVilleClick() {
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    if (CrochetSaisieEnPlaceEnCours()) return;
  }
  if (professeur_ == 0) return;
  // The places list edited; the place chosen in it becomes the teacher's town.
  const Cardinal lieu =
      ServicesInfosEleve.EditerListeReference(TListeReference::Ville, TraduireCle("EcrLstEditionVilles"));
  if (lieu != 0 && Lieux()) {
    const TIssueIdentite issue =
        ModifierVilleIdentite(professeur_, Integer(XiPositionDeFiche(Lieux(), lieu, IndexLieux::Libelle)));
    if (issue == TIssueIdentite::Modifie) {
      if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    } else if (const char* cle = CleIssueIdentite(issue)) {
      AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
    }
  }
  // The combo refilled with the places as they are now.
  Actualiser(0);
}

void TFicheAffichageInfosProfIdent::EditerDateNaissance() {
  if (professeur_ == 0 || !PanelProf->Enabled()) return;
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), professeur_, &f)) return;
  TDateTime date = f.Date > 0 ? f.Date : Date();
  TypeToucheDeValidation touche = tvAucune;
  TRect r = LabelDateNaissance->BoundsRect();
  r.Bottom = r.Top + HauteurChamp;
  if (SaisieDateEnPlace(PanelProf, r, 0, 0, true, nullptr, touche, date)) AppliquerDateNaissance(date);
}

void TFicheAffichageInfosProfIdent::AppliquerDateNaissance(double date) {
  const TIssueIdentite issue = ModifierDateNaissanceIdentite(professeur_, date, Date());
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    MessageBeep(0);
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
  }
}

void TFicheAffichageInfosProfIdent::EditerChamp(Integer champ) {
  if (champ < 0 || champ >= NombreChamps || professeur_ == 0 || !PanelProf->Enabled()) return;
  TQSbsSkinPanelEdit* e = Edits[std::size_t(champ)];
  std::string texte = ValeurChampIdentite(professeur_, Champs[champ]);
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(PanelProf, edtText, e->BoundsRect(), LongueurChampIdentite(Champs[champ]), true, false,
                         true, nullptr, touche, texte))
    AppliquerSaisie(champ, texte);
}

void TFicheAffichageInfosProfIdent::AppliquerSaisie(Integer champ, const std::string& texte) {
  const TIssueIdentite issue = ModifierChampIdentite(professeur_, Champs[champ], texte);
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    MessageBeep(0);
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
  }
}
