// The failure analysis: before searching for a failed course, whether a
// plain reason makes every search vain. Either no start place is free of
// unavailabilities (and closed days) in the weeks the course needs, or one
// of its resources has no room left in those weeks: not enough free
// places, its maximum of hours per week or per day, or (for a class or a
// part) too many courses of the course's subject or of related subjects.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"

namespace {

TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Modifiables() { return ParametresTraitement()->DomaineModifiable(true); }

struct TAnalyse {
  TypeCours Cours;
  Cardinal Numero = 0;
  TypeDomaineHebdomadaire X;                     // potential weeks within the working weeks
  Integer P = 1, Places = 0, Jours = 0, Duree = 1;
  std::vector<TypeDomaineHebdomadaire> Bloquees;  // per start place
  std::vector<TypeDomaineHebdomadaire> Fermees;   // per place: its day is closed
  Integer FermeesParSemaine[53] = {};             // closed places per week
  bool SansDeplacement = false;
};

// Weeks w of `w` blocked at the start places that would cover [s, e].
void Bloquer(TAnalyse& a, Integer s, Integer e, const TypeDomaineHebdomadaire& w) {
  if (w.EstVide()) return;
  s = std::max<Integer>(0, s - std::min(a.Duree - 1, s % a.P));
  e = std::min(e, a.Places - 1);
  for (Integer i = s; i <= e; ++i) a.Bloquees[std::size_t(i)] += w;
}

// Public holidays reach their grid day through the working days.
void JoursFermes(TAnalyse& a) {
  PourChaqueJourFerieDeLaGrille(a.X, a.Jours, [&](Integer semaine, Integer rang) {
    a.FermeesParSemaine[semaine] += a.P;
    const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
    for (Integer i = rang * a.P; i < (rang + 1) * a.P; ++i) {
      a.Bloquees[std::size_t(i)] += w;
      a.Fermees[std::size_t(i)] += w;
    }
  });
}

// The weeks of X in which no start place can hold the course.
TypeDomaineHebdomadaire SemainesSansPlace(TAnalyse& a) {
  if (!ReglagesUtilisateurPlacement().JoursFeriesAutorises) JoursFermes(a);
  const TypeDomaineHebdomadaire m = Modifiables();
  if (IndisponibilitesCours()) {
    Cardinal famille = a.Numero;
    {
      TGardeCours garde;
      if (LireCours(a.Numero)) famille = CoursPere();
    }
    TFicheIndisponibilite* f = IndisponibilitesCours();
    UniteIndisponibilitesCours.PourChaqueDepuis(
        IndexIndisponibilites::RessourceType, [&] { f->Ressource = famille; },
        [&] { return f->Ressource == famille; },
        [&] {
          if (f->Type == 1) Bloquer(a, f->PremierePlace, f->DernierePlace, f->Semaines * a.X);
          return false;
        });
  }
  ParcourirRessourcesDuCours(
      [&] {
        const TypeDomaineHebdomadaire lien = TableRelationsCours()->Semaines;
        TGardePosition garde(UniteRessources);
        const Byte genre = Ressources()->Genre;
        if (genre == GenrePartieTD || genre == GenrePartieOption) AllerRessourceDeRattachement();
        PourChaqueDisponibiliteRessource(
            [&] {
              Bloquer(a, Indisponibilites()->PremierePlace, Indisponibilites()->DernierePlace,
                      Indisponibilites()->Semaines * lien * m);
              return false;
            },
            1, lien, false);
        return false;
      },
      false, a.Cours.SemainesPotentielles, false);
  TypeDomaineHebdomadaire reste = a.X;
  const TypeCours& c = a.Cours;
  for (Integer jour = 0; jour < a.Jours && !reste.EstVide(); ++jour) {
    for (Integer slot = 0; slot <= a.P - a.Duree && !reste.EstVide(); ++slot) {
      const TypeDomaineHebdomadaire& b = a.Bloquees[std::size_t(jour * a.P + slot)];
      if (c.ModePlace != MP_Fixe) {
        reste = reste * b;
        continue;
      }
      const TypeDomaineHebdomadaire libres = a.X - b;
      bool tient;
      if (!a.SansDeplacement)
        tient = c.SeancesMobiles ? Nombre(libres) >= Integer(c.NombreSeances) : libres == c.SemainesPotentielles;
      else if (!c.SeancesMobiles)
        tient = libres == c.SemainesPotentielles * Modifiables();
      else
        tient = Nombre(c.SemainesPotentielles - Modifiables()) >= Integer(c.NombreSeances) - Nombre(libres);
      if (tient) reste -= libres;
    }
  }
  return reste;
}

// The load one resource carries over the weeks analysed.
struct TCharge {
  Cardinal Ressource = 0;
  bool Principale = true;
  Integer HeuresFixes = 0, HeuresMobiles = 0, HeuresMatiereFixes = 0, HeuresMatiereMobiles = 0;
  Integer JoursMatiere = 0, SeancesMatiereMobiles = 0;
  Integer Occupees[53] = {}, Fixes[53] = {}, Mobiles[53] = {}, MatiereFixes[53] = {}, MatiereMobiles[53] = {};
  Integer JoursMatiereSemaine[53] = {}, JoursMatiereMobilesSemaine[53] = {};
};

// The sessions of the course its link to the resource must hold; none when
// the weeks outside the link hold them all (the resource cannot be the
// reason).
std::optional<Integer> SeancesDuLien(const TAnalyse& a, const TypeDomaineHebdomadaire& lien) {
  const TypeCours& c = a.Cours;
  const TypeDomaineHebdomadaire m = Modifiables();
  if (c.ModePlace != MP_Fixe) return 1;
  if (!c.SeancesMobiles) return Nombre(lien * c.SemainesPotentielles * m);
  Integer n = Integer(c.NombreSeances) - Nombre(c.SemainesPotentielles - m);
  if (n <= 0) n = 1;
  const Integer e = Nombre((c.SemainesPotentielles * m) - lien);
  if (e >= n) return std::nullopt;
  return n - e;
}

// The limits of the resource (current) for the course: its hours (V, per
// day over the week or per week, whichever is lower) and, for a class or a
// part, those of the course's subject (B).
struct TLimites {
  bool ClasseOuPartie = false;
  Integer V = 0, B = 0;
  Byte CodeV = RE_MaximumJournalier, CodeB = RE_MatiereParJour;
  Integer MaxJourMatiere = 0;
};
TLimites LimitesDeRessource(const TAnalyse& a, Byte genre) {
  TLimites l;
  l.ClasseOuPartie = genre >= GenreClasse && genre <= GenrePartieOption;
  l.V = Ressources()->MaxJour * a.Jours;
  if (Ressources()->MaxSemaine > 0 && (l.V == 0 || Ressources()->MaxSemaine <= l.V)) {
    l.V = Ressources()->MaxSemaine;
    l.CodeV = RE_MaximumHebdomadaire;
  }
  Integer maxSemaineMatiere = 0;
  UniteMatieres.SurNumero<Integer>(a.Cours.Matiere, 0, [&] {
    l.MaxJourMatiere = TableMatieres()->MaxHeuresJour;
    maxSemaineMatiere = TableMatieres()->MaxHeuresSemaine;
    return 0;
  });
  if (l.ClasseOuPartie) {
    l.B = l.MaxJourMatiere * a.Jours;
    if (maxSemaineMatiere > 0 && (l.B == 0 || maxSemaineMatiere <= l.B)) {
      l.B = maxSemaineMatiere;
      l.CodeB = RE_MatiereParSemaine;
    }
  }
  return l;
}

// The load table: the resource (current) and the resources tied to it, one
// record each, and the placed courses they have in the weeks zr.
struct TTableCharges {
  std::vector<TCharge> Charges;
  std::map<Cardinal, std::size_t> Rang;
  std::map<Cardinal, TypeCours> Cours;  // placed courses met, by record number
  Integer PlusCourte = 1;               // the shortest of them and the course
};
TTableCharges RelevesDesCharges(const TAnalyse& a, const TypeDomaineHebdomadaire& zr) {
  TTableCharges t;
  t.PlusCourte = a.Duree;
  TGardeRessourceCours garde;
  TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) {
    const Cardinal x = XiNumeroCourant(Ressources());
    if (t.Rang.count(x)) return false;
    TCharge k;
    k.Ressource = x;
    k.Principale = Ressources()->Genre != GenrePartieTD && Ressources()->Genre != GenrePartieOption;
    t.Rang[x] = t.Charges.size();
    t.Charges.push_back(k);
    ParcourirCoursDeRessource(
        [&] {
          if (C()->Genre == GC_Pere || !EtatPlace(C()->Etat) || CoursCourant() == a.Numero) return false;
          if ((TableRelationsCours()->Semaines * zr).EstVide()) return false;
          t.Cours.emplace(CoursCourant(), *C());
          t.PlusCourte = std::min<Integer>(t.PlusCourte, std::max<Integer>(1, Integer(C()->Duree)));
          return false;
        },
        false, false, false, zr);
    return false;
  });
  return t;
}

