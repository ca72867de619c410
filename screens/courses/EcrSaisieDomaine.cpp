/*
 * Lets the user edit a set of weeks in a modal dialog, for a course's potential weeks (mode 2), a
 * course's period (mode 3) or a resource (mode 4). SaisirDomaine takes a TSaisiePeriode, builds
 * the dialog from it, and has Lire write the answer back when the dialog ends with mrOk. Inside,
 * each change of the weeks or of the cumulable box goes through VerifierValidationPossible, which
 * recomputes the state of the controls. TEditeurSourceSaisieDomaine names the row the change
 * started from, whose look and bounds the dialog takes over while it is being made.
 */
#include "screens/courses/EcrSaisieDomaine.h"

#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupExtractionCours.h"
#include "containers/EnsembleNumeros.h"
#include "screens/courses/SupSelectionCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

// The position (from 0) of the user's calendar among the calendars, as the
// main window's chooser shows them.
Integer PositionCalendrierUtilisateurDomaine() {
  // Positions among the calendars count from 1 and the chooser's from 0, so a calendar at position
  // 3 gives 2. Without a user calendar, or when the subtraction gives a negative number, the first
  // calendar is used.
  const Cardinal calendrier = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().CalendrierUtilisateur : 0;
  const Integer item =
      calendrier != 0 ? Integer(XiPositionDeFiche(Calendriers(), calendrier, IndexCalendriers::Nom)) - 1 : 0;
  return item < 0 ? 0 : item;
}

constexpr Integer Largeur = 760;


// The grade of the change of the current course's weeks to those of row 1
// (modes 2 and 3): 0 or 1 acceptable.
Integer NiveauChangement(Integer mode, const TypeDomaineHebdomadaire& semaines, Integer valeur) {
  // Without a current course there is nothing to compare with, and the change counts as
  // acceptable.
  if (!TableCours() || CoursCourant() == 0) return 0;
  const TypeCours& c = *TableCours();
  TypeDemandeModificationSemaines d;
  // Only the differences are submitted: with weeks 1 to 3 on the course and 2 to 4 entered, week 4
  // is to be added and week 1 removed. Mode 2 compares with the potential weeks and also carries
  // the new session count; the other modes compare with the course's own weeks.
  if (mode == 2) {
    d.PotentiellesAAjouter = semaines - c.SemainesPotentielles;
    d.PotentiellesARetirer = c.SemainesPotentielles - semaines;
    d.NouveauNombreSeances = valeur;
  } else {
    d.SemainesAAjouter = semaines - c.Semaines;
    d.SemainesARetirer = c.Semaines - semaines;
  }
  d.EtatsVerrouillesRefuses = ParametresUtilisateur() ? ParametresUtilisateur()->VerrouillageSouple(true) : 0;
  return Integer(EssayerModificationSemaines(d, false));
}

// The name of a resource as the dialog shows it: a teacher's full name.
std::string NomRessourceSaisie(Cardinal ressource) {
  if (ressource == 0 || !Ressources()) return "";
  // XiLire moves the table's current record, so the position is saved here and restored below. The
  // kind is read in between, while Ressources() still stands on this resource, and no return may
  // come between the two calls.
  XiEmpilerPosition(Ressources());
  const bool lu = XiLire(Ressources(), ressource);
  const bool professeur = lu && Ressources()->Genre == GenreProfesseur;
  XiDepilerPosition(Ressources());
  if (!lu) return "";
  return professeur ? NomCompletProfesseurNumero(ressource, false, true) : NomRessourceNumero(ressource);
}

}  // namespace

