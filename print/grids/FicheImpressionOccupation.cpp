/*
 * Runs the print screen for occupation grids: it builds the controls from a description table,
 * keeps the options and the preview in step, and sends the report to a printer or a PDF. Three
 * things are shared by the handlers: the printable's options, the context (list type and planning
 * mode) and the view state Vue. A click changes the options and Vue through free functions, then
 * AppliquerVue copies Vue to the controls and the preview is redrawn. The constructor prepares the
 * report and the controls, FormShow loads the settings and initialises the frames, and FormClose
 * writes the settings back. ApercuOuImprimer lists the chosen resources just before each run.
 */
#include "print/grids/FicheImpressionOccupation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/ExecutionImpression.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableOccupation.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

// The size is applied in FormShow, not in the constructor; the positions in the table below are
// fixed pixels laid out for it.
constexpr Integer LargeurFicheOccupation = 768;
constexpr Integer HauteurFicheOccupation = 680;
// The grids' group: two lines of boxes on the right under the grids per
// page; in planning mode only the grids per page and one box, and the
// lines under the group move up by what it loses.
constexpr Integer HauteurGrillesOccupation = 125;
constexpr Integer HauteurGrillesOccupationPlanning = 82;

// The lister's choice for the choice the settings keep (0 extraction, 1 all,
// 2 all with the composition, 3 the selection).
Integer ChoixListe(Byte stocke) {
  // Stored values 0 and 3 have their own lister choice; 1 and 2 both give ChoixTout, as does a
  // value outside the range, so an unexpected setting lists everything. The composition makes no
  // difference here.
  return stocke == ChoixDonneesExtraction ? ChoixExtraction
         : stocke == ChoixDonneesSelection ? ChoixSelection
                                           : ChoixTout;
}

// The report's pages of a preview are released whatever ends it.
struct TTerminerCible {
  // Held by reference: the report must outlive this guard, which it does as a member of the form
  // that starts the preview.
  TRapport& Rapport;
  // Running in a destructor, the release also happens when the preparation or the preview window
  // throws.
  ~TTerminerCible() { Rapport.TerminerCible(); }
};

