/*
 * Runs the print dialog for the courses of teachers, classes, students or groups, in one of two
 * modes: a cumulated list (ModeListe 0) or a timetable as a list (ModeListe 1). The constructor
 * builds the controls of both modes, and their handlers write straight into the options of
 * impression_, the object that prints. That object is replaced on a mode change, so handlers fetch
 * its options at the time of the click. LireOptions and EcrireOptions exchange them with a
 * separate settings node per mode. ClickButton then leads to a plain print or preview, a mailing
 * per resource, or one PDF per resource.
 */
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"

#include <algorithm>
#include <cmath>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "mail/print/DestinatairesMail.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/email/FichesEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/EnseignantsImprimes.h"
#include "print/lists/ImagesEtatsCours.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessourceCumul.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessourceOWK.h"
#include "print/modele/ChampsCoursImpression.h"
#include "print/modele/ReglesCoursDeRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsImpressionCommun.h"
#include "print/options/ProprietesImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

constexpr Integer LargeurFiche = 680;
constexpr Integer HauteurFiche = 775;
// Key of the saved mode itself, kept at the root of the settings; the options of a mode are in the
// node that NoeudMode names.
constexpr const char* CleMode = "ListeCoursAImprimer";

// Names the settings node of a mode. These strings are the stored format: changing one would make
// the options already saved under it unreachable.
const char* NoeudMode(Byte mode) { return mode == 1 ? "EmploiDuTemps" : "CoursCumules"; }

// The screen prints the kind of resource shown by the current tab. When no host supplies a tab
// key, or the tab is of another kind, it falls back to teachers.
TGenreImpCours GenreDuOngletCourant() {
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant ? ServicesHotesAffichage.CleOngletCourant() : "";
  switch (TConvertisseurGenreImp::GenreDeCleOnglet(onglet)) {
    case GenreImpDiplomes: return TGenreImpCours::Diplomes;
    case GenreImpEtudiants: return TGenreImpCours::Etudiants;
    case GenreImpRegroupements: return TGenreImpCours::Regroupements;
    default: return TGenreImpCours::Enseignants;
  }
}

// The resources of a kind that can be printed at all.
Cardinal NombreRessources(TGenreImpCours genre) {
  // The counts are clamped at 0 before the conversion to the unsigned Cardinal. A count of -1
  // would otherwise become a huge number, and the constructor's test for 0 would let an empty
  // print through.
  switch (genre) {
    case TGenreImpCours::Etudiants: return Cardinal(std::max<Integer>(0, NombreEleves(1)));
    case TGenreImpCours::Diplomes: return Cardinal(std::max<Integer>(0, CompterRessourcesDeGenre(GenreClasse, 1)));
    case TGenreImpCours::Regroupements:
      return Cardinal(std::max<Integer>(0, CompterRessourcesDeGenre(GenreGroupe, 1)));
    default: return Cardinal(std::max<Integer>(0, CompterRessourcesDeGenre(GenreProfesseur, 1)));
  }
}

// The kinds of this screen: the period's frame and the e-mail heading's.
TControl* CreerCadreDomaine(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TFrameImpDomaine>(f, d, parent);
}
TControl* CreerCadreEnTeteEmail(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return PlacerControle<TFrameImpEnTeteEmail>(f, d, parent);
}
// The layout tables identify a control kind by the address of its object, so these two need static
// storage; the constexpr pointers below would not compile without it.
const TGenreControle GenreCadreDomaine{&CreerCadreDomaine};
const TGenreControle GenreCadreEnTeteEmail{&CreerCadreEnTeteEmail};
constexpr TGenre kCadreDomaine = &GenreCadreDomaine;
constexpr TGenre kCadreEnTeteEmail = &GenreCadreEnTeteEmail;

// The walk's condition: the e-mail heading offered.
constexpr Cardinal kAvecEmail = 1;

// The controls below are owned by their parents; the groups and boxes
// aligned to a side are aligned by the code, each in turn as it was made
// (the layer puts a control aligned at its place 0 before those already
// aligned to that side). The captions come when the screen shows.

// The mode's group and its choices.
const TDescriptionControle kMode[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxMode)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonModeCumul)),
     .Parent = "GroupBoxMode", .X = 10, .Y = 20, .L = 260},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonModeOWK)),
     .Parent = "GroupBoxMode", .X = 280, .Y = 20, .L = 260},
};

// The cumulated list's page-layout part (three groups side by side), then
// its options part: the sort, then the five levels with their buttons.
const TDescriptionControle kPartiesCumul[] = {
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, QSSkinPanelCumulPage)), .H = 61,
     .Option = 3},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxCumulTitre)),
     .Parent = "QSSkinPanelCumulPage", .L = 130, .H = 61},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxColonnes)),
     .Parent = "QSSkinPanelCumulPage", .L = 250, .H = 61},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxCumulGroupe)),
     .Parent = "QSSkinPanelCumulPage", .H = 61, .Aligne = alClient},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxCumulNoSemaine)),
     .Parent = "GroupBoxCumulTitre", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxCumulDate)),
     .Parent = "GroupBoxCumulTitre", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxColCursus)),
     .Parent = "GroupBoxColonnes", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxColApport)),
     .Parent = "GroupBoxColonnes", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxColTotalOcc)),
     .Parent = "GroupBoxColonnes", .H = 20},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxColPonderation)),
     .Parent = "GroupBoxColonnes", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxColSalle)),
     .Parent = "GroupBoxColonnes", .H = 20},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxCumulDetailComposante)),
     .Parent = "GroupBoxCumulGroupe", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxUneRessourceParPage)),
     .Parent = "GroupBoxCumulGroupe", .H = 20},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, QSSkinPanelCumulOption)),
     .H = 48 + 80, .Option = 3},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxTriCumul)),
     .Parent = "QSSkinPanelCumulOption", .H = 48},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonTriCumul)),
     .Parent = "GroupBoxTriCumul", .X = 10, .Y = 20, .L = 200},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonTriChrono)),
     .Parent = "GroupBoxTriCumul", .X = 220, .Y = 20, .L = 200},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxNiveauDeploiement)),
     .Parent = "QSSkinPanelCumulOption", .H = 80},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, SpeedButtonCumulNiveau1)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 10, .Y = 20, .L = 24, .H = 24},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, RadioButtonCumulNiveau1)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 38, .Y = 22, .L = 85},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, SpeedButtonCumulNiveau2)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 130, .Y = 20, .L = 24, .H = 24},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, RadioButtonCumulNiveau2)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 158, .Y = 22, .L = 85},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, SpeedButtonCumulNiveau3)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 250, .Y = 20, .L = 24, .H = 24},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, RadioButtonCumulNiveau3)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 278, .Y = 22, .L = 85},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, SpeedButtonCumulNiveau4)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 370, .Y = 20, .L = 24, .H = 24},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, RadioButtonCumulNiveau4)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 398, .Y = 22, .L = 85},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, SpeedButtonCumulNiveau5)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 490, .Y = 20, .L = 24, .H = 24},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, RadioButtonCumulNiveau5)),
     .Parent = "GroupBoxNiveauDeploiement", .X = 518, .Y = 22, .L = 85},
};