// The places closed in each week: the closed days, then the resource's
// unavailabilities (a part's are its class's). A day whose unavailable
// places leave less than the shortest course counts as a day of the
// subject for the resource.
struct TFermetures {
  std::vector<TypeDomaineHebdomadaire> Places;  // per place
  Integer ParSemaine[53] = {};
};
TFermetures Fermetures(const TAnalyse& a, Byte genre, const TypeDomaineHebdomadaire& zr, Integer plusCourte,
                       TCharge& principale) {
  TFermetures f;
  f.Places = a.Fermees;
  std::copy(std::begin(a.FermeesParSemaine), std::end(a.FermeesParSemaine), f.ParSemaine);
  TGardePosition garde(UniteRessources);
  if (genre == GenrePartieTD || genre == GenrePartieOption) AllerRessourceDeRattachement();
  std::vector<std::vector<Integer>> indispoParJour(53, std::vector<Integer>(std::size_t(a.Jours), 0));
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& fiche = *Indisponibilites();
        const TypeDomaineHebdomadaire w = fiche.Semaines * zr;
        for (Integer s = 1; s <= 52; ++s) {
          if (!w.Contient(s)) continue;
          for (Integer i = std::max<Integer>(0, fiche.PremierePlace); i <= std::min(fiche.DernierePlace, a.Places - 1);
               ++i) {
            if (f.Places[std::size_t(i)].Contient(s)) continue;
            f.Places[std::size_t(i)].Inclure(s);
            ++f.ParSemaine[s];
            ++indispoParJour[std::size_t(s)][std::size_t(i / a.P)];
          }
        }
        return false;
      },
      1, zr, false);
  for (Integer s = 1; s <= 52; ++s)
    for (Integer j = 0; j < a.Jours; ++j)
      if (indispoParJour[std::size_t(s)][std::size_t(j)] > 0 &&
          a.P - indispoParJour[std::size_t(s)][std::size_t(j)] < plusCourte) {
        ++principale.JoursMatiere;
        ++principale.JoursMatiereSemaine[s];
      }
  return f;
}

