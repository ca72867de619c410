/*
 * Lets the user set the fonts, hours, grid lines and course colours of a printed grid, and shows
 * the result in a layout preview. Values live in the options of the report's first printable,
 * except the footer's size, which is in the report's own options. Initialiser binds the report and
 * loads the controls; from then on a handler writes its option and calls Changement, which
 * refreshes the preview and runs SurChangement. Loading the colours does run handlers, so
 * chargement_ silences SurChangement meanwhile and the loaded colour is stored again at the end.
 * The main colour buttons and their sub-choices share one value, CouleurCours, and ActiverFond and
 * ActiverTexte enable the sub-choices that apply.
 */
#include "print/grids/CadreImpGrillePresentation.h"

#include "data/resources/Sites.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/ReglesCadresGrille.h"
#include "print/modele/ReglesPresentationGrille.h"
#include "print/options/OptionsGrilleZV.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

// The program's own captions of the presentation frame.
const char* const TexteEt = "et";
// The hint of LabelPoliceInfosCompl. That label's caption ends with TexteEt and reads on into
// LabelPiedDeGrille below it, because one combo sets the size of both.
const char* const TexteInfosComplementaires = "Informations complémentaires (onglet \"Contenu\")";
const char* const TexteAutresTailles = "Autres tailles :";
const char* const TextePiedDeGrille = "pied de grille :";
const char* const TexteTitreDeGrille = "Tailles utilisées pour le titre de grille :";
// Used for the title's two sizes; the matching labels of the course font take translated texts
// instead.
const char* const TexteSouhaitee = "Souhaitée :";
const char* const TexteMinimale = "Minimale autorisée :";
const char* const TextePiedDePage = "pied de page :";

// Radio groups of the colour panel.
enum : Integer { GroupeCouleur = 1, GroupeFond = 2, GroupeTexte = 3 };

