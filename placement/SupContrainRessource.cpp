// A resource's own constraints within the valuation of a course (its
// unavailabilities and wishes, a TD part's partition) and the collection
// of its other courses, which the link constraints then read.
#include <algorithm>
#include <span>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStoreGenerations.h"
#include "placement/SupContrainCaches_p.h"
#include "placement/SupContrainEtat_p.h"

namespace placement::contraintes {

void IndisponibilitesDeRessource() {
  if (!Indisponibilites()) return;
  for (const TFicheIndisponibilite& f : IndisponibilitesLues()) {
    const TypeDomaineHebdomadaire w = f.Semaines * E.Wr;
    if (w.EstVide()) continue;
    AppliquerIntervalle(f, w, CD_IndispoRessource, CD_VoeuRessource, 6, true);
    if (E.EvaluateurDemarre && f.Type == 1)
      E.Enregistrements.push_back({false, Integer(f.PremierePlace), Integer(f.DernierePlace), EnMasque(w)});
  }
}

// Courses of the other parts of a TD part's partition at the same place,
// of the same duration, draw the course there: 500 for each link of such a
// course to a part of the partition whose weeks meet the resource's.
//
// A course often links many parts of one partition, and the partitions'
// placed links change only when a course is placed, moved or taken out:
// each partition's links are kept (PartitionsVues), with its placed links
// by start place. An evaluation then only filters them on its duration,
// its course and its weeks.
void PartiesDePartition() {
  if (E.Genre != GenrePartieTD || !PartieAPartition(E.Ressource)) return;
  TGardePartition garde;
  if (E.Wr.EstVide()) return;
  const Masque wr = EnMasque(E.Wr);
  TLiensPartition& t = LiensPartitionCourante();
  if (LecturesEvaluation) LecturesEvaluation->Partitions.emplace_back(t.Numero, wr);
  if (!t.Compte || t.N != E.N || t.Cours != E.Cours || t.Wr != wr) {
    t.Compte = true;
    t.N = E.N;
    t.Cours = E.Cours;
    t.Wr = wr;
    t.Fois.clear();
    // Only the links of the duration can count: those of Liens with it, in
    // the same order, so the same places come with the same sums.
    const std::vector<TLienPlace>& liens = LiensDeDuree(t, E.N);
    for (std::size_t i = 0; i < liens.size();) {
      const Integer place = liens[i].Place;
      Integer fois = 0;
      for (; i < liens.size() && liens[i].Place == place; ++i)
        if (liens[i].Duree == E.N && liens[i].Cours != E.Cours && (liens[i].Semaines & wr) != 0)
          fois += liens[i].Nombre;
      if (fois > 0) t.Fois.emplace_back(place, fois);
    }
  }
  // Each place's links at once: the same value added as many times.
  for (const auto& [place, fois] : t.Fois)
    if (place >= 0 && place < E.Places)
      E.Table->AjouterValeurSemaines(place, E.Wr, 500, fois, E.Ressource, E.Lien, true, CD_Partition);
}

// --- the other courses of the resource -------------------------------------------------------

namespace {

Cardinal PereDe(Cardinal cours) {
  return UniteRelationsParenteCours.SansBouger(Cardinal(0), [cours] {
    return UniteRelationsParenteCours.Chercher(IndexRelationsParenteCours::Fils,
                                               [cours] { TableRelationsParenteCours()->Fils = cours; })
               ? TableRelationsParenteCours()->Pere
               : Cardinal(0);
  });
}

// An other course of the resource, once its link passed the filters.
// Its weeks as a mask (the seven bytes of the week set, so empty exactly
// when the set is).
void NoterAutreCours(Cardinal lien, Cardinal cours, Masque semaines, Integer place, Integer duree, Byte etat,
                     Cardinal matiere, Integer valeur) {
  E.Autres.push_back({lien, cours, semaines & SeptOctets, place, duree, etat, matiere, valeur});
  if (CoursRencontres) CoursRencontres->insert(cours);
  if (E.EvaluateurDemarre && lien != E.DernierLienCompte && cours != E.Parametres.CoursIgnore && semaines != 0)
    E.Enregistrements.push_back({true, place, duree, semaines});
  E.DernierLienCompte = lien;
}

// A parent's own children count only locked, and within the states asked.
bool FilsEcarte(Cardinal cours, Byte etat) {
  if (!E.Pere || PereDe(cours) != E.Cours) return false;
  if (etat != EC_Verrouille && etat != EC_VerrouilleSouple) return true;
  return E.FilsRestreints && !((E.EtatsFils >> (etat & 7)) & 1);
}

// The resource's links filtered on the course and its weeks, then on their
// courses: placed, not parents. What the link constraints read of each
// course comes from its kept fields (CoursLu); while the displacement
// switch is set (the other courses' placement values are read) the links
// are walked as they stand in the tables. The met courses are collected
// from the kept links as well: they pass the same filters in the same
// order, and the placement value they lack is read only under the
// displacement switch.
void CollecterLiensDe(Cardinal ressource) {
  if (LecturesEvaluation) LecturesEvaluation->Ressources.emplace_back(ressource, EnMasque(E.Wr));
  if (!DeplacementActif) {
    // A parent's children are looked for only for a parent (FilsEcarte
    // answers false at once otherwise; noting a course changes not E.Pere).
    const Masque wr = EnMasque(E.Wr);
    const bool pere = E.Pere;
    const std::span<const TLienRessource> liens = LiensDe(ressource);
    CoursEcrits.Lire(XiGenerationSurveillee(TableCours()));
    const Masque* semaines = LiensRessources.Semaines.data();
    const std::vector<Byte>& ecartes = CoursEcartes;  // CoursLu may make it longer
    for (const TLienRessource& k : liens) {
      const Masque sl = semaines[k.Semaines];
      if (k.Cours == E.Cours || (sl & wr) == 0 || (k.Cours < ecartes.size() && ecartes[k.Cours])) continue;
      const TCoursLu& c = CoursLu(k.Cours);
      if (!c.Existe || c.Genre == GC_Pere || !EtatPlace(c.Etat)) continue;
      if ((pere && FilsEcarte(k.Cours, c.Etat)) || Cardinal(c.Place) >= Cardinal(E.Places)) continue;
      NoterAutreCours(k.Lien, k.Cours, c.Semaines & wr & sl, c.Place, c.Duree, c.Etat, c.Matiere, 0);
    }
    return;
  }
  TypeRelationCours* l = TableRelationsCours();
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::RessourceCours, [&] { l->Ressource = ressource; },
      [&] { return l->Ressource == ressource; },
      [&] {
        if (l->Cours == E.Cours || (l->Semaines * E.Wr).EstVide()) return false;
        TypeCours c;
        if (!XiCopierFiche(TableCours(), l->Cours, &c) || c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
        if (FilsEcarte(l->Cours, c.Etat) || c.Place >= Cardinal(E.Places)) return false;
        NoterAutreCours(XiNumeroCourant(l), l->Cours, EnMasque(c.Semaines * E.Wr * l->Semaines), Integer(c.Place),
                        Integer(c.Duree), c.Etat, c.Matiere, c.ValeurPlacement);
        return false;
      });
}

// The resource reached (current) and, for a shared room, the rooms it
// carries, each once.
void CollecterLiensRessource(std::vector<Cardinal>& vues) {
  const Cardinal r = XiNumeroCourant(Ressources());
  if (std::find(vues.begin(), vues.end(), r) != vues.end()) return;
  vues.push_back(r);
  CollecterLiensDe(r);
  if (Ressources()->Genre == GenreSalle && Ressources()->Occurrences() > 1)
    PourChaqueRessourceFille(false, [&vues] {
      CollecterLiensRessource(vues);
      return false;
    });
}

}  // namespace

void CollecterLiens(bool descendre) {
  E.Autres.clear();
  TRessourcesVues& cache = RessourcesVues;
  cache.Valider();
  const Cardinal r = Ressources() ? XiNumeroCourant(Ressources()) : 0;
  std::vector<TRessourcesVues::TEntree>& table = cache.ParRessource[descendre ? 1 : 0];
  if (r >= table.size()) table.resize(std::size_t(r) + 1);
  TRessourcesVues::TEntree& t = table[r];
  if (r != 0 && t.Epoque == cache.Epoque) {
    if (VerifierContenu()) cache.VerifierInvariants(t);
    const std::size_t dedans = std::min<std::size_t>(t.Nombre, TRessourcesVues::Dedans);
    for (std::size_t i = 0; i < dedans; ++i) CollecterLiensDe(t.Premieres[i]);
    for (std::size_t i = dedans; i < t.Nombre; ++i) CollecterLiensDe(cache.Reste[t.Debut + i - dedans]);
    return;
  }
  // Found again (the walk collects as it goes), then kept (but without a
  // resource: nothing would find them).
  std::vector<Cardinal>& vues = cache.Vues;
  vues.clear();
  TraiterRessourceSelonGenreMethode(true, descendre, nullptr, [&vues](void*) {
    CollecterLiensRessource(vues);
    return false;
  });
  if (r != 0) cache.Garder(t);
}

}  // namespace placement::contraintes