// Each course met charged to every record of a resource it is linked to:
// its hours, those of the course's subject, the days of related subjects,
// and the places it takes that are not closed.
void ChargerCoursRencontres(const TAnalyse& a, TTableCharges& t, const TypeDomaineHebdomadaire& zr,
                            Integer maxJourMatiere, const TFermetures& fermees) {
  const TypeCours& c = a.Cours;
  for (const auto& [numero, o] : t.Cours) {
    const bool memeMatiere = o.Matiere == c.Matiere;
    const bool liee = ExisteRelationMatieres(c.Matiere, o.Matiere) && (o.Matiere != c.Matiere || maxJourMatiere <= 0);
    TypeRelationCours* l = TableRelationsCours();
    TGardeRelationCours gardeLien;
    std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> liens;
    UniteRelationsCours.PourChaqueDepuis(
        IndexRelationsCours::CoursGenre, [&] { l->Cours = numero; }, [&] { return l->Cours == numero; },
        [&] {
          if (t.Rang.count(l->Ressource)) liens.push_back({l->Ressource, l->Semaines * zr});
          return false;
        });
    for (const auto& [ressource, semaines] : liens) {
      TCharge& k = t.Charges[t.Rang[ressource]];
      if (o.SeancesMobiles) {
        Integer hors = Nombre(o.SemainesPotentielles - semaines);
        if (o.ModePlace == MP_VariableCumulable) hors *= a.Jours;
        if (hors < Integer(o.NombreSeances)) {
          const Integer reste = Integer(o.NombreSeances) - hors;
          k.HeuresMobiles += Integer(o.Duree) * reste;
          if (memeMatiere) k.HeuresMatiereMobiles += Integer(o.Duree) * reste;
          if (liee) k.SeancesMatiereMobiles += reste;
        }
      }
      const TypeDomaineHebdomadaire w = semaines * o.Semaines;
      for (Integer s = 1; s <= 52; ++s) {
        if (!w.Contient(s)) continue;
        if (o.SeancesMobiles) {
          k.Mobiles[s] += Integer(o.Duree);
          if (memeMatiere) k.MatiereMobiles[s] += Integer(o.Duree);
          if (liee) ++k.JoursMatiereMobilesSemaine[s];
        } else {
          k.Fixes[s] += Integer(o.Duree);
          k.HeuresFixes += Integer(o.Duree);
          if (memeMatiere) {
            k.MatiereFixes[s] += Integer(o.Duree);
            k.HeuresMatiereFixes += Integer(o.Duree);
          }
          if (liee) {
            ++k.JoursMatiereSemaine[s];
            ++k.JoursMatiere;
          }
          for (Integer i = Integer(o.Place); i < Integer(o.Place + o.Duree) && i < a.Places; ++i)
            if (!fermees.Places[std::size_t(i)].Contient(s)) ++k.Occupees[s];
        }
      }
    }
  }
}