// The fonts and their sizes, the hours shown, the grid's lines, the
// colours; each control belongs to its parent. The other sizes take a line
// under their caption: the additional information's caption, on two lines,
// is too wide to stand beside it.
const TDescriptionControle kControlesPresentation[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 430, .H = 346},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, PanelPolice)), .L = 430, .H = 166,
     .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPoliceNom)), .Parent = "PanelPolice",
     .X = 5, .Y = 6, .L = 60, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxNomPolice)),
     .Parent = "PanelPolice", .X = 70, .Y = 3, .L = 160, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPoliceTaille)),
     .Parent = "PanelPolice", .X = 5, .Y = 30, .L = 300, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPoliceSouhaitee)),
     .Parent = "PanelPolice", .X = 15, .Y = 50, .L = 110, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTaillePolice)),
     .Parent = "PanelPolice", .X = 130, .Y = 47, .L = 45, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPoliceAutorisee)),
     .Parent = "PanelPolice", .X = 190, .Y = 50, .L = 130, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTailleMinPolice)),
     .Parent = "PanelPolice", .X = 325, .Y = 47, .L = 45, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelTitreDeGrille)),
     .Parent = "PanelPolice", .X = 5, .Y = 74, .L = 300, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelTitreSouhaitee)),
     .Parent = "PanelPolice", .X = 15, .Y = 94, .L = 110, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTaillePoliceTitreDeGrille)),
     .Parent = "PanelPolice", .X = 130, .Y = 91, .L = 45, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelTitreAutorisee)),
     .Parent = "PanelPolice", .X = 190, .Y = 94, .L = 130, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTailleMinPoliceTitreDeGrille)),
     .Parent = "PanelPolice", .X = 325, .Y = 91, .L = 45, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelAutresTailles)),
     .Parent = "PanelPolice", .X = 5, .Y = 118, .L = 90, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPoliceInfosCompl)),
     .Parent = "PanelPolice", .X = 15, .Y = 134, .L = 160, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPiedDeGrille)),
     .Parent = "PanelPolice", .X = 15, .Y = 148, .L = 160, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTaillePoliceInfosEtPiedDeGrille)),
     .Parent = "PanelPolice", .X = 180, .Y = 138, .L = 45, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, LabelPiedDePage)),
     .Parent = "PanelPolice", .X = 240, .Y = 141, .L = 80, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, ComboBoxTaillePolicePiedDePage)),
     .Parent = "PanelPolice", .X = 325, .Y = 138, .L = 45, .H = 20},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, PanelHoraire)), .Y = 168, .L = 430,
     .H = 26, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, RadioButtonHorairesGrille)),
     .Parent = "PanelHoraire", .X = 5, .Y = 4, .L = 140, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, RadioButtonHorairesCours)),
     .Parent = "PanelHoraire", .X = 150, .Y = 4, .L = 140, .H = 17},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, BtnModifierHoraire)),
     .Parent = "PanelHoraire", .X = 300, .Y = 1, .L = 120, .H = 22},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, PanelLigneGrille)), .Y = 196, .L = 430,
     .H = 46, .Option = 3},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, CheckBoxLignesGrille)),
     .Parent = "PanelLigneGrille", .X = 5, .Y = 4, .L = 200, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, CheckBoxLignesDemiPension)),
     .Parent = "PanelLigneGrille", .X = 215, .Y = 4, .L = 200, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, CheckBoxCadreJours)),
     .Parent = "PanelLigneGrille", .X = 5, .Y = 26, .L = 200, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePresentationGrille, TFrameImpGrillePresentation, CheckBoxCadreHoraires)),
     .Parent = "PanelLigneGrille", .X = 215, .Y = 26, .L = 200, .H = 17},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, PanelCouleurs)), .Y = 244, .L = 430,
     .H = 100, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonCouleurAucune)),
     .Parent = "PanelCouleurs", .X = 5, .Y = 4, .L = 100, .H = 17, .Option = GroupeCouleur},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonFondCouleur)),
     .Parent = "PanelCouleurs", .X = 110, .Y = 4, .L = 150, .H = 17, .Option = GroupeCouleur},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonTexteCouleur)),
     .Parent = "PanelCouleurs", .X = 270, .Y = 4, .L = 150, .H = 17, .Option = GroupeCouleur},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonFondCouleurMatiere)),
     .Parent = "PanelCouleurs", .X = 125, .Y = 24, .L = 130, .H = 17, .Option = GroupeFond},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonFondCouleurTypologie)),
     .Parent = "PanelCouleurs", .X = 125, .Y = 42, .L = 130, .H = 17, .Option = GroupeFond},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonFondCouleurSite)),
     .Parent = "PanelCouleurs", .X = 125, .Y = 60, .L = 130, .H = 17, .Option = GroupeFond},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonFondCouleurUni)),
     .Parent = "PanelCouleurs", .X = 125, .Y = 78, .L = 70, .H = 17, .Option = GroupeFond},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, PanelCouleurFondUni)),
     .Parent = "PanelCouleurs", .X = 200, .Y = 80, .L = 40, .H = 14, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonTexteCouleurMatiere)),
     .Parent = "PanelCouleurs", .X = 285, .Y = 24, .L = 130, .H = 17, .Option = GroupeTexte},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonTexteCouleurTypologie)),
     .Parent = "PanelCouleurs", .X = 285, .Y = 42, .L = 130, .H = 17, .Option = GroupeTexte},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrillePresentation, RadioButtonTexteCouleurSite)),
     .Parent = "PanelCouleurs", .X = 285, .Y = 60, .L = 130, .H = 17, .Option = GroupeTexte},
};

}  // namespace

// The order here is the order of the combo's lines, which Initialiser refills from this list.
std::vector<std::string> TFrameImpGrillePresentation::NomsPolices() {
  return {"Arial", "Courier New", "Times New Roman"};
}