// The timetable as a list: the printed weeks and days across the page.
const TDescriptionControle kDomaineImpression[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, PanelOption)),
     .H = 560, .Option = 3},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxDomaineImpression)),
     .Parent = "PanelOption", .H = 100},
    {.Genre = kCadreDomaine, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CadreDomaine)),
     .Parent = "GroupBoxDomaineImpression", .Y = 30, .L = 600, .H = 35},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelDu)),
     .Parent = "GroupBoxDomaineImpression", .X = 10, .Y = 73, .L = 30},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, ComboBoxJourDebutImpression)),
     .Parent = "GroupBoxDomaineImpression", .X = 45, .Y = 70, .L = 230},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelAu)),
     .Parent = "GroupBoxDomaineImpression", .X = 290, .Y = 73, .L = 30},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, ComboBoxJourFinImpression)),
     .Parent = "GroupBoxDomaineImpression", .X = 325, .Y = 70, .L = 230},
};

// Left, 425 wide: the courses to print, their detail and order, the
// period's texts, the grouping, the parts' courses; right: the title (its
// boxes made last first) and the course fields.
const TDescriptionControle kOptionsCours[] = {
    {.Genre = kPanneau, .Nom = SansNom("Gauche"), .Parent = "PanelOption", .L = 425, .Option = 3},
    {.Genre = kPanneau, .Nom = SansNom("Droite"), .Parent = "PanelOption", .Option = 3},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxCoursAImprimer)), .Parent = "Gauche",
     .H = 75},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelTexteEtatsCours)),
     .Parent = "GroupBoxCoursAImprimer", .X = 10, .Y = 20, .L = 170},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, PanelChoixEtats)),
     .Parent = "GroupBoxCoursAImprimer", .X = 185, .Y = 18, .L = 60, .H = 20},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, BoutonChoixEtat)),
     .Parent = "GroupBoxCoursAImprimer", .X = 250, .Y = 19, .L = 18, .H = 18},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, PanelImageEtats)),
     .Parent = "GroupBoxCoursAImprimer", .X = 10, .Y = 40, .L = 112, .H = 30},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxDetailCours)), .Parent = "Gauche",
     .H = 48},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonParSeance)),
     .Parent = "GroupBoxDetailCours", .X = 10, .Y = 20, .L = 200},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonParPeriode)),
     .Parent = "GroupBoxDetailCours", .X = 220, .Y = 20, .L = 200},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxOrdreTri)), .Parent = "Gauche",
     .H = 48},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonTriMatiere)),
     .Parent = "GroupBoxOrdreTri", .X = 10, .Y = 20, .L = 200},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, RadioButtonTriPlace)),
     .Parent = "GroupBoxOrdreTri", .X = 220, .Y = 20, .L = 200},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxOWKTitreDomaineImpression)),
     .Parent = "Gauche", .H = 65},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxOWKNoSemaine)),
     .Parent = "GroupBoxOWKTitreDomaineImpression", .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxOWKDate)),
     .Parent = "GroupBoxOWKTitreDomaineImpression", .H = 20},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxOWKGroupe)), .Parent = "Gauche",
     .H = 65},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, LabelBasDePage)),
     .Parent = "GroupBoxOWKGroupe", .X = 10, .Y = 20, .L = 400},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxOWKDetailComposante)),
     .Parent = "GroupBoxOWKGroupe", .H = 20},
    {.Genre = kGroupe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, GroupBoxChoixCours)),
     .Parent = "Gauche", .H = 122},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelPourUnDiplome)),
     .Parent = "GroupBoxChoixCours", .X = 10, .Y = 22, .L = 95},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelPourUnTD)),
     .Parent = "GroupBoxChoixCours", .X = 10, .Y = 47, .L = 95},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, LabelPourUneOption)),
     .Parent = "GroupBoxChoixCours", .X = 10, .Y = 72, .L = 95},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourDiplomeCoursDiplome)),
     .Parent = "GroupBoxChoixCours", .X = 105, .Y = 20, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourDiplomeCoursTD)),
     .Parent = "GroupBoxChoixCours", .X = 210, .Y = 20, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourDiplomeCoursOptions)),
     .Parent = "GroupBoxChoixCours", .X = 315, .Y = 20, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourTDCoursDiplome)),
     .Parent = "GroupBoxChoixCours", .X = 105, .Y = 45, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourTDCoursPartiesLies)),
     .Parent = "GroupBoxChoixCours", .X = 210, .Y = 45, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourOptionCoursDiplome)),
     .Parent = "GroupBoxChoixCours", .X = 105, .Y = 70, .L = 105, .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CheckBoxPourOptionCoursPartiesLies)),
     .Parent = "GroupBoxChoixCours", .X = 210, .Y = 70, .L = 105, .H = 20},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCoursDeRessource, TFicheImpCoursDeRessource, CheckBoxPourRegroupementCoursComposante)),
     .Parent = "GroupBoxChoixCours", .X = 10, .Y = 95, .L = 410, .H = 20},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxRessource)), .Parent = "Droite",
     .H = 85},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, CheckBoxTitre2)), .Parent = "GroupBoxRessource",
     .H = 20},
    {.Genre = kCase, .Nom = SansNom(Q_LIE(TVueCoursDeRessource, CheckBoxTitre1)), .Parent = "GroupBoxRessource",
     .H = 20},
    {.Genre = kCase, .Nom = SansNom("CheckBoxTitre0"), .Parent = "GroupBoxRessource", .H = 20},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, GroupBoxInformationsDesCours)),
     .Parent = "Droite", .Aligne = alClient},
    {.Genre = kArbre, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, VCLTreeControl)),
     .Parent = "GroupBoxInformationsDesCours", .Aligne = alClient},
};

// The e-mail page, placed by the print panel: the heading frame at its top.
const TDescriptionControle kPanneauEmail[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, PanelFondEmail)), .Parent = kSansParent,
     .Option = 3},
};
// Kept apart from the panel's own table because its entry is conditional, and because
// CreerPageEmail hands the panel to the print panel before this frame is built in it.
const TDescriptionControle kEnTeteEmail[] = {
    {.Genre = kCadreEnTeteEmail, .Nom = SansNom(Q_MEMBRE(TFicheImpCoursDeRessource, CadreEnTeteEmail)),
     .Parent = "PanelFondEmail", .H = 350, .Aligne = alTop, .Si = kAvecEmail},
};

// Each control aligned so in turn.
void Aligner(std::initializer_list<std::pair<TControl*, TAlign>> controles) {
  // The order of the list is part of the layout: controls aligned to the same side are stacked in
  // the order in which they receive their alignment, so reordering the pairs moves them on screen.
  for (const auto& [c, a] : controles) c->SetAlign(a);
}

}  // namespace

// Until a host installs a real chooser, the hook answers false, which ChoisirEtats treats as a
// cancelled choice: the states stay as they were.
THook<bool(Byte& etats)> ChoisirEtatsCoursHook{[](Byte&) { return false; }};
TServicesAffichageCoursDeRessource ServicesAffichageCoursDeRessource;

std::string TexteEtatsChoisis(Byte etats) {
  // One bit stands for one course state, bit 0 for state 0. A mask of 5 (bits 0 and 2) counts 2,
  // and the text is "2/" followed by the number of states.
  Integer n = 0;
  for (Byte e = 0; e < NombreEtatsCours; ++e)
    if (etats & (1u << e)) ++n;
  return IntToStr(n) + "/" + IntToStr(NombreEtatsCours);
}

