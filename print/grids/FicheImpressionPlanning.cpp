/*
 * Runs the planning print screen, from the choice of lines and period to a preview, a printed
 * output or a PDF. The constructor creates the targets, the planning printable and a first list of
 * lines; showing the screen then loads defaults and saved settings and connects the option frames.
 * The frames edit the report's and the printable's options directly, while Contexte and Vue carry
 * the state that the activation rules work on and AppliquerVue puts on the controls. Preview and
 * print both go through Executer, which works on the current target and the lines last read.
 * Closing writes the settings back for the next opening.
 */
#include "print/grids/FicheImpressionPlanning.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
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
#include "print/grids/ImprimablePlanning.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

namespace {

constexpr Integer LargeurFichePlanning = 768;
constexpr Integer HauteurFichePlanning = 680;

// The data choice as the settings keep it (0 extraction, 1 all, 3 the
// selection) and back.
Integer ChoixDonneesStocke(Integer choix) {
  // Anything that is neither the extraction nor all is stored as the selection.
  return choix == ChoixExtraction ? ChoixDonneesExtraction : choix == ChoixTout ? ChoixDonneesTout : ChoixDonneesSelection;
}
Integer ChoixDepuisStocke(Integer stocke) {
  // The fallback differs from the one above: an unknown stored number gives all the resources, not
  // the selection. The three known values survive the round trip, so a stored 3 gives
  // ChoixSelection, which is stored as 3 again.
  return stocke == ChoixDonneesExtraction ? ChoixExtraction : stocke == ChoixDonneesSelection ? ChoixSelection : ChoixTout;
}

// Copies the first seven bytes of the week domain into the array the options take, so the domain's
// storage must hold at least seven.
void DefinirPeriode(TOptionsImprimablePlanning& o, const TypeDomaineHebdomadaire& d) {
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), d.Octets, octets.size());
  o.DefinirDomaineSemaines(octets);
}

}  // namespace