TFrameImpGrillePresentation::TFrameImpGrillePresentation(TComponent* owner) : TQSSkinFrame(owner) {
  // The builder is a member because Initialiser uses it again to apply a view to the controls it
  // has placed. It must run before anything below, which dereferences those controls.
  controles_.Construire(kControlesPresentation);
  ComboBoxNomPolice->OnChange = [this](TObject*) { ComboBoxNomPoliceChange(); };
  // The six size combos share one list and one handler. A line's index stands for the size minus
  // 1, which AfficherTailles and ComboTailleChange both rely on, so the list must stay gapless and
  // start at 1.
  for (TQSbsSkinComboBox* c : {ComboBoxTaillePolice, ComboBoxTailleMinPolice, ComboBoxTaillePoliceTitreDeGrille,
                               ComboBoxTailleMinPoliceTitreDeGrille, ComboBoxTaillePoliceInfosEtPiedDeGrille,
                               ComboBoxTaillePolicePiedDePage}) {
    for (const std::string& t : TaillesPoliceCadre()) c->Items()->Add(t);
    // The combo is captured by value: ComboTailleChange compares that pointer with the members to
    // know which size was chosen.
    c->OnChange = [this, c](TObject*) { ComboTailleChange(c); };
  }

  // Checked at design time (see Initialiser).
  RadioButtonHorairesGrille->SetCheckedSansNotification(true);
  RadioButtonHorairesGrille->OnClick = [this](TObject*) { RadioButtonHorairesGrilleClick(); };
  RadioButtonHorairesCours->OnClick = [this](TObject*) { RadioButtonHorairesCoursClick(); };
  BtnModifierHoraire->OnClick = [this](TObject*) { BtnModifierHoraireClick(); };

  // One handler serves the four boxes, and CaseLigneClick tells them apart by pointer.
  for (TQSSkinCheckBox* c : {CheckBoxLignesGrille, CheckBoxLignesDemiPension, CheckBoxCadreJours, CheckBoxCadreHoraires})
    c->OnClick = [this, c](TObject*) { CaseLigneClick(c); };

  // The panel is a colour sample, so it must show its own colour and not its parent's.
  PanelCouleurFondUni->SetParentColor(false);
  // The design states: a background of one colour, text in the subject's.
  RadioButtonFondCouleur->SetCheckedSansNotification(true);
  // Main choice, background choice and text choice are three radio groups, so a background and a
  // text sub-choice can stay checked together. Each is found again when the user comes back to its
  // main button.
  RadioButtonFondCouleurUni->SetCheckedSansNotification(true);
  RadioButtonTexteCouleurMatiere->SetCheckedSansNotification(true);
  RadioButtonCouleurAucune->OnClick = [this](TObject*) { RadioButtonCouleurAucuneClick(); };
  RadioButtonFondCouleur->OnClick = [this](TObject*) { RadioButtonFondCouleurClick(); };
  RadioButtonTexteCouleur->OnClick = [this](TObject*) { RadioButtonTexteCouleurClick(); };
  // The sub-choices of both groups go through one handler, which finds the button in a table.
  for (TQSSkinRadioButton* r : {RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie,
                                RadioButtonFondCouleurSite, RadioButtonFondCouleurUni, RadioButtonTexteCouleurMatiere,
                                RadioButtonTexteCouleurTypologie, RadioButtonTexteCouleurSite})
    r->OnClick = [this, r](TObject*) { SousChoixCouleurClick(r); };
  PanelCouleurFondUni->OnClick = [this](TObject*) { PanelCouleurFondUniClick(); };
  // A quick second click may arrive as a double click, so both events open the colour dialog.
  PanelCouleurFondUni->OnDblClick = [this](TObject*) { PanelCouleurFondUniClick(); };
}

// Null without a report, and also when the report's first printable is of another type, since
// dynamic_cast then gives null.
TImprimableGrilleZV* TFrameImpGrillePresentation::Imprimable() const {
  return Rapport ? dynamic_cast<TImprimableGrilleZV*>(Rapport->Imprimable(0)) : nullptr;
}

// Points into the printable itself, so writing through it changes what will be printed. It is
// looked up at each call and not kept, which lets it follow Rapport.
TOptionsImprimableGrilleZV* TFrameImpGrillePresentation::Options() const {
  return Imprimable() ? &Imprimable()->OptionsGrilleZV() : nullptr;
}

