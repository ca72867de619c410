// The services list options.
#include "screens/settings/services/ParamServices.h"

#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/settings/ParametresServices.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace {

// The counting and the display preferences, each box given to its group
// box; the groups and the button placed after the boxes the kind shows.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParamServices, PanelPrincipal)), .Option = 3, .Aligne = alClient},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheParamServices, GB_Options)), .Parent = "PanelPrincipal", .X = 10,
     .Y = 5, .L = 420, .H = 109},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheParamServices, GB_Options2)), .Parent = "PanelPrincipal", .X = 10,
     .Y = 120, .L = 420, .H = 81},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamServices, TFicheParamServices, CBCompterCoursnonPlaces)),
     .Parent = "GB_Options", .X = 8, .Y = 2, .L = 400, .H = 17, .Legende = "SupConstComptabiliserCoursNonPlacés"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueParamServices, TFicheParamServices, CheckBoxUniquementDesCoursExtraits)),
     .Parent = "GB_Options", .X = 8, .Y = 28, .L = 400, .H = 17, .Legende = "EcrParamServicesUnqtDesCoursExtraits"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueParamServices, TFicheParamServices, CheckBoxComptabiliserJoursFeries)),
     .Parent = "GB_Options", .X = 8, .Y = 53, .L = 400, .H = 17,
     .Legende = "SupConstComptabiliser_les_jours_fériés6"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamServices, TFicheParamServices, CheckBoxPasSansRubrique)),
     .Parent = "GB_Options2", .X = 8, .L = 400, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamServices, TFicheParamServices, CheckBoxSansColonneMatiere)),
     .Parent = "GB_Options2", .X = 8, .Y = 23, .L = 400, .H = 17, .Legende = "EcrParamServicesSansColonneMatiere"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheParamServices, BtnFermer)), .Parent = "PanelPrincipal",
     .Legende = "SupConstFermer"},
};

// The family kind of a services kind (subjects 0, teachers 1, diplomas 2,
// rooms 4).
Byte GenreFamille(Byte genre) {
  // The mask keeps the index inside the four entries whatever byte is passed. Kinds 0 to 2 map to
  // themselves and only rooms differ: kind 3 gives family kind 4.
  static constexpr Byte genres[] = {0, 1, 2, 4};
  return genres[genre & 3];
}

}  // namespace

// Builds the controls, fills them from the current preferences, then closes the gaps left by boxes
// the kind does not show. The click handlers come last, so the initial states applied here cannot
// reach CaseChangee and be stored back as if the user had changed them.
TFicheParamServices::TFicheParamServices(TComponent* owner, Byte genre, std::function<void()> apres)
    : TQSSkinFormArrondie(owner), apres_(std::move(apres)) {
  // Both caption tables below are indexed by this value, so it must stay between 0 and 3.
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
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The control fields are nullptr until this call, so nothing above it may use them.
  controles.Construire(kControles);
  GB_Options->SetCaption(TraduireCle("SupConstPreferencesDeCalcul"));
  GB_Options2->SetCaption(TraduireCle("SupConstPreferencesDAffichage"));
  static const char* const sansRubrique[] = {
      "EcrParamServicesNePasAfficherSansRubriquesMatiere", "EcrParamServicesNePasAfficherSansRubriquesProfesseur",
      "EcrParamServicesNePasAfficherSansRubriquesClasse", "EcrParamServicesNePasAfficherSansRubriquesSalle"};
  CheckBoxPasSansRubrique->SetCaption(TraduireCle(sansRubrique[genre]));
  TVueParamServices vue;
  // The view is told that headings exist only when the kind's family kind has at least one
  // sub-family.
  ReglerVueParamServices(p, {.Genre = genre, .AvecRubriques = NombreTotalSousFamillesDeGenre(GenreFamille(genre)) > 0},
                         vue);
  // This must come before the Visible tests below, which rely on the view having been applied.
  controles.Appliquer(vue);
  // There is no cancel button, because each click has already stored its preference.
  BtnFermer->ModalResult = mrOk;
  // The holidays box is the last of its group, so hiding it only shortens the group and raises the
  // next one. With a box 17 high, d is 22: the first group goes from 109 to 87 and the second
  // moves from 120 up to 98.
  if (!CheckBoxComptabiliserJoursFeries->Visible()) {
    const Integer d = CheckBoxComptabiliserJoursFeries->Height() + 5;
    GB_Options->SetHeight(GB_Options->Height() - d);
    GB_Options2->SetTop(GB_Options2->Top() - d);
  }
  // The subject column box is also last in its group: 81 - 17 - 5 leaves a height of 59.
  if (!CheckBoxSansColonneMatiere->Visible())
    GB_Options2->SetHeight(GB_Options2->Height() - CheckBoxSansColonneMatiere->Height() - 5);
  // The button follows the second group's final position, so both adjustments must be done first.
  // With every box shown its top is 120 + 81 + 5 = 206 and the client height becomes 237; with
  // both optional boxes hidden they are 162 and 193.
  BtnFermer->SetBounds(437 - 10 - 79, GB_Options2->Top() + GB_Options2->Height() + 5, 79, 26);
  SetClientHeight(BtnFermer->Top() + BtnFermer->Height() + 5);
  for (TQSSkinCheckBox* c : {CBCompterCoursnonPlaces, CheckBoxUniquementDesCoursExtraits,
                             CheckBoxComptabiliserJoursFeries, CheckBoxPasSansRubrique, CheckBoxSansColonneMatiere})
    c->OnClick = [this, c](TObject*) { CaseChangee(c); };
}

// The callback runs however the dialog was closed, even if no box was changed. The test matters
// because calling an empty std::function throws.
TFicheParamServices::~TFicheParamServices() {
  if (apres_) apres_();
}

// The box is recognised by its address, so a new box needs a branch here as well as a place in the
// constructor's handler list.
void TFicheParamServices::CaseChangee(TQSSkinCheckBox* c) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  const bool v = c->Checked();
  if (c == CBCompterCoursnonPlaces) p->ModifierCompterCoursNonPlaces(v);
  else if (c == CheckBoxComptabiliserJoursFeries) p->ModifierCompterJoursFeries(v);
  else if (c == CheckBoxPasSansRubrique) p->ModifierServicesPasSansEntete(v);
  else if (c == CheckBoxSansColonneMatiere) p->ModifierServicesAfficherColonneMatiere(v);
  else if (c == CheckBoxUniquementDesCoursExtraits) {
    // The preference is stored before the marker of the extracted courses is refreshed, so the
    // refresh comes after the new value is in place.
    p->ModifierServicesCoursExtraitsSeulement(v);
    ActualiserMarqueCoursExtraits();
  }
}

// Returns only after the dialog is closed and freed, so `apres` has already run when the caller
// continues.
void AfficherParamServices(Byte genre, const std::function<void()>& apres) {
  auto* brut = new TFicheParamServices(Application, genre, apres);
  AppliquerDonneesSkin(brut, 1);
  // The form is released through Free, and the unique_ptr does it on every way out of ShowModal,
  // exceptions included.
  const std::unique_ptr<TFicheParamServices, void (*)(TFicheParamServices*)> fiche(
      brut, [](TFicheParamServices* f) { f->Free(); });
  fiche->ShowModal();
}