std::string NomsEtatsChoisis(Byte etats) {
  // Uses the same bits as TexteEtatsChoisis, in ascending order of state. The separator is added
  // only once a name is present, so a mask of 0 gives an empty text and a single state has no
  // comma.
  std::string noms;
  for (Byte e = 0; e < NombreEtatsCours; ++e)
    if (etats & (1u << e)) noms += (noms.empty() ? "" : ", ") + TexteEtatCours(e);
  return noms;
}

// The order matters here. GenreRessource comes first because the option and e-mail parts are built
// according to it. Controls must exist before they are given handlers or handed to the print
// panel. CreerImpression comes last since it connects the e-mail heading frame, if there is one,
// to the new options.
TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(TComponent* owner) : TFicheImpressionListe(owner, false) {
  SetCaption("Impression");
  GenreRessource = GenreDuOngletCourant();
  // With nothing to print the form is still built completely; just the refusal message is set.
  if (NombreRessources(GenreRessource) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  OnActivate = [this](TObject*) { Activer(); };

  // The mode's group keeps its first width until the print panel places it.
  controles_.Construire(kMode);
  // The handler acts only when its button ends up checked, so the button that loses the mark can't
  // switch the mode back. ChoisirMode also ignores the mode already current.
  RadioButtonModeCumul->OnClick = [this](TObject*) {
    if (RadioButtonModeCumul->Checked()) ChoisirMode(0);
  };
  RadioButtonModeOWK->OnClick = [this](TObject*) {
    if (RadioButtonModeOWK->Checked()) ChoisirMode(1);
  };
  CreerPartiesCumul();
  CreerDomaineImpression();
  CreerOptionsCours();
  // The cumulated list's layout panel goes to the page-layout part of the print panel, the other
  // groups to its options part. Both modes' panels are registered once here, not on each mode
  // change.
  QRVCLImprimante1->AjouterControleMiseEnPage(QSSkinPanelCumulPage, alTop);
  for (TControl* c : std::initializer_list<TControl*>{GroupBoxMode, QSSkinPanelCumulOption, PanelOption})
    QRVCLImprimante1->AjouterControleOptions(c, alTop);
  CreerPageEmail();
  CreerImpression();
}

// The cumulated list's page-layout part: three groups side by side.
void TFicheImpCoursDeRessource::CreerPartiesCumul() {
  // Returns the options of the impression_ in place at the time of the call. A reference kept from
  // construction would dangle, because CreerImpression replaces the object. The cast is valid just
  // while ModeListe is 0, so these handlers belong to controls of the cumulated list.
  const auto cumul = [this]() -> TOptionsCumul& { return static_cast<TOptionsCumul&>(impression_->Options()); };
  controles_.Construire(kPartiesCumul);
  Aligner({{QSSkinPanelCumulPage, alTop}, {GroupBoxCumulTitre, alLeft}, {GroupBoxColonnes, alLeft}});
  // The last argument ties the box to the mode whose options its getter reads: 0 here for
  // TOptionsCumul, 1 in CreerOptionsCours for TOptionsOWK. A wrong number would pair the box with
  // an object of the other type.
  Inscrire(CheckBoxCumulNoSemaine, [cumul]() -> bool& { return cumul().AvecNumeroSemaine; }, 0);
  Inscrire(CheckBoxCumulDate, [cumul]() -> bool& { return cumul().AvecDate; }, 0);
  Inscrire(CheckBoxColCursus, [cumul]() -> bool& { return cumul().AvecColCursus; }, 0);
  Inscrire(CheckBoxColApport, [cumul]() -> bool& { return cumul().AvecColApport; }, 0);
  Inscrire(CheckBoxColTotalOcc, [cumul]() -> bool& { return cumul().AvecColTotalOcc; }, 0);
  Inscrire(CheckBoxColPonderation, [cumul]() -> bool& { return cumul().AvecColPonderation; }, 0);
  Inscrire(CheckBoxColSalle, [cumul]() -> bool& { return cumul().AvecColSalle; }, 0);
  Inscrire(CheckBoxCumulDetailComposante, [cumul]() -> bool& { return cumul().AvecCumulDetailComposante; }, 0);
  Inscrire(CheckBoxUneRessourceParPage, [cumul]() -> bool& { return cumul().AvecUneRessourceParPage; }, 0);
  Aligner({{QSSkinPanelCumulOption, alTop}, {GroupBoxTriCumul, alTop}, {GroupBoxNiveauDeploiement, alTop}});
  // Both radio buttons write the same field from opposite sides, 1 for the cumulated order and 0
  // for the chronological one. The result is therefore the same whichever of the two reports the
  // click.
  RadioButtonTriCumul->OnClick = [this, cumul](TObject*) {
    cumul().TriListe = RadioButtonTriCumul->Checked() ? 1 : 0;
    DisposerOptions();
  };
  RadioButtonTriChrono->OnClick = [this, cumul](TObject*) {
    cumul().TriListe = RadioButtonTriChrono->Checked() ? 0 : 1;
    DisposerOptions();
  };
  // The image at index n belongs to level n + 1; the array and the loop below must keep the same
  // length of five.
  static const char* const images[5] = {"CumulSombre", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight"};
  for (Integer n = 0; n < 5; ++n) {
    TQSFlatBoutonImage* bouton = nullptr;
    // The buttons are found by the name given in kPartiesCumul, built from n + 1. Renaming an
    // entry there, or adding a level, has to be matched here.
    controles_.Lier(bouton, "SpeedButtonCumulNiveau" + std::to_string(n + 1));
    bouton->ChargerImage(images[n]);
    bouton->SetCaption(std::to_string(n + 1));
    // A level's button checks its level.
    bouton->OnClick = [this, n, cumul](TObject*) {
      // The image button follows the state of its radio button, so a level that is disabled can't
      // be reached through its picture. Levels are stored from 0 but shown from 1: the button
      // captioned 3 stores 2.
      if (!RadioButtonCumulNiveau[std::size_t(n)]->Enabled()) return;
      cumul().NiveauCumul = n;
      AppliquerVue();
    };
    SpeedButtonCumulNiveau.push_back(bouton);
    TQSSkinRadioButton* r = nullptr;
    controles_.Lier(r, "RadioButtonCumulNiveau" + std::to_string(n + 1));
    r->OnClick = [this, n, cumul](TObject*) {
      if (RadioButtonCumulNiveau[std::size_t(n)]->Checked()) cumul().NiveauCumul = n;
    };
    // Both vectors are filled in level order, so index n gives the button and the radio of the
    // same level; the handlers above rely on it.
    RadioButtonCumulNiveau.push_back(r);
  }
}

// The timetable as a list.
void TFicheImpCoursDeRessource::CreerDomaineImpression() {
  controles_.Construire(kDomaineImpression);
  Aligner({{PanelOption, alTop}, {GroupBoxDomaineImpression, alTop}});
  // The combos pass on a position, not a date. ChoisirJourDebut and ChoisirJourFin turn it back
  // into a day by rebuilding the same list that RemplirJours displayed.
  ComboBoxJourDebutImpression->OnChange = [this](TObject*) {
    ChoisirJourDebut(ComboBoxJourDebutImpression->ItemIndex());
  };
  ComboBoxJourFinImpression->OnChange = [this](TObject*) { ChoisirJourFin(ComboBoxJourFinImpression->ItemIndex()); };
}

// Left, 425 wide: the courses to print, their detail and order, the
// period's texts, the grouping, the parts' courses; right: the title and
// the course fields.
void TFicheImpCoursDeRessource::CreerOptionsCours() {
  // Same late lookup as in CreerPartiesCumul, for the timetable's options: it may be called just
  // while ModeListe is 1, when impression_ holds a TOptionsOWK.
  const auto owk = [this]() -> TOptionsOWK& { return static_cast<TOptionsOWK&>(impression_->Options()); };
  const bool enseignants = GenreRessource == TGenreImpCours::Enseignants;
  controles_.Construire(kOptionsCours);
  // The three title boxes sit in an array, so they are bound by their numbered names from the
  // table. This must follow Construire, which creates them.
  for (Integer i = 0; i < 3; ++i) controles_.Lier(CheckBoxTitre[i], "CheckBoxTitre" + std::to_string(i));
  Aligner({{controles_.Controle("Gauche"), alLeft}, {controles_.Controle("Droite"), alClient},
           {GroupBoxCoursAImprimer, alTop}});
  PanelChoixEtats->SetShowHint(true);
  BoutonChoixEtat->ChargerImage("Btn3Points");
  BoutonChoixEtat->OnClick = [this](TObject*) { ChoisirEtats(); };
  PanelImageEtats->SetBevelOuter(bvLowered);
  PanelImageEtats->SetShowHint(true);
  Aligner({{GroupBoxDetailCours, alTop}});
  // Session and period are one boolean seen from two sides: the session button stores its own
  // state, the period button the opposite of its state.
  RadioButtonParSeance->OnClick = [this, owk](TObject*) {
    owk().AvecParSeanceEnseignement = RadioButtonParSeance->Checked();
  };
  RadioButtonParPeriode->OnClick = [this, owk](TObject*) {
    owk().AvecParSeanceEnseignement = !RadioButtonParPeriode->Checked();
  };
  Aligner({{GroupBoxOrdreTri, alTop}});
  // TriCours is 0 for the order by subject and 1 for the order by place; as with the session and
  // period pair, either button alone leaves the right value.
  RadioButtonTriMatiere->OnClick = [this, owk](TObject*) { owk().TriCours = RadioButtonTriMatiere->Checked() ? 0 : 1; };
  RadioButtonTriPlace->OnClick = [this, owk](TObject*) { owk().TriCours = RadioButtonTriPlace->Checked() ? 1 : 0; };
  Aligner({{GroupBoxOWKTitreDomaineImpression, alTop}});
  Inscrire(CheckBoxOWKNoSemaine, [owk]() -> bool& { return owk().AvecNumeroSemaine; }, 1);
  Inscrire(CheckBoxOWKDate, [owk]() -> bool& { return owk().AvecDate; }, 1);
  Aligner({{GroupBoxOWKGroupe, alTop}});
  Inscrire(CheckBoxOWKDetailComposante, [owk]() -> bool& { return owk().AvecOWKDetailComposante; }, 1);
  // The courses printed for classes, parts and groups.
  Aligner({{GroupBoxChoixCours, alTop}});
  // Registers a box for one boolean member of the timetable options. The final false keeps the
  // coordinates set in kOptionsCours, where these boxes form a grid; aligning them as the other
  // boxes are would break its rows and columns.
  const auto choix = [this, owk](TQSSkinCheckBox* c, bool TOptionsOWK::*option) {
    Inscrire(c, [owk, option]() -> bool& { return owk().*option; }, 1, false);
  };
  choix(CheckBoxPourDiplomeCoursDiplome, &TOptionsOWK::AvecPourDiplomeCoursDiplome);
  choix(CheckBoxPourDiplomeCoursTD, &TOptionsOWK::AvecPourDiplomeCoursTD);
  choix(CheckBoxPourDiplomeCoursOptions, &TOptionsOWK::AvecPourDiplomeCoursOption);
  choix(CheckBoxPourTDCoursDiplome, &TOptionsOWK::AvecPourTDCoursDiplome);
  choix(CheckBoxPourTDCoursPartiesLies, &TOptionsOWK::AvecPourTDCoursPartiesLies);
  choix(CheckBoxPourOptionCoursDiplome, &TOptionsOWK::AvecPourOptionCoursDiplome);
  choix(CheckBoxPourOptionCoursPartiesLies, &TOptionsOWK::AvecPourOptionCoursPartiesLies);
  choix(CheckBoxPourRegroupementCoursComposante, &TOptionsOWK::AvecRegroupementCoursComposante);
  Aligner({{GroupBoxRessource, alTop}});
  // One box stands for different fields depending on the kind. For teachers 0, 1 and 2 are code,
  // civility and name; for the others they are code, name and long label. The name is therefore
  // index 2 for teachers and 1 elsewhere, which the click handler below depends on.
  const auto titre = [owk, enseignants](Integer i) -> bool& {
    TOptionsOWK& o = owk();
    if (enseignants) return i == 0 ? o.AvecCodeEnseignant : i == 1 ? o.AvecCiviliteEnseignant : o.AvecNomEnseignant;
    return i == 0 ? o.AvecTitreCode : i == 1 ? o.AvecTitreNom : o.AvecTitreLibelleLong;
  };
  // Goes from 2 down to 0, as the boxes were made in the table. Inscrire aligns each box to the
  // bottom in turn, so the direction of the loop decides their order on screen.
  for (Integer i = 2; i >= 0; --i) {
    Inscrire(CheckBoxTitre[i], [titre, i]() -> bool& { return titre(i); }, 1);
    // Unchecking the last of the three checks the name again.
    const auto avant = CheckBoxTitre[i]->OnClick;
    // Wraps the handler that Inscrire installed, which has to run first so that the option already
    // holds the new state when the three are tested. If a teacher's title has just the code and
    // the user unchecks it, all three are false and index 2, the name, is set again.
    CheckBoxTitre[i]->OnClick = [this, avant, titre](TObject* s) {
      avant(s);
      const Integer nom = GenreRessource == TGenreImpCours::Enseignants ? 2 : 1;
      if (!titre(0) && !titre(1) && !titre(2)) {
        // The option and the box are set separately, the box without its click event, so the two
        // agree and this handler is not entered again.
        titre(nom) = true;
        CocherSansEvenement(CheckBoxTitre[nom], true);
      }
      DisposerOptions();
    };
  }
  // A click may change more than the node under the mouse, so the handler doesn't look at which
  // one was hit: the state of the displayed fields is read again as a whole.
  VCLTreeControl->OnMouseUpArbre = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    ChampsCoursCliques();
  };
}

// The e-mail page: the heading frame at its top.
void TFicheImpCoursDeRessource::CreerPageEmail() {
  // The panel has to exist before it can be handed over as the e-mail page, and it must exist
  // before the heading frame, which names it as its parent.
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kPanneauEmail);
  QRVCLImprimante1->AjouterControleEmail(PanelFondEmail, alClient);
  // The entry of kEnTeteEmail is built only when its condition flag is passed. Without the right
  // to mail, or for groups, there is no heading frame, which is why the other methods test
  // CadreEnTeteEmail before using it.
  controles.Construire(kEnTeteEmail, EmailPermis() ? kAvecEmail : 0);
  if (CadreEnTeteEmail) {
    // The name tags each recipient kind's texts offer.
    switch (GenreRessource) {
      case TGenreImpCours::Enseignants: CadreEnTeteEmail->DefinirBalises(2, 2); break;
      case TGenreImpCours::Diplomes:
        for (Integer position = 0; position < 3; ++position) CadreEnTeteEmail->DefinirBalises(position, 4);
        break;
      case TGenreImpCours::Etudiants: CadreEnTeteEmail->DefinirBalises(2, 1); break;
      default: break;
    }
  }
  // Envoyer calls this before it mails. The dialog receives the address of the options, so what
  // the user changes goes directly into the ones used for sending. Any result other than mrOk
  // cancels the mailing. Without a program definition the address book is passed as null.
  ConfirmerEnvoi = [this](TOptionsEmail& email) {
    std::unique_ptr<TFicheEmailEmploi> f(NewForm<TFicheEmailEmploi>(this));
    TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
    f->Initialiser(&email, true, GenreRessource == TGenreImpCours::Diplomes,
                   d ? &d->OptionsCommunes().OptionsEmail.Destinataires : nullptr);
    f->SetCaption("Imprimer/Mailer");
    return f->ShowModal() == mrOk;
  };
}

