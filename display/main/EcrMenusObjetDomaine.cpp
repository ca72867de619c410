// The menus module's period selector (TFicheMenus::ActualiserObjetDomaine
// and its exception timer): what the idle update reads of the base, the
// displays, the course card and the moved block, and the rows it sets from
// that, only when the reading changed.
#include <memory>

#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "display/OngletsCourants.h"
#include "display/lists/FicheGrilleDisponibilites.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/EditionObjetDomaine.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSaisieDomaine.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/settings/ServicesEcran.h"

struct TFicheMenus::TLectureObjetDomaine {
  TContexteObjetDomaine Contexte;
  TSemainesT1 T1;
  TRoleLigneDomaine Edition = RLD_Aucune;
  TypeDomaineHebdomadaire Cours, CoursPartielles, Potentielles, PotentiellesPartielles, Verrou, Travail, Actif;
  bool EditionDomaine = false, EditionValeur = false, Timer = false;
  Integer Lignes = 0;
  TDateTime PremierJour = 0;
  TColor Couleur = 0;
  TSemainesFicheDomaine Partie;
  TypeDomaineHebdomadaire Feriees;
  TDiagnosticsSelecteur Diagnostics;  // of the block moved for the one selected course
  TPlaceGrilleEnfoncee PlaceEnfoncee;  // on a resource's availability grid
  bool operator==(const TLectureObjetDomaine&) const = default;
};