// The two target references are bound to targets created in Cibles for this report. The data
// choice starts as the selection until the settings or the choice frame change it.
TFicheImpressionPlanning::TFicheImpressionPlanning(TComponent* owner, const TArgumentsEcranImprimable& arguments)
    : TQSSkinFormImpression(owner),
      CibleImprimanteZV(CreerCibleImpression<TCibleRapportImprimanteZV>(Cibles, &Rapport, ::CibleImprimante)),
      CiblePDF(CreerCibleImpression<TCibleRapportPDFZV>(Cibles, &Rapport, ::CiblePDF)),
      ordresContenu_(TRenduCoursZV::NombreContenus),
      arguments_(arguments),
      choix_(ChoixSelection) {
  NumeroSeance = arguments.NumeroSeance;
  Contexte.CodeGenre = arguments.GenreImpression;
  Contexte.GenrePlanning = Byte(TConvertisseurGenreImp::IndexGenrePlanning(arguments.GenreImpression));
  Contexte.IndexEdite = IndexEditePlanning(Contexte.CodeGenre, 0);
  Planning = new TImprimablePlanning(&Rapport, std::make_unique<TJoursGrilles>(Contexte.GenrePlanning));
  Rapport.DefinirCible(&CibleImprimanteZV);
  DefinirPeriode(Planning->OptionsPlanning(), arguments.DomaineTravail);
  // An empty resource list does not stop the construction: the message is set and the rest is
  // still built. The GenreImpCours kind is exempt from this count.
  if (Contexte.CodeGenre != GenreImpCours && TFrameImpGrilleChoixDonnees::NombreRessources(Contexte.CodeGenre) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  // Needs Planning and Contexte.CodeGenre, both set above, since it hands the lines to the
  // printable's source.
  LireLignes();
  CreerControles();
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

TFicheImpressionPlanning::~TFicheImpressionPlanning() = default;

// Changes the choice and reads the lines again, without touching the controls. The caller has to
// run the rules and refresh the view afterwards.
void TFicheImpressionPlanning::DefinirChoix(Integer choix) {
  choix_ = choix;
  LireLignes();
}

void TFicheImpressionPlanning::LireLignes() {
  // The general planning's lines are those the planning display shows.
  TTableauIndices positions(16);
  ListerRessourcesAImprimer(choix_, Contexte.CodeGenre, positions);
  lignes_.clear();
  // Positions are numbered from 1. An empty list leaves lignes_ empty, and Executer then refuses
  // to run.
  for (Integer i = 1; i <= positions.NombreElements(); ++i) lignes_.push_back(positions.Element(i));
  Planning->SourcePlanning().DefinirRessources(positions);
  Contexte.ChoixDonnees = ChoixDonneesStocke(choix_);
  // The parts among the lines (the grouping of a class's parts).
  TypeRessourcesParGrille grilles;
  ListerRessourcesParGrille(positions, 0, grilles);
  Contexte.PartiesDansSelection = Integer(std::count_if(grilles.begin(), grilles.end(), [](const TRessourcesGrille& g) {
    const Byte genre = GenreRessourceNumero(g.Ressource);
    return genre == GenrePartieTD || genre == GenrePartieOption;
  }));
}

TControl* TFicheImpressionPlanning::Controle(const std::string& nom) const { return controles_.Controle(nom); }

// Makes a target current for the report, the output frame, the margins and the print button
// together. A number without a target falls back to the printer.
void TFicheImpressionPlanning::DefinirCibleCourante(Integer numero) {
  if (!Cibles.Cible(numero)) numero = ::CibleImprimante;
  cibleCourante_ = numero;
  Rapport.DefinirCible(Cibles.Cible(numero));
  // Refreshing the frame can call back into its change handler, which tests synchroCible_ and so
  // does not come back here. The frame is left alone while it has no target list or already shows
  // this number.
  if (CadreCible && CadreCible->Cibles && CadreCible->CibleCourante != numero && !synchroCible_) {
    synchroCible_ = true;
    CadreCible->CibleCourante = numero;
    CadreCible->Actualiser();
    synchroCible_ = false;
  }
  if (CadrePage && CadrePage->Rapport) CadrePage->ChargerMarges();
  ButtonImprimer->SetCaption(TraduireCle(numero == ::CiblePDF ? Q_CLE_TRADUCTION("VclQrImprimanteGenererUnPdf")
                                                             : Q_CLE_TRADUCTION("SupConstImprimer1")));
  // A picture size that fixes the orientation fixes the orientation boxes.
  bool portrait = false;
  // The value of portrait counts only when the call answers true; the report's orientation is
  // otherwise left as it was.
  const bool imposee = CadreCible && CadreCible->OrientationImposee(portrait);
  Vue.GroupBoxOrientation.Actif = !imposee;
  if (imposee) Rapport.Options()->Orientation = portrait ? 0 : 1;
}

// Fills an empty period, first from the work domain given at creation, then, if that is empty too,
// with the range from the first to the last week. A period already chosen is kept.
void TFicheImpressionPlanning::CompleterPeriode() {
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  if (!PeriodeImpression(o).EstVide()) return;
  TypeDomaineHebdomadaire periode = arguments_.DomaineTravail;
  if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  DefinirPeriode(o, periode);
}

// The order matters: defaults first, then saved settings, then the frames connected to the
// resulting options, and last the rules and the view. Setting a default after the settings are
// read would overwrite the user's saved value.
void TFicheImpressionPlanning::FormShow() {
  SetWidth(LargeurFichePlanning);
  SetHeight(HauteurFichePlanning);
  TOptionsImprimablePlanning& o = Planning->OptionsPlanning();
  TOptionsRapport& r = *Rapport.Options();
  // The hour labels of the places of the day.
  const TBlocPreferencesBase& b = BlocPreferencesBase;
  Contexte.NombreLibellesDebut = Integer(b.LibellesDebut.size());
  Contexte.NombreLibellesFin = Integer(b.LibellesFin.size());
  // The seven day boxes from the day of the base's first date.
  const TParametresBase* base = ParametresBase();
  const Integer premier = JourDeDate(PremiereDateBase());
  for (std::size_t i = 0; i < 7; ++i) {
    // Rotates the week so that the first box is the day of the base's first date. With premier =
    // 3, box 0 gives (2 + 0) % 7 + 1 = 3, box 4 gives 7 and box 5 wraps round to 1.
    Contexte.JoursCases[i] = (premier - 1 + Integer(i)) % 7 + 1;
    Contexte.JoursOuvres[i] = base ? base->EstJourOuvre(Contexte.JoursCases[i]) : i < 5;
    // Each box named by its day's long name.
    (Vue.*CasesJoursPlanning()[i]).Legende = NomDuJour(Contexte.JoursCases[i], true, true, false);
  }
  AdapterGenre();
  // The defaults of every opening, then what the settings hold.
  o.SemainesCalendaires = arguments_.SemainesCalendaires;
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 12;
  r.TitreDocument = TraduireCle("SupConstPlanning1");
  CadreCible->CibleCourante = ::CibleImprimante;
  for (Integer i : IndicesConcernes(Contexte.GenrePlanning, Contexte.IndexEdite))
    if (TRenduCoursZV* rendu = o.RenduCoursDeGenre(i)) {
      rendu->AfficherNumeroSeance = NumeroSeance;
      if (Contexte.GenrePlanning == PlanningEnseignants) rendu->Enseignant.Actif = false;
      if (Contexte.GenrePlanning == PlanningClasses) rendu->Diplome.Actif = false;
      if (Contexte.GenrePlanning == PlanningSalles) rendu->Salle.Actif = false;
    }
  // These values stand when there are no settings or when either of the two keys is absent.
  Integer onglet = 0, choix = ChoixDonneesStocke(choix_);
  if (FProprietes) {
    Rapport.LireProprietes(*FProprietes);
    Cibles.LireProprietes(*FProprietes);
    // The tab and the data choice must be there: settings without them are
    // read no further, and the reset warning is shown when the shared
    // print options say the planning settings were reset.
    if (FProprietes->Existe("NumeroOngletFiche") && FProprietes->Existe("ChoixDonnees")) {
      props_imp::Lire(*FProprietes, "NumeroOngletFiche", onglet);
      props_imp::Lire(*FProprietes, "ChoixDonnees", choix);
      if (CadreCible) CadreCible->LireProprietes(*FProprietes);
    } else if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
               d && d->OptionsCommunes().ParametresPlanningPerdus) {
      TMessageGrille::AvertirReinitialisationParametres(d->OptionsCommunes());
    }
  }
  // A saved output this screen does not offer (the e-mail) leaves the printer.
  if (!Cibles.Cible(CadreCible->CibleCourante)) CadreCible->CibleCourante = ::CibleImprimante;
  // Done after the settings are read, because they may leave the period empty.
  CompleterPeriode();
  if (CadreChoixDonnees) {
    CadreChoixDonnees->ChoixDonnees = Byte(choix);
    CadreChoixDonnees->Initialiser(
        Contexte.CodeGenre, arguments_.Composition,
        [this](TObject*) {
          // A result of zero means nothing conflicts; other values carry the incompatible options
          // to show.
          if (const Byte bits = AvantQuitterSelectionPlanning(Contexte, Vue))
            TMessageGrille::AfficherOptionsIncompatibles(bits);
        },
        [this](TObject*) {
          // The lines come first: DefinirChoix updates the data choice and the count of parts in
          // Contexte, which the rule on the next line receives.
          DefinirChoix(ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees));
          ChoixDonneesChangePlanning(Planning->OptionsPlanning(), Contexte, Vue);
          AppliquerVue();
        });
    // The lines were read for the selection at construction, so they are read again only if the
    // saved choice differs. A stored 1 gives ChoixTout and triggers the reading; a stored 3 does
    // not.
    if (ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees) != choix_)
      DefinirChoix(ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees));
  }
  Vue.GroupBoxChoixDonnees.Visible = Contexte.CodeGenre != GenreImpCours;

  // The frames over the report's and the printable's options.
  InitialiserCadreSemaines(*CadreDomaine, *Planning, arguments_.SemainesCalendaires, this);
  CadreCible->AvecUnDocumentParRessource = false;
  CadreCible->SurChangementPapier = [this](TObject*) { CadrePage->MargesDepuisCible(); };
  CadreCible->Initialiser(
      &Cibles, Visualisation1,
      [this](TObject*) {
        // Skipped when DefinirCibleCourante itself is updating the frame; the view is applied in
        // both cases.
        if (!synchroCible_) DefinirCibleCourante(CadreCible->CibleCourante);
        AppliquerVue();
      },
      [this](TObject*) { ActualiserPrevisualisation(); });
  CadrePage->Initialiser(&Rapport, Visualisation1, false);
  CadrePage->SurChangement = [this](TObject*) { ActualiserPrevisualisation(); };
  CadrePresentation->Initialiser(&Rapport, Visualisation1);
  CadrePresentation->SurChangement = [this](TObject*) { ActualiserPrevisualisation(); };
  CadreDisposition->Initialiser(&r, &o, Visualisation1, [this](TObject*) {
    // When the hours run along the lines, the slot size and the grouping by diploma act on
    // columns, so both captions change with the layout before the activation rules run.
    const bool enLignes = Planning->OptionsPlanning().RenduGrille.HorairesEnLignes;
    Vue.CheckBoxMaximiserTranche.Legende = TraduireCle(enLignes ? Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleColonnes")
                                                                   : Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"));
    Vue.CheckBoxRegrouperRessourcesMemeDiplome.Legende =
        TraduireCle(enLignes ? Q_CLE_TRADUCTION("EcrImpressionPlanningRegrouperDiplomeColonne")
                             : Q_CLE_TRADUCTION("EcrImpressionPlanningRegrouperDiplomeLigne"));
    ReglesActivationPlanning(Planning->OptionsPlanning(), Contexte, Vue);
    ApresRegle(0);
  });

  // The options on the controls, then the rules.
  EditPiedGrille->SetText(o.PiedGrilles);
  AfficherOptionsPlanning(r, o, Contexte, Vue);
  PanneauxFiltreCoursPlanning(Contexte, Vue);
  // Called once the output and page frames are initialised, so that it can update both, and before
  // AppliquerVue, which shows the orientation state it sets.
  DefinirCibleCourante(CadreCible->CibleCourante);
  CadreCible->Actualiser();
  AppliquerVue();
  ActualiserPrevisualisation();
  // The saved tab number may not exist on this screen, so one out of range leaves the active tab
  // unchanged.
  if (onglet >= 0 && onglet < PageControl1->PageCount()) PageControl1->SetActivePageIndex(onglet);
  ButtonImprimer->SetFocus();
  // Every kind's content ticks from its rendering, then the trees of the
  // edited kind.
  const TSites* sites = SitesInstance();
  // Kinds without a rendering keep their ticks as they are. Execution later passes coches_ to the
  // run.
  for (Integer i = 0; i < 3; ++i)
    if (const TRenduCoursZV* rendu = o.RenduCoursDeGenre(i))
      coches_[std::size_t(i)] = CochesDepuisRendu(*rendu, 0, 0, sites && sites->AvecSites());
  ConstruireArbreContenu();
  ConstruireArbreIdentification();
}