// The resources tied to R are added to R's record, total by total: taken
// by decreasing value of that total (per week for the busy places), each
// joins when it is related to every one that joined before for that total
// (the parts of one partition run side by side, their loads do not add up).
TCharge ChargeTotale(const std::vector<TCharge>& charges, const TCharge& principale, const TLimites& l,
                     const TypeDomaineHebdomadaire& zr) {
  TCharge total = principale;
  if (charges.size() <= 1) return total;
  std::vector<const TCharge*> parties;
  for (const TCharge& k : charges)
    if (&k != &principale) parties.push_back(&k);
  const auto combiner = [&](auto valeur, auto ajouter) {
    std::vector<const TCharge*> ordre = parties;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](const TCharge* x, const TCharge* y) { return valeur(*x) > valeur(*y); });
    std::vector<Cardinal> ajoutees;
    for (const TCharge* k : ordre) {
      bool lie = true;
      for (Cardinal y : ajoutees) lie = lie && SontRessourcesLiees(k->Ressource, y);
      if (!lie) continue;
      ajoutees.push_back(k->Ressource);
      ajouter(*k);
    }
  };
  if (l.V > 0)
    combiner([](const TCharge& k) { return k.HeuresFixes; },
             [&](const TCharge& k) {
               for (Integer s = 1; s <= 52; ++s) {
                 total.Fixes[s] += k.Fixes[s];
                 total.Mobiles[s] += k.Mobiles[s];
               }
               total.HeuresMobiles += k.HeuresMobiles;
             });
  if (l.B > 0)
    combiner([](const TCharge& k) { return k.HeuresMatiereFixes; },
             [&](const TCharge& k) {
               for (Integer s = 1; s <= 52; ++s) {
                 total.MatiereFixes[s] += k.MatiereFixes[s];
                 total.MatiereMobiles[s] += k.MatiereMobiles[s];
               }
               total.HeuresMatiereMobiles += k.HeuresMatiereMobiles;
             });
  if (l.ClasseOuPartie)
    combiner([](const TCharge& k) { return k.JoursMatiere; },
             [&](const TCharge& k) {
               for (Integer s = 1; s <= 52; ++s) {
                 total.JoursMatiereSemaine[s] += k.JoursMatiereSemaine[s];
                 total.JoursMatiereMobilesSemaine[s] += k.JoursMatiereMobilesSemaine[s];
               }
               total.SeancesMatiereMobiles += k.SeancesMatiereMobiles;
             });
  for (Integer s = 1; s <= 52; ++s)
    if (zr.Contient(s))
      combiner([s](const TCharge& k) { return k.Occupees[s]; },
               [&total, s](const TCharge& k) { total.Occupees[s] += k.Occupees[s]; });
  return total;
}

