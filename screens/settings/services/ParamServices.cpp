// The services list options.
#include "screens/settings/services/ParamServices.h"

#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace {

TQSSkinCheckBox* Case(TWinControl* parent, Integer haut, const std::string& texte, bool coche) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetBounds(8, haut, 400, 17);
  c->SetCaption(texte);
  c->SetCheckedSansNotification(coche);
  return c;
}

// The family kind of a services kind (subjects 0, teachers 1, diplomas 2,
// rooms 4).
Byte GenreFamille(Byte genre) {
  static constexpr Byte genres[] = {0, 1, 2, 4};
  return genres[genre & 3];
}

}  // namespace

TFicheParamServices::TFicheParamServices(TComponent* owner, Byte genre, std::function<void()> apres)
    : TQSSkinFormArrondie(owner), apres_(std::move(apres)) {
  genre &= 3;
  const TValeursParametresUtilisateur& p = ParametresUtilisateur()->Valeurs();
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(437);
  SetClientHeight(253);
  Font()->SetName("Arial");
  static const char* const titres[] = {
      "EcrParametresListesPreferencesServicesMatieres", "EcrParametresListesPreferencesServicesEnseignants",
      "EcrParametresListesPreferencesServicesDiplomes", "EcrParametresListesPreferencesServicesSalles"};
  SetCaption(TraduireCle(titres[genre]));
  PanelPrincipal = new TPanel(this);
  PanelPrincipal->SetParent(this);
  PanelPrincipal->SetAlign(alClient);
  PanelPrincipal->SetBevelOuter(bvNone);
  PanelPrincipal->SetCaption("");
  PanelPrincipal->SetParentColor(true);
  GB_Options = new TQSSkinGroupBox(PanelPrincipal);
  GB_Options->SetParent(PanelPrincipal);
  GB_Options->SetBounds(10, 5, 420, 109);
  GB_Options->SetCaption(TraduireCle("SupConstPreferencesDeCalcul"));
  GB_Options2 = new TQSSkinGroupBox(PanelPrincipal);
  GB_Options2->SetParent(PanelPrincipal);
  GB_Options2->SetBounds(10, 120, 420, 81);
  GB_Options2->SetCaption(TraduireCle("SupConstPreferencesDAffichage"));
  CBCompterCoursnonPlaces = Case(GB_Options, 2, TraduireCle("SupConstComptabiliserCoursNonPlacés"),
                                 p.CompterCoursNonPlaces);
  CheckBoxUniquementDesCoursExtraits = Case(GB_Options, 28, TraduireCle("EcrParamServicesUnqtDesCoursExtraits"),
                                            p.ServicesCoursExtraitsSeulement);
  CheckBoxComptabiliserJoursFeries = Case(GB_Options, 53, TraduireCle("SupConstComptabiliser_les_jours_fériés6"),
                                          p.CompterJoursFeries);
  CheckBoxComptabiliserJoursFeries->SetVisible(genre != 3);
  static const char* const sansRubrique[] = {
      "EcrParamServicesNePasAfficherSansRubriquesMatiere", "EcrParamServicesNePasAfficherSansRubriquesProfesseur",
      "EcrParamServicesNePasAfficherSansRubriquesClasse", "EcrParamServicesNePasAfficherSansRubriquesSalle"};
  // Without any sub-family of the kind, every row is without heading: the
  // box is greyed and ticked.
  const bool avecRubriques = NombreTotalSousFamillesDeGenre(GenreFamille(genre)) > 0;
  CheckBoxPasSansRubrique =
      Case(GB_Options2, 0, TraduireCle(sansRubrique[genre]), p.ServicesPasSansEntete || !avecRubriques);
  CheckBoxPasSansRubrique->SetEnabled(avecRubriques);
  CheckBoxSansColonneMatiere =
      Case(GB_Options2, 23, TraduireCle("EcrParamServicesSansColonneMatiere"), p.ServicesAfficherColonneMatiere);
  CheckBoxSansColonneMatiere->SetVisible(genre == 0);
  BtnFermer = new TQSbsSkinButton(PanelPrincipal);
  BtnFermer->SetParent(PanelPrincipal);
  BtnFermer->SetCaption(TraduireCle("SupConstFermer"));
  BtnFermer->ModalResult = mrOk;
  if (!CheckBoxComptabiliserJoursFeries->Visible()) {
    const Integer d = CheckBoxComptabiliserJoursFeries->Height() + 5;
    GB_Options->SetHeight(GB_Options->Height() - d);
    GB_Options2->SetTop(GB_Options2->Top() - d);
  }
  if (!CheckBoxSansColonneMatiere->Visible())
    GB_Options2->SetHeight(GB_Options2->Height() - CheckBoxSansColonneMatiere->Height() - 5);
  BtnFermer->SetBounds(437 - 10 - 79, GB_Options2->Top() + GB_Options2->Height() + 5, 79, 26);
  SetClientHeight(BtnFermer->Top() + BtnFermer->Height() + 5);
  for (TQSSkinCheckBox* c : {CBCompterCoursnonPlaces, CheckBoxUniquementDesCoursExtraits,
                             CheckBoxComptabiliserJoursFeries, CheckBoxPasSansRubrique, CheckBoxSansColonneMatiere})
    c->OnClick = [this, c](TObject*) { CaseChangee(c); };
}

TFicheParamServices::~TFicheParamServices() {
  if (apres_) apres_();
}

void TFicheParamServices::CaseChangee(TQSSkinCheckBox* c) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  const bool v = c->Checked();
  if (c == CBCompterCoursnonPlaces) p->ModifierCompterCoursNonPlaces(v);
  else if (c == CheckBoxComptabiliserJoursFeries) p->ModifierCompterJoursFeries(v);
  else if (c == CheckBoxPasSansRubrique) p->ModifierServicesPasSansEntete(v);
  else if (c == CheckBoxSansColonneMatiere) p->ModifierServicesAfficherColonneMatiere(v);
  else if (c == CheckBoxUniquementDesCoursExtraits) {
    p->ModifierServicesCoursExtraitsSeulement(v);
    ActualiserMarqueCoursExtraits();
  }
}

void AfficherParamServices(Byte genre, const std::function<void()>& apres) {
  auto* brut = new TFicheParamServices(Application, genre, apres);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheParamServices, void (*)(TFicheParamServices*)> fiche(
      brut, [](TFicheParamServices* f) { f->Free(); });
  fiche->ShowModal();
}