// The screen's controls: outside the tabs the lines, the period, the
// output, the layout preview and the buttons, where every grid print screen
// has them. A group's children stand in its client area, under its
// caption: a group is 20 pixels wider and 33 higher than what it holds.
// The layout frame's panels are 420 pixels wide: one group a line, in a
// scrolled tab.
const TDescriptionControle kControlesOccupation[] = {
    LigneGroupeRessources(Q_MEMBRE(TFicheImpressionOccupation, GroupBoxChoixDonnees)),
    LigneCadre(kCadreChoixDonnees, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadreChoixDonnees, "FrameImpGrilleChoixDonnees"), "GroupBoxChoixDonnees", alClient),
    LigneGroupePeriode(Q_MEMBRE(TFicheImpressionOccupation, GroupBoxParSemaine)),
    LigneCadre(kCadreDomaine, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadreDomaine, "FrameImpDomaine"), "GroupBoxParSemaine", alClient),
    LigneGroupeCible(Q_MEMBRE(TFicheImpressionOccupation, GroupBoxCible)),
    LigneCadre(kCadreCible, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadreCible, "FrameImpGrilleCible"), "GroupBoxCible", alClient),
    LigneOnglets(Q_MEMBRE(TFicheImpressionOccupation, PageControl1)),
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionOccupation, Page), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupConstPage1")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionOccupation, Contenu), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionContenu")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionOccupation, TabSheet3), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("SupImpressionDisposition")},
    {.Genre = kOnglet, .Nom = Q_MEMBRE(TFicheImpressionOccupation, TabSheet4), .Parent = "PageControl1",
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPresentation")},
    // What the layout tab holds scrolls: it is higher than the tab.
    {.Genre = kDefilement, .Nom = "ScrollBoxDisposition", .Parent = "TabSheet3"},
    LignePanneauApercu(kPanneauArrondi),
    {.Genre = kPrevisualisation, .Nom = Q_MEMBRE(TFicheImpressionOccupation, Visualisation1),
     .Parent = "PanelApercuDispo", .Aligne = alClient},
    LignePanneauBoutons(),
    LigneBoutonApercu(Q_MEMBRE(TFicheImpressionOccupation, ButtonApercu)),
    LigneBoutonFermer(Q_MEMBRE(TFicheImpressionOccupation, ButtonFermer)),
    LigneBoutonImprimer(Q_MEMBRE(TFicheImpressionOccupation, ButtonImprimer)),

    // Contenu: the shading and the title.
    {.Genre = kGroupe, .Nom = "GroupBoxIndisponibilites", .Parent = "Contenu", .X = 4, .Y = 4, .L = 496, .H = 78,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionOccupationInformationsGrille")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxIndispo), .Parent = "GroupBoxIndisponibilites", .Y = 2,
     .L = 230, .Legende = Q_CLE_TRADUCTION("SupConstIndisponibilités2"), .Texte = " (--)"},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxVoeux), .Parent = "GroupBoxIndisponibilites", .X = 240,
     .Y = 2, .L = 230, .Legende = Q_CLE_TRADUCTION("SupConstVoeux1"), .Texte = " (++)"},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CBOccupation), .Parent = "GroupBoxIndisponibilites", .Y = 24,
     .L = 470, .Legende = Q_CLE_TRADUCTION("EcrImpressionOccupationTitreDocument")},
    {.Genre = kGroupe, .Nom = "GroupBoxTitre", .Parent = "Contenu", .X = 4, .Y = 86, .L = 496, .H = 82,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiTitre")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreCode), .Parent = "GroupBoxTitre", .Y = 2, .L = 65,
     .Legende = Q_CLE_TRADUCTION("SupConstCode")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreCivilite), .Parent = "GroupBoxTitre", .X = 65, .Y = 2,
     .L = 65, .Legende = Q_CLE_TRADUCTION("SupConstCivilité2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreNom), .Parent = "GroupBoxTitre", .X = 65, .Y = 2,
     .L = 90, .Legende = Q_CLE_TRADUCTION("SupConstNom")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreDate), .Parent = "GroupBoxTitre", .X = 220, .Y = 2,
     .L = 80, .Legende = Q_CLE_TRADUCTION("SupConstDate1")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreNumeroSemaine), .Parent = "GroupBoxTitre", .X = 300,
     .Y = 2, .L = 150, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiNoSemaines")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitrePrenom), .Parent = "GroupBoxTitre", .Y = 28, .L = 120,
     .Legende = Q_CLE_TRADUCTION("SupConstPrénom2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreLibelleLong), .Parent = "GroupBoxTitre", .Y = 28,
     .L = 120, .Legende = Q_CLE_TRADUCTION("SupConstLibellé_long3")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitreCapacite), .Parent = "GroupBoxTitre", .X = 120, .Y = 28,
     .L = 120, .Legende = Q_CLE_TRADUCTION("SupConstCapacité2")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxTitrePeriodesCalendrier), .Parent = "GroupBoxTitre",
     .X = 240, .Y = 28, .L = 230, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiUtiliserPeriodesCalendrier")},

    // Page: the page frame.
    LigneCadre(kCadrePage, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadrePage, "FrameImpGrillePage"), "Page", alClient),

    // Disposition: the layout frame's panels in their groups, the grids.
    {.Genre = kGroupe, .Nom = "GroupBoxAxes", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 4, .L = 470, .H = 93,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiDefinitionAxes")},
    {.Genre = kGroupe, .Nom = "GroupBoxOrientation", .Parent = "ScrollBoxDisposition", .X = 4, .Y = 101, .L = 470,
     .H = 60, .Legende = Q_CLE_TRADUCTION("SupConstOrientation1")},
    {.Genre = kGroupe, .Nom = Q_LIE(TVueOccupation, GroupBoxDispoBlocs), .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 165, .L = 470, .H = HauteurGrillesOccupation},
    {.Genre = kGroupe, .Nom = "GroupBoxPlageAImprimer", .Parent = "ScrollBoxDisposition", .X = 4,
     .Y = 169 + HauteurGrillesOccupation, .L = 470, .H = 93,
     .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPlagesAImprimer")},
    LigneCadre(kCadreDisposition, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadreDisposition, "FrameImpGrilleDisposition"), "TabSheet3"),
    LignePartie("PanelDefinitionAxes", "GroupBoxAxes"),
    LignePartie("PanelOrientation", "GroupBoxOrientation"),
    LignePartie("PanelDefinitionPlage", "GroupBoxPlageAImprimer", alTop),
    // The grid buttons on the left with the pointer by the chosen one; the
    // grids per page and the page's boxes on the right.
    {.Genre = kPanneau, .Nom = Q_LIE(TVueOccupation, PanelImgCurseurVertical), .Parent = "GroupBoxDispoBlocs", .Y = 6,
     .L = 6, .H = 12, .Option = 1},
    {.Genre = kImage, .Nom = "ImageCurseurVertical", .Parent = "PanelImgCurseurVertical", .Aligne = alClient},
    {.Genre = kRadio, .Nom = Q_LIE(TVueOccupation, RadioButtonGrilleParPeriode), .Parent = "GroupBoxDispoBlocs",
     .X = 8, .Y = 2, .L = 222, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrillePourPeriodeImpression"),
     .Option = 1},
    {.Genre = kRadio, .Nom = Q_LIE(TVueOccupation, RadioButtonGrilleParSemaine), .Parent = "GroupBoxDispoBlocs",
     .X = 8, .Y = 26, .L = 222, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneGrilleParSemaine"), .Option = 1},
    {.Genre = kPanneau, .Nom = Q_LIE(TVueOccupation, PanelSeparation), .Parent = "GroupBoxDispoBlocs", .X = 231,
     .L = 2, .H = HauteurGrillesOccupation - 33},
    {.Genre = kLibelle, .Nom = Q_LIE(TVueOccupation, LabelNombreParPage), .Parent = "GroupBoxDispoBlocs", .X = 236,
     .Y = 4, .L = 148},
    {.Genre = kCombo, .Nom = Q_MEMBRE(TFicheImpressionOccupation, ComboBoxNombreGrilleParPage),
     .Parent = "GroupBoxDispoBlocs", .X = 388, .Y = 1, .L = 60},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxRepeterMemeGrille), .Parent = "GroupBoxDispoBlocs", .X = 236,
     .Y = 26, .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiRepeterMemeGrille")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxSautPageChaqueRessource), .Parent = "GroupBoxDispoBlocs",
     .X = 236, .Y = 48, .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiSautPageChaqueRessource")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxMaximiserGrille), .Parent = "GroupBoxDispoBlocs", .X = 236,
     .Y = 70, .L = 214, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleGrilles")},
    {.Genre = kCase, .Nom = Q_LIE(TVueOccupation, CheckBoxMaximiserLigne), .Parent = "GroupBoxDispoBlocs", .Y = 26,
     .L = 450, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes")},
    {.Genre = kLibelle, .Nom = "LabelPiedGrille", .Parent = "ScrollBoxDisposition", .X = 8,
     .Y = 274 + HauteurGrillesOccupation, .L = 120, .Legende = Q_CLE_TRADUCTION("EcrImpressionEmploiPiedGrille"),
     .Texte = " :"},
    {.Genre = kSaisie, .Nom = Q_MEMBRE(TFicheImpressionOccupation, EditPiedGrille), .Parent = "ScrollBoxDisposition",
     .X = 130, .Y = 272 + HauteurGrillesOccupation, .L = 344, .Option = 80},

    // Presentation: the presentation frame's font and grid-line panels.
    LigneCadre(kCadrePresentation, Q_MEMBRE_NOMME(TFicheImpressionOccupation, CadrePresentation, "FrameImpGrillePresentation"), "TabSheet4"),
};

// The presentation frame's panels this screen shows, one group a line.
const TGroupePresentation kGroupesPresentationOccupation[] = {
    {"GroupBoxPolice", Q_CLE_TRADUCTION("SupConstPolice1"), "PanelPolice"},
    {"GroupBoxLignesGrille", Q_CLE_TRADUCTION("EcrImpressionEmploiLignesAImprimer"), "PanelLigneGrille"}};

}  // namespace

