// The course-list print screen's layout for its mode and kind: which
// groups and boxes show, their captions and sizes, and the controls set
// from the options without raising their handlers.
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessourceCumul.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessourceOWK.h"
#include "print/modele/ReglesCoursDeRessource.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

namespace {

// Without user parameters the answer is false, so the period frame is then set up without calendar
// week numbers.
bool SemainesCalendairesUtilisateur() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

}  // namespace

// Starts from a fresh view each time, has the rules fill it for the kind and the options, then
// applies it. The ticking loop has to come last, since applying the view would undo its ticks. It
// goes through CocherSansEvenement so that loading an option does not count as a click by the
// user.
void TFicheImpCoursDeRessource::AppliquerVue() {
  TVueCoursDeRessource vue;
  ReglerVueCoursDeRessource(GenreRessource, impression_->Options(), vue);
  controles_.Appliquer(vue);
  // The current mode's boxes ticked from its options (the view leaves the
  // boxes it binds unticked); the other mode's options are not the
  // printable's.
  for (TCase& c : cases_)
    if (c.Mode == ModeListe) CocherSansEvenement(c.Boite, c.Option());
}

// Works in four steps: sizes and captions common to both modes, the view, captions that depend on
// the kind, then the controls of the current mode alone. Before the call, GenreRessource must be
// one of the four printable kinds and impression_ must already be the printable of ModeListe,
// because the tables and the cast further down rely on both.
void TFicheImpCoursDeRessource::DisposerOptions() {
  const bool cumul = ModeListe == 0;
  const TGenreImpCours g = GenreRessource;
  const bool enseignants = g == TGenreImpCours::Enseignants;
  const bool etudiants = g == TGenreImpCours::Etudiants;
  // The cumulated list's page-layout groups: as high as the period's (61,
  // more for the teachers' four optional columns), the columns 426 wide for
  // classes and students.
  const Integer hauteurCumul = enseignants ? 125 : 61;
  // The panel and its three groups take one height so that they stay aligned: 125 for teachers, 61
  // for the other kinds. The height is set again at each call, which lets a change from teachers
  // to another kind shrink them.
  QSSkinPanelCumulPage->SetHeight(hauteurCumul);
  for (TQSSkinGroupBox* c : {GroupBoxCumulTitre, GroupBoxColonnes, GroupBoxCumulGroupe}) c->SetHeight(hauteurCumul);
  GroupBoxColonnes->SetWidth(g == TGenreImpCours::Diplomes || etudiants ? 426 : 250);
  // Adds a blank on each side of the translated text. GroupBoxDomaineImpression, further down,
  // gets the same padding without going through this helper.
  const auto titreGroupe = [](TQSSkinGroupBox* groupe, const char* cle) {
    groupe->SetCaption(" " + TraduireCle(cle) + " ");
  };
  titreGroupe(GroupBoxCumulTitre, "SupImpressionPeriodeImpression");
  titreGroupe(GroupBoxColonnes, "SupImpressionColonnesOptionnelles");
  titreGroupe(GroupBoxCumulGroupe, "SupConstRegroupement1");
  titreGroupe(GroupBoxTriCumul, "SupImpCoursDeRessourceTypeTri");
  titreGroupe(GroupBoxNiveauDeploiement, "EcrImpCoursDeRessourcePresentation");
  titreGroupe(GroupBoxRessource, etudiants ? "EcrImpressionEmploiTitrePourEleve" : "EcrImpressionEmploiTitre");
  titreGroupe(GroupBoxOWKTitreDomaineImpression, "SupImpressionPeriodeImpression");
  // One group serves two purposes: its heading speaks of the foot of the page for teachers and of
  // grouping for the other kinds.
  titreGroupe(GroupBoxOWKGroupe, enseignants ? "EcrImpCoursDeRessourceBasDePage" : "SupConstRegroupement1");
  titreGroupe(GroupBoxCoursAImprimer, "EcrImpCoursDeRessourceCoursAImprimer");
  titreGroupe(GroupBoxDetailCours, "EcrImpCoursDeRessourceDetaillerLesCours");
  titreGroupe(GroupBoxOrdreTri, "SupImpCoursDeRessourceTypeTri");
  titreGroupe(GroupBoxInformationsDesCours, "EcrImpCoursDeRessourceInformationDesCours");
  LabelBasDePage->SetCaption(TraduireCle("EcrImpCoursDeRessourceFinLabelBasDePage"));
  LabelTexteEtatsCours->SetCaption(TraduireCle("EcrImpCoursListeEtatsCours"));
  // A page of the panel may be absent, so pages 2 and 4 are each tested before their caption is
  // set.
  if (QRVCLImprimante1->Pages[2]) QRVCLImprimante1->Pages[2]->SetCaption(TraduireCle("SupImpressionContenu"));
  GroupBoxDomaineImpression->SetCaption(" " + TraduireCle("SupImpressionDefinitionPeriodeImpression") + " ");
  LabelDu->SetCaption(TraduireCle("SupConstDu"));
  LabelAu->SetCaption(TraduireCle("SupConstAu"));
  GroupBoxChoixCours->SetCaption("");
  LabelPourUnDiplome->SetCaption(TraduireCle("EcrImpressionEmploiPourDiplome"));
  LabelPourUnTD->SetCaption(TraduireCle("EcrImpressionEmploiPourTD"));
  LabelPourUneOption->SetCaption(TraduireCle("EcrImpressionEmploiPourOption"));
  // The escape \xF4 stops at the m because m is not a hexadecimal digit. A key with a digit or a
  // letter from a to f right after the escape would need its literal cut in two.
  CheckBoxPourDiplomeCoursDiplome->SetCaption(TraduireCle("SupConstCours_du_dipl\xF4me4"));
  CheckBoxPourDiplomeCoursTD->SetCaption(TraduireCle("SupConstCours_des_tds5"));
  CheckBoxPourDiplomeCoursOptions->SetCaption(TraduireCle("SupConstCours_des_options3"));
  CheckBoxPourTDCoursDiplome->SetCaption(TraduireCle("SupConstCours_du_dipl\xF4me4"));
  CheckBoxPourTDCoursPartiesLies->SetCaption(TraduireCle("SupConstAvecCoursTdsOptionsLies"));
  CheckBoxPourOptionCoursDiplome->SetCaption(TraduireCle("SupConstCours_du_dipl\xF4me4"));
  CheckBoxPourOptionCoursPartiesLies->SetCaption(TraduireCle("SupConstAvecCoursTdsOptionsLies"));
  CheckBoxPourRegroupementCoursComposante->SetCaption(
      TraduireCle("EcrImpCoursDeRessourcePourUnRegroupementCoursComposante"));
  if (QRVCLImprimante1->Pages[4])
    QRVCLImprimante1->Pages[4]->SetCaption(TraduireCle("SupImpressionEmailParametresEmail"));
  // What shows, is enabled and ticked, once the groups have their heights
  // (a box hidden keeps its place in its group).
  AppliquerVue();
  GroupBoxMode->SetCaption(TraduireCle("SupImpressionChoisissezVotreImpression"));
  RadioButtonModeCumul->SetCaption(TraduireCle("EcrImpCoursDeRessourceListeCoursCumules"));
  RadioButtonModeOWK->SetCaption(TraduireCle("EcrImpCoursDeRessourceOWKEnListe"));
  RadioButtonTriCumul->SetCaption(TraduireCle("SupImpCoursDeRessourceTriCumul"));
  RadioButtonTriChrono->SetCaption(TraduireCle("SupImpCoursDeRessourceTriChronologique"));
  // This table and the next follow the order teachers, classes, students, groups. They give the
  // right texts only while the four kinds are consecutive in TGenreImpCours in that same order.
  static const char* const parPage[4] = {
      "EcrImpCoursDeRessourceUnProfesseurParPage", "EcrImpCoursDeRessourceUnDiplomeParPage",
      "EcrImpCoursDeRessourceUnEtudiantParPage", "EcrImpCoursDeRessourceUnRegroupementParPage"};
  static const char* const niveaux[4] = {"EcrImpCoursDeRessourceCumulEnseignant", "EcrImpCoursDeRessourceCumulDiplome",
                                         "EcrImpCoursDeRessourceCumulEtudiant",
                                         "EcrImpCoursDeRessourceCumulRegroupement"};
  // Turns the kind into an index from 0 to 3: Enseignants gives 0, and the kind right after it
  // gives 1. The subtraction is unsigned, so a kind placed before Enseignants would wrap to a huge
  // index instead of a negative one.
  const std::size_t k = std::size_t(g) - std::size_t(TGenreImpCours::Enseignants);
  CheckBoxUneRessourceParPage->SetCaption(TraduireCle(parPage[k]));
  CheckBoxCumulDate->SetCaption(TraduireCle("SupConstDates"));
  CheckBoxCumulNoSemaine->SetCaption(TraduireCle("EcrImpCalendrierNoSemaine"));
  CheckBoxColSalle->SetCaption(TraduireCle("SupConstSalle1"));
  CheckBoxColPonderation->SetCaption(TraduireCle("SupConstPondération2"));
  CheckBoxColTotalOcc->SetCaption(TraduireCle("EcrParamCoursDeRessourceTotal"));
  CheckBoxColApport->SetCaption(TraduireCle("SupConstApport1"));
  CheckBoxColCursus->SetCaption(TraduireCle("SupConstCursus1"));
  CheckBoxCumulDetailComposante->SetCaption(TraduireCle("EcrImpCoursDeRessourceDetailComposante"));
  RadioButtonTriMatiere->SetCaption(TraduireCle("EcrImpCoursDeRessourceTriParMatiere"));
  RadioButtonTriPlace->SetCaption(TraduireCle("EcrImpCoursDeRessourceTriParPlace"));
  RadioButtonParSeance->SetCaption(TraduireCle("EcrImpCoursDeRessourceParSeance"));
  RadioButtonParPeriode->SetCaption(TraduireCle("EcrImpCoursDeRessourceParPeriode"));
  CheckBoxOWKDate->SetCaption(TraduireCle("SupConstDates"));
  CheckBoxOWKNoSemaine->SetCaption(TraduireCle("EcrImpCalendrierNoSemaine"));
  CheckBoxOWKDetailComposante->SetCaption(TraduireCle("EcrImpCoursDeRessourceDetailComposante"));
  static const char* const titresEnseignant[3] = {"SupConstCode1", "SupConstCivilité2", "SupConstNom1"};
  static const char* const titres[3] = {"SupConstCode1", "SupConstNom", "SupConstLibellé_long3"};
  // The three title boxes are reused for all kinds. Box 1, for instance, is captioned with the
  // civility for teachers and with the name for the others, so its meaning must be read together
  // with the kind.
  for (Integer i = 0; i < 3; ++i) CheckBoxTitre[i]->SetCaption(TraduireCle((enseignants ? titresEnseignant : titres)[i]));
  if (cumul) {
    // The key is the kind's stem followed by the level counted from 1. For students, n = 0 gives
    // EcrImpCoursDeRessourceCumulEtudiant1 and n = 4 gives the same stem with 5, so five numbered
    // texts must exist for each kind.
    for (Integer n = 0; n < 5; ++n)
      RadioButtonCumulNiveau[std::size_t(n)]->SetCaption(TraduireCle(niveaux[k] + std::to_string(n + 1)));
  } else {
    // The cast is unchecked. It holds only because this branch runs in the list mode, whose
    // printable owns a TOptionsOWK; the cumulated printable owns a TOptionsCumul, and reading it
    // here would be undefined behaviour.
    const auto& o = static_cast<const TOptionsOWK&>(impression_->Options());
    RemplirChampsCours();
    // The period's frame across its group's whole width, at least a pixel.
    CadreDomaine->SetBounds(0, 30, std::max<Integer>(CadreDomaine->Parent()->Width(), 1), 35);
    // The frame gets its bounds before it is initialised with the weeks of the options. Its change
    // routine ignores both arguments and leads to PeriodeModifiee; it captures this form, so it
    // must not be called once the form is destroyed.
    CadreDomaine->Initialiser(o.Semaines, SemainesCalendairesUtilisateur(),
                              [this](TObject*, Integer) { PeriodeModifiee(); }, this);
    RemplirJours();
    AfficherEtatsChoisis();
  }
}
