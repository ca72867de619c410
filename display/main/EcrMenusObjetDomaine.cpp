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

// The selector's four rows (the potential one absent when not shown).
struct TFicheMenus::TLignesObjetDomaine {
  Integer Nombre = 0;
  TQSSkinCustomDomaine* Travail = nullptr;
  TQSSkinCustomDomaine* Potentiel = nullptr;
  TQSSkinCustomDomaine* Periode = nullptr;
  TQSSkinCustomDomaine* Ressource = nullptr;
  bool Completes() const { return Travail && Periode && Ressource; }
};

TFicheMenus::TLignesObjetDomaine TFicheMenus::LignesObjetDomaine(TQSSkinObjetDomaine* od) {
  TFicheMenus::TLignesObjetDomaine l;
  l.Nombre = od->NombreDomaines();
  l.Travail = od->Domaine(PositionLigneDomaine(RLD_FiltreTravail, l.Nombre));
  l.Potentiel = od->Domaine(PositionLigneDomaine(RLD_Potentiel, l.Nombre));
  l.Periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, l.Nombre));
  l.Ressource = od->Domaine(PositionLigneDomaine(RLD_Ressource, l.Nombre));
  return l;
}

namespace {

// What the rows' rules read of the base, the displays and the course card.
TContexteObjetDomaine ContexteObjetDomaine(const DonneesFicheCours* fiche) {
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
  c.CoursFiche = fiche ? Integer(fiche->Cours.size()) : 0;
  if (TFicheCours* f = FicheCoursFenetre(); f && f->MultiListes) {
    c.LignesFicheSelectionnees = f->MultiListes->NombreLignesSelectionnees();
    if (f->MultiListes->ListCount() > 0) c.LignesPremiereListeSelectionnees = f->MultiListes->Liste(1)->NombreLignesSelectionnees();
  }
  return c;
}

// Every week set a row shows beside its own weeks, emptied.
void ViderSemainesAffichees(TQSSkinCustomDomaine* l, const TypeDomaineHebdomadaire& vide) {
  for (auto vider : {&TQSSkinCustomDomaine::SetSemainesEnRelief, &TQSSkinCustomDomaine::SetSemainesParticulieres,
                     &TQSSkinCustomDomaine::SetSemainesMarquees, &TQSSkinCustomDomaine::SetSemainesFeriees,
                     &TQSSkinCustomDomaine::SetSemainesSignalees, &TQSSkinCustomDomaine::SetSemainesSignaleesCours,
                     &TQSSkinCustomDomaine::SetSemainesSignaleesSalles,
                     &TQSSkinCustomDomaine::SetSemainesSignaleesSallesCommunes,
                     &TQSSkinCustomDomaine::SetSemainesConcernees})
    (l->*vider)(vide);
}

}  // namespace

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
  TLignesObjetDomaine l = LignesObjetDomaine(od);
  if (!l.Completes()) return;

  const DonneesFicheCours* fiche = FicheCoursCourante();
  TContexteObjetDomaine c = ContexteObjetDomaine(fiche);
  // In the apprentice-centre legend, the overrun weeks of the one teacher
  // selected.
  const TSemainesT1 t1 = LegendeCFAApplicable(c) ? semainesT1_.Lire() : TSemainesT1{};
  c.T1SemaineVide = t1.Semaine.EstVide();
  c.T1CycleVide = t1.Cycle.EstVide();
  const TLectureObjetDomaine lecture = LireObjetDomaine(c, t1, fiche, l);
  // A list may ask for a refresh though nothing read here changed.
  const bool demande = ObjetDomaineARafraichir;
  ObjetDomaineARafraichir = false;
  if (!demande && derniereLecture_ && *derniereLecture_ == lecture) return;
  derniereLecture_ = std::make_shared<TLectureObjetDomaine>(lecture);

  // The apprentice-centre legend, on its way in or out.
  const bool legende = LegendeCFAApplicable(c);
  if (!AjusterLignesObjetDomaine(legende, lecture, l)) return;
  AppliquerLegendeObjetDomaine(legende, l);
  if (!legende) AfficherLibellePeriode(lecture, l.Periode);
  // The enabled rows; the current row when they changed.
  const TLignesDomaineActives actives = LignesDomaineActives(c, legende);
  l.Travail->SetEnabled(true);
  l.Periode->SetEnabled(actives.CoursPeriode);
  if (l.Potentiel) l.Potentiel->SetEnabled(actives.Potentiel && !legende);
  l.Ressource->SetEnabled(actives.Ressource);
  if (!lignesActives_ || !(*lignesActives_ == actives)) {
    lignesActives_ = actives;
    od->SetItemIndexDomaines(PositionLigneDomaine(LigneDomaineCourante(actives, legende, c.Consultation), l.Nombre));
  }
  AfficherSemainesObjetDomaine(lecture, actives, legende, fiche, l);
  if (l.Travail->CouleurSelection() != lecture.Couleur) l.Travail->SetCouleurSelection(lecture.Couleur);
  // What the update itself changed is not a change to answer next time.
  derniereLecture_->Travail = l.Travail->Domaine();
  derniereLecture_->Timer = TimerException->Enabled();
  derniereLecture_->EditionDomaine = l.Periode->EditionDomaine();
  derniereLecture_->EditionValeur = l.Periode->EditionValeur();
}