void TFicheImpressionPlanning::FormClose() {
  if (!FProprietes) return;
  TProprietes& p = *FProprietes;
  // Emptied first so that no key from an earlier save remains. The tab and the data choice must
  // both be written, as FormShow ignores the pair if one is absent.
  p.Vider();
  Rapport.EcrireProprietes(p);
  Cibles.EcrireProprietes(p);
  props_imp::Ecrire(p, "NumeroOngletFiche", PageControl1->ActivePageIndex());
  props_imp::Ecrire(p, "ChoixDonnees", ChoixDonneesStocke(choix_));
  CadreCible->EcrireProprietes(p);
}

// The screen closes only if an output was made; a refused run or a preview left without printing
// keeps it open.
void TFicheImpressionPlanning::ButtonApercuOuImprimerClick(bool apercu) {
  if (Executer(apercu)) Close();
}

// The PDF target stays current after the run, and the screen is not closed here.
bool TFicheImpressionPlanning::ImprimerEnPDF() {
  DefinirCibleCourante(::CiblePDF);
  return Executer(false);
}

TExecutionPlanning TFicheImpressionPlanning::Execution() const {
  TExecutionPlanning e;
  e.IndexEdite = Contexte.IndexEdite;
  e.ChoixDonnees = Contexte.ChoixDonnees;
  e.GenrePlanning = Contexte.GenrePlanning;
  e.Coches = coches_;
  // The boxes' bits as they stand, without the selection's rule.
  TContextePlanning cases;
  // A separate context set to all the data keeps the selection's rule from altering the bits, so
  // the filter reflects the boxes alone.
  cases.ChoixDonnees = ChoixDonneesTout;
  e.FiltreCases = FiltreCoursPlanningDepuisCases(Vue, cases);
  return e;
}