TFicheImpCoursDeRessource::~TFicheImpCoursDeRessource() = default;

// Links a box to an option through a getter rather than a reference, because the option moves to a
// new object whenever the print is recreated. The entry kept in cases_ records which mode the
// getter belongs to, so that a getter is not called on the options of the other mode.
void TFicheImpCoursDeRessource::Inscrire(TQSSkinCheckBox* c, std::function<bool&()> option, Byte mode, bool aligne) {
  if (aligne) {
    c->SetAlign(alBottom);
    c->SetHeight(20);
  }
  // The handler copies the getter before the next line moves it into cases_. With the two lines
  // swapped, the handler would capture a moved-from function and fail on the first click.
  c->OnClick = [c, option](TObject*) { option() = c->Checked(); };
  cases_.push_back({c, Byte(mode), std::move(option)});
}

// Tells whether mailing is possible at all for this screen: the user's right is needed, and groups
// are excluded in both modes. The answer doesn't depend on the mode, unlike EmailPropose.
bool TFicheImpCoursDeRessource::EmailPermis() const {
  return DroitEnvoiMails() && GenreRessource != TGenreImpCours::Regroupements;
}

// Adds the mode to EmailPermis. The timetable can be mailed for teachers, classes and students,
// the cumulated list for teachers alone: a class in mode 0 gives false, the same class in mode 1
// gives true.
bool TFicheImpCoursDeRessource::EmailPropose() const {
  return EmailPermis() && (ModeListe == 1 || GenreRessource == TGenreImpCours::Enseignants);
}