// What the update reads: the context, the card's weeks, the rows' state,
// the moved block's diagnostics and the place pressed on a grid.
TFicheMenus::TLectureObjetDomaine TFicheMenus::LireObjetDomaine(const TContexteObjetDomaine& c, const TSemainesT1& t1,
                                                                 const DonneesFicheCours* fiche,
                                                                 const TLignesObjetDomaine& l) const {
  TParametresBase* base = ParametresBase();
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
  lecture.Travail = l.Travail->Domaine();
  lecture.Actif = ParametresUtilisateur()->Valeurs().DomaineTravail;
  lecture.EditionDomaine = l.Periode->EditionDomaine();
  lecture.EditionValeur = l.Periode->EditionValeur();
  lecture.Timer = TimerException->Enabled();
  lecture.Lignes = l.Nombre;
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
  return lecture;
}

// The potential row while the card's courses have mobile sessions (never
// in the legend): the rows rebuilt when their number does not match; false
// when the rebuilt rows are not all there.
bool TFicheMenus::AjusterLignesObjetDomaine(bool legende, const TLectureObjetDomaine& lecture,
                                            TLignesObjetDomaine& l) {
  const bool avecPotentiel = !legende && lecture.Partie.Potentiel;
  if (l.Nombre == (avecPotentiel ? 4 : 3)) return true;
  NumeroterLignesDomaine(avecPotentiel);
  ecran_->InitialiserObjetDomaine(avecPotentiel, true, !legende && lecture.Partie.ValeurEditable);
  l = LignesObjetDomaine(ecran_->ObjetDomaine);
  if (!l.Completes()) return false;
  l.Travail->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
  if (legende_ && legende) {
    l.Ressource->SetLibelle(TraduireCle("EcrMenusT1MaxCycle"));
    l.Periode->SetLibelle(TraduireCle("EcrMenusT1MaxSemaine"));
  }
  lignesActives_.reset();
  derniereLecture_->Lignes = l.Nombre;
  return true;
}

// The legend's captions and colours on its way in or out, the first day,
// and the information button's hint: the legend of the rows shown.
void TFicheMenus::AppliquerLegendeObjetDomaine(bool legende, const TLignesObjetDomaine& l) {
  TQSSkinObjetDomaine* od = ecran_->ObjetDomaine;
  if (legende != legende_) {
    legende_ = legende;
    l.Ressource->SetLibelle(TraduireCle(legende ? "EcrMenusT1MaxCycle" : "SupConstRessource...4"));
    l.Ressource->SetCouleurSelection(TColor(legende ? 0x9BD1FF : 0x85FAFC));
    l.Periode->SetLibelle(TraduireCle(legende ? "EcrMenusT1MaxSemaine" : "SupConstPériode_cours3"));
    l.Periode->SetCouleurSelection(TColor(legende ? 0xFF9BC1 : 0x90FB90));
    od->SetAvecCopie(!legende);
    if (legende) l.Travail->SetDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail);
  }
  if (TParametresBase* base = ParametresBase()) od->SetPremierJour(base->PremiereDate());
  if (const std::string aide = TraduireCle(legende ? "MFicheCFALegendeObjetDomaine" : "MFicheLegendeObjetDomaine");
      od->HintInfo() != aide)
    od->SetHintInfo(aide);
}

