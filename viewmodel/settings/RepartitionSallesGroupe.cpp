// Room groups: a course's further use of a group, and the distribution of a
// group's placed courses over its member rooms, week by week, with a score
// per candidate room (see ChoisirSalle).
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/settings/GroupesDeSalles.h"

TServicesRepartitionSalles ServicesRepartitionSalles{
    THook<Byte(Cardinal)>{[](Cardinal cours) { return CopieCours(cours).ModePlace; }},
    THook<void()>{[] { RecalculerDifferencesFamilleCours(); }},
    {},
};

namespace {

using Semaines = TypeDomaineHebdomadaire;

Semaines Semaine(Integer s) { return Semaines::Intervalle(s, s); }

// The links of the course with the resource, in record-number order.
std::vector<Cardinal> LiensAvec(Cardinal cours, Cardinal ressource) {
  TEnsembleNumeros liste;
  ListerRelationsRessourceCours(ressource, cours, liste);
  std::vector<Cardinal> liens = NumerosDe(liste);
  return liens;
}

TypeRelationCours CopieLien(Cardinal lien) {
  TypeRelationCours l{};
  XiCopierFiche(TableRelationsCours(), lien, &l);
  return l;
}

// The link's weeks become `semaines` (deleted when none is left).
void DonnerSemaines(Cardinal lien, const Semaines& semaines) {
  TGardeRelationCours garde;
  if (LireRelationCours(lien)) {
    if (semaines.EstVide())
      SupprimerRelationCoursCourante();
    else
      ModifierSemainesRelationCours(semaines);
  }
}

// The course gets the room for the weeks: added to its first link with
// the room, or a new link.
void DonnerSalle(Cardinal cours, Cardinal salle, const Semaines& semaines) {
  const std::vector<Cardinal> liens = LiensAvec(cours, salle);
  if (liens.empty())
    AjouterRessourceAuCours(cours, salle, semaines);
  else
    DonnerSemaines(liens.front(), CopieLien(liens.front()).Semaines + semaines);
}

// The occupation of rooms by placed courses, week by week: the course at
// each place (0: free), built from the course links when first asked.
class TOccupationSalles {
 public:
  explicit TOccupationSalles(Cardinal places) : places_(places) {}
  Cardinal Occupant(Cardinal salle, Integer semaine, Cardinal place) {
    if (place >= places_) return 0;
    return Grille(salle, semaine).Cellules[place];
  }
  // The room is unavailable at the place that week (its unavailability records).
  bool Indisponible(Cardinal salle, Integer semaine, Cardinal place) {
    if (place >= places_) return false;
    return Grille(salle, semaine).Indisponibles[place];
  }
  void Oublier() { grilles_.clear(); }

