/*
 * Drives the timetable print screen: it gathers the resources to print, restores the saved
 * settings, links the option frames and runs the chosen target. The constructor settles resources
 * and targets before it builds the controls; FormShow loads the settings and connects the frames,
 * and FormClose writes the settings back. LireRessources keeps the list, its genre, the grid
 * source, the mail options and Contexte in step. Rule functions work on Vue, which AppliquerVue
 * then puts on the controls. Printing, preview, PDF and e-mail all go through Executer. The
 * closing functions register the grid screens' factories.
 */
#include "print/grids/FicheImpressionEmploi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "mail/print/DestinatairesMail.h"
#include "netlib/Droits.h"
#include "platform/ResourceStrings.h"
#include "platform/qt/Forms.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/email/FichesEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionUtil.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/ExecutionImpression.h"
#include "print/grids/FicheImpressionOccupation.h"
#include "print/grids/FicheImpressionPlanning.h"
#include "print/grids/FicheImpressionPlanningSemaine.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/grids/RegenerationPublication.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "web/DossierPublication.h"
#include "web/RepertoirePublication.h"

// LireRessources asks this object's RessourcesAImprimer for the resources of a course print; while
// that hook is unset, the list stays empty and the screen has nothing to print.
TServicesImpressionEmploi ServicesImpressionEmploi;

namespace {

constexpr Integer LargeurFicheEmploi = 768;
constexpr Integer HauteurFicheEmploi = 680;

// The data choice as the settings keep it (0 extraction, 1 all, 2 all with
// the composition, 3 the selection) and back.
Integer ChoixDonneesStocke(Integer choix) {
  return choix == ChoixExtraction        ? ChoixDonneesExtraction
         : choix == ChoixTout            ? ChoixDonneesTout
         : choix == ChoixToutComposition ? ChoixDonneesToutComposition
                                         : ChoixDonneesSelection;
}
// The four known choices survive a round trip. An unknown stored number reads as ChoixTout,
// whereas ChoixDonneesStocke writes an unknown choice as the selection.
Integer ChoixDepuisStocke(Integer stocke) {
  return stocke == ChoixDonneesExtraction        ? ChoixExtraction
         : stocke == ChoixDonneesSelection       ? ChoixSelection
         : stocke == ChoixDonneesToutComposition ? ChoixToutComposition
                                                 : ChoixTout;
}

Q_RESOURCESTRING(RS_EmploisModifiesSeulement,
                 "Uniquement celles dont l'emploi du temps a été modifié depuis la dernière génération");

// Whether the open base's publication folder exists.
bool DossierPublicationExiste() {
  const std::string racine = FichierRacinePublication();
  std::error_code e;
  // With the error code passed in, a missing or unreadable path gives false instead of an
  // exception.
  return !racine.empty() && std::filesystem::is_directory(RepertoireDeFichier(racine), e);
}

}  // namespace

// Gives the resource genre a print kind works on, with 0xFF for none. Rooms give 5 whatever
// `premiere` is; a course print takes the genre of its first resource, so `premiere` 2 gives 2 and
// an empty list, passed as 0xFF, stays 0xFF.
Byte GenreRessourcesImpressionEmploi(Byte genreImpression, Byte premiere) {
  switch (genreImpression) {
    case GenreImpEnseignants: return 0;
    case GenreImpRegroupements: return 1;
    case GenreImpDiplomes: return 2;
    case GenreImpSalles: return 5;
    case GenreImpEtudiants: return 6;
    case GenreImpCours: return premiere;
  }
  return 0xFF;
}