void TFrameImpGrillePresentation::Initialiser(TRapport* rapport, TQSSkinImpressionPrevi* apercu) {
  // Both are set before anything is read, because Options() and the preview go through them.
  Rapport = rapport;
  Apercu = apercu;
  LabelPoliceNom->SetCaption(TraduireCle("SupConstNom") + " :");
  LabelPoliceTaille->SetCaption(TraduireCle("EcrImpressionEmploiPoliceTailleUtiliseeDansCours") + " :");
  LabelPoliceSouhaitee->SetCaption(TraduireCle("EcrImpressionEmploiPoliceSouhaitee") + " :");
  LabelPoliceAutorisee->SetCaption(TraduireCle("EcrImpressionEmploiPoliceMinimale") + " :");
  // Only the first part is translated; the joining word is the program's own.
  LabelPoliceInfosCompl->SetCaption(TraduireCle("EcrImpressionEmploiPoliceInfoCompl") + " " + TexteEt);
  LabelPoliceInfosCompl->SetHint(TexteInfosComplementaires);
  LabelPoliceInfosCompl->SetShowHint(true);
  LabelAutresTailles->SetCaption(TexteAutresTailles);
  LabelPiedDeGrille->SetCaption(TextePiedDeGrille);
  LabelTitreDeGrille->SetCaption(TexteTitreDeGrille);
  LabelTitreSouhaitee->SetCaption(TexteSouhaitee);
  LabelTitreAutorisee->SetCaption(TexteMinimale);
  LabelPiedDePage->SetCaption(TextePiedDePage);
  BtnModifierHoraire->SetCaption(TraduireCle("EcrImpressionEmploiHorairesModifier"));
  RadioButtonHorairesGrille->SetCaption(TraduireCle("EcrImpressionEmploiHorairesSurLaGrille"));
  RadioButtonHorairesCours->SetCaption(TraduireCle("EcrImpressionEmploiHorairesDansLesCours"));
  CheckBoxLignesGrille->SetCaption(TraduireCle("EcrImpressionEmploiQuadrillage"));
  CheckBoxLignesDemiPension->SetCaption(TraduireCle("EcrImpressionEmploiTraitsMiJournee"));
  CheckBoxCadreHoraires->SetCaption(TraduireCle("EcrImpressionEmploiEncadrerHoraires"));
  CheckBoxCadreJours->SetCaption(TraduireCle("EcrImpressionEmploiEncadrerJours"));
  RadioButtonCouleurAucune->SetCaption(TraduireCle("SupConstAucune1"));
  RadioButtonFondCouleur->SetCaption(TraduireCle("EcrImpressionEmploiCouleurFond"));
  RadioButtonTexteCouleur->SetCaption(TraduireCle("EcrImpressionEmploiCouleurTexte"));
  // The background and text sub-choices carry the same captions, so each pair is set together.
  for (TQSSkinRadioButton* r : {RadioButtonFondCouleurMatiere, RadioButtonTexteCouleurMatiere})
    r->SetCaption(TraduireCle("SupConstMatière2"));
  for (TQSSkinRadioButton* r : {RadioButtonFondCouleurTypologie, RadioButtonTexteCouleurTypologie})
    r->SetCaption(TraduireCle("SupConstType1"));
  for (TQSSkinRadioButton* r : {RadioButtonFondCouleurSite, RadioButtonTexteCouleurSite})
    r->SetCaption(TraduireCle("SupConstSite1"));
  RadioButtonFondCouleurUni->SetCaption(TraduireCle("SupConstAutre1"));
  // Without a grid printable the captions are in place but no value is loaded, and the controls
  // keep the state they had.
  TOptionsImprimableGrilleZV* o = Options();
  if (!o) return;
  // The handlers that loading runs are no change of the user's.
  chargement_ = true;

  // Emptied first, so that a second call does not list the fonts twice.
  ComboBoxNomPolice->Vider();
  for (const std::string& nom : NomsPolices()) ComboBoxNomPolice->Items()->Add(nom);
  // The fonts are harmonised before AfficherTailles, so that the combos show the sizes as they now
  // stand in the options.
  Imprimable()->HarmoniserPolices();
  AfficherTailles();

  // The hours' buttons and the line boxes as loaded, without their
  // handlers (the options already say what they would write).
  TVuePresentationGrille vue;
  ReglerVuePresentationGrille(*o, vue);
  controles_.Appliquer(vue);

  // The colouring, through the buttons' own setters: every button whose
  // state changes runs its handler, and the value ends as loaded.
  const bool avecSites = SitesInstance() && SitesInstance()->AvecSites();
  // Without sites, the loaded value first goes through CouleurCoursSansSites, as the site buttons
  // are then hidden. The converted value is what ends up in the options.
  const Byte couleur = avecSites ? o->CouleurCours : CouleurCoursSansSites(o->CouleurCours);
  const TChoixCouleurCours choix = ChoixCouleurCours(couleur);
  // Enabling comes before checking, so the sub-choices match the loaded main choice even when its
  // button is already checked and its handler does not run.
  ActiverFond(choix.Principal == CouleurFond);
  ActiverTexte(choix.Principal == CouleurTexte);
  TQSSkinRadioButton* principal = choix.Principal == CouleurAucune ? RadioButtonCouleurAucune
                                  : choix.Principal == CouleurFond ? RadioButtonFondCouleur
                                                                   : RadioButtonTexteCouleur;
  // If this changes the button's state, its handler writes CouleurCours from the sub-choice that
  // happens to be checked at that moment. That value is provisional, which is why couleur was read
  // beforehand.
  principal->SetChecked(true);
  TQSSkinRadioButton* secondaire = nullptr;
  if (choix.Principal == CouleurFond) {
    // Indexed by the secondary choice, so the order of the buttons must follow the values of
    // TCouleurSecondaire.
    TQSSkinRadioButton* fonds[] = {RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie,
                                   RadioButtonFondCouleurSite, RadioButtonFondCouleurUni};
    secondaire = fonds[choix.Secondaire];
  } else if (choix.Principal == CouleurTexte) {
    // Text has no button for a single colour. The fourth entry repeats the subject's button, so
    // that every secondary value finds one.
    TQSSkinRadioButton* textes[] = {RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie,
                                    RadioButtonTexteCouleurSite, RadioButtonTexteCouleurMatiere};
    secondaire = textes[choix.Secondaire];
  }
  // Stays null when no colour is used, and both sub-groups then keep what they had checked.
  if (secondaire) secondaire->SetChecked(true);
  // Puts back the loaded value over whatever the handlers wrote above. Removing this line would
  // let a mere loading change the colouring.
  o->CouleurCours = couleur;
  // Must follow the line above, since the panel's bevel depends on CouleurCours.
  ActualiserPanneauCouleur();
  PanelCouleurFondUni->SetColor(TColor(o->RenduGrille.CouleurCoursUni));
  // Cleared before the final refresh. While it was set, Changement still refreshed the preview but
  // did not run SurChangement.
  chargement_ = false;
  ActualiserApercu();
}