// What the weeks tell: the lowest reason raised (255: none), which limits
// were raised, and the weeks that cannot hold the course.
struct TVerdict {
  Byte PlusBas = 255;
  bool CodeVLeve = false, CodeBLeve = false, Mauvaise = false;
  TypeDomaineHebdomadaire Mauvaises;
  void Lever(Byte code) { PlusBas = std::min(PlusBas, code); }
};
// Week by week, the first limit the course would pass there; then over the
// weeks that can hold it, whether the margins left hold the mobile sessions
// and the n sessions of the course.
TVerdict SemaineParSemaine(const TAnalyse& a, const TCharge& total, const TLimites& l, const TFermetures& fermees,
                           const TypeDomaineHebdomadaire& zr, Integer n) {
  const Integer u = a.Duree;
  TVerdict r;
  bool possible = false;
  Integer margeH = 0, margeM = 0, margeJ = 0;
  Integer mobilesH = total.HeuresMobiles, mobilesM = total.HeuresMatiereMobiles, mobilesJ = total.SeancesMatiereMobiles;
  for (Integer s = 1; s <= 52; ++s) {
    if (!zr.Contient(s)) continue;
    Byte code = 0;
    if (total.Occupees[s] + fermees.ParSemaine[s] + u > a.Places) code = RE_PasAssezDePlaces;
    else if (l.V > 0 && l.V < total.Fixes[s] + u) code = l.CodeV;
    else if (l.B > 0 && l.B < total.MatiereFixes[s] + u) code = l.CodeB;
    else if (l.ClasseOuPartie && total.JoursMatiereSemaine[s] >= a.Jours) code = RE_MatiereNombreJours;
    if (code != 0) {
      r.Lever(code);
      if (code == l.CodeV) r.CodeVLeve = true;
      if (code == l.CodeB && l.ClasseOuPartie) r.CodeBLeve = true;
      r.Mauvaise = true;
      r.Mauvaises.Inclure(s);
      continue;
    }
    possible = true;
    if (l.V > 0) {
      margeH += l.V - total.Fixes[s];
      const Integer exces = total.Fixes[s] + total.Mobiles[s] - l.V;
      if (exces > 0) mobilesH -= std::min(total.Mobiles[s], exces);
    }
    if (l.B > 0) {
      margeM += l.B - total.MatiereFixes[s];
      const Integer exces = total.MatiereFixes[s] + total.MatiereMobiles[s] - l.B;
      if (exces > 0) mobilesM -= std::min(total.MatiereMobiles[s], exces);
    }
    if (l.ClasseOuPartie) {
      margeJ += a.Jours - total.JoursMatiereSemaine[s];
      const Integer exces = total.JoursMatiereSemaine[s] + total.JoursMatiereMobilesSemaine[s] - a.Jours;
      if (exces > 0) mobilesJ -= std::min(total.JoursMatiereMobilesSemaine[s], exces);
    }
  }
  if (possible) {
    if (l.V > 0 && margeH < mobilesH + u * n) {
      r.Lever(l.CodeV);
      r.CodeVLeve = true;
    }
    if (l.B > 0 && margeM < mobilesM + u * n) {
      r.Lever(l.CodeB);
      r.CodeBLeve = r.CodeBLeve || l.ClasseOuPartie;
    }
    if (l.ClasseOuPartie && margeJ < mobilesJ + n) r.Lever(RE_MatiereNombreJours);
  }
  return r;
}

