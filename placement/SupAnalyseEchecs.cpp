// The failure analysis: before searching for a failed course, whether a
// plain reason makes every search vain. Either no start place is free of
// unavailabilities (and closed days) in the weeks the course needs, or one
// of its resources has no room left in those weeks: not enough free
// places, its maximum of hours per week or per day, or (for a class or a
// part) too many courses of the course's subject or of related subjects.
#include <algorithm>
#include <map>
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


// The analysis of the current resource R (a resource linked to the course);
// true when a reason was stored.
bool AnalyserRessource(TAnalyse& a, TypeDomaineHebdomadaire& z) {
  const Byte genre = Ressources()->Genre;
  const Cardinal r = XiNumeroCourant(Ressources());
  if (genre == GenreGroupe || (genre == GenreSalle && Ressources()->SlotA > 1)) return false;
  const TypeCours& c = a.Cours;
  const TypeDomaineHebdomadaire m = Modifiables(), lien = TableRelationsCours()->Semaines;
  Integer n = 1;
  if (c.ModePlace == MP_Fixe) {
    if (!c.SeancesMobiles) {
      n = Nombre(lien * c.SemainesPotentielles * m);
    } else {
      n = Integer(c.NombreSeances) - Nombre(c.SemainesPotentielles - m);
      if (n <= 0) n = 1;
      const Integer e = Nombre((c.SemainesPotentielles * m) - lien);
      if (e >= n) return false;
      n -= e;
    }
  }
  const TypeDomaineHebdomadaire zr = z * lien;
  const bool classeOuPartie = genre >= GenreClasse && genre <= GenrePartieOption;
  Integer v = 0, b = 0;
  Byte codeV = RE_MaximumJournalier, codeB = RE_MatiereParJour;
  v = Ressources()->MaxJour * a.Jours;
  if (Ressources()->MaxSemaine > 0 && (v == 0 || Ressources()->MaxSemaine <= v)) {
    v = Ressources()->MaxSemaine;
    codeV = RE_MaximumHebdomadaire;
  }
  // The subject's maxima (C's subject).
  Integer maxJourMatiere = 0, maxSemaineMatiere = 0;
  UniteMatieres.SurNumero<Integer>(c.Matiere, 0, [&] {
    maxJourMatiere = TableMatieres()->MaxHeuresJour;
    maxSemaineMatiere = TableMatieres()->MaxHeuresSemaine;
    return 0;
  });
  if (classeOuPartie) {
    b = maxJourMatiere * a.Jours;
    if (maxSemaineMatiere > 0 && (b == 0 || maxSemaineMatiere <= b)) {
      b = maxSemaineMatiere;
      codeB = RE_MatiereParSemaine;
    }
  }
  // The load table: R and the resources tied to it.
  std::vector<TCharge> charges;
  std::map<Cardinal, std::size_t> rang;
  std::map<Cardinal, TypeCours> cours;  // placed courses met, by record number
  Integer plusCourte = a.Duree;
  {
    TGardeRessourceCours garde;
    TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) {
      const Cardinal x = XiNumeroCourant(Ressources());
      if (rang.count(x)) return false;
      TCharge k;
      k.Ressource = x;
      k.Principale = Ressources()->Genre != GenrePartieTD && Ressources()->Genre != GenrePartieOption;
      rang[x] = charges.size();
      charges.push_back(k);
      ParcourirCoursDeRessource(
          [&] {
            if (C()->Genre == GC_Pere || !EtatPlace(C()->Etat) || CoursCourant() == a.Numero) return false;
            if ((TableRelationsCours()->Semaines * zr).EstVide()) return false;
            cours.emplace(CoursCourant(), *C());
            plusCourte = std::min<Integer>(plusCourte, std::max<Integer>(1, Integer(C()->Duree)));
            return false;
          },
          false, false, false, zr);
      return false;
    });
  }
  std::vector<TypeDomaineHebdomadaire> fermees = a.Fermees;
  Integer fermeesParSemaine[53];
  std::copy(std::begin(a.FermeesParSemaine), std::end(a.FermeesParSemaine), fermeesParSemaine);
  TCharge& principale = charges[rang[r]];
  {
    TGardePosition garde(UniteRessources);
    if (genre == GenrePartieTD || genre == GenrePartieOption) AllerRessourceDeRattachement();
    std::vector<std::vector<Integer>> indispoParJour(53, std::vector<Integer>(std::size_t(a.Jours), 0));
    PourChaqueDisponibiliteRessource(
        [&] {
          const TFicheIndisponibilite& f = *Indisponibilites();
          const TypeDomaineHebdomadaire w = f.Semaines * zr;
          for (Integer s = 1; s <= 52; ++s) {
            if (!w.Contient(s)) continue;
            for (Integer i = std::max<Integer>(0, f.PremierePlace); i <= std::min(f.DernierePlace, a.Places - 1); ++i) {
              if (fermees[std::size_t(i)].Contient(s)) continue;
              fermees[std::size_t(i)].Inclure(s);
              ++fermeesParSemaine[s];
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
  }
  // Each course met, for each record of a resource it is linked to.
  for (const auto& [numero, o] : cours) {
    const bool memeMatiere = o.Matiere == c.Matiere;
    const bool liee = ExisteRelationMatieres(c.Matiere, o.Matiere) && (o.Matiere != c.Matiere || maxJourMatiere <= 0);
    TypeRelationCours* l = TableRelationsCours();
    TGardeRelationCours gardeLien;
    std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> liens;
    UniteRelationsCours.PourChaqueDepuis(
        IndexRelationsCours::CoursGenre, [&] { l->Cours = numero; }, [&] { return l->Cours == numero; },
        [&] {
          if (rang.count(l->Ressource)) liens.push_back({l->Ressource, l->Semaines * zr});
          return false;
        });
    for (const auto& [ressource, semaines] : liens) {
      TCharge& k = charges[rang[ressource]];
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
            if (!fermees[std::size_t(i)].Contient(s)) ++k.Occupees[s];
        }
      }
    }
  }
  // The resources tied to R are added to R's record, total by total: taken
  // by decreasing value of that total (per week for the busy places), each
  // joins when it is related to every one that joined before for that total
  // (the parts of one partition run side by side, their loads do not add up).
  TCharge total = principale;
  if (charges.size() > 1) {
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
    if (v > 0)
      combiner([](const TCharge& k) { return k.HeuresFixes; },
               [&](const TCharge& k) {
                 for (Integer s = 1; s <= 52; ++s) {
                   total.Fixes[s] += k.Fixes[s];
                   total.Mobiles[s] += k.Mobiles[s];
                 }
                 total.HeuresMobiles += k.HeuresMobiles;
               });
    if (b > 0)
      combiner([](const TCharge& k) { return k.HeuresMatiereFixes; },
               [&](const TCharge& k) {
                 for (Integer s = 1; s <= 52; ++s) {
                   total.MatiereFixes[s] += k.MatiereFixes[s];
                   total.MatiereMobiles[s] += k.MatiereMobiles[s];
                 }
                 total.HeuresMatiereMobiles += k.HeuresMatiereMobiles;
               });
    if (classeOuPartie)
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
  }
  // Week by week.
  const Integer u = a.Duree;
  Byte plusBas = 255;
  auto lever = [&plusBas](Byte code) { plusBas = std::min(plusBas, code); };
  bool codeVLeve = false, codeBLeve = false, mauvaise = false, possible = false;
  Integer margeH = 0, margeM = 0, margeJ = 0;
  Integer mobilesH = total.HeuresMobiles, mobilesM = total.HeuresMatiereMobiles, mobilesJ = total.SeancesMatiereMobiles;
  TypeDomaineHebdomadaire mauvaises;
  for (Integer s = 1; s <= 52; ++s) {
    if (!zr.Contient(s)) continue;
    Byte code = 0;
    if (total.Occupees[s] + fermeesParSemaine[s] + u > a.Places) code = RE_PasAssezDePlaces;
    else if (v > 0 && v < total.Fixes[s] + u) code = codeV;
    else if (b > 0 && b < total.MatiereFixes[s] + u) code = codeB;
    else if (classeOuPartie && total.JoursMatiereSemaine[s] >= a.Jours) code = RE_MatiereNombreJours;
    if (code != 0) {
      lever(code);
      if (code == codeV) codeVLeve = true;
      if (code == codeB && classeOuPartie) codeBLeve = true;
      mauvaise = true;
      mauvaises.Inclure(s);
      continue;
    }
    possible = true;
    if (v > 0) {
      margeH += v - total.Fixes[s];
      const Integer exces = total.Fixes[s] + total.Mobiles[s] - v;
      if (exces > 0) mobilesH -= std::min(total.Mobiles[s], exces);
    }
    if (b > 0) {
      margeM += b - total.MatiereFixes[s];
      const Integer exces = total.MatiereFixes[s] + total.MatiereMobiles[s] - b;
      if (exces > 0) mobilesM -= std::min(total.MatiereMobiles[s], exces);
    }
    if (classeOuPartie) {
      margeJ += a.Jours - total.JoursMatiereSemaine[s];
      const Integer exces = total.JoursMatiereSemaine[s] + total.JoursMatiereMobilesSemaine[s] - a.Jours;
      if (exces > 0) mobilesJ -= std::min(total.JoursMatiereMobilesSemaine[s], exces);
    }
  }
  if (possible) {
    if (v > 0 && margeH < mobilesH + u * n) {
      lever(codeV);
      codeVLeve = true;
    }
    if (b > 0 && margeM < mobilesM + u * n) {
      lever(codeB);
      codeBLeve = codeBLeve || classeOuPartie;
    }
    if (classeOuPartie && margeJ < mobilesJ + n) lever(RE_MatiereNombreJours);
  }
  z -= mauvaises;
  const bool raison = z.EstVide() || (mauvaise && c.ModePlace == MP_Fixe) || codeVLeve || (classeOuPartie && codeBLeve);
  if (!raison || plusBas == 255) return false;
  TGardeCours garde;
  if (!LireCours(a.Numero)) return false;
  C()->OctetSolveur = plusBas;
  C()->RessourceBloquante = r;
  ModifierCoursCourant();
  return true;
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