// The initialisers write into imprimanteHorsListe_, pdfHorsListe_ and mailHorsListe_ and use
// Cibles and Rapport, so those members must be declared ahead of the references. For a publication
// the printer and PDF targets stay outside the list: their references are valid but their slots
// are empty, and DefinirCibleCourante falls back to the publication. The mail target starts
// outside the list in both cases and is moved in later; the object itself does not move, so
// CibleMail remains valid.
TFicheImpressionEmploi::TFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments)
    : TQSSkinFormImpression(owner),
      CibleImprimanteZV(CreerCibleImpression<TCibleRapportImprimanteZV>(
          Cibles, &Rapport, ::CibleImprimante, arguments.Publication ? &imprimanteHorsListe_ : nullptr)),
      CiblePDF(CreerCibleImpression<TCibleRapportPDFZV>(Cibles, &Rapport, ::CiblePDF,
                                                        arguments.Publication ? &pdfHorsListe_ : nullptr)),
      CibleMail(*(mailHorsListe_ = std::make_unique<TCibleMailImprimanteZVEmploi>(&Rapport))),
      arguments_(arguments),
      choix_(ChoixSelection) {
  NumeroSeance = arguments.NumeroSeance;
  // Provisional: a course print has no genre until LireRessources has seen its first resource, so
  // the source starts with 0.
  genre_ = GenreRessourcesImpressionEmploi(arguments.GenreImpression, 0xFF);
  Emploi = new TImprimableEmploi(&Rapport, std::make_unique<TRessourcesGrilles>(genre_ == 0xFF ? Byte(0) : genre_));
  // Must run after Emploi exists, since it fills its source, and before the e-mail slot is
  // decided, since MailingAutorise reads the GenresProposes set here.
  LireRessources();
  // A list with nothing selected opens on its extraction, else on all its
  // lines, as the choice frame falls back.
  if (arguments.GenreImpression != GenreImpCours)
    for (Integer repli : {ChoixExtraction, ChoixTout})
      if (ressources_.empty()) DefinirChoix(repli);
  // The mailed timetables' printed part follows the printer target's settings.
  CibleMail.DefinirOptionsImprimante(CibleImprimanteZV.OptionsImprimante());
  // The e-mail slot exists only where mailing is allowed.
  if (MailingAutorise()) Cibles.DefinirCible(std::move(mailHorsListe_), ::CibleMailImprimante);
  // The publication's pages, in its own slot.
  if (arguments.Publication) {
    auto cible = std::make_unique<TCiblePublication>(&Rapport, Emploi);
    // Taken before the move, after which Cibles owns the target and `cible` is null.
    CiblePublie = cible.get();
    Cibles.DefinirCible(std::move(cible), ::CiblePublication);
    cibleCourante_ = ::CiblePublication;
  }
  CreerControles();
  Rapport.DefinirCible(Cible(cibleCourante_));
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// The choice is stored first because LireRessources reads choix_ to list the lines.
void TFicheImpressionEmploi::DefinirChoix(Integer choix) {
  choix_ = choix;
  LireRessources();
}

// Rebuilds what depends on the resources, and can be called again after each change of choice.
// Students come from the list by record number, courses from the external hook, and the other
// kinds from the lister's positions. The genre is then worked out, and the grid source, the
// recipients offered for mail and Contexte are updated from it. The controls are not touched here;
// callers refresh them through Vue.
void TFicheImpressionEmploi::LireRessources() {
  const Byte genreImpression = arguments_.GenreImpression;
  ressources_.clear();
  // The chosen lines of a resource list go to the source as the lister's
  // positions, so that lines under one heading can make one grid.
  TTableauIndices positions(16);
  bool parPositions = false;
  if (genreImpression == GenreImpEtudiants) {
    // The students list's students, by record number.
    TTableauIndices eleves(16);
    ListerRessourcesAImprimer(choix_, genreImpression, eleves);
    // TTableauIndices counts from 1, hence the inclusive bound.
    for (Integer i = 1; i <= eleves.NombreElements(); ++i) ressources_.push_back(eleves.Element(i));
  } else if (genreImpression == GenreImpCours) {
    const auto& crochet = ServicesImpressionEmploi.RessourcesAImprimer;
    if (crochet) ressources_ = crochet(genreImpression);
  } else if (GenreRessourcesImpressionEmploi(genreImpression, 0xFF) != 0xFF) {
    // Each line's heading resource once.
    ListerRessourcesAImprimer(choix_, genreImpression, positions);
    parPositions = true;
    TypeRessourcesParGrille grilles;
    ListerRessourcesParGrille(positions, 0, grilles);
    // Lines with headings 12, 12, 0 and 15 leave 12 and 15 in ressources_: 0 means no heading and
    // repeats are dropped, in the order met. The source still receives all the positions.
    for (const TRessourcesGrille& g : grilles)
      if (g.Ressource != 0 && std::find(ressources_.begin(), ressources_.end(), g.Ressource) == ressources_.end())
        ressources_.push_back(g.Ressource);
  }
  // Students skip the lookup, as their entries are record numbers; their genre is 6 without it.
  const Byte premiere = ressources_.empty() || genreImpression == GenreImpEtudiants
                            ? Byte(0xFF)
                            : GenreRessourceNumero(ressources_[0]);
  genre_ = GenreRessourcesImpressionEmploi(genreImpression, premiere);
  // Both cases end with ressources_ empty, so Executer and EmailPropose need no separate test of
  // the genre.
  if (ressources_.empty() || genre_ == 0xFF) {
    FMessageImpossible = TraduireCle("ImpEmploiAucuneRessource");
    ressources_.clear();
  } else {
    FMessageImpossible.clear();
  }
  TTableauIndices t(16);
  for (Cardinal r : ressources_) t.Ajouter(r);
  // 0xFF is an internal mark for no genre; the source and Contexte receive 0 in its place.
  Emploi->SourceEmploi().DefinirGenre(genre_ == 0xFF ? Byte(0) : genre_);
  if (parPositions && !ressources_.empty())
    Emploi->SourceEmploi().DefinirPositions(positions);
  else
    Emploi->SourceEmploi().DefinirRessources(t);
  // Teachers mail the teachers; classes and parts their teachers and
  // students; students themselves; and every print the other addresses.
  const Byte autres = BitDestinataire(DestinataireAutre);
  // The remaining genres, such as 5 for rooms, offer no recipients. That 0 is what MailingAutorise
  // tests, so it also keeps the mail target out of its slot.
  CibleMail.OptionsEmail.GenresProposes =
      genre_ == 0                 ? Byte(BitDestinataire(DestinataireProfesseur) | autres)
      : genre_ >= 2 && genre_ <= 4 ? TousDestinataires
      : genre_ == 6               ? Byte(BitDestinataire(DestinataireEleve) | autres)
                                  : Byte(0);
  // The present choice goes through its setter again because the recipients offered have just
  // changed.
  CibleMail.OptionsEmail.DefinirGenresChoisis(CibleMail.OptionsEmail.GenresChoisis());
  Contexte.Genre = genre_ == 0xFF ? Byte(0) : genre_;
  Contexte.ChoixDonnees = ChoixDonneesStocke(choix_);
  Contexte.PartiesDansSelection = std::any_of(ressources_.begin(), ressources_.end(), [](Cardinal r) {
    const Byte g = GenreRessourceNumero(r);
    return g == 3 || g == 4;
  });
  const TParametresBase* base = ParametresBase();
  // Without base parameters the option is off.
  Contexte.GestionKMWA = base && base->CFA();
}

TCibleRapport* TFicheImpressionEmploi::Cible(Integer numero) { return Cibles.Cible(numero); }

// Makes `numero` the target everywhere it shows: the report, the output frame, the margins, the
// print button's caption and the e-mail tab. An empty slot is replaced by the screen's default,
// for instance when the saved target is the mail and the user may no longer send any.
void TFicheImpressionEmploi::DefinirCibleCourante(Integer numero) {
  if (!Cible(numero)) numero = Publication() ? ::CiblePublication : ::CibleImprimante;
  cibleCourante_ = numero;
  Rapport.DefinirCible(Cible(numero));
  // The output frame shows the target (its own change comes back here).
  if (CadreCible && CadreCible->Cibles && CadreCible->CibleCourante != numero && !synchroCible_) {
    // The frame's change handler, set in FormShow, tests this flag; without it the assignment
    // below would call this method again.
    synchroCible_ = true;
    CadreCible->CibleCourante = numero;
    CadreCible->Actualiser();
    synchroCible_ = false;
  }
  // Reloaded after the report has its new target. The page frame has no report until FormShow
  // initialises it, so earlier calls skip this.
  if (CadrePage->Rapport) CadrePage->ChargerMarges();
  ButtonImprimer->SetCaption(TraduireCle(numero == ::CibleMailImprimante ? Q_CLE_TRADUCTION("SupImpressionImprimerMailer")
                                         : numero == ::CiblePDF           ? Q_CLE_TRADUCTION("VclQrImprimanteGenererUnPdf")
                                         : numero == ::CiblePublication   ? Q_CLE_TRADUCTION("EcrImpressionEmploiHTMLGenerer")
                                                                        : Q_CLE_TRADUCTION("SupConstImprimer1")));
  // CadreEmail may be null, and the tab then stays hidden whatever the target.
  ParametresEmail->SetTabVisible(CadreEmail && numero == ::CibleMailImprimante);
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

// The order matters. Defaults are written first so that saved settings can replace them, the
// period is completed once the settings are known, and the frames are initialised on the resulting
// options. The controls and rules follow, then the target, whose change reaches every frame, and
// finally the saved tab.
void TFicheImpressionEmploi::FormShow() {
  SetWidth(LargeurFicheEmploi);
  SetHeight(HauteurFicheEmploi);
  SetCaption(TraduireCle(CleTitreFenetreEmploi(arguments_.GenreImpression, Publication())));
  Contexte.Publication = Publication();
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  TOptionsRapport& r = *Rapport.Options();
  // The defaults of every opening, then what the settings hold.
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 10;
  r.TitreDocument = TraduireCle("ImpEmploiTitreDocument");
  if (Publication()) {
    // One grid a page, never repeated: each page is one picture.
    o.AutoriserSautPageAnticipe = true;
    o.AutoriserRepetitionGrilles = false;
    o.OptimiserNbGrillesParPage = false;
  }
  TRenduCoursZV& rendu = o.RenduCoursZV();
  // By default a grid does not repeat its own subject inside each course: a teacher's timetable
  // (genre 0) leaves out the teacher, a room's (genre 5) the room.
  if (arguments_.GenreImpression == GenreImpEtudiants) rendu.Diplome.Actif = false;
  if (Contexte.Genre == 0) rendu.Enseignant.Actif = false;
  if (Contexte.Genre == 2) rendu.Diplome.Actif = false;
  if (Contexte.Genre == 5) rendu.Salle.Actif = false;
  // The mail's defaults before the settings, which may replace the choice
  // of recipients, the subjects and the texts.
  DefautsEcran();
  if (CibleMail.OptionsEmail.GenresProposes != 0 && (!MailingParDefautAvecDroit || MailingAutorise()))
    MailingParDefaut(CibleMail.OptionsEmail, Contexte.Genre);
  const Integer cibleDefaut = Publication() ? ::CiblePublication : ::CibleImprimante;
  // These values stand when there are no settings, or when the settings lack the tab or the data
  // choice.
  Integer onglet = 0, cible = cibleDefaut, choix = ChoixDonneesStocke(choix_);
  if (FProprietes) {
    Rapport.LireProprietes(*FProprietes);
    Cibles.LireProprietes(*FProprietes);
    // While the mail target is outside the list, Cibles cannot read its options, so they are read
    // here from the branch that FormClose writes.
    if (mailHorsListe_)
      if (const TProprietes* mail = props_imp::SousArbreLu(*FProprietes, "OptionsCibleMailImprimante"))
        CibleMail.LireProprietes(*mail);
    // The tab and the data choice must be there: settings without them
    // (new, or of an older option set) are read no further, and the reset
    // warning is shown when the shared print options ask for it.
    if (FProprietes->Existe("NumeroOngletFiche") && FProprietes->Existe("ChoixDonnees")) {
      props_imp::Lire(*FProprietes, "NumeroOngletFiche", onglet);
      props_imp::Lire(*FProprietes, "ChoixDonnees", choix);
      props_imp::Lire(*FProprietes, "CibleCourante", cible);
      if (CadreEmail)
        if (const TProprietes* p = props_imp::SousArbreLu(*FProprietes, "FrameImpEnTeteEmail"))
          CadreEmail->LireProprietes(*p);
    } else if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
               d && d->OptionsCommunes().RemonterExceptions) {
      TMessageGrille::AvertirReinitialisationParametres(d->OptionsCommunes());
    }
  }
  ApresLectureReglages();
  // Comes after the settings, so that a saved period is kept and only an empty one is filled in.
  CompleterPeriode();
  // A list's lines follow the saved choice (an empty choice falls back to
  // the extraction, then to all); the others keep what they print.
  if (CadreChoixDonnees) {
    // Set before Initialiser, which checks it against what the list offers and may change it.
    CadreChoixDonnees->ChoixDonnees = Byte(choix);
    CadreChoixDonnees->Initialiser(
        arguments_.GenreImpression, arguments_.Composition,
        [this](TObject*) {
          if (const Byte bits = AvantQuitterSelection(Contexte, Vue)) TMessageGrille::AfficherOptionsIncompatibles(bits);
        },
        [this](TObject*) {
          // DefinirChoix comes first because it refreshes Contexte, on which the rules of the next
          // call rely; AppliquerVue then shows their result.
          DefinirChoix(ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees));
          ChoixDonneesChange(Emploi->OptionsEmploi(), Contexte, Vue);
          AppliquerVue();
        });
    // Reads the frame back in case it fell back to another choice, so that choix_ and the resource
    // list match what it shows. The list is not read again when nothing changed.
    if (ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees) != choix_)
      DefinirChoix(ChoixDepuisStocke(CadreChoixDonnees->ChoixDonnees));
  }
  // Student and course prints offer no data choice, so their group gives way to a panel captioned
  // with the first resource; one is visible exactly when the other is not.
  const bool liste = arguments_.GenreImpression != GenreImpEtudiants && arguments_.GenreImpression != GenreImpCours;
  Vue.GroupBoxChoixDonnees.Visible = liste;
  Vue.PanelNomRessourceCoursCourant.Visible = !liste;
  if (!liste && !ressources_.empty())
    Vue.PanelNomRessourceCoursCourant.Legende =
        TraduireCle("EcrImpressionEmploiTitrePanelCours") + " " +
        (Contexte.Genre == 0 ? NomCompletProfesseurNumero(ressources_.front(), true, true)
                             : NomRessourceNumero(ressources_.front()));

  // The period frame and the month editor.
  InitialiserCadreSemaines(*CadreDomaine, *Emploi, arguments_.SemainesCalendaires, this);
  DomaineMoisImp->SemainesCalendaires = arguments_.SemainesCalendaires;
  DomaineMoisImp->SetOptions(Ocd_Nombres);
  DomaineMoisImp->SetPremierJour(PremiereDateBase());
  DomaineMoisImp->SurPostModificationDomaine = [this](TObject*) {
    TOptionsImprimableEmploi& opt = Emploi->OptionsEmploi();
    const TypeEnsembleMois mois = DomaineMoisImp->MoisSelectionnes();
    // Cleared first so that a month no longer selected disappears from the options.
    opt.MoisAImprimer.reset();
    // Positions 1 to 13 are kept without a shift to 0, so MoisAImprimer must hold at least 14
    // bits. Selecting 2 and 3 sets bits 2 and 3.
    for (Integer m = 1; m <= 13; ++m)
      if (mois.Contient(m)) opt.MoisAImprimer.set(std::size_t(m));
    ActualiserCompteurMois();
  };
  PreparerMois();
  if (CadreEmail) {
    for (Integer d : {DestinataireEleve, DestinataireProfesseur, DestinataireAutre})
      CadreEmail->DefinirBalises(d, BalisesInserables(Contexte.Genre, d));
    CadreEmail->Initialiser(&CibleMail.OptionsEmail);
  }

  // The option frames over the report's and the printable's options.
  if (!Cible(cible)) cible = cibleDefaut;
  // The frames below open on the report, so it gets a target with a filled slot first. The full
  // switch, with caption and tab, waits for DefinirCibleCourante once they are all initialised.
  Rapport.DefinirCible(Cible(cible));
  CadreCible->CibleCourante = cible;
  // Margins follow the target's paper, so the page frame takes them again when it changes.
  CadreCible->SurChangementPapier = [this](TObject*) { CadrePage->MargesDepuisCible(); };
  CadreCible->Initialiser(
      &Cibles, Visualisation1,
      [this](TObject*) {
        if (!synchroCible_) DefinirCibleCourante(CadreCible->CibleCourante);
      },
      [this](TObject*) { ActualiserPrevisualisation(); });
  CadrePage->Initialiser(&Rapport, Visualisation1, Publication());
  CadrePage->SurChangement = [this](TObject*) { ActualiserPrevisualisation(); };
  CadrePresentation->Initialiser(&Rapport, Visualisation1);
  CadrePresentation->SurChangement = [this](TObject*) { ActualiserPrevisualisation(); };
  CadreDisposition->Initialiser(Rapport.Options(), &o, Visualisation1, [this](TObject*) {
    // The axes or the orientation changed.
    LegendesAxes(Emploi->OptionsEmploi(), Vue);
    AppliquerVue();
    ActualiserPrevisualisation();
  });

  // The options on the controls, then the rules.
  EditPiedGrille->SetText(o.PiedGrilles);
  // From here the rules fill Vue in turn, starting with the genre's adaptation; the publication's
  // captions come after it so that they have the last word. AppliquerVue below carries the result
  // to the controls.
  AdapterGenre(Contexte, Vue);
  PlacerOptionsGenre();
  if (Publication()) LegendesPublication();
  AfficherOptions(r, o, Contexte, Vue);
  PanneauxFiltreCours(o, Contexte, Vue);
  AppliquerDispositionGrille(r, o, Contexte, Vue);
  // Called now that the output and page frames are initialised, so the output frame's state and
  // the margins are brought in line with the target.
  DefinirCibleCourante(Integer(cible));
  CadreCible->Actualiser();
  AppliquerVue();
  ActualiserPrevisualisation();
  // The saved number may come from a screen with other tabs: with 4 pages, 0 to 3 are accepted and
  // 4 leaves the current tab.
  if (onglet >= 0 && onglet < PageControl1->PageCount()) PageControl1->SetActivePageIndex(onglet);
  ConstruireArbreContenu();
}