// Initialiser sets this caption too, so a text given before that call is lost; call this one
// afterwards.
void TFrameImpGrillePresentation::DefinirLibelleCadreJours(const std::string& texte) {
  CheckBoxCadreJours->SetCaption(texte);
}

// Hides the box without touching EncadrerHoraires: an option already set remains set.
void TFrameImpGrillePresentation::AfficherCadreHoraires(bool visible) { CheckBoxCadreHoraires->SetVisible(visible); }

// Turns each size into a line of its combo by taking 1 off: size 10 selects index 9, and
// ComboTailleChange gets 10 back by adding 1. It reads the options alone, so it can be called
// after any change to them.
void TFrameImpGrillePresentation::AfficherTailles() {
  TOptionsImprimableGrilleZV* o = Options();
  if (!o) return;
  ComboBoxNomPolice->SetItemIndex(ComboBoxNomPolice->IndexTexte(o->Police.Nom));
  ComboBoxTaillePolice->SetItemIndex(o->Police.TailleSouhaitee - 1);
  ComboBoxTailleMinPolice->SetItemIndex(o->Police.TailleMin - 1);
  ComboBoxTaillePoliceTitreDeGrille->SetItemIndex(o->RenduTitre.Police.TailleSouhaitee - 1);
  ComboBoxTailleMinPoliceTitreDeGrille->SetItemIndex(o->RenduTitre.Police.TailleMin - 1);
  ComboBoxTaillePoliceInfosEtPiedDeGrille->SetItemIndex(o->PoliceCommentaire.TailleSouhaitee - 1);
  // The footer's size belongs to the report's options, which have their own test because the
  // grid's options can exist without them.
  if (Rapport && Rapport->Options()) ComboBoxTaillePolicePiedDePage->SetItemIndex(Rapport->Options()->PolicePied.TailleSouhaitee - 1);
}

// ---- fonts ----