std::string TFicheImpCoursDeRessource::CleTitreFenetre() const {
  static const char* const cumul[4] = {
      "EcrImpCoursDeRessourceCumulEnseignantTitreFenetre", "EcrImpCoursDeRessourceCumulDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceCumulEleveTitreFenetre", "EcrImpCoursDeRessourceCumulGroupeTitreFenetre"};
  static const char* const owk[4] = {
      "EcrImpCoursDeRessourceOWKEnseignantTitreFenetre", "EcrImpCoursDeRessourceOWKDiplomeTitreFenetre",
      "EcrImpCoursDeRessourceOWKEleveTitreFenetre", "EcrImpCoursDeRessourceOWKGroupeTitreFenetre"};
  // Turns the kind into an index from 0, counted from Enseignants. Both arrays must follow the
  // order of the enumeration: teachers, classes, students, groups. A new kind needs an entry in
  // each, or the index runs past the end.
  const std::size_t k = std::size_t(GenreRessource) - std::size_t(TGenreImpCours::Enseignants);
  return ModeListe == 1 ? owk[k] : cumul[k];
}

std::string TFicheImpCoursDeRessource::CleTitrePage() const {
  static const char* const cumul[4] = {
      "EcrImpCoursDeRessourceEnseignanttitrepageCumul", "EcrImpCoursDeRessourceDiplometitrepageCumul",
      "EcrImpCoursDeRessourceEleveTitrePageCumul", "EcrImpCoursDeRessourceGroupetitrepageCumul"};
  const std::size_t k = std::size_t(GenreRessource) - std::size_t(TGenreImpCours::Enseignants);
  // The page title differs by kind for the cumulated list alone; the timetable has one key for the
  // four kinds.
  return ModeListe == 1 ? "EcrImpCoursDeRessourcetitrepageOWK" : cumul[k];
}

// Applied after the inherited defaults so that it has the last word: heading, date and page number
// are on for the cumulated list and off for the timetable.
void TFicheImpCoursDeRessource::ParametresParDefaut() {
  TFicheImpressionListe::ParametresParDefaut();
  const bool cumul = ModeListe == 0;
  QRVCLImprimante1->SetEnteteAffichage(cumul);
  QRVCLImprimante1->SetDateAffichage(cumul);
  QRVCLImprimante1->SetNumeroPageAffichage(cumul);
}

// Replaces the print object with one of the type that ModeListe asks for. The old object and its
// options are destroyed here, so whatever pointed into them has to be connected again, as is done
// for the e-mail frame below. The casts elsewhere in this class rely on ModeListe and the type of
// impression_ changing together.
void TFicheImpCoursDeRessource::CreerImpression() {
  if (ModeListe == 1)
    impression_ = std::make_unique<TImpressionCoursDeRessourceOWK>(GenreRessource, QRVCLReport1);
  else
    impression_ = std::make_unique<TImpressionCoursDeRessourceCumul>(GenreRessource, QRVCLReport1);
  // The print object holds an address inside the panel's options and so follows a target chosen
  // later, without being told.
  impression_->CibleEmail = &QRVCLImprimante1->Options().CibleEmail;
  if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme())
    impression_->CarnetAdresses = &d->OptionsCommunes().OptionsEmail.Destinataires;
  TOptions& o = impression_->Options();
  // The frame edits the e-mail options in place. It is pointed at the new object on each call,
  // since the ones it edited before have just been destroyed.
  if (CadreEnTeteEmail) CadreEnTeteEmail->Initialiser(&o.Email);
  // The printed days: the courses-of-a-resource display's, else from the
  // first working day of the first week to the last of the last.
  TDateTime debut = 0, fin = 0;
  // The display has priority. The weeks are used only if it gives no dates and there are both
  // weeks and base settings; otherwise the dates keep the values of the new options.
  if (ServicesAffichageCoursDeRessource.Dates(debut, fin)) {
    o.DateDebut = debut;
    o.DateFin = fin;
  } else if (!o.Semaines.EstVide() && ParametresBase()) {
    const TJoursOuvres& jours = ParametresBase()->JoursOuvres();
    o.DateDebut = DateDuJourDeSemaineNumero(jours.PremierJourOuvre(), TMethodesDomaine::PremiereSemaine(o.Semaines),
                                            PremiereDateBase());
    o.DateFin = DateDuJourDeSemaineNumero(jours.DernierJourOuvre(), TMethodesDomaine::DerniereSemaine(o.Semaines),
                                          PremiereDateBase());
  }
  // The cumulated list starts at the display's detail level.
  if (ModeListe == 0)
    static_cast<TOptionsCumul&>(o).NiveauCumul = std::clamp<Integer>(ServicesAffichageCoursDeRessource.NiveauCumul(), 0, 4);
}

