#include "data/courses/ConversionPlaces.h"

#include <algorithm>

#include "data/resources/SupJours.h"

Integer TGrilleSemaine::NombreJours() const { return NombreJoursDansEnsemble(JoursOuvres); }

Integer JourDeRang(const TGrilleSemaine& grille, Integer rang) {
  if (rang < 0) return 0;
  for (Integer jour = 1; jour <= 7; ++jour)
    if ((grille.JoursOuvres >> jour) & 1)
      if (rang-- == 0) return jour;
  return 0;
}

Integer RangDuJour(const TGrilleSemaine& grille, Integer jour) {
  if (jour < 1 || jour > 7 || !((grille.JoursOuvres >> jour) & 1)) return -1;
  Integer rang = 0;
  for (Integer d = 1; d < jour; ++d)
    if ((grille.JoursOuvres >> d) & 1) ++rang;
  return rang;
}

void ConvertirPlaceCours(TypeCours& c, const TGrilleSemaine& fichier, const TGrilleSemaine& courante) {
  const Cardinal aucuneCourante = Cardinal(std::max(courante.PlacesSemaine(), 0));
  const Cardinal aucuneFichier = Cardinal(std::max(fichier.PlacesSemaine(), 0));
  const Integer p1 = fichier.PlacesParHeure, d1 = fichier.PlacesParJour;
  const Integer p2 = courante.PlacesParHeure, d2 = courante.PlacesParJour;
  // 1. Duration: scaled, at least 1, at most a day.
  if (p1 > 0 && p2 > 0) {
    Int64 duree = Int64(c.Duree) * p2 / p1;
    if (duree == 0) duree = 1;
    if (d2 > 0 && duree > d2) duree = d2;
    c.Duree = Cardinal(duree);
  }
  Cardinal place = c.Place;
  const auto echec = [&] {
    place = aucuneCourante;
    c.Etat = EC_EnEchec;
  };
  if (!EtatPlace(c.Etat)) {
    // 2. Unplaced: the file's no-place becomes the current one.
    if (place == aucuneFichier) place = aucuneCourante;
  } else if (place == aucuneFichier) {
    // 3. Placed without a place: a parent gets none, the others keep it.
    if (c.Genre == GC_Pere) place = aucuneCourante;
  } else if (!fichier.Valide() || !courante.Valide() || place > aucuneFichier) {
    echec();
  } else {
    // 4. The same weekday, the slot scaled; out of the grid: failure.
    const Integer jour = JourDeRang(fichier, Integer(place) / d1);
    const Integer rang = RangDuJour(courante, jour);
    if (jour == 0 || rang < 0) {
      echec();
    } else {
      const Int64 creneau = Int64(Integer(place) % d1) * p2 / p1;
      if (creneau + Int64(c.Duree) - 1 < d2)
        place = Cardinal(Int64(rang) * d2 + creneau);
      else
        echec();
    }
  }
  // 5. The course waits at its best place for the loading to put it back.
  c.MeilleurePlace = place;
  c.MeilleuresSemaines = c.Semaines;
  c.Place = aucuneCourante;
  c.MeilleureValeur = 0;
}