// The two targets are created with their numbers in Cibles, which is how the target frame's
// current number later finds one of them. The body then fixes the mode and the context, builds the
// printable and ends with the controls and events. Saved settings are not read here but at
// FormShow.
TFicheImpressionOccupation::TFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments)
    : TQSSkinFormImpression(owner),
      CibleImprimanteZV(CreerCibleImpression<TCibleRapportImprimanteZV>(Cibles, &Rapport, ::CibleImprimante)),
      CiblePDF(CreerCibleImpression<TCibleRapportPDFZV>(Cibles, &Rapport, ::CiblePDF)),
      arguments_(arguments) {
  TypeListe = arguments.GenreImpression;
  AvecComposition = arguments.Composition;
  const TParametresUtilisateur* preferences = ParametresUtilisateur();
  // Without user preferences the screen stays in normal mode. The mode is settled once here; the
  // grid buttons, the layout heights and the axis captions all depend on it afterwards.
  ModePlanning = preferences && preferences->Valeurs().AffichageOccupation == 1;
  Contexte.TypeListe = TypeListe;
  Contexte.Planning = ModePlanning;
  // 0xFF is passed as the fallback and stands for a list type without a resource kind. The
  // printable still needs a source, so kind 0 is used in its place below, while the 0xFF is kept
  // to set the message that nothing can be printed.
  const Byte genre = GenreRessourcesImpressionEmploi(TypeListe, 0xFF);
  Occupation = new TImprimableOccupation(
      &Rapport, std::make_unique<TRessourcesGrillesDisponibilites>(genre == 0xFF ? Byte(0) : genre));
  // The user's working weeks, else the whole year.
  TypeDomaineHebdomadaire periode = arguments.DomaineTravail;
  // An empty set of weeks would leave nothing to print, so it is replaced by the interval from the
  // first to the last week.
  if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  std::array<Byte, 7> octets{};
  // The weeks are carried over as a raw bit set of seven bytes, so both sides must keep the same
  // bit order and the source must hold at least seven bytes.
  std::memcpy(octets.data(), periode.Octets, octets.size());
  Occupation->OptionsEmploi().DefinirDomaineSemaines(octets);
  // Setting the message does not stop the construction: the form is still built in full and it is
  // for the code that reads FMessageImpossible to act on it.
  if (genre == 0xFF || TFrameImpGrilleChoixDonnees::NombreRessources(TypeListe) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  CreerControles();
  SetPosition(poScreenCenter);
  // A first target so that the report has one before the form is shown; FormShow replaces it with
  // the one the settings name.
  Rapport.DefinirCible(&CibleImprimanteZV);
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

TFicheImpressionOccupation::~TFicheImpressionOccupation() = default;

// Names are those of the control table. Several callers cast the result statically or use it
// without a test, so renaming a line or changing its kind means checking each call that uses its
// name.
TControl* TFicheImpressionOccupation::Controle(const std::string& nom) const { return controles_.Controle(nom); }

// Builds the controls, then attaches the handlers. The handlers share one pattern: change the
// options and Vue, apply Vue to the controls, redraw the preview.
void TFicheImpressionOccupation::CreerControles() {
  // Set before Construire, which creates the boxes: the callback finds the state a box is linked
  // to in Vue and gives the box its click handler. A box without a linked state gets none here.
  controles_.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
    TEtatControle* k = lien.Dans(Vue);
    if (!k) return;
    // The handler keeps a pointer to a state inside Vue, so Vue must stay at the same address as
    // long as the boxes live; its states may be changed but not moved.
    c->OnClick = [this, c, k](TObject*) {
      // One click may change more than its own box, since the function gets the whole view; that
      // is why all of Vue is applied afterwards and not just this state.
      CliquerCaseOccupation(Occupation->OptionsEmploi(), Contexte, Vue, *k, c->Checked());
      AppliquerVue();
      ActualiserPrevisualisation();
    };
  };
  controles_.Construire(kControlesOccupation);
  // Comes after Construire because the groups take their panels from the presentation frame, which
  // the table creates.
  ConstruireGroupesPresentation(controles_, "TabSheet4", kGroupesPresentationOccupation);

  ButtonImprimer->SetCaption(TraduireCle("SupConstImprimer1"));
  // The form closes only when the run returns true. A refused run, or a preview ended with another
  // result than 1, leaves it open with its choices.
  ButtonApercu->OnClick = [this](TObject*) {
    if (ApercuOuImprimer(true)) Close();
  };
  ButtonImprimer->OnClick = [this](TObject*) {
    if (ApercuOuImprimer(false)) Close();
  };
  ButtonFermer->OnClick = [this](TObject*) { Close(); };
  Controle("CheckBoxTitrePeriodesCalendrier")->SetHint(TraduireCle("EcrImpressionEmploiHintPeriodesCalendrier"));
  static_cast<TImage*>(Controle("ImageCurseurVertical"))->SetTransparent(true);
  // The grid for the period is the one ticked on the form.
  static_cast<TQSSkinRadioButton*>(Controle("RadioButtonGrilleParPeriode"))->SetCheckedSansNotification(true);
  // Each button is paired with the grid it stands for. The handlers are attached after the initial
  // tick above, so building the form does not choose a grid in the options.
  for (const auto& [k, grille] : {std::pair{&Vue.RadioButtonGrilleParPeriode, GrillePeriode},
                                  std::pair{&Vue.RadioButtonGrilleParSemaine, GrilleSemaine}}) {
    auto* r = static_cast<TQSSkinRadioButton*>(controles_.ControleLie(Vue, *k));
    r->OnClick = [this, r, grille](TObject*) {
      // A notification from a button that is not ticked is ignored; otherwise the button losing
      // its tick could put its own grid back into the options.
      if (!r->Checked()) return;
      ChoisirGrilleOccupation(Occupation->OptionsEmploi(), Contexte, Vue, grille);
      AppliquerVue();
      Visualisation1->SetTypeDessin(EmploiDuTemps);
      ActualiserPrevisualisation();
    };
  }
  // The number comes from the item's text, not from its rank: with the items "1", "2", "4",
  // choosing rank 2 gives 4 grids per page.
  ComboBoxNombreGrilleParPage->OnChange = [this](TObject*) {
    const Integer i = ComboBoxNombreGrilleParPage->ItemIndex();
    // Drops the index of an empty selection, and one beyond the items Vue holds, before it is used
    // as a subscript.
    if (i < 0 || i >= Integer(Vue.ElementsNombreParPage.size())) return;
    // StrToInt needs each item to be a plain whole number; a caption or a unit added to the items
    // would break this line.
    ChoisirNombreOccupation(Occupation->OptionsEmploi(), Contexte, Vue,
                            StrToInt(Vue.ElementsNombreParPage[std::size_t(i)]));
    AppliquerVue();
    ActualiserPrevisualisation();
  };
  // The footer goes into the options at each change of the text, so a run needs no extra step to
  // collect it.
  EditPiedGrille->OnChange = [this](TObject*) { ChangerPiedGrille(Occupation->OptionsEmploi(), EditPiedGrille->Text()); };
}

// The order matters: list type, imposed options, saved settings, frames, then controls and
// preview. The frames are given the report's and the printable's own option objects, so the
// settings must be in them before the frames are initialised, and the refreshes at the end need
// the frames ready.
void TFicheImpressionOccupation::FormShow() {
  SetWidth(LargeurFicheOccupation);
  SetHeight(HauteurFicheOccupation);
  SetCaption(TraduireCle(CleTitreFenetreOccupation(TypeListe)));
  // References to the live options, not copies: what is written through o and r here is what gets
  // printed.
  TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  TOptionsRapport& r = *Rapport.Options();
  // The list type's title boxes; a teacher's civility stands before the name.
  AdapterTypeListeOccupation(Contexte, Vue);
  // The table puts both boxes at 65, as only teachers show the two together. Here the civility
  // takes 65 to 130 and the name, 90 wide, 130 to 220, where the date box begins.
  if (TypeListe == GenreImpEnseignants) {
    Controle("CheckBoxTitreCivilite")->SetLeft(65);
    Controle("CheckBoxTitreNom")->SetLeft(130);
  }
  // The layout preview's panel without caption, its border in the third
  // colour of the skin's scheme; the pointer by the grid buttons in the
  // skin's colours.
  {
    auto* apercuDispo = static_cast<TQSPanelArrondi*>(Controle("PanelApercuDispo"));
    apercuDispo->SetCaption("");
    // Without skin data the panel keeps its own border; the recolouring of the pointer further
    // down is skipped in the same way.
    if (TQSbsSkinData* donnees = GetQSSkinData()) {
      const TColor bordure = donnees->SkinJeuxCouleurs().Couleurs[2];
      apercuDispo->Arrondi()->SetBordure(true);
      apercuDispo->Arrondi()->CouleurBordure()->SetCouleur(true, bordure);
      apercuDispo->Arrondi()->CouleurBordure()->SetCouleur(false, bordure);
    }
  }
  {
    std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), "CURSEURVERTICAL"));
    // If the resource does not load as a bitmap the pointer's image is simply left empty.
    if (auto* bitmap = dynamic_cast<TBitmap*>(g.get())) {
      if (TQSbsSkinData* donnees = GetQSSkinData()) {
        const TJeuxCouleurs cible = donnees->SkinJeuxCouleurs();
        // Maps the picture's colours from the olive scheme to the skin's. The transparent colour
        // is set after it, and expects the background to be still fuchsia then.
        donnees->RecolorerImages(bitmap, JeuCouleurs(JeuCouleursOlive), &cible, false);
      }
      bitmap->SetTransparentColor(clFuchsia);
      bitmap->SetTransparent(true);
      static_cast<TImage*>(Controle("ImageCurseurVertical"))->Picture()->SetGraphic(bitmap);
    }
  }
  // What every opening imposes, then what the settings hold.
  r.TitreDocument = TraduireCle("EcrImpressionOccupationTitreDocument");
  CadreCible->CibleCourante = ::CibleImprimante;
  // Done before the settings are read, so a saved value can still replace an imposed one that the
  // report stores.
  ImposerOptionsOccupation(r, o, Contexte);
  // This tab and the data choice below it are the defaults kept when there are no settings or when
  // a key is missing from them.
  Integer onglet = 0;
  Integer choix = ChoixDonneesSelection;
  // FProprietes may be null: the screen then opens on its defaults and FormClose saves nothing.
  if (FProprietes) {
    Rapport.LireProprietes(*FProprietes);
    Cibles.LireProprietes(*FProprietes);
    // The tab and the data choice must be there: settings without them
    // (new, or of an older option set) are read no further, and the reset
    // warning is shown when the shared print options ask for it.
    if (FProprietes->Existe("NumeroOngletFiche")) {
      // The tab's key also tells whether the target frame's settings are there, because FormClose
      // writes them together. Settings with a tab but no data choice still restore both, keep the
      // selection as data choice and go on to the warning branch.
      props_imp::Lire(*FProprietes, "NumeroOngletFiche", onglet);
      CadreCible->LireProprietes(*FProprietes);
    }
    if (FProprietes->Existe("NumeroOngletFiche") && FProprietes->Existe("ChoixDonnees")) {
      props_imp::Lire(*FProprietes, "ChoixDonnees", choix);
    } else if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
               d && d->OptionsCommunes().RemonterExceptions) {
      TMessageGrille::AvertirReinitialisationParametres(d->OptionsCommunes());
    }
  }
  // A saved number may name a target that is not registered here; the printer is taken instead, so
  // that the report is given an existing one below.
  if (!Cibles.Cible(CadreCible->CibleCourante)) CadreCible->CibleCourante = ::CibleImprimante;

  // The frames over the report's and the printable's options.
  CadreCible->SurChangementPapier = [this](TObject*) { CadrePage->MargesDepuisCible(); };
  // The first callback follows a change of target, the second a change of page format. They may
  // need frames that are initialised further down, hence the tests on CadrePage->Rapport and
  // CadrePresentation->Rapport in the methods they lead to.
  CadreCible->Initialiser(
      &Cibles, Visualisation1, [this](TObject*) { SurChangementCible(); }, [this](TObject*) { ActualiserFormatPage(); });
  // Set before the page frame is initialised, as that frame works on the margins of the report's
  // current target.
  Rapport.DefinirCible(Cibles.Cible(CadreCible->CibleCourante));
  CadrePage->Initialiser(&Rapport, Visualisation1, false);
  // The frame edits the same options object as the printable. Its callback therefore has no values
  // to copy and only refreshes the captions, the controls and the page format.
  CadreDisposition->Initialiser(Rapport.Options(), &o, Visualisation1, [this](TObject*) {
    // The axes or the orientation changed.
    if (ModePlanning) LegendeMaximiserLigne(Occupation->OptionsEmploi(), Vue);
    AppliquerVue();
    ActualiserFormatPage();
  });
  CadrePresentation->Initialiser(&Rapport, Visualisation1);
  InitialiserCadreSemaines(*CadreDomaine, *Occupation, arguments_.SemainesCalendaires, this);
  // The choice is put in the frame before Initialiser, so that the frame starts from the saved
  // value.
  CadreChoixDonnees->ChoixDonnees = Byte(choix);
  CadreChoixDonnees->Initialiser(TypeListe, AvecComposition, nullptr, nullptr);
  CadreCible->Actualiser();

  // The options on the controls, then the layout and the preview.
  EditPiedGrille->SetText(o.PiedGrilles);
  AfficherOptionsOccupation(o, Contexte, Vue);
  if (!ModePlanning) {
    // The saved grid through the button's own setter: a change runs its
    // handler.
    const TEtatControle& k =
        o.GrilleAImprimer == GrilleSemaine ? Vue.RadioButtonGrilleParSemaine : Vue.RadioButtonGrilleParPeriode;
    // In normal mode the period button is already ticked, so only a saved week grid is a change
    // and runs the handler; for a saved period grid ActualiserDisposition below does the refresh.
    if (auto* b = dynamic_cast<TQSCustomRadioButton*>(controles_.ControleLie(Vue, k))) b->SetChecked(true);
  }
  if (ModePlanning) {
    LegendeMaximiserLigne(o, Vue);
    // The layout group keeps no room for the grid buttons.
    constexpr Integer gagne = HauteurGrillesOccupation - HauteurGrillesOccupationPlanning;
    // The gain is 125 - 82 = 43 pixels: the range group goes from 294 to 251, the footer's label
    // from 399 to 356 and its edit from 397 to 354. The moves are relative to the current Top, so
    // they count on the positions of the table.
    for (const char* nom : {"GroupBoxPlageAImprimer", "LabelPiedGrille", "EditPiedGrille"})
      if (TControl* c = Controle(nom)) c->SetTop(c->Top() - gagne);
    if (TControl* c = Controle("GroupBoxDispoBlocs")) c->SetHeight(c->Height() - gagne);
    // The label and the combo move left into the place of the grid buttons, which planning mode
    // does not offer.
    Controle("LabelNombreParPage")->SetLeft(0);
    ComboBoxNombreGrilleParPage->SetLeft(172);
  }
  // Called directly because choosing the saved target above does not by itself update the margins,
  // the print button's caption and the orientation controls.
  SurChangementCible();
  ActualiserDisposition();
  // A saved index is used only if that tab exists, so settings from a form with more tabs open on
  // the default one.
  if (onglet >= 0 && onglet < PageControl1->PageCount()) PageControl1->SetActivePageIndex(onglet);
  if (ButtonImprimer->CanFocus()) ButtonImprimer->SetFocus();
}