// Makes sure a run has weeks to print. FormShow calls it after the settings are read and Executer
// calls it again, because the period frame can be emptied in between. A period that is not empty
// is left as it is.
void TFicheImpressionEmploi::CompleterPeriode() {
  // No period chosen: the work weeks, else the whole year.
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  // The options and the domain type exchange the weeks as the same 7 raw bytes, so both sides must
  // keep that size and layout.
  std::memcpy(periode.Octets, octets.data(), octets.size());
  if (!periode.EstVide()) return;
  periode = arguments_.DomaineTravail;
  if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  std::memcpy(octets.data(), periode.Octets, octets.size());
  o.DefinirDomaineSemaines(octets);
}

// Writes the settings in the form FormShow reads. Nothing is saved when the screen has no property
// tree.
void TFicheImpressionEmploi::FormClose() {
  if (!FProprietes) return;
  TProprietes& p = *FProprietes;
  // Emptied first so that entries no longer written do not survive from an earlier save.
  p.Vider();
  Rapport.EcrireProprietes(p);
  Cibles.EcrireProprietes(p);
  // The mail options of a user who may not mail now are kept all the same.
  if (mailHorsListe_ && CibleMail.OptionsEmail.GenresProposes != 0)
    CibleMail.EcrireProprietes(props_imp::SousArbre(p, "OptionsCibleMailImprimante"));
  // This entry and the next are written at every save; FormShow reads the tab, the choice and the
  // target only when both are there.
  props_imp::Ecrire(p, "NumeroOngletFiche", PageControl1->ActivePageIndex());
  props_imp::Ecrire(p, "ChoixDonnees", ChoixDonneesStocke(choix_));
  props_imp::Ecrire(p, "CibleCourante", cibleCourante_);
  if (CadreEmail) CadreEmail->EcrireProprietes(props_imp::SousArbre(p, "FrameImpEnTeteEmail"));
}