TTextesSaisieDomaine TextesSaisieDomaine(const TSaisiePeriode& saisie) {
  TTextesSaisieDomaine t;
  const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  // A child course adds a phrase about its parent to the mode 2 message; the other modes do not
  // use it.
  const bool fils = TableCours() && CoursCourant() != 0 && TableCours()->Genre == GC_Fils;
  switch (saisie.Mode) {
    case 2: {
      t.Titre = TraduireCle("EcrSaisieDomaineTitreMonoPotentiel");
      t.Message = TraduireCle("EcrSaisieDomaineInfo2");
      // The clause on the minimum is added only when a card is open and gives one above 0; it ends
      // with a comma because the sentence goes on with the next text.
      if (const Cardinal minimum = fiche ? fiche->Resume.MinimumSeances : 0; minimum != 0)
        t.Message += TraduireCle("SupConst,_qui_ne_peut_être_inférieur_à10") + " " + std::to_string(minimum) + ",";
      t.Message += " " + TraduireCle("EcrSaisieDomaineInfo5");
      if (fils) t.Message += " " + TraduireCle("EcrSaisieDomaineDuCoursPere");
      t.Message += " " + TraduireCle("EcrSaisieDomaineInfo5bis");
      t.Aide = TraduireCle(saisie.ValeurDonnee ? "EcrSaisieDomaineLabelAide2bis" : "EcrSaisieDomaineLabelAide2");
      t.Libelle = TraduireCle("SupConstPotentiel1");
      break;
    }
    case 4: {
      const std::string nom = NomRessourceSaisie(saisie.Ressource);
      t.Titre = TraduireCle("EcrSaisieDomaineTitreRessource") + " " + nom;
      t.Message = TraduireCle("EcrSaisieDomaineInfo31") + " " + TraduireCle("EcrSaisieDomaineInfo32");
      t.Aide = TraduireCle("EcrSaisieDomaineLabelAide3");
      t.Libelle = nom;
      break;
    }
    default:
      // An empty set of weeks has its own title and message, without a limit; the limit is worked
      // out only when there are weeks to edit.
      if (saisie.Semaines.EstVide()) {
        t.Titre = TraduireCle("EcrSaisieDomaineTitreMonoCours2");
        t.Message = TraduireCle("EcrSaisieDomaineInfo28");
      } else {
        // The period may hold at most the card's potential weeks (the
        // current course's without a card).
        TypeDomaineHebdomadaire potentielles;
        if (fiche && !fiche->Cours.empty())
          potentielles = fiche->SemainesPotentielles;
        else if (TableCours() && CoursCourant() != 0)
          potentielles = TableCours()->SemainesPotentielles;
        // The limit is a count of weeks, not a last week: potential weeks 10 to 19 give 10. It is
        // 0 when there is neither a card with courses nor a current course.
        const Integer maximum = TMethodesDomaine::NombreSemaines(potentielles);
        t.Titre = TraduireCle("EcrSaisieDomaineEditionPeriodeDUnCours");
        t.Message = TraduireCle("EcrSaisieDomaineInfo20") + " " + std::to_string(maximum) + ". " +
                    TraduireCle("SupConstPour_dépasser_cette_limite,_vous_devez_r9") + " " +
                    TraduireCle("SupConstAugmenter_le_nombre_de_semaines_potentie5");
      }
      t.Aide = TraduireCle("EcrSaisieDomaineInfo30");
      t.Libelle = TraduireCle("SupConstPériode2");
      break;
  }
  // These lines come after the switch so that they end the message in whichever mode it was built;
  // in mode 4 with a diagnostic both are added, in this order.
  if (saisie.AvecDiagnostic) t.Message += "\n" + TraduireCle("EcrSaisieDomaineInfo34");
  if (saisie.Mode == 4) t.Message += "\n" + TraduireCle("EcrSaisieDomaineInfo33");
  return t;
}

