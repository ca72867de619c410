/*
 * Gathers one course into a TCoursImprime in a single pass. The course record is copied first and
 * gives the plain fields and the weeks; helper calls then supply the column texts, the site and
 * the colours, and a walk over the course's links fills the resource lists through AjouterLien.
 * Many of these helpers take no course number, so the wanted course has to be the current one
 * before the call. The last step reads that course again by its number.
 */
#include "print/modele/LectureCoursListe.h"

#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/TriCours.h"

namespace {

// Adds the link's resource to its list; the links of one room come once,
// counted, their weeks united.
void AjouterLien(std::vector<TRessourceCoursImprimee>& liste, Cardinal ressource, const std::string& nom,
                 const TypeDomaineHebdomadaire& semaines, Byte genre, std::vector<Cardinal>& numeros) {
  // numeros runs parallel to liste: the number at index i belongs to entry i. A teacher linked for
  // weeks 1-3 and again for 5-6 ends as one entry with weeks 1-3 and 5-6 and Liens 2; the name and
  // kind of the first link are kept.
  for (std::size_t i = 0; i < numeros.size(); ++i)
    if (numeros[i] == ressource) {
      liste[i].Semaines += semaines;
      ++liste[i].Liens;
      return;
    }
  // Liens keeps its default of 1, so the first repeat brings it to 2. Both vectors grow together,
  // or the indices would no longer match.
  TRessourceCoursImprimee r;
  r.Nom = nom;
  r.Semaines = semaines;
  r.Genre = genre;
  liste.push_back(std::move(r));
  numeros.push_back(ressource);
}

}  // namespace