// Needs GenresProposes, so it means something only after LireRessources. The constructor uses it
// to decide whether the mail target gets a slot.
bool TFicheImpressionEmploi::MailingAutorise() const {
  return !Publication() && DroitEnvoiMails() && CibleMail.OptionsEmail.GenresProposes != 0;
}

// Adds to the right to mail the need for at least one resource; Executer tests it again just
// before a mail run.
bool TFicheImpressionEmploi::EmailPropose() const {
  return MailingAutorise() && !ressources_.empty();
}

// Replaces captions in Vue and adjusts a few controls directly. FormShow calls it for a
// publication only, and the captions appear at the next AppliquerVue.
void TFicheImpressionEmploi::LegendesPublication() {
  auto groupe = [](const char* cle) { return " " + TraduireCle(cle) + " "; };
  Vue.GroupBoxChoixDonnees.Legende = groupe(Q_CLE_TRADUCTION("EcrImpressionEmploiHTMLRessourcesAImprimer"));
  Vue.GroupBoxParSemaine.Legende = groupe(Q_CLE_TRADUCTION("EcrImpressionEmploiHTMLDefinitionPeriodeImpression"));
  Vue.GroupBoxCoursAImprimer.Legende = groupe(Q_CLE_TRADUCTION("EcrImpressionEmploiHTMLCoursAImprimer"));
  Vue.CheckBoxImprimerRecapitulatifKMWA.Legende = TraduireCle("EcrImpressionEmploiHTMLRecapKMWA");
  Vue.CheckBoxImpressionOWKModifie.Legende = LoadResString(RS_EmploisModifiesSeulement);
  // That caption is longer than the resources' group is wide: it takes two
  // lines under the group rather than pass under the output's.
  if (auto* k = dynamic_cast<TQSCustomCheckBox*>(Controle("CheckBoxImpressionOWKModifie"))) {
    k->SetWordWrap(true);
    k->SetWidth(Controle("GroupBoxChoixDonnees")->Width() - 4);
  }
  // The axes take the width of the layouts' group (the orientation, hidden,
  // leaves its place).
  TControl* axes = Controle("GroupBoxAxes");
  TControl* blocs = Controle("GroupBoxDispoBlocs");
  axes->SetBounds(blocs->Left(), axes->Top(), blocs->Width(), axes->Height());
}