void TFrameImpGrillePresentation::ComboBoxNomPoliceChange() {
  TOptionsImprimableGrilleZV* o = Options();
  // An index below 0 means that no line is selected; the font in the options is then kept.
  if (!o || ComboBoxNomPolice->ItemIndex() < 0) return;
  o->Police.Nom = ComboBoxNomPolice->Items()->Strings(ComboBoxNomPolice->ItemIndex());
  // A new name concerns the printable's other fonts as well, so they are brought into line before
  // the preview and SurChangement follow.
  Imprimable()->HarmoniserPolices();
  Changement();
}

void TFrameImpGrillePresentation::ComboTailleChange(TQSbsSkinComboBox* combo) {
  TOptionsImprimableGrilleZV* o = Options();
  if (!o || !combo || combo->ItemIndex() < 0) return;
  // Index 0 is size 1, the reverse of what AfficherTailles does.
  const Integer taille = combo->ItemIndex() + 1;
  if (combo == ComboBoxTaillePolice) {
    // The choice functions receive the whole font and not just one number, so the wanted and the
    // minimal size can be kept consistent with each other.
    ChoisirTailleSouhaitee(o->Police, taille);
  } else if (combo == ComboBoxTailleMinPolice) {
    ChoisirTailleMin(o->Police, taille);
  } else if (combo == ComboBoxTaillePoliceTitreDeGrille) {
    ChoisirTailleSouhaitee(o->RenduTitre.Police, taille);
  } else if (combo == ComboBoxTailleMinPoliceTitreDeGrille) {
    ChoisirTailleMin(o->RenduTitre.Police, taille);
  } else if (combo == ComboBoxTaillePoliceInfosEtPiedDeGrille) {
    // The small fonts offer one size each, with no combo for a minimum, and therefore use another
    // rule.
    ChoisirTaillePetitePolice(o->PoliceCommentaire, taille);
  } else if (combo == ComboBoxTaillePolicePiedDePage) {
    if (Rapport && Rapport->Options()) ChoisirTaillePetitePolice(Rapport->Options()->PolicePied, taille);
  }
  Imprimable()->HarmoniserPolices();
  // All the combos are shown again, not just the one used, because the choice or the harmonising
  // may have moved another size.
  AfficherTailles();
  Changement();
}

// ---- hours and lines ----

void TFrameImpGrillePresentation::RadioButtonHorairesGrilleClick() {
  // The option is written first, as ActualiserApercu reads it from there. The other hours button
  // works the same way.
  if (TOptionsImprimableGrilleZV* o = Options()) o->HorairesAffiches = HorairesSurGrille;
  Changement();
}

void TFrameImpGrillePresentation::RadioButtonHorairesCoursClick() {
  if (TOptionsImprimableGrilleZV* o = Options()) o->HorairesAffiches = HorairesDansCours;
  Changement();
}

void TFrameImpGrillePresentation::BtnModifierHoraireClick() {
  // Opens the settings dialog and writes none of this frame's options, so Changement is not
  // called.
  ServicesDialoguesParametres.AfficherParametres("GEN", "HORAIRES", 0);
}

void TFrameImpGrillePresentation::CaseLigneClick(TQSSkinCheckBox* caseLigne) {
  TOptionsImprimableGrilleZV* o = Options();
  if (!o) return;
  const bool coche = EstCoche(caseLigne);
  // At most one of the four tests matches, and the other line options keep their values.
  if (caseLigne == CheckBoxLignesGrille) o->RenduGrille.QuadrillerFond = coche;
  if (caseLigne == CheckBoxLignesDemiPension) o->RenduGrille.DemiPension = coche;
  if (caseLigne == CheckBoxCadreJours) o->RenduGrille.EncadrerTranches = coche;
  if (caseLigne == CheckBoxCadreHoraires) o->RenduGrille.EncadrerHoraires = coche;
  Changement();
}

// ---- colours ----