// Builds the dialog from top to bottom, since the lower controls are placed from the height
// DomaineEnSaisie has once its rows and calendars are set. Row 1 holds the weeks being entered,
// and row 2 is used only with a diagnostic.
TFicheSaisieDomaine::TFicheSaisieDomaine(TComponent* owner, const TSaisiePeriode& saisie)
    : TQSSkinFormArrondie(owner), saisie_(saisie) {
  SetPosition(poOwnerFormCenter);
  SetKeyPreview(true);
  SetClientWidth(Largeur);
  const TTextesSaisieDomaine textes = TextesSaisieDomaine(saisie);
  const std::string& message = textes.Message;
  const std::string& libelle = textes.Libelle;
  SetCaption(textes.Titre);

  // The message over the rows (a second row for the diagnostic).
  const Integer lignes = saisie.AvecDiagnostic ? 2 : 1;
  // The control is 60 pixels high for one row and 80 for two; the same 20 pixels per row are
  // passed to PreparerObjetDomaineEtEditeurs.
  const TDescriptionControle haut[] = {
      {.Genre = kLibelleSurLignes, .Nom = SansNom(Q_MEMBRE(TFicheSaisieDomaine, LabelMessage)), .X = 15, .Y = 12,
       .L = Largeur - 30, .H = 48},
      {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicheSaisieDomaine, DomaineEnSaisie)), .X = 15, .Y = 66,
       .L = Largeur - 30, .H = 60 + 20 * (lignes - 1)},
  };
  controles_.Construire(haut);
  LabelMessage->SetCaption(message);
  PreparerObjetDomaineEtEditeurs(lignes, DomaineEnSaisie, 20);
  if (ParametresBase()) DomaineEnSaisie->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1)) {
    l1->SetLibelle(libelle);
    l1->SetDomaine(saisie.Semaines);
    l1->SetSemainesEnRelief(TypeDomaineHebdomadaire::Intervalle(1, 52));
    l1->SetSaisieValeurActive(saisie.Mode == 2);
    // In mode 3 the value is the number of weeks, so weeks 5 to 10 show 6; in the others it is the
    // session count received. Only mode 2 lets the user type it, hence the bounds set just below.
    l1->SetValeur(saisie.Mode == 3 ? TMethodesDomaine::NombreSemaines(saisie.Semaines) : saisie.NombreSeances);
    if (saisie.Mode == 2) {
      const TBornesValeurDomaine bornes = BornesValeurSaisieDomaine(saisie);
      l1->SetValeurMinimale(bornes.Minimum);
      l1->SetValeurMaximale(bornes.Maximum);
    }
  }
  // The look of the row the change started from.
  if (TQSSkinCustomDomaine* source = EditeurSourceSaisieDomaine())
    for (Integer i = 1; i <= lignes; ++i)
      if (TQSSkinCustomDomaine* l = DomaineEnSaisie->Domaine(i)) {
        // Only row 1 takes the source's SemainesEnRelief, in place of the weeks 1 to 52 set above,
        // which stand when there is no source. The rest of the look goes to both rows.
        if (i == 1) l->SetSemainesEnRelief(source->SemainesEnRelief());
        l->SetSemainesParticulieres(source->SemainesParticulieres());
        l->SetSemainesMarquees(source->SemainesMarquees());
        l->SetMoisSelectionnes(source->MoisSelectionnes());
        l->SetCouleurSelection(source->CouleurSelection());
      }
  // The calendars, on the user's; another one gives its periods to the rows.
  DomaineEnSaisie->SetNombreCalendriers(NombreCalendriers());
  NommerCalendriersDomaine(DomaineEnSaisie);
  if (DomaineEnSaisie->NombreCalendriers() > 0) {
    const Integer item = PositionCalendrierUtilisateurDomaine();
    DomaineEnSaisie->SetItemIndexCalendriers(item);
    // Applied by hand for the first display; the handler below does the same for later choices.
    AppliquerCalendrierAuDomaine(DomaineEnSaisie, item);
  }
  DomaineEnSaisie->SurChangeCalendrier = [this](TObject*, Integer index) {
    AppliquerCalendrierAuDomaine(DomaineEnSaisie, index);
  };
  DomaineEnSaisie->SetItemIndexDomaines(1);
  // Row 1 numbers its weeks, its value in bold; a cell's hint is its week.
  if (TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1)) {
    l1->SetOptions(Byte(l1->Options() | Ocd_Nombres));
    l1->FontValeur()->SetStyle(TFontStyles{fsBold});
  }
  DomaineEnSaisie->SetCellHint(true);
  DomaineEnSaisie->SurAccederInfoFantome = [](TObject*, Integer k) { return LibelleSemaine(k); };
  if (lignes == 2)
    if (TQSSkinCustomDomaine* l2 = DomaineEnSaisie->Domaine(2)) {
      l2->SetLibelle(TraduireCle("EcrSaisieDomaineDiagnostic"));
      // The diagnostic row is read only: it shows the weeks found by the caller and is not read
      // back by Lire.
      l2->SetEditionDomaine(false);
      l2->SetSemainesFeriees(saisie.Feriees);
      l2->SetSemainesSignalees(saisie.Refusees);
      l2->SetSemainesSignaleesCours(saisie.Premieres);
    }
  // The handler ends in VerifierValidationPossible, which reads CheckBoxRendreCumulable, so it may
  // run only once the controls under the rows are built.
  DomaineEnSaisie->SurPostModificationDomaine = [this](TObject*, Integer) {
    // Keeps the count shown equal to the weeks ticked, as set at the start. Mode 2 is left alone
    // because its value is the user's own session count.
    if (saisie_.Mode == 3)
      if (TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1))
        l1->SetValeur(TMethodesDomaine::NombreSemaines(l1->Domaine()));
    VerifierValidationPossible();
  };
  DomaineEnSaisie->SurSaisieValeurHorsInterval = [this](TObject*, Integer) {
    TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1);
    if (!l1) return;
    const std::string texte = MessageValeurHorsBornes(saisie_, l1->Valeur(), l1->ValeurMinimale());
    if (!texte.empty()) AfficherMessageHook(8, texte, "", MB_Ok);
  };

  // Under the rows: the help, the cumulable box, the buttons from the right
  // (Valider, the removal when offered, Annuler).
  const Integer bas = DomaineEnSaisie->Top() + DomaineEnSaisie->Height() + 10, yBoutons = bas + 50;
  const bool enlever = EnlevementOffert(saisie);
  // Valider is at 635 and the removal at 515. Annuler is at 395 when the removal is offered, and
  // otherwise moves up to 515 so that no gap is left.
  const Integer xValider = Largeur - 125, xEnlever = xValider - 120, xAnnuler = (enlever ? xEnlever : xValider) - 120;
  const TDescriptionControle lignesBas[] = {
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheSaisieDomaine, LabelAide)), .X = 15, .Y = bas,
       .L = Largeur - 30, .H = 17},
      {.Genre = kCase,
       .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieDomaine, TFicheSaisieDomaine, CheckBoxRendreCumulable)),
       .X = 15, .Y = bas + 22,
       .L = 400, .H = 17, .Legende = "EcrSaisieDomaineRendreCumulable"},
      {.Genre = kBoutonResultat,
       .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieDomaine, TFicheSaisieDomaine, BoutonValider)),
       .X = xValider,
       .Y = yBoutons, .L = 110, .H = 26, .Legende = "SupConstValider1", .Option = mrOk},
      {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheSaisieDomaine, BoutonAnnuler)), .X = xAnnuler,
       .Y = yBoutons, .L = 110, .H = 26, .Legende = "SupConstAnnuler1", .Option = mrCancel},
      {.Genre = kBoutonResultat,
       .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieDomaine, TFicheSaisieDomaine, BtnEnlever)),
       .X = xEnlever,
       .Y = yBoutons, .L = 110, .H = 26,
       .Legende = saisie.Mode == 4 ? "EcrSaisieDomaineEnleverRessource" : "EcrSaisieDomaineEnleverCours",
       .Option = mrOk},
  };
  controles_.Construire(lignesBas);
  LabelAide->SetCaption(textes.Aide);
  CheckBoxRendreCumulable->OnClick = [this](TObject*) { VerifierValidationPossible(); };
  // The removal button is built with mrOk like Valider, so the dialog's result alone does not tell
  // them apart; enlever_ does, and Lire passes it on as Supprimer.
  BtnEnlever->OnClick = [this](TObject*) { enlever_ = true; };
  SetClientHeight(yBoutons + 36);
  // Comes last because it reads the rows and the box and applies the view to controls that must
  // all exist.
  VerifierValidationPossible();
}