// Switches to the mail target for one run and then returns to the previous one, which also
// restores the button's caption and the tabs. Answers false without switching when there is
// nothing to mail or the mail slot is empty.
bool TFicheImpressionEmploi::EnvoyerParEmail(bool avecDialogue) {
  if (!EmailPropose() || !Cible(::CibleMailImprimante)) return false;
  const Integer avant = cibleCourante_;
  DefinirCibleCourante(::CibleMailImprimante);
  bool resultat = false;
  try {
    resultat = Executer(false, avecDialogue);
  } catch (...) {
    // ExecuterImpressionGrille absorbs only interruptions and announced failures, so another
    // exception can arrive here; the former target is restored before it goes on.
    DefinirCibleCourante(avant);
    throw;
  }
  DefinirCibleCourante(avant);
  return resultat;
}

// Unlike EnvoyerParEmail, this leaves the new target current, so FormClose saves it as the choice
// for the next opening.
bool TFicheImpressionEmploi::ImprimerEnPDF() {
  DefinirCibleCourante(::CiblePDF);
  return Executer(false, false);
}

// The screen closes only after a completed run; a refusal, a cancelled dialog or a failure leaves
// it open with its options.
void TFicheImpressionEmploi::ButtonApercuOuImprimerClick(bool apercu) {
  if (Executer(apercu, true)) Close();
}