// The reason and the blocking resource stored in the failed course.
bool NoterRaison(const TAnalyse& a, Byte raison, Cardinal ressource) {
  TGardeCours garde;
  if (!LireCours(a.Numero)) return false;
  C()->OctetSolveur = raison;
  C()->RessourceBloquante = ressource;
  ModifierCoursCourant();
  return true;
}

// The analysis of the current resource R (a resource linked to the course)
// over the weeks z still open, which lose those R cannot hold; true when a
// reason was stored.
bool AnalyserRessource(TAnalyse& a, TypeDomaineHebdomadaire& z) {
  const Byte genre = Ressources()->Genre;
  const Cardinal r = XiNumeroCourant(Ressources());
  if (genre == GenreGroupe || (genre == GenreSalle && Ressources()->Occurrences() > 1)) return false;
  const TypeDomaineHebdomadaire lien = TableRelationsCours()->Semaines;
  const std::optional<Integer> n = SeancesDuLien(a, lien);
  if (!n) return false;
  const TypeDomaineHebdomadaire zr = z * lien;
  const TLimites limites = LimitesDeRessource(a, genre);
  TTableCharges table = RelevesDesCharges(a, zr);
  TCharge& principale = table.Charges[table.Rang[r]];
  const TFermetures fermees = Fermetures(a, genre, zr, table.PlusCourte, principale);
  ChargerCoursRencontres(a, table, zr, limites.MaxJourMatiere, fermees);
  const TCharge total = ChargeTotale(table.Charges, principale, limites, zr);
  const TVerdict v = SemaineParSemaine(a, total, limites, fermees, zr, *n);
  z -= v.Mauvaises;
  const bool raison = z.EstVide() || (v.Mauvaise && a.Cours.ModePlace == MP_Fixe) || v.CodeVLeve ||
                      (limites.ClasseOuPartie && v.CodeBLeve);
  if (!raison || v.PlusBas == 255) return false;
  return NoterRaison(a, v.PlusBas, r);
}

}  // namespace

bool EchecSansSolution() {
  if (!C() || CoursCourant() == 0 || !ValPlacesPrincipale()) return false;
  TAnalyse a;
  a.Numero = CoursCourant();
  a.Cours = *C();
  a.X = a.Cours.SemainesPotentielles * Modifiables();
  a.P = std::max<Integer>(1, PlacesParJour());
  a.Places = ValPlacesPrincipale()->Places();
  a.Jours = a.Places / a.P;
  a.Duree = std::max<Integer>(1, Integer(a.Cours.Duree));
  a.SansDeplacement = ReglagesUtilisateurPlacement().SansDeplacementParSemaines;
  a.Bloquees.assign(std::size_t(a.Places), TypeDomaineHebdomadaire());
  a.Fermees.assign(std::size_t(a.Places), TypeDomaineHebdomadaire());
  const TypeDomaineHebdomadaire sansPlace = SemainesSansPlace(a);
  const bool fixe = a.Cours.ModePlace == MP_Fixe && !a.Cours.SeancesMobiles && !a.SansDeplacement;
  if ((fixe && !sansPlace.EstVide()) || (!fixe && sansPlace == a.X)) {
    LireCours(a.Numero);
    C()->OctetSolveur = RE_AucunePlageLibre;
    C()->RessourceBloquante = 0;
    ModifierCoursCourant();
    return true;
  }
  TypeDomaineHebdomadaire z = a.X - sansPlace;
  LireCours(a.Numero);
  const bool trouve = ParcourirRessourcesDuCours(
      [&] {
        if ((TableRelationsCours()->Semaines * z).EstVide()) return false;
        return AnalyserRessource(a, z);
      },
      false, a.Cours.SemainesPotentielles, false);
  LireCours(a.Numero);
  return trouve;
}