void TFicheSaisieDomaine::VerifierValidationPossible() {
  TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1);
  const TypeDomaineHebdomadaire semaines = l1 ? l1->Domaine() : TypeDomaineHebdomadaire();
  const Integer valeur = l1 ? l1->Valeur() : 0;
  TVueSaisieDomaine vue;
  // The grade is passed as a function, so the trial change is made only if ReglerVueSaisieDomaine
  // asks for it. The function holds references to locals and is good for the length of this call
  // only.
  ReglerVueSaisieDomaine(saisie_, semaines, CheckBoxRendreCumulable->Checked(),
                         [&] { return NiveauChangement(saisie_.Mode, semaines, valeur); }, vue);
  controles_.Appliquer(vue);
}

void TFicheSaisieDomaine::Lire(TSaisiePeriode& saisie) const {
  // The weeks are written back for a removal too, so a caller has to look at Supprimer before
  // using them. NombreSeances changes in mode 2 only, since elsewhere the value may be a count of
  // weeks.
  if (TQSSkinCustomDomaine* l1 = DomaineEnSaisie->Domaine(1)) {
    saisie.Semaines = l1->Domaine();
    if (saisie.Mode == 2) saisie.NombreSeances = l1->Valeur();
  }
  // A tick left in a hidden box does not count.
  saisie.RendreCumulable = CheckBoxRendreCumulable->Visible() && CheckBoxRendreCumulable->Checked();
  saisie.Supprimer = enlever_;
}

