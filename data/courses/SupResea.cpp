/*
 * Adds, removes, copies and deletes intervals of places held over a set of weeks, with the same
 * code for the resource and course tables, and converts an interval between two week grids. Adding
 * and removing find one interval in the way, cut it with DecouperIntervalles and call themselves
 * on pieces until nothing is in the way. A search returns a copy of what it found, because the
 * next deletion or write reuses the table's record buffer. Ecrire does no conflict check, so
 * overlaps must be settled before it is called.
 */
#include "data/courses/SupResea.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"

namespace {

// The table an operation works on, and its owners.
struct TTableIntervalles {
  TUniteTable<TFicheIndisponibilite>& Unite;
  bool Ressources;
  TFicheIndisponibilite* Fiche() const { return Unite.Fiche(); }
  bool ProprietaireExiste(Cardinal o) const {
    if (o == 0) return false;
    return Ressources ? EstRessourceExistante(o) : ExisteCours(o);
  }
};

TTableIntervalles Table(Integer table) {
  if (table == TableIntervallesRessources) return {UniteIndisponibilites, true};
  return {UniteIndisponibilitesCours, false};
}

void MarquerModification() {
  if (SignalerModificationHook) SignalerModificationHook();
}

struct TIntervalle {
  Cardinal Numero;
  Integer Premiere, Derniere;
  TypeDomaineHebdomadaire Semaines;
};

// Walks the owner's intervals of a kind in index order and answers the
// first that `retenir` accepts (Numero 0 when none).
template <class R>
TIntervalle Premier(const TTableIntervalles& t, Cardinal o, Byte genre, R retenir) {
  TIntervalle trouve{0, 0, 0, {}};
  TFicheIndisponibilite* f = t.Fiche();
  t.Unite.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType,
      [&] {
        f->Ressource = o;
        f->Type = genre;
      },
      [&] { return f->Ressource == o && f->Type == genre; },
      [&] {
        const TIntervalle e{XiNumeroCourant(f), f->PremierePlace, f->DernierePlace, f->Semaines};
        if (!retenir(e)) return false;
        trouve = e;
        return true;
      });
  return trouve;
}

bool Supprimer(const TTableIntervalles& t, Cardinal numero) {
  return XiLire(t.Fiche(), numero) && t.Unite.Supprimer();
}

bool Ecrire(const TTableIntervalles& t, Cardinal o, Byte genre, Integer premiere, Integer derniere,
            const TypeDomaineHebdomadaire& semaines) {
  t.Unite.ViderTampon();
  TFicheIndisponibilite* f = t.Fiche();
  f->Type = genre;
  f->Ressource = o;
  f->PremierePlace = premiere;
  f->DernierePlace = derniere;
  f->Semaines = semaines;
  return t.Unite.Ajouter();
}

// Both ends are inclusive: 2..5 and 5..8 overlap, 2..5 and 6..8 only touch.
bool Chevauche(const TIntervalle& e, Integer premiere, Integer derniere) {
  return e.Premiere <= derniere && premiere <= e.Derniere;
}

}  // namespace

TDecoupageIntervalles DecouperIntervalles(Integer a, Integer b, Integer c, Integer d) {
  // New 3..10 against existing 5..12 gives 3..4 on the new side, 5..10 shared and 11..12 on the
  // existing side. Equal bounds leave that side at -1. Without an overlap the result has no
  // meaning, so callers test for one first.
  TDecoupageIntervalles r;
  if (a < c) r.Gauche = {a, c - 1, true};
  else if (c < a) r.Gauche = {c, a - 1, false};
  r.Premiere = std::max(a, c);
  r.Derniere = std::min(b, d);
  if (d < b) r.Droite = {d + 1, b, true};
  else if (b < d) r.Droite = {b + 1, d, false};
  return r;
}