// The order is fixed: find the mode, create the matching print object, settle whether e-mail is
// offered, then read the saved values into the options and the panel. Reading before
// CreerImpression would fill an object about to be thrown away.
void TFicheImpCoursDeRessource::LireOptions() {
  // The mode when the screen is shown: the caller's, else the saved one; a
  // mode change keeps the mode chosen.
  if (!modeConnu_) {
    // The caller's parameter points to a single byte. Here and for the saved value, 1 selects the
    // timetable and anything else becomes 0, so ModeListe never holds a third value from either
    // source.
    if (FParametreImpression)
      ModeListe = *static_cast<const Byte*>(FParametreImpression) == 1 ? 1 : 0;
    else if (FProprietes)
      ModeListe = FProprietes->LireCardinal(CleMode, 0) == 1 ? 1 : 0;
    // The parameter is used once. Clearing it, together with modeConnu_, keeps a later call, such
    // as one from ChoisirMode, from putting back the opening mode.
    FParametreImpression = nullptr;
    modeConnu_ = true;
  }
  CreerImpression();
  // The e-mail output before the panel's options: a saved e-mail target
  // not offered is read back as the printer.
  QRVCLImprimante1->SetAffichageSortieEmail(EmailPropose());
  // Without a settings store the panel is read from null and the print options keep the values
  // they were created with.
  if (!FProprietes) {
    QRVCLImprimante1->LireProprietes(nullptr);
    return;
  }
  TProprietes& noeud = props_imp::SousArbre(*FProprietes, NoeudMode(ModeListe));
  // An empty node means a mode that was never saved. It has to be noted before the reading. The
  // node that EcrireOptions adds for the other mode holds no value, so that mode still counts as
  // new.
  const bool nouveau = noeud.Nombre() == 0;
  if (CadreEnTeteEmail && EmailPropose()) CadreEnTeteEmail->LireProprietes(noeud);
  impression_->Options().LireProprietes(noeud);
  QRVCLImprimante1->LireProprietes(&noeud);
  // A mode never saved starts on the printer, whatever the other mode chose.
  if (nouveau) QRVCLImprimante1->DefinirCible(1);
  // Target 2 is e-mail and target 1 the printer. A node saved while mailing was offered may still
  // say 2, so the target is corrected once the panel has been read.
  if (!EmailPropose() && QRVCLImprimante1->Cible() == 2) QRVCLImprimante1->DefinirCible(1);
}

void TFicheImpCoursDeRessource::EcrireOptions() {
  // Nothing is written without a settings store, or before a print object exists to take the
  // options from.
  if (!FProprietes || !impression_) return;
  TypeValeurProp v;
  v.Genre = tvCardinal;
  v.Card = ModeListe;
  // The mode is stored beside the two nodes, so the next opening finds it before it has to choose
  // which node to read.
  FProprietes->EcrireValeur(CleMode, v);
  TProprietes& noeud = props_imp::SousArbreVide(*FProprietes, NoeudMode(ModeListe));
  // The heading is written whenever the frame exists, even in a mode where mailing is not offered,
  // whereas LireOptions reads it back only where it is.
  if (CadreEnTeteEmail) CadreEnTeteEmail->EcrireProprietes(noeud);
  impression_->Options().EcrireProprietes(noeud);
  QRVCLImprimante1->EcrireProprietes(&noeud);
  // The other mode's node exists too.
  props_imp::SousArbre(*FProprietes, NoeudMode(ModeListe == 1 ? 0 : 1));
}

void TFicheImpCoursDeRessource::ApresMontrer() {
  // The width is fixed and the height depends on the parts: 775 without them, 800 with them.
  SetWidth(LargeurFiche);
  // With the parts, the panel's detail line of the resources: 25 pixels more.
  const bool parties = PartiesAffichees();
  SetHeight(HauteurFiche + (parties ? 25 : 0));
  SetCaption(TraduireCle(CleTitreFenetre()));
  QRVCLImprimante1->SetB_DetailRessources(parties);
  CalculerDetailRessources(*QRVCLImprimante1, GenreRessource == TGenreImpCours::Regroupements);
  DisposerOptions();
}

// Saves under the old mode before switching, because EcrireOptions takes both the node name and
// the print object from the current state; changing ModeListe first would write the old options
// into the other mode's node. LireOptions then builds the new print object, and the caption and
// layout follow from it.
void TFicheImpCoursDeRessource::ChoisirMode(Byte mode) {
  if (mode == ModeListe) return;
  EcrireOptions();
  ModeListe = mode;
  LireOptions();
  SetCaption(TraduireCle(CleTitreFenetre()));
  DisposerOptions();
}

// Lists the dates of the working days of one week, in ascending order. If days 1 to 5 are worked,
// the result has five dates and index 0 is day 1. It is empty without base settings, for a week
// outside the valid range, or for a week with no working day, so callers must check before they
// index it.
std::vector<TDateTime> JoursOuvresDeSemaine(Integer semaine) {
  std::vector<TDateTime> jours;
  if (!ParametresBase() || semaine < kPremiereSemaine || semaine > kDerniereSemaine) return jours;
  const TJoursOuvres& ouvres = ParametresBase()->JoursOuvres();
  for (Integer j = 1; j <= 7; ++j)
    if (ouvres.EstJourOuvre(j)) jours.push_back(DateDuJourDeSemaineNumero(j, semaine, PremiereDateBase()));
  return jours;
}

// The start combo lists the working days of the first chosen week and the end combo those of the
// last one, not the whole period. With no week chosen both are emptied and disabled.
void TFicheImpCoursDeRessource::RemplirJours() {
  TOptions& o = impression_->Options();
  ComboBoxJourDebutImpression->Items()->Clear();
  ComboBoxJourFinImpression->Items()->Clear();
  const bool semaines = !o.Semaines.EstVide();
  ComboBoxJourDebutImpression->SetEnabled(semaines);
  ComboBoxJourFinImpression->SetEnabled(semaines);
  if (!semaines) return;
  const std::vector<TDateTime> debut = JoursOuvresDeSemaine(TMethodesDomaine::PremiereSemaine(o.Semaines));
  const std::vector<TDateTime> fin = JoursOuvresDeSemaine(TMethodesDomaine::DerniereSemaine(o.Semaines));
  // Starts from the widest choice, first day and last day, which stays if the stored date is not
  // in the list. For an empty list the end index is -1, that is, no selection.
  Integer choixDebut = 0, choixFin = Integer(fin.size()) - 1;
  for (std::size_t i = 0; i < debut.size(); ++i) {
    ComboBoxJourDebutImpression->Items()->Add(FormatDateTime("dddddd", debut[i]));
    // The whole part of a TDateTime is the day and the fraction is the time. Rounding both down
    // makes 45000.75 and 45000.0 the same day, where a direct comparison would miss the match.
    if (std::floor(debut[i]) == std::floor(o.DateDebut)) choixDebut = Integer(i);
  }
  for (std::size_t i = 0; i < fin.size(); ++i) {
    ComboBoxJourFinImpression->Items()->Add(FormatDateTime("dddddd", fin[i]));
    if (std::floor(fin[i]) == std::floor(o.DateFin)) choixFin = Integer(i);
  }
  ComboBoxJourDebutImpression->SetItemIndex(choixDebut);
  ComboBoxJourFinImpression->SetItemIndex(choixFin);
}

