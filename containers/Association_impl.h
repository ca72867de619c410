// Member definitions of TEMPLATE_ASSOC (included by containers/Association.h).
#pragma once

// Both shorthands are undefined again at the end, so they do not reach the files that include this
// one.
#define Q_ASSOC_TEMPLATE template <typename CleTraits, typename ValeurTraits>
#define Q_ASSOC TEMPLATE_ASSOC<CleTraits, ValeurTraits>

// ---------------------------------------------------------------------------
// Searches. Low bound 0, high bound FNombre - 1, middle halved as an unsigned
// number; "greater" moves the low bound past the middle, "smaller or equal"
// moves the high bound before it, so that without `arreterSurEgal` the low
// bound ends on the first equal entry.

Q_ASSOC_TEMPLATE
template <typename Comparer>
bool Q_ASSOC::Dichotomie(Comparer comparerA, bool arreterSurEgal, Integer& position) const {
  // An empty map gives haut = -1, so the loop is skipped and the answer is position 0. Example
  // with keys 10, 20, 20, 30, searching 20 without arreterSurEgal: entry 1 is equal, haut becomes
  // 0; entry 0 is smaller, bas becomes 1; the result is position 1, the first 20.
  Integer bas = 0, haut = FNombre - 1;
  bool trouve = false;
  while (bas <= haut) {
    const Integer milieu = Milieu(bas, haut);
    const int c = comparerA(milieu);
    if (c > 0) {
      bas = milieu + 1;
      continue;
    }
    if (c == 0) {
      trouve = true;
      if (arreterSurEgal) {
        bas = milieu;
        break;
      }
    }
    haut = milieu - 1;
  }
  // Set on failure too: it is then the place where the sought entry must be inserted to keep the
  // order, and the callers pass it on to InsererA.
  position = bas;
  return trouve;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::ChercherCle(const TCle& cle, Integer& position) const {
  // With repeated keys, the key's first association.
  return Dichotomie([&](Integer i) { return ComparerCles(cle, PlaceCles(i).Cle); }, FClesUniques, position);
}

// Needs the value index, so callers test FIndexerObjets first. Among equal values the first entry
// is found, which has the smallest key.
Q_ASSOC_TEMPLATE
bool Q_ASSOC::ChercherValeur(const TValeur& valeur, Integer& position) const {
  return Dichotomie([&](Integer i) { return ComparerObjets(valeur, PlaceObjets(i).Valeur); }, false, position);
}

// FIndexCles is ordered by key, then by value. Searching (5, 3) among (5, 2), (5, 4) fails with
// position 1, between the two.
Q_ASSOC_TEMPLATE
bool Q_ASSOC::ChercherPaireCles(const TCle& cle, const TValeur& valeur, Integer& position) const {
  return Dichotomie(
      [&](Integer i) {
        const TPlace& p = PlaceCles(i);
        const int c = ComparerCles(cle, p.Cle);
        return c != 0 ? c : ComparerObjets(valeur, p.Valeur);
      },
      true, position);
}

// The mirror search, in FIndexObjets, which is ordered by value, then by key.
Q_ASSOC_TEMPLATE
bool Q_ASSOC::ChercherPaireObjets(const TValeur& valeur, const TCle& cle, Integer& position) const {
  return Dichotomie(
      [&](Integer i) {
        const TPlace& p = PlaceObjets(i);
        const int c = ComparerObjets(valeur, p.Valeur);
        return c != 0 ? c : ComparerCles(cle, p.Cle);
      },
      true, position);
}

// The entry of FIndexObjets that holds `place`, -1 if none. A map with
// repeated keys can hold the same pair twice (changing the value of a key's
// first association to one the key already has), so the pair search alone may
// land on the twin's entry: the place number decides among equal pairs.
Q_ASSOC_TEMPLATE
Integer Q_ASSOC::PositionObjetsDePlace(Cardinal place) const {
  // Must run before the place's value changes or FNombre drops: the search uses the stored pair
  // and covers FNombre entries.
  const TPlace& p = FAssociations[static_cast<Integer>(place)];
  Integer trouvee;
  if (!ChercherPaireObjets(p.Valeur, p.Cle, trouvee)) return -1;
  const auto memePaire = [&](Integer i) {
    const TPlace& q = PlaceObjets(i);
    return ComparerObjets(q.Valeur, p.Valeur) == 0 && ComparerCles(q.Cle, p.Cle) == 0;
  };
  // Equal pairs stand side by side in the index, so walking both ways from the hit reaches every
  // twin.
  for (Integer i = trouvee; i >= 0 && memePaire(i); --i)
    if (FIndexObjets[i] == place) return i;
  for (Integer i = trouvee + 1; i < FNombre && memePaire(i); ++i)
    if (FIndexObjets[i] == place) return i;
  return -1;
}

// ---------------------------------------------------------------------------
// Inserting, removing, changing one association.

Q_ASSOC_TEMPLATE
void Q_ASSOC::InsererA(Integer position, const TCle& cle, const TValeur& valeur) {
  Cardinal place;
  // Places beyond FNombre are free ones waiting in FPlacesLibres: with 5 places and 4
  // associations, one is reused before the array grows.
  if (FNombrePlaces > FNombre) {
    place = FPlacesLibres.Depiler();
    FAssociations[static_cast<Integer>(place)] = TPlace{cle, valeur};
  } else {
    place = static_cast<Cardinal>(FNombrePlaces);
    FAssociations.Ajouter(TPlace{cle, valeur});
    ++FNombrePlaces;
  }
  Integer positionObjets = 0;
  // Searched before FNombre grows; otherwise the search would read one entry past the end of the
  // value index.
  if (FIndexerObjets) ChercherPaireObjets(valeur, cle, positionObjets);
  FIndexCles.Inserer(position, place);
  ++FNombre;
  if (FIndexerObjets) FIndexObjets.Inserer(positionObjets, place);
}

Q_ASSOC_TEMPLATE
void Q_ASSOC::RetirerA(Integer position) {
  const Cardinal place = FIndexCles[position];
  TPlace& p = FAssociations[static_cast<Integer>(place)];
  // Looked up while FNombre still counts this entry and the place still holds its pair.
  const Integer positionObjets = FIndexerObjets ? PositionObjetsDePlace(place) : -1;
  FIndexCles.Supprimer(position);
  --FNombre;
  if (positionObjets >= 0) FIndexObjets.Supprimer(positionObjets);

  // A freed place goes back to the default value, which Vider relies on to skip it. When the map
  // does not release, aLiberer is the default and the release below is skipped.
  TValeur aLiberer = FLibererObjets ? std::move(p.Valeur) : FDefaut;
  p.Valeur = FDefaut;
  p.Cle = TCle{};
  FPlacesLibres.Ajouter(place);

  // Release comes last, once indexes, counts and free places agree again, so LibererObjet finds a
  // consistent map if it calls back into it.
  if (!EstDefaut(aLiberer)) {
    Integer ignore;
    // With the value index, a value shared by several keys goes with its
    // last association only.
    if (!FIndexerObjets || !ChercherValeur(aLiberer, ignore)) LibererObjet(aLiberer);
  }
}

Q_ASSOC_TEMPLATE
void Q_ASSOC::ChangerValeurA(Integer position, const TValeur& valeur) {
  const Cardinal place = FIndexCles[position];
  TPlace& p = FAssociations[static_cast<Integer>(place)];
  // Here the value plays no part in any order, so it can be overwritten in place.
  if (FClesUniques && !FIndexerObjets) {
    p.Valeur = valeur;
    return;
  }
  // Take the association out of both indexes, find its new positions, put it
  // back. The replaced value is not released.
  if (FIndexerObjets) {
    const Integer positionObjets = PositionObjetsDePlace(place);
    if (positionObjets >= 0) FIndexObjets.Supprimer(positionObjets);
  }
  // Both indexes and FNombre must leave the entry out before the searches, so that the new
  // positions are valid for the shortened indexes.
  FIndexCles.Supprimer(position);
  --FNombre;
  Integer nouvelleCles = 0, nouvelleObjets = 0;
  // Example with repeated keys: key 5 holds 1, 4, 6 and the 1 becomes 5. Without the old entry,
  // (5, 5) is found to belong at position 1, giving 4, 5, 6. The place number itself does not
  // change.
  ChercherPaireCles(p.Cle, valeur, nouvelleCles);
  if (FIndexerObjets) ChercherPaireObjets(valeur, p.Cle, nouvelleObjets);
  FIndexCles.Inserer(nouvelleCles, place);
  if (FIndexerObjets) FIndexObjets.Inserer(nouvelleObjets, place);
  ++FNombre;
  p.Valeur = valeur;
}

// ---------------------------------------------------------------------------
// Public operations.

Q_ASSOC_TEMPLATE
void Q_ASSOC::Vider() {
  if (FLibererObjets) {
    if (FIndexerObjets) {
      // Once per distinct value, each released after the walk has moved past
      // it (the walk still compares it).
      TValeur v;
      bool encore = PremierObjet(v);
      while (encore) {
        TValeur courante = v;
        encore = ObjetSuivant(v);
        LibererObjet(courante);
      }
    } else {
      // Goes through the places, free ones included; those hold the default value and are skipped.
      for (Integer i = 0; i < FNombrePlaces; ++i)
        if (!EstDefaut(FAssociations[i].Valeur)) LibererObjet(FAssociations[i].Valeur);
    }
  }
  // Done whether or not values were released. Removals recorded but not yet carried out are
  // dropped, and walks in progress end.
  FIndexCles.Vider();
  FIndexObjets.Vider();
  FPlacesLibres.Vider();
  FAssociations.Vider();
  FNombre = 0;
  FNombrePlaces = 0;
  FRetraits.Vider();
  FNombreRetraits = 0;
  FCurseurCles = -1;
  FCurseurObjets = -1;
}

Q_ASSOC_TEMPLATE
void Q_ASSOC::Associer(const TCle& cle, const TValeur& valeurDonnee) {
  // Entrant comes first, so that the default test and the comparison work on the value as it would
  // be stored.
  const TValeur& valeur = Entrant(valeurDonnee);
  Integer position;
  const bool trouve = ChercherCle(cle, position);
  // The default value is never stored; it means removal. With repeated keys only the key's first
  // association goes, whereas AssocierPaire removes them all.
  if (EstDefaut(valeur)) {
    if (trouve) RetirerA(position);
    return;
  }
  // An equal value leaves the map untouched. With repeated keys, a different one replaces the
  // value of the first association only.
  if (!trouve)
    InsererA(position, cle, valeur);
  else if (ComparerObjets(PlaceCles(position).Valeur, valeur) != 0)
    ChangerValeurA(position, valeur);
}

Q_ASSOC_TEMPLATE
void Q_ASSOC::AssocierPaire(const TCle& cle, const TValeur& valeurDonnee, bool AAjouter) {
  const TValeur& valeur = Entrant(valeurDonnee);
  // The default value removes every association of the key, whatever AAjouter says.
  if (EstDefaut(valeur)) {
    RetirerCle(cle);
    return;
  }
  Integer position;
  const bool trouve = ChercherPaireCles(cle, valeur, position);
  // Adding a pair already present or removing an absent one changes nothing.
  if (AAjouter && !trouve) {
    Integer positionCle;
    if (FClesUniques && ChercherCle(cle, positionCle)) {
      // A map with unique keys keeps one association per key: the pair
      // replaces the key's value rather than adding a second entry.
      ChangerValeurA(positionCle, valeur);
      return;
    }
    InsererA(position, cle, valeur);
  } else if (!AAjouter && trouve) {
    RetirerA(position);
  }
}

Q_ASSOC_TEMPLATE
typename Q_ASSOC::TValeur Q_ASSOC::Objet(const TCle& cle) const {
  Integer position;
  // With repeated keys this reads the smallest value, since a key's associations are sorted by
  // value.
  return ChercherCle(cle, position) ? PlaceCles(position).Valeur : FDefaut;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::Existe(const TCle& cle) const {
  Integer position;
  return ChercherCle(cle, position);
}

Q_ASSOC_TEMPLATE
Integer Q_ASSOC::PlaceDeCle(const TCle& cle) const {
  // The answer is a place number, not a rank: in a new map that receives key 30, then 10, key 30
  // has place 0 and key 10 place 1. The number holds until the association is removed, after which
  // the place can be reused.
  Integer position;
  return ChercherCle(cle, position) ? static_cast<Integer>(FIndexCles[position]) : -1;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::CleDeObjet(const TValeur& valeurDonnee, TCle& cle) const {
  // On failure `cle` is left as it was.
  if (!FIndexerObjets) return false;
  const TValeur& valeur = Entrant(valeurDonnee);
  Integer position;
  if (!ChercherValeur(valeur, position)) return false;
  cle = PlaceObjets(position).Cle;
  return true;
}

Q_ASSOC_TEMPLATE
Integer Q_ASSOC::RetirerCle(const TCle& cle) {
  Integer position;
  // The result can be ignored: for an absent key the loop test fails at once. Each removal brings
  // the next entry to the same position, so with keys 3, 7, 7, 9, removing 7 works twice at
  // position 1 and returns 2.
  ChercherCle(cle, position);
  Integer retires = 0;
  while (position < FNombre && ComparerCles(PlaceCles(position).Cle, cle) == 0) {
    RetirerA(position);
    ++retires;
  }
  return retires;
}

Q_ASSOC_TEMPLATE
Integer Q_ASSOC::NombreCles() {
  // With repeated keys the count uses the key cursor, so it must not be called during a key or
  // pair walk.
  if (FClesUniques) return FNombre;
  Integer n = 0;
  TCle cle{};
  for (bool encore = PremiereCle(cle); encore; encore = CleSuivante(cle)) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Walks.

Q_ASSOC_TEMPLATE
bool Q_ASSOC::PremiereCle(TCle& cle) {
  if (FNombre == 0) {
    FCurseurCles = -1;
    return false;
  }
  // The pair walk uses this same cursor, so the two cannot be interleaved.
  FCurseurCles = 0;
  cle = PlaceCles(0).Cle;
  return true;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::CleSuivante(TCle& cle) {
  ++FCurseurCles;
  // Repeats are skipped by comparing with `cle`, so the caller must pass back the key last
  // returned.
  if (!FClesUniques)
    while (FCurseurCles < FNombre && ComparerCles(PlaceCles(FCurseurCles).Cle, cle) == 0)
      ++FCurseurCles;
  if (FCurseurCles >= 0 && FCurseurCles < FNombre) {
    cle = PlaceCles(FCurseurCles).Cle;
    return true;
  }
  FCurseurCles = -1;
  return false;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::PremierePaire(TCle& cle, TValeur& valeur) {
  if (FNombre == 0) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = 0;
  cle = PlaceCles(0).Cle;
  valeur = PlaceCles(0).Valeur;
  return true;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::PaireSuivante(TCle& cle, TValeur& valeur) {
  // Steps over single associations: a repeated key comes back once for each of its values.
  ++FCurseurCles;
  if (FCurseurCles >= 0 && FCurseurCles < FNombre) {
    cle = PlaceCles(FCurseurCles).Cle;
    valeur = PlaceCles(FCurseurCles).Valeur;
    return true;
  }
  FCurseurCles = -1;
  return false;
}

// The value walks need the value index; without it they answer false.
Q_ASSOC_TEMPLATE
bool Q_ASSOC::PremierObjet(TValeur& valeur) {
  if (!FIndexerObjets || FNombre == 0) {
    FCurseurObjets = -1;
    return false;
  }
  FCurseurObjets = 0;
  valeur = PlaceObjets(0).Valeur;
  return true;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::ObjetSuivant(TValeur& valeur) {
  // A walk that has ended stays ended; PremierObjet must start it again.
  if (!FIndexerObjets || FCurseurObjets < 0 || FCurseurObjets >= FNombre) {
    FCurseurObjets = -1;
    return false;
  }
  // The current value is read from the index, not from the caller's variable. With values 4, 4, 9,
  // the cursor goes from 0 straight to 2.
  const TValeur courante = PlaceObjets(FCurseurObjets).Valeur;
  do
    ++FCurseurObjets;
  while (FCurseurObjets < FNombre && ComparerObjets(PlaceObjets(FCurseurObjets).Valeur, courante) == 0);
  if (FCurseurObjets < FNombre) {
    valeur = PlaceObjets(FCurseurObjets).Valeur;
    return true;
  }
  FCurseurObjets = -1;
  return false;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::PremierePaireParObjet(TCle& cle, TValeur& valeur) {
  if (!FIndexerObjets || FNombre == 0) {
    FCurseurObjets = -1;
    return false;
  }
  // Shares its cursor with PremierObjet and ObjetSuivant. Pairs come by value, then by key.
  FCurseurObjets = 0;
  cle = PlaceObjets(0).Cle;
  valeur = PlaceObjets(0).Valeur;
  return true;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::PaireSuivanteParObjet(TCle& cle, TValeur& valeur) {
  ++FCurseurObjets;
  if (FIndexerObjets && FCurseurObjets >= 0 && FCurseurObjets < FNombre) {
    cle = PlaceObjets(FCurseurObjets).Cle;
    valeur = PlaceObjets(FCurseurObjets).Valeur;
    return true;
  }
  FCurseurObjets = -1;
  return false;
}

Q_ASSOC_TEMPLATE
bool Q_ASSOC::Parcourir(void* parametre, const TMethodeParcours& methode) {
  // True means that the callback stopped the walk; a full walk answers false, as does an empty
  // callback. The position is local, so the cursors of other walks are not disturbed.
  if (!methode) return false;
  // Copies: the callback may change the map (it then sees the positions move).
  for (Integer i = 0; i < FNombre; ++i) {
    const TCle cle = PlaceCles(i).Cle;
    const TValeur valeur = PlaceCles(i).Valeur;
    if (methode(cle, valeur, parametre)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Deferred removals.

Q_ASSOC_TEMPLATE
void Q_ASSOC::MemoriserRetrait(const TCle& cle, const TValeur& valeur) {
  // Nothing leaves the map until EffectuerRetraits. Recording the default value asks for the whole
  // key to be removed.
  FRetraits.Ajouter({cle, Entrant(valeur)});
  ++FNombreRetraits;
}

Q_ASSOC_TEMPLATE
Integer Q_ASSOC::EffectuerRetraits() {
  Integer total = 0;
  // In the order of recording. A release may record further removals: they
  // are carried out in the same pass.
  for (Integer i = 0; i < FNombreRetraits; ++i) {
    // A copy, because a release during the removal may add to FRetraits while this entry is in
    // use.
    const std::pair<TCle, TValeur> retrait = FRetraits[i];
    if (EstDefaut(retrait.second)) {
      total += RetirerCle(retrait.first);
    } else {
      Integer position;
      // A pair that has gone in the meantime is passed over and not counted.
      if (ChercherPaireCles(retrait.first, retrait.second, position)) {
        RetirerA(position);
        ++total;
      }
    }
  }
  OublierRetraits();
  return total;
}

// ---------------------------------------------------------------------------

Q_ASSOC_TEMPLATE
bool Q_ASSOC::InvariantsRespectes() const {
  // The counts are checked first, since the loops below index the arrays with them.
  if (FNombre < 0 || FNombre > FNombrePlaces) return false;
  if (FIndexCles.Nombre() != FNombre) return false;
  if (FIndexObjets.Nombre() != (FIndexerObjets ? FNombre : 0)) return false;
  if (FAssociations.Nombre() != FNombrePlaces) return false;
  if (FPlacesLibres.Nombre() != FNombrePlaces - FNombre) return false;
  // Marks each place met, as free or in the key index, and refuses a second meeting. As the two
  // counts add up to FNombrePlaces, every place is then used exactly once.
  std::vector<int> vue(static_cast<std::size_t>(FNombrePlaces), 0);
  for (Integer i = 0; i < FPlacesLibres.Nombre(); ++i) {
    const Cardinal place = FPlacesLibres[i];
    if (place >= static_cast<Cardinal>(FNombrePlaces) || vue[place]++) return false;
    if (!EstDefaut(FAssociations[static_cast<Integer>(place)].Valeur)) return false;
  }
  for (Integer i = 0; i < FNombre; ++i) {
    const Cardinal place = FIndexCles[i];
    if (place >= static_cast<Cardinal>(FNombrePlaces) || vue[place]++) return false;
    const TPlace& p = FAssociations[static_cast<Integer>(place)];
    if (EstDefaut(p.Valeur)) return false;
    if (i > 0) {
      const TPlace& q = PlaceCles(i - 1);
      int c = ComparerCles(q.Cle, p.Cle);
      // Keys must ascend, strictly so when they are unique; equal keys need their values in order.
      if (c > 0 || (c == 0 && FClesUniques)) return false;
      if (c == 0 && ComparerObjets(q.Valeur, p.Valeur) > 0) return false;
    }
  }
  if (FIndexerObjets) {
    // A separate tally refuses a place listed twice in the value index.
    std::vector<int> vueObjets(static_cast<std::size_t>(FNombrePlaces), 0);
    for (Integer i = 0; i < FNombre; ++i) {
      const Cardinal place = FIndexObjets[i];
      if (place >= static_cast<Cardinal>(FNombrePlaces) || vue[place] != 1 || vueObjets[place]++)
        return false;
      if (i > 0) {
        const TPlace& q = PlaceObjets(i - 1);
        const TPlace& p = PlaceObjets(i);
        int c = ComparerObjets(q.Valeur, p.Valeur);
        if (c > 0 || (c == 0 && ComparerCles(q.Cle, p.Cle) > 0)) return false;
      }
    }
  }
  // The length must cover the count and be a multiple of 20: 21 entries need at least 40, while an
  // empty array may have 0.
  const auto longueurJuste = [](const auto& t) {
    return t.Longueur() >= t.Nombre() && t.Longueur() % 20 == 0;
  };
  return longueurJuste(FAssociations) && longueurJuste(FPlacesLibres) &&
         longueurJuste(FIndexCles) && longueurJuste(FIndexObjets) && longueurJuste(FRetraits);
}

#undef Q_ASSOC_TEMPLATE
#undef Q_ASSOC