// Saves the report, the targets, the target frame, the tab and the data choice, in the keys
// FormShow reads.
void TFicheImpressionOccupation::FormClose() {
  if (!FProprietes) return;
  TProprietes& p = *FProprietes;
  // Emptied first so that keys no longer written do not survive from an earlier save.
  p.Vider();
  Rapport.EcrireProprietes(p);
  Cibles.EcrireProprietes(p);
  // Always written together with ChoixDonnees below: FormShow takes the absence of either key as
  // settings to be reset.
  props_imp::Ecrire(p, "NumeroOngletFiche", PageControl1->ActivePageIndex());
  CadreCible->EcrireProprietes(p);
  props_imp::Ecrire(p, "ChoixDonnees", Integer(CadreChoixDonnees->ChoixDonnees));
}

// Brings the report, the margins, the button's caption and the orientation controls in line with
// the target frame's current number.
void TFicheImpressionOccupation::SurChangementCible() {
  const Integer numero = CadreCible->CibleCourante;
  // An unknown number leaves the report on its former target rather than on none.
  if (TCibleRapport* cible = Cibles.Cible(numero)) Rapport.DefinirCible(cible);
  // The margins belong to the target, so they are loaded after the switch, and only once the page
  // frame has its report.
  if (CadrePage->Rapport) CadrePage->ChargerMarges();
  ButtonImprimer->SetCaption(TraduireCle(numero == ::CiblePDF ? Q_CLE_TRADUCTION("VclQrImprimanteGenererUnPdf")
                                                              : Q_CLE_TRADUCTION("SupConstImprimer1")));
  // A picture size may force the orientation.
  bool portrait = true;
  // portrait is filled by the call and counts only when the result is true; otherwise the user's
  // orientation is left alone and the controls are enabled again.
  const bool imposee = CadreCible->OrientationImposee(portrait);
  Controle("GroupBoxOrientation")->SetEnabled(!imposee);
  CadreDisposition->RadioButtonPortrait->SetEnabled(!imposee);
  CadreDisposition->RadioButtonPaysage->SetEnabled(!imposee);
  // Ticking the button, rather than writing the option, lets the layout frame handle the change as
  // it does a user's choice.
  if (imposee) (portrait ? CadreDisposition->RadioButtonPortrait : CadreDisposition->RadioButtonPaysage)->SetChecked(true);
}