// The course-period row's caption by what the card lets the user edit.
void TFicheMenus::AfficherLibellePeriode(const TLectureObjetDomaine& lecture, TQSSkinCustomDomaine* periode) {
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

// The rows' week sets, by the row being edited.
void TFicheMenus::AfficherSemainesObjetDomaine(const TLectureObjetDomaine& lecture,
                                               const TLignesDomaineActives& actives, bool legende,
                                               const DonneesFicheCours* fiche, const TLignesObjetDomaine& l) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52), vide{};
  const TypeDomaineHebdomadaire& verrou = lecture.Verrou;
  const auto sansRelief = [&](TQSSkinCustomDomaine* r) {
    if (r) r->SetSemainesEnRelief(vide);
  };
  switch (ligneEnEdition_) {
    case RLD_FiltreTravail: {
      l.Travail->SetSemainesEnRelief(annee);
      l.Travail->SetSemainesMarquees(verrou);
      l.Travail->SetSemainesParticulieres(vide);
      sansRelief(l.Potentiel);
      sansRelief(l.Periode);
      sansRelief(l.Ressource);
      l.Ressource->SetDomaine(vide);
      switch (ActionTimerException(ligneEnEdition_, l.Travail->Domaine().EstVide(), TimerException->Enabled())) {
        case TActionTimerException::Armer: TimerException->SetEnabled(true); break;
        case TActionTimerException::Arreter: TimerException->SetEnabled(false); break;
        case TActionTimerException::Aucune: break;
      }
      break;
    }
    case RLD_Potentiel:
    case RLD_CoursPeriode:
      sansRelief(l.Travail);
      if (ligneEnEdition_ == RLD_Potentiel) sansRelief(l.Periode);
      sansRelief(l.Ressource);
      l.Ressource->SetDomaine(vide);
      break;
    case RLD_Ressource: break;
    case RLD_Aucune: {
      // Not being edited: the row shows the user's working weeks, also when
      // a command changed them.
      if (!(l.Travail->Domaine() == lecture.Actif)) l.Travail->SetDomaine(lecture.Actif);
      l.Travail->SetSemainesEnRelief(annee);
      l.Travail->SetSemainesMarquees(verrou);
      l.Travail->SetSemainesParticulieres(vide);
      if (legende) {
        // The cycle's overrun weeks on the resource row, the weekly ones on
        // the course-period row, and nothing else on either.
        l.Ressource->SetDomaine(lecture.T1.Cycle);
        l.Periode->SetDomaine(lecture.T1.Semaine);
        for (TQSSkinCustomDomaine* r : {l.Periode, l.Ressource}) ViderSemainesAffichees(r, vide);
        break;
      }
      for (TQSSkinCustomDomaine* r : {l.Potentiel, l.Periode, l.Ressource})
        if (r) r->SetSemainesMarquees(verrou);
      if (actives.CoursPeriode && fiche)
        AfficherSemainesCoursFiche(lecture, *fiche, l);
      else
        AfficherSemainesSansCours(lecture, l);
      break;
    }
  }
}

// The card's courses on the course-period and potential rows, with why the
// moved block's place refuses weeks.
void TFicheMenus::AfficherSemainesCoursFiche(const TLectureObjetDomaine& lecture, const DonneesFicheCours& fiche,
                                             const TLignesObjetDomaine& l) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52), vide{};
  TQSSkinCustomDomaine* periode = l.Periode;
  TQSSkinCustomDomaine* potentiel = l.Potentiel;
  const bool consultation = lecture.Contexte.Consultation;
  periode->SetDomaine(fiche.SemainesCours);
  periode->SetValeur(lecture.Partie.Valeur);
  periode->SetSemainesFeriees(lecture.Feriees);
  if (lecture.Partie.ValeurEditable || consultation) {
    const TBornesValeurPeriode bornes = BornesValeurPeriode(lecture.Partie, consultation);
    periode->SetValeurMinimale(bornes.Minimum);
    periode->SetValeurMaximale(bornes.Maximum);
  }
  periode->SetSemainesParticulieres(fiche.SemainesCoursPartielles * fiche.SemainesCours);
  if (potentiel) {
    potentiel->SetDomaine(fiche.SemainesPotentielles);
    potentiel->SetSemainesParticulieres(fiche.SemainesPotentiellesPartielles * fiche.SemainesPotentielles);
  }
  if (consultation) {
    if (potentiel) potentiel->SetSemainesEnRelief(vide);
    periode->SetSemainesEnRelief(vide);
  } else {
    if (potentiel) potentiel->SetSemainesEnRelief(fiche.SemainesPotentielles);
    periode->SetSemainesEnRelief(periode->EditionDomaine() ? annee - lecture.Verrou : vide);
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
  l.Ressource->SetSemainesSignalees(d.RessourceSignalees);
  l.Ressource->SetSemainesSignaleesCours(d.RessourceSignaleesCours);
}

// No course on the card's rows: they are emptied; the resource row shows
// the place the mouse paints on a resource's grid and its weeks.
void TFicheMenus::AfficherSemainesSansCours(const TLectureObjetDomaine& lecture, const TLignesObjetDomaine& l) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52), vide{};
  TQSSkinCustomDomaine* ressource = l.Ressource;
  l.Periode->SetSemainesFeriees(vide);
  for (TQSSkinCustomDomaine* r : {l.Potentiel, l.Periode})
    if (r) {
      r->SetDomaine(vide);
      r->SetSemainesParticulieres(vide);
      r->SetSemainesEnRelief(vide);
      r->SetSemainesFeriees(vide);
      r->SetSemainesSignalees(vide);
      r->SetSemainesSignaleesCours(vide);
      r->SetSemainesSignaleesSalles(vide);
      r->SetSemainesSignaleesSallesCommunes(vide);
      r->SetSemainesConcernees(vide);
    }
  ressource->SetSemainesSignaleesCours(vide);
  ressource->SetSemainesParticulieres(vide);
  if (const TPlaceGrilleEnfoncee& p = lecture.PlaceEnfoncee; p.Place >= 0) {
    ressource->SetLibelle(LibellePlaceGrille(p.Place, 1));
    ressource->SetCouleurSelection(clBtnFace);
    ressource->SetSemainesSignalees(p.Semaines);
  } else {
    ressource->SetLibelle(TraduireCle("SupConstRessource...4"));
    ressource->SetCouleurSelection(TColor(0x85FAFC));
    ressource->SetSemainesSignalees(vide);
    ressource->SetSemainesEnRelief(annee - lecture.Verrou);
  }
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