namespace {
bool saisieOuverte = false;
TQSSkinCustomDomaine* editeurSource = nullptr;
}  // namespace

// Keeps the former source so that uses may nest: with A set and then B inside it, B's end brings
// back A and A's end what was there before. The objects must therefore end in the reverse order of
// their creation.
TEditeurSourceSaisieDomaine::TEditeurSourceSaisieDomaine(TQSSkinCustomDomaine* editeur) : ancien_(editeurSource) {
  editeurSource = editeur;
}

TEditeurSourceSaisieDomaine::~TEditeurSourceSaisieDomaine() { editeurSource = ancien_; }

TQSSkinCustomDomaine* EditeurSourceSaisieDomaine() { return editeurSource; }

bool SaisieDomaineOuverte() { return saisieOuverte; }

bool SaisirDomaine(TSaisiePeriode& saisie) {
  // The session count's bounds are the source row's, when it has some.
  if (editeurSource && editeurSource->ValeurMaximale() >= editeurSource->ValeurMinimale()) {
    // Written before the dialog opens because its constructor works out the limits from saisie;
    // they stay set even if the user cancels.
    saisie.MinimumSource = editeurSource->ValeurMinimale();
    saisie.MaximumSource = editeurSource->ValeurMaximale();
  }
  auto* f = NewForm<TFicheSaisieDomaine>(Application, saisie);
  AppliquerDonneesSkin(f, 1);
  saisieOuverte = true;
  const bool ok = f->ShowModal() == mrOk;
  saisieOuverte = false;
  // Read before Free, while the controls still exist. On a cancel the weeks and the options of
  // saisie stay as the caller gave them.
  if (ok) f->Lire(saisie);
  f->Free();
  return ok;
}

void InstallerSaisieDomaine() {
  ServicesAffDomaine.SaisirPeriode = SaisirDomaine;
  // The week treatments' questions and messages in the message box; the
  // courses that pose a problem extracted when the user asks for it.
  ServicesAffDomaine.Question = [](const std::string& texte) { return DemanderCours(texte); };
  // Answers with the same question box as Question; the extraction itself is a separate hook, set
  // below.
  ServicesAffDomaine.ProposerExtraction = [](const std::string& texte) { return DemanderCours(texte); };
  ServicesAffDomaine.Information = [](const std::string& texte) { AfficherMessageHook(8, texte, "", MB_Ok); };
  ServicesAffDomaine.ExtraireCoursListe = [](const std::vector<Cardinal>& cours) {
    TEnsembleNumeros liste;
    // The numbers are inserted in sorted order, so the order of the list received is not kept for
    // the extraction.
    for (Cardinal c : cours) TableIndInsererTrie(c, liste);
    ExtraireCoursTableIndices(liste);
  };
}

void DesinstallerSaisieDomaine() {
  ServicesAffDomaine.SaisirPeriode = nullptr;
  ServicesAffDomaine.Question = nullptr;
  ServicesAffDomaine.ProposerExtraction = nullptr;
  ServicesAffDomaine.Information = nullptr;
  ServicesAffDomaine.ExtraireCoursListe = nullptr;
}