// The single way from Vue to the screen. It does not touch the options, so it can be repeated
// after any change of Vue.
void TFicheImpressionOccupation::AppliquerVue() {
  controles_.Appliquer(Vue);
  // The combo's items and selection, without its OnChange.
  AppliquerElementsCombo(ComboBoxNombreGrilleParPage, Vue.ElementsNombreParPage, Vue.IndexNombreParPage);
  if (ModePlanning) CadreDisposition->DefinirLibelleJours(Vue.Cadres.DispositionLibelleJours.Legende);
  if (CadrePresentation->Rapport)
    CadrePresentation->AfficherCadreHoraires(Vue.Cadres.PresentationEncadrerHoraires.Visible);
}

// Recomputes Vue from the options, applies it, then places the pointer; the pointer comes last
// because it reads the button's position on screen.
void TFicheImpressionOccupation::ActualiserDisposition() {
  ActualiserDispositionOccupation(Occupation->OptionsEmploi(), Contexte, Vue);
  AppliquerVue();
  if (!ModePlanning) {
    // The pointer stands by the ticked grid button.
    const bool parSemaine = Occupation->OptionsEmploi().GrilleAImprimer == GrilleSemaine;
    // Four pixels below the button's top: with the table's positions the pointer stands at 6 for
    // the period button (top 2) and at 30 for the week button (top 26).
    if (TControl* b = controles_.ControleLie(Vue, parSemaine ? Vue.RadioButtonGrilleParSemaine
                                                             : Vue.RadioButtonGrilleParPeriode))
      Controle("PanelImgCurseurVertical")->SetTop(b->Top() + 4);
  }
  ActualiserFormatPage();
}