 private:
  struct TGrille {
    Cardinal Salle;
    Integer Semaine;
    std::vector<Cardinal> Cellules;
    std::vector<bool> Indisponibles;
  };
  const TGrille& Grille(Cardinal salle, Integer semaine) {
    for (const TGrille& g : grilles_)
      if (g.Salle == salle && g.Semaine == semaine) return g;
    TGrille g{salle, semaine, std::vector<Cardinal>(places_, 0), std::vector<bool>(places_, false)};
    if (Indisponibilites()) {
      TGardePosition garde(UniteRessources);
      if (XiLire(Ressources(), salle)) {
        for (const TRectangleIndisponibilite& i : IndisponibilitesRessourceCourante()) {
          if (i.Type != 1 || !i.Semaines.Contient(semaine)) continue;
          for (Integer p = std::max(i.PremierePlace, 0); p <= i.DernierePlace && Cardinal(p) < places_; ++p)
            g.Indisponibles[std::size_t(p)] = true;
        }
      }
    }
    ParcourirCoursLiesARessource(
        salle,
        [&] {
          const TypeRelationCours* l = TableRelationsCours();
          const TypeCours* c = TableCours();
          if (!l->Semaines.Contient(semaine) || !c->Semaines.Contient(semaine) || c->Place >= places_) return false;
          for (Cardinal p = c->Place; p < std::min<Cardinal>(c->Place + c->Duree, places_); ++p)
            g.Cellules[p] = CoursCourant();
          return false;
        },
        Semaine(semaine), false, false, true);
    grilles_.push_back(std::move(g));
    return grilles_.back();
  }
  Cardinal places_;
  std::vector<TGrille> grilles_;
};

struct TRepartition {
  Cardinal Groupe = 0;
  std::vector<Cardinal> Candidates;
  Semaines Modifiables;
  Cardinal Places = 0;
  Integer PlacesParJour = 1;
  bool SansConflit = true;
  bool Repasser = false;
  bool Modifie = false;
  TOccupationSalles* Occupation = nullptr;
  std::vector<Cardinal> Membres;  // the group's member rooms
  std::vector<Cardinal> Peres;  // sorted: the parents to consolidate at the end
  void NoterPere(Cardinal pere) {
    const auto i = std::lower_bound(Peres.begin(), Peres.end(), pere);
    if (pere != 0 && (i == Peres.end() || *i != pere)) Peres.insert(i, pere);
  }
};

bool EstFils(Cardinal cours) {
  TypeCours c{};
  return XiCopierFiche(TableCours(), cours, &c) && c.Genre == GC_Fils;
}

// The parent of the course (0 when it is not a child or its link is gone).
Cardinal PereDuCours(Cardinal cours) {
  const Cardinal pere = UniteCours.SansBouger<Cardinal>(
      0, [cours] { return LireCours(cours) && TableCours()->Genre == GC_Fils ? CoursPere() : 0; });
  return pere == cours ? 0 : pere;
}

// The link loses the weeks. Left without weeks it is deleted, except for a
// child course: its link stays, empty, and its parent is noted for the
// consolidation at the end. True when a child's link was emptied.
bool RetirerSemainesDuLien(TRepartition& r, Cardinal lien, const Semaines& semaines) {
  const TypeRelationCours l = CopieLien(lien);
  const Semaines reste = l.Semaines - semaines;
  if (reste == l.Semaines) return false;
  if (!reste.EstVide() || !EstFils(l.Cours)) {
    DonnerSemaines(lien, reste);
    return false;
  }
  {
    TGardeRelationCours garde;
    if (LireRelationCours(lien)) {
      TableRelationsCours()->Semaines = Semaines();
      UniteRelationsCours.Modifier();
    }
  }
  r.NoterPere(PereDuCours(l.Cours));
  return true;
}

// The parent's shared data taken again from its children.
void RecalculerPere(Cardinal cours) {
  TGardeCours garde;
  if (LireCours(cours)) RecalculerCoursPereDepuisFils();
}

// The weeks of the course's links with the room, within the course's weeks.
Semaines SemainesAvecSalle(Cardinal cours, Cardinal salle, const Semaines& semainesCours) {
  Semaines k;
  for (Cardinal lien : LiensAvec(cours, salle)) k += CopieLien(lien).Semaines;
  return k * semainesCours;
}

// The course just before place p on the same day in the room that week:
// each of its resources (not rooms nor groups) that the course shares that
// week adds 200, 100 for a teacher.
Integer BonusVoisin(TRepartition& r, Cardinal moi, Cardinal salle, Integer w, Cardinal p, Cardinal largeur) {
  Cardinal voisin = 0;
  for (Cardinal q = p; q > p - p % largeur && voisin == 0;) {
    --q;
    const Cardinal x = r.Occupation->Occupant(salle, w, q);
    if (x != 0 && x != moi) voisin = x;
  }
  if (voisin == 0) return 0;
  std::vector<std::pair<Cardinal, Byte>> siennes, miennes;
  const auto lister = [&](Cardinal cours, std::vector<std::pair<Cardinal, Byte>>& liste) {
    ParcourirRelationsDeCours(cours, [&] {
      const TypeRelationCours& l = *TableRelationsCours();
      if (l.Genre != GenreSalle && l.Genre != GenreGroupe && l.Semaines.Contient(w))
        liste.emplace_back(l.Ressource, l.Genre);
      return false;
    });
  };
  lister(voisin, siennes);
  lister(moi, miennes);
  Integer bonus = 0;
  for (const auto& [ressource, genre] : siennes) {
    const bool partagee = std::any_of(miennes.begin(), miennes.end(), [&](const auto& m) { return m.first == ressource; });
    if (partagee) bonus += genre == GenreProfesseur ? 100 : 200;
  }
  return bonus;
}

// The best candidate room of the current course at places [p, e) for the
// weeks T: T loses the weeks given (answered in `donnees`); 0 when none.
Cardinal ChoisirSalle(TRepartition& r, Cardinal moi, const TypeCours& cours, Semaines& t, Semaines& donnees) {
  const Cardinal p = cours.Place, e = cours.Place + cours.Duree;
  const Cardinal largeur = Cardinal(std::max<Integer>(r.PlacesParJour, 1));
  r.SansConflit = true;
  Semaines meilleures;
  Integer meilleurScore = 0;
  Cardinal meilleure = 0;
  for (Cardinal salle : r.Candidates) {
    const Semaines k = SemainesAvecSalle(moi, salle, cours.Semaines);
    Semaines couvertes;
    Integer score = 0;
    for (Integer w = 1; w <= 52; ++w) {
      if (!t.Contient(w)) continue;
      const auto occupee = [&](Cardinal place) { return r.Occupation->Occupant(salle, w, place) != 0; };
      Integer v = ((w > 1 && k.Contient(w - 1)) || (w < 52 && k.Contient(w + 1))) ? 1000 : 0;
      if (p % largeur == 0 || (p > 0 && occupee(p - 1))) v += 400;
      Cardinal q = p;
      while (q < e && !occupee(q)) {
        v += r.Occupation->Indisponible(salle, w, q) ? -10 : 1;
        ++q;
      }
      const bool atteinte = q == e;
      if (atteinte && (e % largeur == 0 || occupee(e))) v += 400;
      v += BonusVoisin(r, moi, salle, w, p, largeur);
      const bool libre = q > p;
      if (!atteinte) r.SansConflit = false;
      if (!libre) break;  // later weeks of this room are not looked at
      couvertes += Semaine(w);
      score += v;
      if (!(couvertes - meilleures).EstVide() || (!(couvertes == meilleures) && meilleurScore < score)) {
        meilleures = couvertes;
        meilleurScore = score;
        meilleure = salle;
      }
    }
  }
  donnees = meilleures;
  t -= meilleures;
  return meilleure;
}

// The course x gives up the room on the weeks D. Its links with other rooms
// of the group that the distribution gave on the rest of its weeks are given
// up too where they lie wholly there, so that the course gets the group back
// for all of them together and its next pass finds one room for the whole.
void RetirerSalleDuCours(TRepartition& r, Cardinal x, Cardinal salle, const Semaines& u) {
  const TypeCours cx = CopieCours(x);
  for (Cardinal lien : LiensAvec(x, salle)) {
    const TypeRelationCours l = CopieLien(lien);
    const Semaines d = u * l.Semaines * cx.Semaines;
    if (d.EstVide()) continue;
    if (RetirerSemainesDuLien(r, lien, d)) RecalculerPere(x);
    // The other member-room links of x whose weeks meet the rest R.
    Semaines reste = (r.Modifiables * cx.Semaines) - d;
    Semaines rendues;
    if (!reste.EstVide()) {
      std::vector<Cardinal> autres;
      for (Cardinal m : r.Membres) {
        if (m == salle) continue;
        for (Cardinal a : LiensAvec(x, m))
          if (!(CopieLien(a).Semaines * reste).EstVide()) autres.push_back(a);
      }
      while (!reste.EstVide()) {
        Integer f = 1;
        while (f <= 52 && !reste.Contient(f)) ++f;
        if (f > 52) break;
        bool pris = false;
        for (Cardinal a : autres) {
          const Semaines sa = CopieLien(a).Semaines;
          if (!sa.Contient(f) || !((sa * r.Modifiables) - reste).EstVide()) continue;
          const Semaines donnees = sa * reste;
          reste -= sa;
          rendues += donnees;
          RetirerSemainesDuLien(r, a, donnees);
          pris = true;
          break;
        }
        if (!pris) reste -= Semaine(f);
      }
    }
    {
      TGardeCours garde;
      if (LireCours(x)) {
        AjouterGroupeDeSallesACours(r.Groupe, d + rendues);
        TableCours()->Extrait = 1;
        ModifierCoursCourant();
      }
    }
    r.Repasser = true;
    r.Modifie = true;
  }
}

// The chosen room is freed of the courses occupying it at the course's
// places on the weeks U.
void LibererSalle(TRepartition& r, Cardinal moi, const TypeCours& cours, Cardinal salle, const Semaines& u) {
  for (Integer w = 1; w <= 52; ++w) {
    if (!u.Contient(w)) continue;
    for (Cardinal place = cours.Place; place < cours.Place + cours.Duree; ++place) {
      const Cardinal x = r.Occupation->Occupant(salle, w, place);
      if (x == 0 || x == moi) continue;
      RetirerSalleDuCours(r, x, salle, Semaine(w));
      r.Occupation->Oublier();
    }
  }
  LireCours(moi);
}

void RepartirCours(TRepartition& r) {
  const TypeCours cours = *TableCours();
  const Cardinal moi = CoursCourant();
  if (cours.Place >= r.Places) return;  // not placed
  for (Cardinal lien : LiensAvec(moi, r.Groupe)) {
    const TypeRelationCours l = CopieLien(lien);
    Semaines t = r.Modifiables * l.Semaines * cours.Semaines;
    Semaines donneesAuLien;
    while (!t.EstVide()) {
      Semaines u;
      const Cardinal salle = ChoisirSalle(r, moi, cours, t, u);
      if (salle == 0 || u.EstVide()) break;  // no room free: the weeks stay on the group
      if (!r.SansConflit) LibererSalle(r, moi, cours, salle, u);
      DonnerSalle(moi, salle, u);
      r.Occupation->Oublier();
      donneesAuLien += u;
      r.Modifie = true;
    }
    if (!donneesAuLien.EstVide()) RetirerSemainesDuLien(r, lien, donneesAuLien);
    LireCours(moi);
  }
  // A family member: the parent's shared data again, and its children
  // merged where they became alike.
  if (LireCours(moi) && TableCours()->Genre != GC_Simple) {
    RecalculerCoursPereDepuisFils();
    FusionnerCoursFils();
  }
}

// The noted parents after the passes: their emptied links with the group
// go, with their children's; with count mode 2 a parent takes a member room
// on the weeks every child of it holds that room; then the family's
// children are brought in line.
void ConsoliderPeres(TRepartition& r) {
  for (Cardinal pere : r.Peres) {
    if (!LireCours(pere) || TableCours()->Genre != GC_Pere) continue;
    const bool mode2 = ServicesRepartitionSalles.ModeDeCompteCours(pere) == 2;
    const std::vector<Cardinal> fils = CoursFils();
    // Rank by rank, a child's link with the group left without weeks.
    std::vector<std::vector<Cardinal>> liensFils;
    for (Cardinal f : fils) liensFils.push_back(LiensAvec(f, r.Groupe));
    const std::vector<Cardinal> liensPere = LiensAvec(pere, r.Groupe);
    std::vector<Cardinal> aSupprimer;
    for (std::size_t n = 0; n < liensPere.size(); ++n) {
      Semaines u;
      bool horsPeriode = false;
      for (const auto& lf : liensFils) {
        if (n >= lf.size()) continue;
        const Semaines sf = CopieLien(lf[n]).Semaines;
        u += sf;
        if (!(sf - r.Modifiables).EstVide()) horsPeriode = true;
      }
      if (!u.EstVide() || (mode2 && horsPeriode)) continue;
      aSupprimer.push_back(liensPere[n]);
      for (const auto& lf : liensFils)
        if (n < lf.size()) aSupprimer.push_back(lf[n]);
    }
    // Children's links emptied beyond the parent's ranks go too.
    for (const auto& lf : liensFils)
      for (std::size_t n = liensPere.size(); n < lf.size(); ++n)
        if (CopieLien(lf[n]).Semaines.EstVide()) aSupprimer.push_back(lf[n]);
    for (Cardinal lien : aSupprimer) DonnerSemaines(lien, Semaines());
    if (mode2) {
      for (Cardinal m : r.Membres) {
        const std::vector<Cardinal> liens = LiensAvec(pere, m);
        if (liens.empty()) continue;
        Semaines commun = r.Modifiables;
        bool unFils = false;
        for (Cardinal f : fils) {
          const Byte etat = CopieCours(f).Etat;
          if (etat == 0 || etat == 3 || etat == 4) continue;
          commun = commun * SemainesAvecSalle(f, m, Semaines::Intervalle(1, 52));
          unFils = true;
        }
        const Semaines actuelles = CopieLien(liens.front()).Semaines;
        if (unFils && !(commun - actuelles).EstVide()) DonnerSemaines(liens.front(), actuelles + commun);
      }
    }
    if (LireCours(pere)) ServicesRepartitionSalles.HarmoniserCoursFils();
  }
  r.Peres.clear();
}

}  // namespace