TCoursImprime LireCoursImprimeCourant(const TypeDomaineHebdomadaire& travail, bool couleur) {
  TCoursImprime c;
  const TypeCours* f = TableCours();
  // Without a table or a current course the caller gets the defaults: a simple course with no
  // weeks, texts or resources.
  if (!f || CoursCourant() == 0) return c;
  const Cardinal cours = CoursCourant();
  // A copy, so x keeps this course's values even if a later call changes the record f points to.
  const TypeCours x = *f;
  c.Genre = x.Genre;
  c.Etat = x.Etat;
  c.Mobile = x.SeancesMobiles != 0;
  c.Variable = x.ModePlace != MP_Fixe;
  c.GenreVariabilite = x.ModePlace;
  c.IndicateursRegroupement = x.DifferencesFamille;
  const Integer parJour = PlacesParJour();
  // Place counts from 0 across the days: with 10 places a day, place 23 gives 23 / 10 + 1 = day 3.
  // A course without a place, or a zero day length, falls back to day 1 and avoids the division.
  c.Jour = parJour > 0 && EtatPlace(x.Etat) ? Integer(x.Place) / parJour + 1 : 1;
  c.NombreSeances = Integer(x.NombreSeances);
  c.SemainesCours = EtatPlace(x.Etat) ? x.Semaines : x.SemainesPotentielles;
  c.Semaines = c.SemainesCours * travail;
  c.CouleurEtat = TColor(CouleurEtatCours(x.Etat));

  // A simple course has no family, so the question is not asked; Commun stays false and the row
  // builder writes its attributes anyway.
  auto partage = [&](Byte colonne) { return c.Genre != GC_Simple && ValeurPartageeCours(colonne); };
  c.Duree = {TexteDureeCours(), partage(colonne_cours::Duree)};
  c.Effectif = {TexteEffectifListeCours(), partage(colonne_cours::Eff)};
  c.EffectifCalcule = {TexteEffectifCalculeListeCours(), partage(colonne_cours::EffCalcule)};
  c.Typologie = {LibelleTypologieCours(), partage(colonne_cours::Typologie)};
  c.Ponderation = {TexteCoefficientPonderation(x.Ponderation), partage(colonne_cours::Pond)};
  c.PonderationT2 = {TexteCoefficientPonderation(x.PonderationT2), partage(colonne_cours::PondT2)};
  if (couleur) c.CouleurTypologie = CouleurTypologieCours();
  bool suite = false;
  c.Memo = {PremiereLigneMemoCours(suite), partage(colonne_cours::Memo)};
  c.Site.Commun = partage(colonne_cours::Site);
  if (TSites* sites = SitesInstance()) {
    // The course's own site, else the one its rooms use over the working
    // weeks; rooms on several sites over the same weeks leave it undetermined.
    Cardinal site = 0;
    bool unSite = false;
    c.SiteDetermine = sites->SiteDe(2, site, travail, &unSite);
    // When the site is determined, site 0 with unSite set means several sites, shown as the rooms'
    // label between << and >>. Site 0 with unSite unset leaves the text empty and SiteConnu false.
    const bool plusieurs = site == 0 && unSite;
    c.SiteConnu = site != 0 || plusieurs;
    if (!c.SiteDetermine)
      c.Site.Texte = TraduireCle("EcrCoursAffSiteAucunAvecIncoh\xE9rence");
    else if (plusieurs)
      c.Site.Texte = "<<" + LibelleSallesCours(travail, 3) + ">>";
    else if (site != 0)
      c.Site.Texte = sites->NomSite(site);
    if (couleur && c.SiteConnu && c.SiteDetermine)
      c.CouleurSite = site != 0 ? sites->CouleurSite(site) : CouleurSiteDuDomaine(travail, false);
  }
  if (c.Genre != GC_Fils) c.Regroupement = LibelleRegroupementCours();
  c.DureePlacee = TexteHeure(Integer(DureePlaceeSurPeriodeCours()));
  c.DureeAnnuelle = TexteHeure(Integer(DureeAnnuelleCours()));
  c.JourHeure = LibellePlaceCours(true);
  // The course's own subject, read by its number: the subjects table's
  // current record is another course's (or the list's) and stays so.
  c.Matiere = NomMatiere(x.Matiere);
  TFicheMatiere matiere{};
  // If the table or the subject is missing, CouleurMatiere stays white, and colour mode 0 below
  // copies that white.
  if (couleur && TableMatieres() && XiCopierFiche(TableMatieres(), x.Matiere, &matiere))
    c.CouleurMatiere = TColor(matiere.Couleur);
  // The course's colour as the user colours the courses: by subject, by
  // typology or by the site over its placed working weeks.
  if (couleur) {
    TParametresUtilisateur* p = ParametresUtilisateur();
    // Without user parameters the subject's colour is used, as in mode 0.
    switch (p ? p->ModeCouleurCours() : 0) {
      case 0: c.CouleurCours = c.CouleurMatiere; break;
      case 1: c.CouleurCours = CouleurTypologieCours(); break;
      case 2: c.CouleurCours = CouleurSiteDuDomaine(travail * x.Semaines, false); break;
      default: break;
    }
  }
  c.Proprietaire = LibelleProprietaireCours();
  c.DernierModifiant = LibelleInitialesMarquageCours();
  c.DateModif = TexteDateModificationCours();
  c.DerniereModif = LibelleCodeMarquageCours();
  c.Protection = x.Protege == 1;
  c.ProtegeContreUtilisateur = c.Protection && AccesAuCoursProtege();
  if (c.Genre != GC_Pere) {
    TypeDomaineHebdomadaire depassees;
    // The check runs over weeks 1 to 52, not just the working weeks. effectifs is there to receive
    // the call's figures; the flag needs just a successful call and at least one week in
    // depassees.
    Integer effectifs[52] = {};
    c.CapaciteInsuffisante = EffectifsParSemaineCours(TypeDomaineHebdomadaire::Intervalle(1, 52), 0, depassees,
                                                      effectifs) &&
                             !depassees.EstVide();
  }

  // The resources over W, each link with its weeks.
  std::vector<Cardinal> profs, groupes, classes, salles;
  // Groups and classes are collected apart because the choice between them can be made only after
  // the walk.
  std::vector<TRessourceCoursImprimee> lesGroupes, lesClasses;
  ParcourirRessourcesDuCours(
      [&] {
        const TypeRelationCours* l = TableRelationsCours();
        const Cardinal r = l->Ressource;
        const Byte genre = l->Genre;
        const std::string nom = NomRessourceCourante();
        switch (genre) {
          case GenreProfesseur: AjouterLien(c.Professeurs, r, nom, l->Semaines, 0, profs); break;
          case GenreGroupe: AjouterLien(lesGroupes, r, nom, l->Semaines, 1, groupes); break;
          case GenreClasse: AjouterLien(lesClasses, r, nom, l->Semaines, 0, classes); break;
          // Parts join the class list with kind 2, which the row builder turns into bold italic.
          case GenrePartieTD:
          case GenrePartieOption: AjouterLien(lesClasses, r, nom, l->Semaines, 2, classes); break;
          case GenreSalle: AjouterLien(c.Salles, r, nom, l->Semaines, 0, salles); break;
          default: break;
        }
        return false;
      },
      true, c.Semaines, false);
  // A single group is enough to drop the classes and parts from the print.
  c.Classes = lesGroupes.empty() ? std::move(lesClasses) : std::move(lesGroupes);
  // Has to stay after the helper calls and the walk, so that the caller finds the table on the
  // course it started from.
  LireCours(cours);
  return c;
}