// Gives the preview the paper's proportions, whichever way round the report states them. A paper
// of 2100 by 2970 becomes 210 by 297; portrait takes the smaller side as width, landscape the
// larger one.
void TFicheImpressionOccupation::ActualiserFormatPage() {
  const Integer l = Rapport.LargeurPapier() / 10, h = Rapport.HauteurPapier() / 10;
  const bool portrait = Rapport.Options()->Orientation == 0;
  Visualisation1->SetLargeurPage(portrait ? std::min(l, h) : std::max(l, h));
  Visualisation1->SetHauteurPage(portrait ? std::max(l, h) : std::min(l, h));
  ActualiserPrevisualisation();
}

// Redraws the small preview from the options alone: column captions, orientation, number of grids
// across and down. The printed report is not prepared for it.
void TFicheImpressionOccupation::ActualiserPrevisualisation() {
  const TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  TStringList* colonnes = Visualisation1->Items1();
  // The list belongs to the preview and is refilled in place. When neither case below applies, or
  // the base's parameters are absent, it stays empty.
  colonnes->Clear();
  if (o.GrilleAImprimer == GrilleLigneParSemaine) {
    // One caption per line of the grid, numbered from 1: three lines give S 1, S 2, S 3.
    for (Integer i = 1; i <= o.NbLignesParGrille; ++i) colonnes->Add("S " + IntToStr(i));
  } else if ((o.GrilleAImprimer == GrillePeriode || o.GrilleAImprimer == GrilleSemaine) &&
             !o.RenduGrille.JoursUtiles.empty()) {
    // The working days' short names from the first to the last useful day.
    const Integer premier = Integer(o.RenduGrille.JoursUtiles.front());
    // The useful days are ranks among the working days, not day numbers; JourOuvreDeRang converts
    // both ends. front and back are the first and last day only if the list is in ascending order.
    const Integer dernier = Integer(o.RenduGrille.JoursUtiles.back());
    if (const TParametresBase* base = ParametresBase()) {
      const TJoursOuvres& ouvres = base->JoursOuvres();
      // Bit j of Jours marks day j as worked. With bits 1 to 5 set (62) and ends at days 1 and 5,
      // five names are added; without bit 3 (54), day 3 is skipped and four remain. The loop stops
      // at 7 even if the last rank converts to more.
      for (Integer j = ouvres.JourOuvreDeRang(premier); j <= ouvres.JourOuvreDeRang(dernier) && j <= 7; ++j)
        if ((ouvres.Jours() >> j) & 1) colonnes->Add(NomDuJour(j, false, true, false));
    }
  }
  const Integer orientation = Rapport.Options()->Orientation;
  Visualisation1->SetFormat(orientation == 0 ? Portrait : Paysage);
  Integer x = 1, y = 1;
  // The report works out how the grids share a page, so the preview follows the same layout as the
  // print. At least one grid is asked for, and x and y are kept at 1 or more.
  Rapport.DispositionPages(std::max<Integer>(1, o.NbGrillesMaxParPage), orientation, x, y);
  Visualisation1->SetNombreX(std::max<Integer>(1, x));
  Visualisation1->SetNombreY(std::max<Integer>(1, y));
  Visualisation1->SetHorairesAffiches(PreviHorairesSurGrille);
  Visualisation1->Invalidate();
}