bool AjouterGroupeDeSallesACours(Cardinal groupe, TypeDomaineHebdomadaire semaines) {
  const Cardinal cours = CoursCourant();
  if (cours == 0 || semaines.EstVide()) return false;
  TEmpilementTraitement traitement(CM_AJOUTER_GROUPE_DE_SALLES_A_COURS);
  for (Cardinal lien : LiensAvec(cours, groupe)) {
    if (semaines.EstVide()) break;
    const Semaines anciennes = CopieLien(lien).Semaines;
    DonnerSemaines(lien, anciennes + semaines);
    semaines = semaines * anciennes;  // those weeks need one more room
  }
  const bool fait = semaines.EstVide() || AjouterRessourceAuCours(cours, groupe, semaines);
  LireCours(cours);
  return fait;
}

Integer GenererSallesDuGroupe(Cardinal groupe, const std::vector<Cardinal>& candidates,
                              const TypeDomaineHebdomadaire& semaines, Integer passesMax) {
  TFicheRessource g{};
  if (!Ressources() || !TableCours() || !TableRelationsCours() || !XiCopierFiche(Ressources(), groupe, &g) ||
      g.Genre != GenreSalle || g.Occurrences() <= 1)
    return 0;
  TEmpilementTraitement traitement(CM_GENERER_SALLES_DU_GROUPE_DE_SALLES);
  TRepartition r;
  r.Groupe = groupe;
  // The candidates up to the first 0 entry, at most 100.
  for (Cardinal s : candidates) {
    if (s == 0 || r.Candidates.size() >= 100) break;
    r.Candidates.push_back(s);
  }
  r.Modifiables = semaines;
  r.Membres = MembresDuGroupe(groupe);
  r.Places = PlaceIndefinie();
  r.PlacesParJour = PlacesParJour();
  TOccupationSalles occupation(r.Places);
  r.Occupation = &occupation;
  TGardeCours garde;
  Integer passes = 0;
  do {
    r.Repasser = false;
    r.Modifie = false;
    // The visible extracted courses in place order.
    std::vector<Cardinal> cours;
    PourChaqueCours(
        [&] {
          if (TableCours()->Visible && TableCours()->Extrait) cours.push_back(CoursCourant());
          return false;
        },
        IndexCours::Place);
    for (Cardinal c : cours)
      if (LireCours(c)) RepartirCours(r);
    occupation.Oublier();
    ++passes;
    // A pass that changed nothing would only repeat itself; the cap ends
    // courses that keep taking a room from each other.
  } while (r.Repasser && r.Modifie && passes < passesMax);
  ConsoliderPeres(r);
  garde.Restaurer();
  XiLire(Ressources(), groupe);
  ServicesRepartitionSalles.MettreAJourCoursCousins();
  SignalerModificationDonnees();
  return passes;
}