bool AjouterIntervalle(Cardinal o, Integer table, Integer premiere, Byte genre, const TypeDomaineHebdomadaire& w,
                       Integer derniere) {
  const TTableIntervalles t = Table(table);
  if (!t.Fiche() || !t.ProprietaireExiste(o)) return false;
  TEmpilementTraitement traitement(CM_AJOUTER_INTERVALLE);
  // The stored ranges are kept in order; an empty week set adds nothing.
  if (derniere < premiere || w.EstVide()) return true;
  bool reponse = true;
  if (genre == 1) {
    RetirerIntervalle(o, table, premiere, 0, w, derniere);
  } else {
    // A wish is not recorded where its owner is unavailable.
    const TIntervalle u = Premier(t, o, 1, [&](const TIntervalle& e) {
      return Chevauche(e, premiere, derniere) && !(e.Semaines * w).EstVide();
    });
    if (u.Numero != 0) {
      // The wish is added around u: the places before and after it for all its weeks, then the
      // whole run for the weeks u does not cover. A wish on 2..9 in weeks 1 to 4, with 4..5
      // unavailable in weeks 3 and 4, ends as 2..3 and 6..9 in weeks 1 to 4 and 4..5 in weeks 1
      // and 2.
      if (premiere < u.Premiere) reponse = AjouterIntervalle(o, table, premiere, 0, w, u.Premiere - 1);
      if (u.Derniere < derniere) reponse = AjouterIntervalle(o, table, u.Derniere + 1, 0, w, derniere);
      const TypeDomaineHebdomadaire hors = w - u.Semaines;
      if (!hors.EstVide()) reponse = AjouterIntervalle(o, table, premiere, 0, hors, derniere);
      MarquerModification();
      return reponse;
    }
  }
  const TIntervalle e = Premier(t, o, genre, [&](const TIntervalle& e) {
    const bool memes = e.Semaines == w;
    // Touching counts only for equal weeks, overlapping for any. The 64-bit sum keeps the + 1 from
    // overflowing at the largest Integer.
    return Chevauche(e, premiere, derniere) ||
           (memes && (Int64(derniere) + 1 == e.Premiere || Int64(e.Derniere) + 1 == premiere));
  });
  if (e.Numero == 0) {
    Ecrire(t, o, genre, premiere, derniere, w);
  } else if (e.Semaines == w) {
    // Same weeks, overlapping or touching: one wider interval.
    if (!(e.Premiere <= premiere && derniere <= e.Derniere)) {
      // The old interval must go first, or the wider one would meet it again without end. Adding
      // through this method lets it take in further neighbours: with 3..5 and 8..9 stored in the
      // same weeks, adding 6..7 ends as 3..9.
      Supprimer(t, e.Numero);
      reponse = AjouterIntervalle(o, table, std::min(premiere, e.Premiere), genre, w, std::max(derniere, e.Derniere));
    }
  } else {
    // Other weeks: the overlap over both, each remainder over its side's.
    const TDecoupageIntervalles x = DecouperIntervalles(premiere, derniere, e.Premiere, e.Derniere);
    // With 0..4 stored in weeks 1 and 2, adding 3..6 in week 5 gives 3..4 in weeks 1, 2 and 5,
    // then 0..2 in weeks 1 and 2, and 5..6 in week 5.
    Supprimer(t, e.Numero);
    reponse = AjouterIntervalle(o, table, x.Premiere, genre, e.Semaines + w, x.Derniere);
    for (const auto& r : {x.Gauche, x.Droite}) {
      if (r.Premiere < 0) continue;
      reponse = AjouterIntervalle(o, table, r.Premiere, genre, r.CoteNouveau ? w : e.Semaines, r.Derniere);
    }
  }
  MarquerModification();
  return reponse;
}

bool RetirerIntervalle(Cardinal o, Integer table, Integer premiere, Byte genre, const TypeDomaineHebdomadaire& w,
                       Integer derniere) {
  const TTableIntervalles t = Table(table);
  if (!t.Fiche() || !t.ProprietaireExiste(o)) return false;
  TEmpilementTraitement traitement(CM_RETIRER_INTERVALLE);
  if (derniere < premiere) return true;
  bool reponse = true;
  const TIntervalle e = Premier(t, o, genre, [&](const TIntervalle& e) { return Chevauche(e, premiere, derniere); });
  if (e.Numero != 0) {
    const TDecoupageIntervalles x = DecouperIntervalles(premiere, derniere, e.Premiere, e.Derniere);
    // The shared places keep the weeks that are not removed. Taking 4..5 in weeks 3 and 4 out of
    // 2..8 in weeks 1 to 4 leaves 4..5 in weeks 1 and 2, with 2..3 and 6..8 still in weeks 1 to 4.
    const TypeDomaineHebdomadaire reste = e.Semaines - w;
    if (XiLire(t.Fiche(), e.Numero)) {
      if (reste.EstVide()) {
        t.Unite.Supprimer();
      } else {
        t.Fiche()->PremierePlace = x.Premiere;
        t.Fiche()->DernierePlace = x.Derniere;
        t.Fiche()->Semaines = reste;
        t.Unite.Modifier();
      }
    }
    for (const auto& r : {x.Gauche, x.Droite}) {
      if (r.Premiere < 0) continue;
      // Beyond the found interval there may be others, so removal goes on there; the range handed
      // on no longer includes the overlap, which keeps the recursion finite. A piece of the
      // existing interval is written directly, as it came from places no other interval of its
      // kind shares.
      if (r.CoteNouveau)
        reponse = RetirerIntervalle(o, table, r.Premiere, genre, w, r.Derniere);
      else
        Ecrire(t, o, genre, r.Premiere, r.Derniere, e.Semaines);
    }
  }
  MarquerModification();
  return reponse;
}