// Fills the printable's source with the resources to print. It is called at each run, so a change
// of the data choice or of the selection needs no handler of its own.
void TFicheImpressionOccupation::ListerRessources() {
  TTableauIndices ressources(16);
  ListerRessourcesAImprimer(ChoixListe(CadreChoixDonnees->ChoixDonnees), TypeListe, ressources);
  // The lister's indices do not have the same meaning for every list type, so the call used below
  // must match what the lister returned; mixing the two would print other resources.
  TRessourcesGrilles& source = Occupation->SourceEmploi();
  // A resource list's lines go as its lister's positions; students by
  // record number.
  if (TypeListe == GenreImpEtudiants) source.DefinirRessources(ressources);
  else source.DefinirPositions(ressources);
}

// Common path of the preview and the print. True means the job is done and the form may close.
bool TFicheImpressionOccupation::ApercuOuImprimer(bool apercu) {
  // Refuses a second run while one is under way, as a click may arrive during a long print, and a
  // run without a target.
  if (enCours_ || !Rapport.Cible()) return false;
  ListerRessources();
  TOptionsImprimableEmploi& o = Occupation->OptionsEmploi();
  // The PDF option is looked at only when the PDF is the current target, so a box ticked there
  // does not split a printer's output.
  const bool parRessource =
      CadreCible->CibleCourante == ::CiblePDF && CiblePDF.OptionsPDF()->UnDocumentParRessource;
  return ExecuterImpressionGrille([&] {
    bool fait = false;
    // Declared before the execution object, so it is destroyed after it: what the guard holds on
    // the options lasts for the whole run, and ends on an exception too.
    TGardeExecutionOccupation garde(*Rapport.Options(), o, Contexte, parRessource);
    TExecutionImpression execution(*this, Rapport, enCours_,
                                 TraduireCle(apercu ? Q_CLE_TRADUCTION("EcrImpressionApercuEnCours")
                                                    : Q_CLE_TRADUCTION("EcrImpressionImpressionEnCours")));
    if (apercu) {
      // Declared before Preparer so that pages from a preparation that fails midway are released
      // as well.
      TTerminerCible terminer{Rapport};
      Rapport.Preparer();
      // The wait window goes once the pages are ready, before the preview opens, so that it does
      // not stay over it.
      execution.MasquerPatience();
      // MontrerApercu, when set, takes the place of the standard window and must follow the same
      // convention: 1 means finished, anything else returns to the form.
      const Integer resultat =
          MontrerApercu ? MontrerApercu(*this) : MontrerFenetreApercu(this, Rapport, CadreCible->CibleCourante);
      // The number of copies may have been changed in the preview, so the target frame reads it
      // again whatever the result.
      CadreCible->ActualiserNombreCopies();
      fait = resultat == 1;
    } else {
      fait = Rapport.ExecuterCible();
    }
    return fait;
  });
}

// Lets the code that opens print screens create this one through the common base type, without
// knowing the class; the owner is passed on to the form.
TQSSkinFormImpression* FabriqueFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionOccupation(owner, arguments);
}