// Collects the state a run depends on, read from the controls at the moment it starts, for the
// guard that Executer sets up.
TExecutionEmploi TFicheImpressionEmploi::Execution() const {
  TExecutionEmploi e;
  e.Genre = Contexte.Genre;
  e.ChoixDonnees = Contexte.ChoixDonnees;
  // The PDF option counts only while PDF is the target; for another target the field is false even
  // if the option is ticked.
  e.PDFUnDocumentParRessource = cibleCourante_ == ::CiblePDF && CiblePDF.OptionsPDF()->UnDocumentParRessource;
  e.NumeroSeance = NumeroSeance;
  e.Publication = Publication();
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    TCocheContenu& k = e.Coches[std::size_t(i)];
    // The tree numbers its nodes from 1 and the array from 0, so Coches[0] describes node 1. A
    // missing node gives false for all three fields without being queried.
    k.Present = VCLTreeControl1->NoeudDeDonnee(i + 1) != nullptr;
    k.Coche = k.Present && VCLTreeControl1->NoeudCoche(i + 1);
    k.Actif = k.Present && VCLTreeControl1->NoeudActif(i + 1);
  }
  e.FiltreCases = FiltreCoursDepuisCases(Vue, Contexte, false);
  return e;
}

// Runs the current target, or prepares the report and shows its preview. It refuses when a run is
// already going on, when there are no resources or when the report has no target. True means the
// run completed; a cancelled dialog, an interruption or an announced failure gives false.
bool TFicheImpressionEmploi::Executer(bool apercu, bool avecDialogue) {
  if (enCours_ || ressources_.empty() || !Rapport.Cible()) return false;
  const bool mail = cibleCourante_ == ::CibleMailImprimante;
  // The right to send mails is checked again when the run starts.
  if (mail && !EmailPropose()) return false;
  // Declared outside the run so that the preview window can still open this dialog before
  // printing.
  std::unique_ptr<TFicheEmailEmploi> dialogue;
  if (mail) {
    // A class's (or part's) teachers to mail: its whole teaching team,
    // which the print mail dialog lets the user narrow down.
    if (genre_ >= 2 && genre_ <= 4)
      for (Cardinal r : ressources_) {
        auto equipe = std::make_unique<TTableauIndices>(16);
        EquipePedagogiqueDeRessource(r, *equipe);
        CibleMail.OptionsEmail.ProfesseursParRessource.Definir(r, std::move(equipe));
      }
    if (avecDialogue) {
      TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
      dialogue.reset(NewForm<TFicheEmailEmploi>(this));
      dialogue->Initialiser(&CibleMail.OptionsEmail, true, genre_ >= 2 && genre_ <= 4,
                            d ? &d->OptionsCommunes().OptionsEmail.Destinataires : nullptr);
      // A preview does not ask now: the dialog is handed to the preview window instead. A direct
      // run stops here, before anything is prepared, unless the user confirms.
      if (!apercu && dialogue->ShowModal() != mrOk) return false;
    }
  }
  // The user may have cleared the weeks since the screen opened.
  CompleterPeriode();
  const bool publication = cibleCourante_ == ::CiblePublication;
  const char* cle = apercu                                     ? Q_CLE_TRADUCTION("EcrImpressionApercuEnCours")
                    : mail                                     ? Q_CLE_TRADUCTION("SupImpressionPreparationEnCours")
                    : publication                              ? Q_CLE_TRADUCTION("SupImpressionGenerationEnCours")
                                                               : Q_CLE_TRADUCTION("EcrImpressionImpressionEnCours");
  return ExecuterImpressionGrille([&] {
    bool fait = false;
    TExecutionImpression execution(*this, Rapport, enCours_, TraduireCle(cle));
    // Declared after `execution`, so it is destroyed first: the options guard ends while the
    // screen is still disabled.
    TGardeExecutionEmploi garde(*Rapport.Options(), Emploi->OptionsEmploi(), Execution());
    if (apercu) {
      Rapport.Preparer();
      execution.MasquerPatience();
      // A MontrerApercu hook, when set, replaces the standard window and supplies the result
      // itself.
      const Integer resultat = MontrerApercu ? MontrerApercu(*this)
                                             : MontrerFenetreApercu(this, Rapport, cibleCourante_, dialogue.get());
      // The pages dialog may have changed the printer's copies.
      CadreCible->ActualiserNombreCopies();
      // The target is ended only once the window has closed, because the window displays the
      // prepared report.
      Rapport.TerminerCible();
      // Only result 1 counts as done. Any other way of closing the preview gives false and leaves
      // the print screen open.
      fait = resultat == 1;
      // PagesGenerees is an optional output. A preview that ends without a run leaves it
      // untouched; otherwise it becomes true only for a publication whose folder exists.
      if (fait && arguments_.PagesGenerees) *arguments_.PagesGenerees = publication && DossierPublicationExiste();
    } else {
      fait = Rapport.ExecuterCible();
      if (arguments_.PagesGenerees) *arguments_.PagesGenerees = publication && DossierPublicationExiste();
    }
    return fait;
  });
}