// Rebuilds the list from the first week to find the day at this index, so it has to be made by the
// same function as the one shown. The present end date is passed along, so that the new start is
// bounded by it.
void TFicheImpCoursDeRessource::ChoisirJourDebut(Integer index) {
  TOptions& o = impression_->Options();
  const std::vector<TDateTime> jours = JoursOuvresDeSemaine(TMethodesDomaine::PremiereSemaine(o.Semaines));
  // An index of -1, when nothing is selected, or one past the list leaves the date unchanged.
  if (index < 0 || index >= Integer(jours.size())) return;
  o.DateDebut = JourDebutBorne(jours[std::size_t(index)], o.DateFin);
}

// Mirror of ChoisirJourDebut: the day comes from the last week, and the start date serves as the
// bound.
void TFicheImpCoursDeRessource::ChoisirJourFin(Integer index) {
  TOptions& o = impression_->Options();
  const std::vector<TDateTime> jours = JoursOuvresDeSemaine(TMethodesDomaine::DerniereSemaine(o.Semaines));
  if (index < 0 || index >= Integer(jours.size())) return;
  o.DateFin = JourFinBorne(jours[std::size_t(index)], o.DateDebut);
}

// A change of weeks discards the days picked before and takes the widest range. For weeks 10 to 12
// the start becomes the first working day of week 10 and the end the last working day of week 12.
// In the cumulated mode nothing is done, since the frame belongs to the timetable.
void TFicheImpCoursDeRessource::PeriodeModifiee() {
  if (ModeListe != 1) return;
  TOptions& o = impression_->Options();
  CadreDomaine->LireDomaine(o.Semaines);
  if (!o.Semaines.EstVide()) {
    const std::vector<TDateTime> debut = JoursOuvresDeSemaine(TMethodesDomaine::PremiereSemaine(o.Semaines));
    const std::vector<TDateTime> fin = JoursOuvresDeSemaine(TMethodesDomaine::DerniereSemaine(o.Semaines));
    // A week may have no working day; the date then keeps its earlier value instead of being read
    // from an empty list.
    if (!debut.empty()) o.DateDebut = debut.front();
    if (!fin.empty()) o.DateFin = fin.back();
  }
  // Comes after the dates are set, because the combos select the days that match them. It also
  // runs when no week is left, to disable them.
  RemplirJours();
}

bool TFicheImpCoursDeRessource::AvecSites() const {
  TSites* sites = SitesInstance();
  return sites && sites->AvecSites();
}

// Builds the tree of printable fields for this kind of resource and checks the boxes from the
// current options. It reads timetable options, so it must be called in mode 1.
void TFicheImpCoursDeRessource::RemplirChampsCours() {
  const TRenduCoursZV& rendu = static_cast<const TOptionsOWK&>(impression_->Options()).RenduCours;
  VCLTreeControl->Vider();
  // Nodes are indexed by field position so that a child can find its parent. A parent must come
  // before its children in the list of fields: if it came later, its entry would still be null
  // here and the child would be added at the root.
  std::vector<TQSSkinDataNoeud*> noeuds(NombreChampsCours, nullptr);
  for (const TChampCours& c : ChampsCoursAffiches(GenreRessource, AvecSites())) {
    TQSSkinDataNoeud* parent = c.Parent >= 0 ? noeuds[std::size_t(c.Parent)] : nullptr;
    noeuds[std::size_t(c.Position)] = VCLTreeControl->AjouterNoeud(parent, kGenreCaseLibre, false, c.Position, nullptr,
                                                                   c.Position, TraduireCle(c.Cle),
                                                                   ChampCoursCoche(rendu, c.Position));
  }
  VCLTreeControl->ToutDeployer();
}

// Works in the opposite direction to RemplirChampsCours. The vector covers the whole range of
// fields, and those not displayed stay false; the kind and the presence of sites are passed along
// with it. A field counts as chosen only if its node is both checked and active.
void TFicheImpCoursDeRessource::ChampsCoursCliques() {
  if (ModeListe != 1) return;
  std::vector<bool> coches(NombreChampsCours, false);
  for (const TChampCours& c : ChampsCoursAffiches(GenreRessource, AvecSites()))
    coches[std::size_t(c.Position)] = VCLTreeControl->NoeudCoche(c.Position) && VCLTreeControl->NoeudActif(c.Position);
  AppliquerChampsCours(static_cast<TOptionsOWK&>(impression_->Options()).RenduCours, GenreRessource, AvecSites(),
                       coches);
}

void TFicheImpCoursDeRessource::ChoisirEtats() {
  if (ModeListe != 1) return;
  Byte& etats = static_cast<TOptionsOWK&>(impression_->Options()).EtatsCoursImprimes;
  // The chooser works on a copy. Only a confirmed choice with at least one state is taken over, so
  // neither cancelling nor unchecking everything can leave a print without any course state.
  Byte choix = etats;
  if (ChoisirEtatsCoursHook(choix) && choix != 0) etats = choix;
  AfficherEtatsChoisis();
}

// Shows one mask in three ways: the count as caption, the names as hint, and the pictures. It
// reads timetable options, so it may run in mode 1 only.
void TFicheImpCoursDeRessource::AfficherEtatsChoisis() {
  const Byte etats = static_cast<const TOptionsOWK&>(impression_->Options()).EtatsCoursImprimes;
  PanelChoixEtats->SetCaption(TexteEtatsChoisis(etats));
  PanelChoixEtats->SetHint(NomsEtatsChoisis(etats));
  AfficherImagesEtatsCours(PanelImageEtats, etats, 7);
}

// Copies the panel's choices into the report just before a run. ApercuEmail has to be noted now
// because Activer needs it later, when the user prints from the preview.
void TFicheImpCoursDeRessource::ReglerRapport() {
  QRVCLReport1.Couleur = !QRVCLImprimante1->ImprimerNoirEtBlanc();
  QRVCLReport1.CoeffHauteurLigne = 1.2;
  QRVCLReport1.ApercuEmail = QRVCLImprimante1->Cible() == 2;
  if (ModeListe == 1) QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpCoursDeRessource_RS_OWKListe"));
}