void TFrameImpGrillePresentation::ActiverFond(bool actif) {
  // Asked at each call, so the layout follows the sites' current state and not the one at
  // construction.
  const bool avecSites = SitesInstance() && SitesInstance()->AvecSites();
  // The list's type is spelled out because it mixes radio buttons with a panel, from which no
  // common type could be deduced.
  for (TControl* c : std::initializer_list<TControl*>{RadioButtonFondCouleurMatiere, RadioButtonFondCouleurTypologie,
                                                       RadioButtonFondCouleurSite, RadioButtonFondCouleurUni,
                                                       PanelCouleurFondUni})
    c->SetEnabled(actif);
  RadioButtonFondCouleurSite->SetVisible(avecSites);
  // Without sites, the one-colour button takes the place of the hidden site button. With the site
  // button at 60, it stands at 78 with sites and at 60 without; the sample panel follows 2 pixels
  // lower, at 80 or 62.
  RadioButtonFondCouleurUni->SetTop(avecSites ? RadioButtonFondCouleurSite->Top() + 18 : RadioButtonFondCouleurSite->Top());
  PanelCouleurFondUni->SetTop(RadioButtonFondCouleurUni->Top() + 2);
  // The bevel depends on the panel being enabled, which has just changed.
  ActualiserPanneauCouleur();
}

void TFrameImpGrillePresentation::ActiverTexte(bool actif) {
  for (TQSSkinRadioButton* r : {RadioButtonTexteCouleurMatiere, RadioButtonTexteCouleurTypologie,
                                RadioButtonTexteCouleurSite})
    r->SetEnabled(actif);
  // Nothing has to move up here, as the site button is the last of the text choices.
  RadioButtonTexteCouleurSite->SetVisible(SitesInstance() && SitesInstance()->AvecSites());
}

void TFrameImpGrillePresentation::ActualiserPanneauCouleur() {
  TOptionsImprimableGrilleZV* o = Options();
  // Raised means that a click will do something: PanelCouleurFondUniClick also requires the value
  // 3, and a disabled panel stays flat. Change both tests together.
  const bool relief = PanelCouleurFondUni->Enabled() && o && o->CouleurCours == 3;
  PanelCouleurFondUni->SetBevelOuter(relief ? bvRaised : bvNone);
}

void TFrameImpGrillePresentation::RadioButtonCouleurAucuneClick() {
  // Both groups are disabled but keep their checked button, so a return to background or text
  // finds the former sub-choice.
  ActiverFond(false);
  ActiverTexte(false);
  if (TOptionsImprimableGrilleZV* o = Options()) o->CouleurCours = 0;
  ActualiserPanneauCouleur();
  Changement();
}

void TFrameImpGrillePresentation::RadioButtonFondCouleurClick() {
  TOptionsImprimableGrilleZV* o = Options();
  // The sub-choices are enabled before one is read or checked. CouleurCours still has its old
  // value at this point, so the panel is refreshed again once the new one is stored.
  ActiverFond(true);
  TCouleurSecondaire s = CouleurMatiere;
  // The sub-choice already checked decides the colour. If none is, the subject's button is checked
  // without its event, because SousChoixCouleurClick would store the value and announce a change
  // of its own.
  if (RadioButtonFondCouleurUni->Checked())
    s = CouleurUnie;
  else if (RadioButtonFondCouleurMatiere->Checked())
    s = CouleurMatiere;
  else if (RadioButtonFondCouleurTypologie->Checked())
    s = CouleurTypologie;
  else if (RadioButtonFondCouleurSite->Checked())
    s = CouleurSite;
  else
    CocherBoutonRadioSansEvenement(RadioButtonFondCouleurMatiere, true);
  if (o) o->CouleurCours = CouleurCoursDuChoix(CouleurFond, s);
  // The refresh made by ActiverFond saw the old value, for instance 0 when coming from no colour;
  // this one sees the new choice.
  ActualiserPanneauCouleur();
  ActiverTexte(false);
  Changement();
}

void TFrameImpGrillePresentation::RadioButtonTexteCouleurClick() {
  TOptionsImprimableGrilleZV* o = Options();
  ActiverTexte(true);
  TCouleurSecondaire s = CouleurMatiere;
  // The same search as for the background, without the single colour, which text does not offer.
  if (RadioButtonTexteCouleurMatiere->Checked())
    s = CouleurMatiere;
  else if (RadioButtonTexteCouleurTypologie->Checked())
    s = CouleurTypologie;
  else if (RadioButtonTexteCouleurSite->Checked())
    s = CouleurSite;
  else
    CocherBoutonRadioSansEvenement(RadioButtonTexteCouleurMatiere, true);
  if (o) o->CouleurCours = CouleurCoursDuChoix(CouleurTexte, s);
  // Disabling the background group also flattens the sample panel, so no separate refresh is
  // needed here.
  ActiverFond(false);
  Changement();
}