bool CopierIntervalles(Integer table, Cardinal source, Cardinal cible) {
  const TTableIntervalles t = Table(table);
  if (!t.Fiche()) return true;
  TEmpilementTraitement traitement(CM_COPIER_INTERVALLES);
  std::vector<TFicheIndisponibilite> copies;
  for (Byte genre : {Byte(0), Byte(1)}) {
    // Copied out before any write, since Ecrire clears and refills the buffer this walk reads
    // from.
    Premier(t, source, genre, [&](const TIntervalle&) {
      copies.push_back(*t.Fiche());
      return false;
    });
  }
  for (const TFicheIndisponibilite& c : copies) Ecrire(t, cible, c.Type, c.PremierePlace, c.DernierePlace, c.Semaines);
  MarquerModification();
  return true;
}

namespace {

bool SupprimerDe(Cardinal o, Integer table, Cardinal code, bool unGenre, Byte genre) {
  const TTableIntervalles t = Table(table);
  if (!t.Fiche() || !t.ProprietaireExiste(o)) return false;
  TEmpilementTraitement traitement(code);
  std::vector<Cardinal> numeros;
  for (Byte g : {Byte(0), Byte(1)}) {
    if (unGenre && g != genre) continue;
    Premier(t, o, g, [&](const TIntervalle& e) {
      numeros.push_back(e.Numero);
      return false;
    });
  }
  for (Cardinal n : numeros) Supprimer(t, n);
  // Clearing a whole owner that had no interval is not marked as a change; clearing one kind
  // always is.
  if (!numeros.empty() || unGenre) MarquerModification();
  return true;
}

}  // namespace

bool SupprimerRelationsDuCours(Cardinal o, Integer table) {
  return SupprimerDe(o, table, CM_SUPPRIMER_INTERVALLES_PROPRIETAIRE, false, 0);
}

bool SupprimerIntervallesDeGenre(Cardinal o, Integer table, Byte genre) {
  return SupprimerDe(o, table, CM_SUPPRIMER_INTERVALLES_GENRE, true, genre);
}

void SupprimerIntervallesRessources(TypeTableIndices& ressources) {
  if (ressources.NombreElements == 0) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_INTERVALLES_RESSOURCES);
  TGardePosition garde(UniteRessources);
  const std::vector<Cardinal> liste = NumerosDe(ressources);
  ressources.NombreElements = 0;
  TraiterSousAttente(liste, [](Cardinal r) {
    SupprimerRelationsDuCours(r, TableIntervallesRessources);
    return true;
  });
}

void SupprimerIntervallesListeRessources(const TypeTableIndices& ressources) {
  if (ressources.NombreElements == 0) return;
  TEnsembleNumeros copie;
  TableIndInitialiser(copie);
  // SupprimerIntervallesRessources empties the list it is given, so it gets a sorted copy.
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) TableIndInsererTrie(ressources.Elements[i], copie);
  SupprimerIntervallesRessources(copie);
}

bool ConvertirIntervalle(Integer& premiere, Integer& derniere, const TGrilleSemaine& fichier,
                         const TGrilleSemaine& courante) {
  const Integer d1 = fichier.PlacesParJour, d2 = courante.PlacesParJour;
  const Integer p1 = fichier.PlacesParHeure, p2 = courante.PlacesParHeure;
  if (d1 <= 0 || d2 <= 0 || p1 <= 0 || premiere < 0 || derniere < 0) return false;
  auto ouvre = [&](Integer jour) { return jour >= 1 && RangDuJour(courante, jour) >= 0; };
  Integer j = JourDeRang(fichier, premiere / d1);
  Integer s = Integer(Int64(premiere % d1) * p2 / p1);
  Integer i = JourDeRang(fichier, derniere / d1);
  if (j == 0 || i == 0) return false;  // beyond the file's working days
  // A start on a day closed in the current grid, or past its last place, moves to the first place
  // of the next day, no further than the end's day.
  while ((!ouvre(j) || s > d2 - 1) && j < i) {
    ++j;
    s = 0;
  }
  if (!ouvre(j)) return false;
  premiere = RangDuJour(courante, j) * d2 + s;
  Integer e = std::min<Integer>(Integer(Int64(derniere % d1) * p2 / p1), d2 - 1);
  while (!ouvre(i) && i > j) {
    --i;
    e = d2 - 1;
  }
  if (!ouvre(i)) return false;
  derniere = RangDuJour(courante, i) * d2 + e;
  // Start and end may have crossed: with 20 places a day, a start at slot 25 and an end capped at
  // 19 on the same day leave nothing.
  return premiere <= derniere;
}