bool TFicheImpressionPlanning::Executer(bool apercu) {
  // Refuses a second run while one is in progress, a run without lines and a report without a
  // target.
  if (enCours_ || lignes_.empty() || !Rapport.Cible()) return false;
  CompleterPeriode();
  const char* cle = apercu ? Q_CLE_TRADUCTION("EcrImpressionApercuEnCours") : Q_CLE_TRADUCTION("EcrImpressionImpressionEnCours");
  return ExecuterImpressionGrille([&] {
    bool fait = false;
    TExecutionImpression execution(*this, Rapport, enCours_, TraduireCle(cle));
    // Declared after execution, so it is destroyed before it, on a normal return as well as on an
    // exception.
    TGardeExecutionPlanning garde(*Rapport.Options(), Planning->OptionsPlanning(), Execution());
    if (apercu) {
      // The pages are prepared before the preview opens, and the waiting window is hidden so that
      // it does not stay over it.
      Rapport.Preparer();
      execution.MasquerPatience();
      const Integer resultat =
          MontrerApercu ? MontrerApercu(*this) : MontrerFenetreApercu(this, Rapport, cibleCourante_);
      // The copy count may have changed in the preview, so the frame is refreshed before the
      // target is finished. Only result 1 counts as an output; any other value makes the run
      // answer false.
      CadreCible->ActualiserNombreCopies();
      Rapport.TerminerCible();
      fait = resultat == 1;
    } else {
      fait = Rapport.ExecuterCible();
    }
    return fait;
  });
}

// Returns a screen even when there is nothing to print; FMessageImpossible then holds the reason.
TQSSkinFormImpression* FabriqueFicheImpressionPlanning(TComponent* owner, const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionPlanning(owner, arguments);
}