void TFrameImpGrillePresentation::SousChoixCouleurClick(TQSSkinRadioButton* bouton) {
  TOptionsImprimableGrilleZV* o = Options();
  // A handler run before a report is bound stops here, with nothing stored and no change
  // announced.
  if (!o || !bouton) return;
  struct Sous {
    TQSSkinRadioButton* Bouton;
    TCouleurPrincipale Principal;
    TCouleurSecondaire Secondaire;
  };
  // Ties each button to its main and secondary choice. A new sub-choice needs a line here as well
  // as its place in the handler loop, in ActiverFond or ActiverTexte, and in the arrays of
  // Initialiser.
  const Sous sous[] = {
      {RadioButtonFondCouleurMatiere, CouleurFond, CouleurMatiere},
      {RadioButtonFondCouleurTypologie, CouleurFond, CouleurTypologie},
      {RadioButtonFondCouleurSite, CouleurFond, CouleurSite},
      {RadioButtonFondCouleurUni, CouleurFond, CouleurUnie},
      {RadioButtonTexteCouleurMatiere, CouleurTexte, CouleurMatiere},
      {RadioButtonTexteCouleurTypologie, CouleurTexte, CouleurTypologie},
      {RadioButtonTexteCouleurSite, CouleurTexte, CouleurSite},
  };
  for (const Sous& s : sous) {
    if (s.Bouton != bouton) continue;
    // The main button is not looked at: the sub-choices of the other main choice are disabled, so
    // a click comes from the group in use. During loading this may differ, which is why
    // Initialiser stores the value again.
    o->CouleurCours = CouleurCoursDuChoix(s.Principal, s.Secondaire);
    // A text choice leaves the background's sample panel as it is.
    if (s.Principal == CouleurFond) ActualiserPanneauCouleur();
  }
  Changement();
}

void TFrameImpGrillePresentation::PanelCouleurFondUniClick() {
  TOptionsImprimableGrilleZV* o = Options();
  // The sample reacts only to the value 3, the one for which ActualiserPanneauCouleur raises it.
  if (!o || o->CouleurCours != 3) return;
  TQSbsSkinColorDialog dialogue(this);
  // The dialog starts from the colour shown. If it is not confirmed, both the panel and the option
  // keep that colour.
  dialogue.Color = PanelCouleurFondUni->Color();
  if (!dialogue.Executer(DonneesSkin(1))) return;
  PanelCouleurFondUni->SetColor(dialogue.Color);
  // Stored as an Integer; Initialiser and ActualiserApercu turn it back into a TColor.
  o->RenduGrille.CouleurCoursUni = Integer(dialogue.Color);
  Changement();
}

void TFrameImpGrillePresentation::Changement() {
  // The preview is refreshed even while loading, since the flag holds back SurChangement alone. A
  // listener therefore runs after the preview has been updated.
  ActualiserApercu();
  if (SurChangement && !chargement_) SurChangement(this);
}

void TFrameImpGrillePresentation::ActualiserApercu() {
  TOptionsImprimableGrilleZV* o = Options();
  // The preview is optional, and without grid options there would be nothing to show.
  if (!Apercu || !o) return;
  // Any value other than hours within the courses is shown as hours on the grid.
  Apercu->SetHorairesAffiches(o->HorairesAffiches == HorairesDansCours ? PreviHorairesDansCours
                                                                       : PreviHorairesSurGrille);
  Apercu->SetAfficheDemiPension(o->RenduGrille.DemiPension);
  Apercu->SetAfficheQuadrillage(o->RenduGrille.QuadrillerFond);
  Apercu->SetAfficheContourJours(o->RenduGrille.EncadrerTranches);
  Apercu->SetAfficheContourHoraires(o->RenduGrille.EncadrerHoraires);
  Apercu->SetCouleurFondUni(TColor(o->RenduGrille.CouleurCoursUni));
  // The preview has its own colour type, so the option's value is first converted by
  // TemoinCouleurCours and then cast.
  Apercu->SetCouleurCoursTemoin(TypeCouleurCoursPrevi(TemoinCouleurCours(o->CouleurCours)));
  // Asks for the repaint once, after all the settings are in place.
  Apercu->Invalidate();
}