// Button 3 closes without printing, 1 and 2 start a run, and other values are ignored. The form
// closes only after a run that reports success, so a failed or refused one leaves the user's
// choices on screen.
void TFicheImpCoursDeRessource::ClickButton(Cardinal bouton) {
  if (bouton == 3) {
    Close();
    return;
  }
  if (bouton != 1 && bouton != 2) return;
  ReglerRapport();
  // The selection is resolved once, before the wait window opens, and the same list serves both
  // paths.
  const std::vector<Cardinal> ressources = RessourcesChoisies();
  // The run keeps its own wait window around both paths and its failure
  // text (echecPDF_), so only the request is shared.
  const bool parRessource = UnPDFParRessourceDemande(*QRVCLImprimante1, bouton);
  bool fait = false;
  // The lambda writes its result to fait by reference, and the code below reads it as soon as the
  // call returns.
  FairePatienterAvecParametre(TraduireCle("SupConstTraitement_en_cours...6"), [&] {
    fait = parRessource ? GenererImpressionUnPDFParRessource(bouton, ressources) : GenererImpression(bouton, ressources);
  });
  // The cumulated list's builder rewrote the display's course lines: the
  // display builds its own again.
  if (ModeListe == 0) ServicesAffichageCoursDeRessource.Reconstruire();
  if (fait) Close();
}

// Runs on each activation of the form and returns at once unless the preview has asked for a
// print. In that case the form closes, or the mailing starts if the preview was made for e-mail.
void TFicheImpCoursDeRessource::Activer() {
  if (!QRVCLReport1.ImprimeDepuisApercu) return;
  // Cleared before anything else: the dialogs that Envoyer opens activate this form again when
  // they close, and a flag still set would start a second mailing.
  QRVCLReport1.ImprimeDepuisApercu = false;
  if (QRVCLReport1.ApercuEmail) {
    // Mailing from the preview: the right is checked again there.
    if (Envoyer(RessourcesChoisies())) Close();
    return;
  }
  Close();
}

bool TFicheImpCoursDeRessource::GenererImpression(Cardinal bouton, const std::vector<Cardinal>& ressources) {
  // Target 2 leads to a mailing only for button 2; button 1 goes through the ordinary path
  // whatever the target. There the whole selection is one print, and the builder is released
  // whether or not it succeeded.
  if (bouton == 1 || QRVCLImprimante1->Cible() != 2) {
    impression_->DefinirRessources(ressources);
    const bool fait = impression_->Imprimer(Integer(bouton));
    impression_->LibererConstructeur();
    return fait;
  }
  return Envoyer(ressources);
}

// Sends one message per resource, each with its own document, and returns true as soon as at least
// one went out, so a partial success also closes the form. False covers a missing right, a mode
// without e-mail, a cancelled dialog and a run in which nothing was sent.
bool TFicheImpCoursDeRessource::Envoyer(const std::vector<Cardinal>& ressources) {
  QRVCLReport1.ImprimeDepuisApercu = false;
  // A target saved or chosen earlier never mails without the right.
  if (!EmailPermis() || !EmailPropose()) return false;
  // A reference into the print object's options: the recipients filled in below, and what the
  // dialog changes, are those the print uses afterwards.
  TOptionsEmail& email = impression_->Options().Email;
  // A class's (or part's) recipients: its teaching team, which the dialog
  // lets the user narrow down, and its students.
  if (GenreRessource == TGenreImpCours::Diplomes)
    for (Cardinal r : ressources) {
      // The two lists are made afresh for each class and handed over with std::move, so the
      // options own them from then on and the local pointers must not be used again.
      auto equipe = std::make_unique<TTableauIndices>(16);
      EquipePedagogiqueDeRessource(r, *equipe);
      email.ProfesseursParRessource.Definir(r, std::move(equipe));
      auto eleves = std::make_unique<TTableauIndices>(16);
      PourChaqueEleveDeRessource(LireGenreRessource(r), r, [&] {
        // The walk makes each student current in Eleves(), and the number is taken from there; the
        // list is kept sorted as it grows.
        eleves->AjouterTrie(XiNumeroCourant(Eleves()));
        return false;
      });
      email.ElevesParRessource.Definir(r, std::move(eleves));
    }
  // Asked once for the whole batch, after the recipients are filled in so that the dialog can show
  // them. Refusing stops before the first message.
  if (ConfirmerEnvoi && !ConfirmerEnvoi(email)) return false;
  Integer envoyes = 0;
  for (Cardinal r : ressources) {
    // The name is set before the print so that each attached PDF carries its own resource's name.
    QRVCLReport1.DefinirComplementNomPDF(Designation(r));
    // The selection is narrowed to one resource per pass; passing the full list would put the
    // others' courses in the same message. The builder is released after each pass, so the next
    // starts with a new one.
    impression_->DefinirRessources({r});
    if (impression_->Imprimer(2)) ++envoyes;
    impression_->LibererConstructeur();
  }
  // The name is reset after the loop; otherwise the next document would still carry that of the
  // last resource.
  QRVCLReport1.DefinirComplementNomPDF("");
  const Integer total = Integer(ressources.size());
  if (total > 0) {
    // The wording depends on the number sent: with 3 out of 5 the last form gives 3 and 5.
    // Accented letters are written as hexadecimal escapes, which take in any hexadecimal digit
    // that follows: before a letter from a to f the literal would have to be split.
    const std::string texte =
        envoyes == 0   ? Format("Aucun courrier \xE9lectronique sur %d n'a pu \xEAtre envoy\xE9.", {total})
        : envoyes == 1 ? Format("Un courrier \xE9lectronique sur %d a \xE9t\xE9 envoy\xE9 avec succ\xE8s.", {total})
                       : Format("%0:d courriers \xE9lectroniques sur %1:d ont \xE9t\xE9 envoy\xE9s avec succ\xE8s.",
                                {envoyes, total});
    AfficherMessage(true, texte, TraduireCle("SupImpressionImpression"), GMS_Information, BMS_Ok);
  }
  return envoyes > 0;
}

bool TFicheImpCoursDeRessource::GenererImpressionUnPDFParRessource(Cardinal,
                                                                   const std::vector<Cardinal>& ressources) {
  // Emptied at the start so that it can only describe a failure of the present run.
  echecPDF_.clear();
  if (ressources.empty()) return false;
  TImpressionCoursDeRessource& p = *impression_;
  // The whole selection is set first, to work out the fixed lines and check that a row fits on the
  // page. The callback below then narrows it to one resource at a time.
  p.DefinirRessources(ressources);
  p.DefinirLignesFixes();
  // No row fits a page: refused before anything is built.
  if (!VerifierEspaceImpression(QRVCLReport1)) return false;
  std::vector<std::string> noms;
  // Filled in the same order as the resources: the callback receives an index that must point to
  // the same resource in both lists.
  for (Cardinal r : ressources) noms.push_back(Designation(r));
  bool fait = false;
  try {
    // The callback prepares one document and returns its number of lines. Its steps depend on one
    // another: the resource decides the fixed lines, these are set before the report is measured,
    // and the heading is adjusted before the lines are built and counted.
    fait = ImprimerUnPDFParRessource(
        QRVCLReport1, noms,
        [&](std::size_t i) -> Cardinal {
          p.DefinirRessources({ressources[i]});
          p.DefinirLignesFixes();
          QRVCLReport1.Mesurer();
          p.Constructeur()->Initialiser();
          p.AjusterEnTete(TGenreConstruction::Simple);
          p.Construire(TGenreConstruction::Simple);
          return p.Constructeur()->NombreLignes();
        },
        echecPDF_);
  } catch (...) {
    // An exception must not leave the builder of a half-made document in place. It is released
    // here as on the normal path, and the exception goes on to the caller.
    p.LibererConstructeur();
    throw;
  }
  p.LibererConstructeur();
  return fait;
}