void TFicheMenus::ActualiserObjetDomaine() {
  TQSSkinObjetDomaine* od = ecran_->ObjetDomaine;
  if (!od) return;
  if (!FichierOWK().Charge()) {
    od->SetVisible(false);
    legende_ = false;
    semainesT1_.Oublier();
    lignesActives_.reset();
    derniereLecture_.reset();
    return;
  }
  if (!od->Visible()) od->SetVisible(true);
  if (SaisieDomaineOuverte() || TraitementObjetDomaineEnCours()) return;
  Integer n = od->NombreDomaines();
  TQSSkinCustomDomaine* travail = od->Domaine(PositionLigneDomaine(RLD_FiltreTravail, n));
  TQSSkinCustomDomaine* potentiel = od->Domaine(PositionLigneDomaine(RLD_Potentiel, n));
  TQSSkinCustomDomaine* periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, n));
  TQSSkinCustomDomaine* ressource = od->Domaine(PositionLigneDomaine(RLD_Ressource, n));
  if (!travail || !periode || !ressource) return;

  TContexteObjetDomaine c;
  c.BaseOuverte = true;
  TParametresBase* base = ParametresBase();
  c.OptionCFA = base && base->CFA();
  c.Consultation = ModeTravail == 2;
  c.TypeListe = TypeListeCourante;
  c.CleAffichage = CleAffichageCourant();
  c.AffichageServices = AffichageServicesActif;
  c.ListeCoursCourante = c.TypeListe == 8 || (c.TypeListe == 0 && c.CleAffichage == "PLANNINGJOUR");
  c.ListeRessourceCourante =
      !c.AffichageServices && (c.TypeListe == 3 || c.TypeListe == 4 || c.TypeListe == 6 || c.TypeListe == 7);
  c.AffichageGrille = AffichageGrilleActif;
  c.AffichageCoursDeRessource = AffichageCoursDeRessourceActif;
  c.AffichagePlanning = AffichagePlanningActif;
  c.AffichagePlanningHebdomadaire = AffichagePlanningHebdomadaireActif;
  c.LigneServicesSelectionnee = c.AffichageServices && !LignesServicesSelectionnees.empty();
  const DonneesFicheCours* fiche = FicheCoursCourante();
  c.CoursFiche = fiche ? Integer(fiche->Cours.size()) : 0;
  if (TFicheCours* f = FicheCoursFenetre(); f && f->MultiListes) {
    c.LignesFicheSelectionnees = f->MultiListes->NombreLignesSelectionnees();
    if (f->MultiListes->ListCount() > 0) c.LignesPremiereListeSelectionnees = f->MultiListes->Liste(1)->NombreLignesSelectionnees();
  }

  // In the apprentice-centre legend, the overrun weeks of the one teacher
  // selected.
  const TSemainesT1 t1 = LegendeCFAApplicable(c) ? semainesT1_.Lire() : TSemainesT1{};
  c.T1SemaineVide = t1.Semaine.EstVide();
  c.T1CycleVide = t1.Cycle.EstVide();

  TLectureObjetDomaine lecture;
  lecture.Contexte = c;
  lecture.T1 = t1;
  lecture.Edition = ligneEnEdition_;
  if (fiche) {
    lecture.Cours = fiche->SemainesCours;
    lecture.CoursPartielles = fiche->SemainesCoursPartielles;
    lecture.Potentielles = fiche->SemainesPotentielles;
    lecture.PotentiellesPartielles = fiche->SemainesPotentiellesPartielles;
  }
  if (base) {
    lecture.Verrou = base->DomaineVerrouillage();
    lecture.PremierJour = base->PremiereDate();
  }
  lecture.Travail = travail->Domaine();
  lecture.Actif = ParametresUtilisateur()->Valeurs().DomaineTravail;
  lecture.EditionDomaine = periode->EditionDomaine();
  lecture.EditionValeur = periode->EditionValeur();
  lecture.Timer = TimerException->Enabled();
  lecture.Lignes = n;
  lecture.Couleur = ParametresUtilisateur()->Valeurs().CouleurPeriodes;
  lecture.Partie = LireSemainesFicheDomaine(fiche);
  lecture.Feriees = FeriesCoursUnique(fiche);
  if (fiche) {
    // The block moved on a grid for the one selected course, and the card's
    // one selected resource row.
    Cardinal ressourceFiche = 0;
    if (TFicheCours* f = FicheCoursFenetre(); f && f->RessourcesSelectionnees().size() == 1)
      ressourceFiche = f->RessourcesSelectionnees().front();
    lecture.Diagnostics =
        DiagnosticsSelecteurPeriodes(BlocDeplaceCourant(), fiche->Cours, lecture.Partie.Potentiel, ressourceFiche);
  }
  lecture.PlaceEnfoncee = PlaceGrilleDisponibilitesEnfoncee();
  // A list may ask for a refresh though nothing read here changed.
  const bool demande = ObjetDomaineARafraichir;
  ObjetDomaineARafraichir = false;
  if (!demande && derniereLecture_ && *derniereLecture_ == lecture) return;
  derniereLecture_ = std::make_shared<TLectureObjetDomaine>(lecture);

  // The apprentice-centre legend, on its way in or out.
  const bool legende = LegendeCFAApplicable(c);
  // The potential row while the card's courses have mobile sessions (never
  // in the legend): the rows rebuilt when their number does not match.
  const bool avecPotentiel = !legende && lecture.Partie.Potentiel;
  if (n != (avecPotentiel ? 4 : 3)) {
    NumeroterLignesDomaine(avecPotentiel);
    ecran_->InitialiserObjetDomaine(avecPotentiel, true, !legende && lecture.Partie.ValeurEditable);
    n = od->NombreDomaines();
    travail = od->Domaine(PositionLigneDomaine(RLD_FiltreTravail, n));
    potentiel = od->Domaine(PositionLigneDomaine(RLD_Potentiel, n));
    periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, n));
    ressource = od->Domaine(PositionLigneDomaine(RLD_Ressource, n));
    if (!travail || !periode || !ressource) return;
    travail->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
    if (legende_ && legende) {
      ressource->SetLibelle(TraduireCle("EcrMenusT1MaxCycle"));
      periode->SetLibelle(TraduireCle("EcrMenusT1MaxSemaine"));
    }
    lignesActives_.reset();
    derniereLecture_->Lignes = n;
  }
  if (legende != legende_) {
    legende_ = legende;
    ressource->SetLibelle(TraduireCle(legende ? "EcrMenusT1MaxCycle" : "SupConstRessource...4"));
    ressource->SetCouleurSelection(TColor(legende ? 0x9BD1FF : 0x85FAFC));
    periode->SetLibelle(TraduireCle(legende ? "EcrMenusT1MaxSemaine" : "SupConstPériode_cours3"));
    periode->SetCouleurSelection(TColor(legende ? 0xFF9BC1 : 0x90FB90));
    od->SetAvecCopie(!legende);
    if (legende) travail->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
  }
  if (base) od->SetPremierJour(base->PremiereDate());
  // The information button's hint: the legend of the rows shown.
  if (const std::string aide = TraduireCle(legende ? "MFicheCFALegendeObjetDomaine" : "MFicheLegendeObjetDomaine");
      od->HintInfo() != aide)
    od->SetHintInfo(aide);

  // The course-period row's caption by what the card lets the user edit.
  if (!legende) {
    periode->SetEditionValeur(lecture.Partie.ValeurEditable);
    periode->SetEditionDomaine(true);
    const TLibelleCoursPeriode libelle =
        LibelleLigneCoursPeriode(lecture.Partie.PeriodeEditable, lecture.Partie.ValeurEditable);
    if (decalageDomaine_ < 0 && libelle.DecalageDomaine) decalageDomaine_ = periode->LeftDomaine();
    periode->SetLibelle(TraduireCle(libelle.Cle));
    if (!libelle.DecalageDomaine)
      periode->SetLeftDomaine(200);
    else if (decalageDomaine_ >= 0)
      periode->SetLeftDomaine(decalageDomaine_);
  }

  // The enabled rows; the current row when they changed.
  const TLignesDomaineActives actives = LignesDomaineActives(c, legende);
  travail->SetEnabled(true);
  periode->SetEnabled(actives.CoursPeriode);
  if (potentiel) potentiel->SetEnabled(actives.Potentiel && !legende);
  ressource->SetEnabled(actives.Ressource);
  if (!lignesActives_ || !(*lignesActives_ == actives)) {
    lignesActives_ = actives;
    od->SetItemIndexDomaines(PositionLigneDomaine(LigneDomaineCourante(actives, legende, c.Consultation), n));
  }

  // The rows' week sets.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52), vide{};
  const TypeDomaineHebdomadaire verrou = base ? base->DomaineVerrouillage() : vide;
  const auto sansRelief = [&](TQSSkinCustomDomaine* l) {
    if (l) l->SetSemainesEnRelief(vide);
  };
  switch (ligneEnEdition_) {
    case RLD_FiltreTravail: {
      travail->SetSemainesEnRelief(annee);
      travail->SetSemainesMarquees(verrou);
      travail->SetSemainesParticulieres(vide);
      sansRelief(potentiel);
      sansRelief(periode);
      sansRelief(ressource);
      ressource->SetDomaine(vide);
      switch (ActionTimerException(ligneEnEdition_, travail->Domaine().EstVide(), TimerException->Enabled())) {
        case TActionTimerException::Armer: TimerException->SetEnabled(true); break;
        case TActionTimerException::Arreter: TimerException->SetEnabled(false); break;
        case TActionTimerException::Aucune: break;
      }
      break;
    }
    case RLD_Potentiel:
    case RLD_CoursPeriode:
      sansRelief(travail);
      if (ligneEnEdition_ == RLD_Potentiel) sansRelief(periode);
      sansRelief(ressource);
      ressource->SetDomaine(vide);
      break;
    case RLD_Ressource: break;
    case RLD_Aucune: {
      // Not being edited: the row shows the user's working weeks, also when
      // a command changed them.
      if (!(travail->Domaine() == lecture.Actif)) travail->SetDomaine(lecture.Actif);
      travail->SetSemainesEnRelief(annee);
      travail->SetSemainesMarquees(verrou);
      travail->SetSemainesParticulieres(vide);
      if (legende) {
        // The cycle's overrun weeks on the resource row, the weekly ones on
        // the course-period row, and nothing else on either.
        ressource->SetDomaine(t1.Cycle);
        periode->SetDomaine(t1.Semaine);
        for (TQSSkinCustomDomaine* l : {periode, ressource}) {
          for (auto vider : {&TQSSkinCustomDomaine::SetSemainesEnRelief, &TQSSkinCustomDomaine::SetSemainesParticulieres,
                             &TQSSkinCustomDomaine::SetSemainesMarquees, &TQSSkinCustomDomaine::SetSemainesFeriees,
                             &TQSSkinCustomDomaine::SetSemainesSignalees, &TQSSkinCustomDomaine::SetSemainesSignaleesCours,
                             &TQSSkinCustomDomaine::SetSemainesSignaleesSalles,
                             &TQSSkinCustomDomaine::SetSemainesSignaleesSallesCommunes,
                             &TQSSkinCustomDomaine::SetSemainesConcernees})
            (l->*vider)(vide);
        }
        break;
      }
      for (TQSSkinCustomDomaine* l : {potentiel, periode, ressource})
        if (l) l->SetSemainesMarquees(verrou);
      if (actives.CoursPeriode && fiche) {
        periode->SetDomaine(fiche->SemainesCours);
        periode->SetValeur(lecture.Partie.Valeur);
        periode->SetSemainesFeriees(lecture.Feriees);
        if (lecture.Partie.ValeurEditable || c.Consultation) {
          const TBornesValeurPeriode bornes = BornesValeurPeriode(lecture.Partie, c.Consultation);
          periode->SetValeurMinimale(bornes.Minimum);
          periode->SetValeurMaximale(bornes.Maximum);
        }
        periode->SetSemainesParticulieres(fiche->SemainesCoursPartielles * fiche->SemainesCours);
        if (potentiel) {
          potentiel->SetDomaine(fiche->SemainesPotentielles);
          potentiel->SetSemainesParticulieres(fiche->SemainesPotentiellesPartielles * fiche->SemainesPotentielles);
        }
        if (c.Consultation) {
          sansRelief(potentiel);
          sansRelief(periode);
        } else {
          if (potentiel) potentiel->SetSemainesEnRelief(fiche->SemainesPotentielles);
          periode->SetSemainesEnRelief(periode->EditionDomaine() ? annee - verrou : vide);
        }
        // Why the moved block's place refuses weeks (every set empty without
        // one); its closed days stand for the course's holidays.
        const TDiagnosticsSelecteur& d = lecture.Diagnostics;
        if (d.AvecBloc) periode->SetSemainesFeriees(d.Feriees);
        periode->SetSemainesSignalees(d.Signalees);
        periode->SetSemainesSignaleesCours(d.SignaleesCours);
        periode->SetSemainesSignaleesSalles(d.Salles);
        periode->SetSemainesSignaleesSallesCommunes(d.SallesCommunes);
        if (potentiel) potentiel->SetSemainesConcernees(d.Concernees);
        ressource->SetSemainesSignalees(d.RessourceSignalees);
        ressource->SetSemainesSignaleesCours(d.RessourceSignaleesCours);
      } else {
        periode->SetSemainesFeriees(vide);
        for (TQSSkinCustomDomaine* l : {potentiel, periode})
          if (l) {
            l->SetDomaine(vide);
            l->SetSemainesParticulieres(vide);
            l->SetSemainesEnRelief(vide);
            l->SetSemainesFeriees(vide);
            l->SetSemainesSignalees(vide);
            l->SetSemainesSignaleesCours(vide);
            l->SetSemainesSignaleesSalles(vide);
            l->SetSemainesSignaleesSallesCommunes(vide);
            l->SetSemainesConcernees(vide);
          }
        ressource->SetSemainesSignaleesCours(vide);
        ressource->SetSemainesParticulieres(vide);
        if (const TPlaceGrilleEnfoncee& p = lecture.PlaceEnfoncee; p.Place >= 0) {
          // The place the mouse paints on a resource's grid, and its weeks.
          ressource->SetLibelle(LibellePlaceGrille(p.Place, 1));
          ressource->SetCouleurSelection(clBtnFace);
          ressource->SetSemainesSignalees(p.Semaines);
        } else {
          ressource->SetLibelle(TraduireCle("SupConstRessource...4"));
          ressource->SetCouleurSelection(TColor(0x85FAFC));
          ressource->SetSemainesSignalees(vide);
          ressource->SetSemainesEnRelief(annee - verrou);
        }
      }
      break;
    }
  }
  if (travail->CouleurSelection() != lecture.Couleur) travail->SetCouleurSelection(lecture.Couleur);
  // What the update itself changed is not a change to answer next time.
  derniereLecture_->Travail = travail->Domaine();
  derniereLecture_->Timer = TimerException->Enabled();
  derniereLecture_->EditionDomaine = periode->EditionDomaine();
  derniereLecture_->EditionValeur = periode->EditionValeur();
}

void TFicheMenus::TimerExceptionTimer() {
  TimerException->SetEnabled(false);
  ligneEnEdition_ = RLD_Aucune;
  derniereLecture_.reset();
  TQSSkinObjetDomaine* od = ecran_->ObjetDomaine;
  if (!od || !ParametresUtilisateur()) return;
  if (TQSSkinCustomDomaine* travail = od->Domaine(PositionLigneDomaine(RLD_FiltreTravail, od->NombreDomaines())))
    travail->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
}
