/*
 * Checks and carries out the changes that tie components to groups. An addition runs the full
 * check, creates the relation, then passes the component on to the group's courses; a removal
 * checks that the group may lose it, deletes the relation, then takes it off those courses. Both
 * move the resource table's current record, which a guard restores, and reach the courses through
 * the hooks of ServicesCompositionGroupes. The headcount sum stands apart and works on the current
 * resource.
 */
#include "data/resources/CompositionGroupes.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

TServicesCompositionGroupes ServicesCompositionGroupes;

namespace {

bool EstComposante(Byte genre) { return genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption; }

bool EstGroupe(Cardinal numero) { return EstRessourceExistante(numero) && GenreDeRessource(numero) == GenreGroupe; }

bool EstComposanteExistante(Cardinal numero) {
  return EstRessourceExistante(numero) && EstComposante(GenreDeRessource(numero));
}

// The course table's current record saved around a change of the group.
class TGardeCoursCourant {
 public:
  TGardeCoursCourant() {
    ServicesCompositionGroupes.EmpilerCoursCourant();
  }
  ~TGardeCoursCourant() {
    ServicesCompositionGroupes.DepilerCoursCourant();
  }
  TGardeCoursCourant(const TGardeCoursCourant&) = delete;
  TGardeCoursCourant& operator=(const TGardeCoursCourant&) = delete;
};

bool ParcourirCours(Cardinal ressource, const std::function<bool(Cardinal)>& routine) {
  return ServicesCompositionGroupes.ParcourirCoursDeRessource(ressource, routine);
}

// Gives every course of the group the component, or takes it away; a
// course the user may not change goes to the course data's own treatment.
void PorterAuxCoursDuGroupe(Cardinal groupe, Cardinal composante, bool ajout) {
  const TServicesCompositionGroupes& s = ServicesCompositionGroupes;
  XiLire(Ressources(), groupe);
  ParcourirCours(groupe, [&](Cardinal cours) {
    // Asked course by course, so one group may have some courses changed directly and others
    // handed to the treatment for protected ones.
    if (s.AccesAuCoursProtege(cours))
      s.TraiterCoursProtegeDuGroupe(cours, groupe, composante, ajout);
    else if (ajout)
      s.AjouterRessourceAuCours(cours, composante);
    else
      s.RetirerRessourceDuCours(cours, composante);
    return false;
  });
}

// The component, a class carrying it or one of its parts is a member of
// the group.
bool DejaMembre(Cardinal composante, Cardinal groupe) {
  if (ExisteRelation(groupe, composante)) return true;
  // Classes above the component and parts below it are gathered first, then tested. If group G
  // holds class C, a part of C is refused through C; if G holds the part, C is refused through
  // EnsemblePartiesDeClasse. A class found both ways is just tested twice.
  std::vector<Cardinal> parentes;
  if (XiLire(Ressources(), composante)) {
    PourChaqueRessourceMere(GenreClasse, [&parentes] {
      parentes.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
  }
  const Cardinal rattachement = RessourceDeRattachement(composante);
  if (rattachement != composante && GenreDeRessource(rattachement) == GenreClasse) parentes.push_back(rattachement);
  TEnsembleNumeros parties;
  EnsemblePartiesDeClasse(composante, parties);
  for (Cardinal i = 0; i < parties.NombreElements; ++i) parentes.push_back(parties.Elements[i]);
  for (Cardinal r : parentes) {
    if (r != composante && ExisteRelation(groupe, r)) return true;
  }
  return false;
}

}  // namespace

Integer VerifierAjoutComposante(Cardinal composante, Cardinal groupe) {
  if (!Ressources()) return ComposanteInexistante;
  if (!EstRessourceExistante(composante) || composante == groupe || !EstRessourceExistante(groupe)) {
    return ComposanteInexistante;
  }
  if (!EstComposante(GenreDeRessource(composante)) || GenreDeRessource(groupe) != GenreGroupe) {
    return ComposanteMauvaisGenre;
  }
  // DejaMembre reads other resources, so the position is guarded from here on.
  TGardePosition garde(UniteRessources);
  if (DejaMembre(composante, groupe)) return ComposanteDejaMembre;
  if (!PasDeConflitHoraire(composante, groupe)) return ComposanteConflitHoraire;
  if (!CoursDeRessourceCompatibles(groupe, composante)) return ComposanteIncompatible;
  return ComposanteAcceptee;
}

bool PeutSoustraireComposante(Cardinal groupe) {
  // With 0, 2 or more members the answer is true without a look at the courses. With exactly 1,
  // the routine stops at the first course, so a true walk means there is one and the removal is
  // refused.
  if (NombreMembresDuGroupe(groupe) != 1) return true;
  return !ParcourirCours(groupe, [](Cardinal) { return true; });
}

bool AjouterComposanteAuGroupe(Cardinal composante, Cardinal groupe) {
  TEmpilementTraitement traitement(CM_AJOUTER_COMPOSANTE_AU_GROUPE);
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  if (!EstComposanteExistante(composante) || !EstGroupe(groupe)) return false;
  // Declared last of the three guards, so destroyed first: the current course comes back before
  // the resource position, and `traitement` ends after both.
  TGardeCoursCourant cours;
  if (VerifierAjoutComposante(composante, groupe) != ComposanteAcceptee) return false;
  // Answered true only once the relation exists: checks that passed are
  // not enough to report the component as added.
  if (!CreerRelation(groupe, composante)) return false;
  PorterAuxCoursDuGroupe(groupe, composante, true);
  SignalerModificationDonnees();
  return true;
}

bool SoustraireComposanteDuGroupe(Cardinal composante, Cardinal groupe) {
  TEmpilementTraitement traitement(CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE);
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  // The membership test must run before the deletion: once the last relation is gone the group
  // counts 0 members, and the test would pass.
  if (!PeutSoustraireComposante(groupe) || !EstComposanteExistante(composante) || !EstGroupe(groupe)) return false;
  TGardeCoursCourant cours;
  if (!SupprimerRelationsEntre(groupe, composante)) return false;
  PorterAuxCoursDuGroupe(groupe, composante, false);
  SignalerModificationDonnees();
  return true;
}

bool AjouterComposantesDeNoeud(Integer genreNoeud, Cardinal ressource, Cardinal groupe) {
  // The result is dropped: a refused component does not stop the walk.
  if (genreNoeud >= 3 && genreNoeud <= 5) AjouterComposanteAuGroupe(ressource, groupe);
  return false;
}

void RecalculerEffectifGroupe() {
  TFicheRessource* r = Ressources();
  if (!r || XiNumeroCourant(r) == 0 || r->Genre != GenreGroupe) return;
  // Kept because the walk over the members may move the table off the group, which is read back
  // below before its field is compared and written.
  const Cardinal groupe = XiNumeroCourant(r);
  Integer somme = 0;
  PourChaqueMembreDuGroupeCourant([&somme] {
    somme += EffectifRessource();
    return false;
  });
  // Members of 24 and 12 give 36: a stored 36 ends here, a stored 30 is replaced. A group without
  // members gets 0.
  if (!XiLire(r, groupe) || r->EffectifCalcule == somme) return;
  r->EffectifCalcule = somme;
  UniteRessources.Modifier();
}