// The screen belongs to `owner`; the pointer returned does not transfer it.
TQSSkinFormImpression* FabriqueFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionEmploi(owner, arguments);
}

// Connects the grid print screens to the rest of the program: their factories are found by the
// names given here, and the publication services get their two regeneration functions.
void InstallerImpressionGrilles() {
  EnregistrerFabriqueImpression("TFicheImpressionEmploi", FabriqueFicheImpressionEmploi);
  EnregistrerFabriqueImpression("TFicheImpressionPlanningSemaine", FabriqueFicheImpressionPlanningSemaine);
  EnregistrerFabriqueImpression("TFicheImpressionOccupation", FabriqueFicheImpressionOccupation);
  EnregistrerFabriqueImpression("TFicheImpressionPlanning", FabriqueFicheImpressionPlanning);
  // The web pages' supervision and the conversion of older pages publish
  // timetables again from their descriptors.
  ServicesEcransPublication.RegenererGenre = RegenererGenreEmploi;
  ServicesEcransPublication.RegenererPublication = [](Byte genre, Cardinal ressource, const std::string& descripteur,
                                                      const TypeEnsembleMois& mois,
                                                      const TypeDomaineHebdomadaire& semaines) {
    return RegenererPublicationEmploi(genre, ressource, descripteur, mois, semaines);
  };
}

// Mirrors InstallerImpressionGrilles. A name or hook added there needs its counterpart here, or it
// would remain registered after the removal.
void DesinstallerImpressionGrilles() {
  ServicesEcransPublication.RegenererGenre = nullptr;
  ServicesEcransPublication.RegenererPublication = nullptr;
  EnregistrerFabriqueImpression("TFicheImpressionEmploi", nullptr);
  EnregistrerFabriqueImpression("TFicheImpressionPlanningSemaine", nullptr);
  EnregistrerFabriqueImpression("TFicheImpressionOccupation", nullptr);
  EnregistrerFabriqueImpression("TFicheImpressionPlanning", nullptr);
}
