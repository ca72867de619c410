// The extraction of resource relations and of subjects.
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"

#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

// Sets and tests the extraction flags of resource relations, students and subjects, working on
// whichever record is current in its table. For a resource, control goes from the resource to its
// own relation, then to the lines it carries, with AffecterExtractionRelation choosing which line
// takes the flag. AllerRelationRessources leaves the relation it finds current, so its callers
// here take a position guard first. Subject commands walk the table through
// AffecterExtractionMatiere and signal the change once, after the walk. What depends on the
// display is asked of the ServicesExtractionRessources hooks.
TServicesExtractionRessources ServicesExtractionRessources;

namespace {

TFicheRelationRessource* R() { return RelationsRessources(); }
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

bool Option(Byte genre) { return ServicesExtractionRessources.OptionRessourcesRattachees(genre); }

void EcrireFlag(bool valeur) {
  R()->Extraction = valeur ? 1 : 0;
  XiModifier(R());
}

// The own relation of a resource gets the flag (left alone when missing).
void FlagRelationPropre(Cardinal ressource, bool valeur) {
  TGardePosition garde(UniteRelationsRessources);
  if (AllerRelationRessources(ressource, ressource)) EcrireFlag(valeur);
}

}  // namespace

bool AllerRelationRessources(Cardinal r1, Cardinal r2) {
  // The existence test spares a full walk when the pair is unknown. The order of the pair counts:
  // (4, 9) does not answer for (9, 4).
  if (!R() || !ExisteRelation(r1, r2)) return false;
  Cardinal trouvee = 0;
  UniteRelationsRessources.PourChaque([&] {
    if (R()->Ressource1 != r1 || R()->Ressource2 != r2) return false;
    trouvee = UniteRelationsRessources.Courant();
    return true;
  });
  return trouvee != 0 && XiLire(R(), trouvee);
}

bool RessourceExtraite(Cardinal ressource) {
  TGardePosition garde(UniteRelationsRessources);
  return AllerRelationRessources(ressource, ressource) && R()->Extraction != 0;
}

void AffecterExtractionRelation(bool valeur) {
  if (!R() || UniteRelationsRessources.Courant() == 0) return;
  // The kind and both numbers are copied because FlagRelationPropre moves the table; its guard
  // then brings this relation back, so the EcrireFlag that follows writes the right record.
  const Byte k = R()->Genre1;
  const Cardinal f = R()->Ressource1, g = R()->Ressource2;
  if (!valeur) {
    if (k == GenreSalle && g != f) FlagRelationPropre(g, false);
    EcrireFlag(false);
  } else if (g != f && k != GenreSalle && !Option(k)) {
    // A carried resource's line keeps its flag without the option.
  } else if (k != GenreSalle || g == f) {
    EcrireFlag(true);
  } else {
    // For a room's relation (5, 9), setting gives the flag to the line (9, 9) and leaves (5, 9) at
    // 0.
    FlagRelationPropre(g, true);
    EcrireFlag(false);
  }
  SignalerModificationDonnees();
}

void AffecterExtractionRelationMere(bool valeur) {
  if (!R() || UniteRelationsRessources.Courant() == 0) return;
  const Cardinal f = R()->Ressource1;
  const Byte k = R()->Genre1;
  TGardePosition garde(UniteRelationsRessources);
  if (!AllerRelationRessources(f, f)) return;
  // When the own line already has the value, the carried lines are not revisited, even if theirs
  // differ.
  if (bool(R()->Extraction) == valeur) return;
  AffecterExtractionRelation(valeur);
  if (!Option(k)) return;
  // The numbers are gathered before any change, since AffecterExtractionRelation can itself walk
  // this table to reach another resource's own line.
  std::vector<Cardinal> relations;
  UniteRelationsRessources.PourChaque([&] {
    if (R()->Ressource1 == f && R()->Ressource2 != f) relations.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  for (Cardinal r : relations)
    if (XiLire(R(), r)) AffecterExtractionRelation(valeur);
}

void ChangerExtractionRessource(bool valeur) {
  if (!Ressources() || !R() || RessourceCourante() == 0) return;
  TGardePosition garde(UniteRessources);
  TGardePosition gardeRelation(UniteRelationsRessources);
  // Only setting climbs to the carrier; clearing stays on the resource itself. The number and kind
  // are therefore read after this move.
  if (valeur && Ressources()->Genre != GenreSalle) AllerRessourceDeRattachement();
  const Cardinal x = RessourceCourante();
  const Byte genre = Ressources()->Genre;
  if (AllerRelationRessources(x, x)) EcrireFlag(valeur);
  // Clearing reaches the carried lines even without the option, so that none stays extracted under
  // a resource taken out. The rooms display leaves them alone.
  if (!ServicesExtractionRessources.AffichageSalles() && (Option(genre) || !valeur)) {
    std::vector<Cardinal> portees;
    PourChaqueRessourceFille(false, [&] {
      portees.push_back(RessourceCourante());
      return false;
    });
    for (Cardinal p : portees)
      if (AllerRelationRessources(x, p)) AffecterExtractionRelation(valeur);
  }
  SignalerModificationDonnees();
}

void ChangerExtractionEleve(bool valeur) {
  if (!Eleves() || XiNumeroCourant(Eleves()) == 0 || bool(Eleves()->Marque) == valeur) return;
  MarquerEleve(valeur);
  SignalerModificationDonnees();
}

void AffecterExtractionMatiere(bool valeur) {
  // An unchanged flag causes no write. The change is not signalled here: callers that loop do it
  // once at the end.
  if (!TableMatieres() || MatiereCourante() == 0 || bool(TableMatieres()->Extraite) == valeur) return;
  TableMatieres()->Extraite = valeur ? 1 : 0;
  XiModifier(TableMatieres());
}

void ExtraireMatieres(Integer tag, const TypeTableIndices& selection) {
  if (!TableMatieres() || tag < 0 || tag > 2) return;
  const std::vector<Cardinal> choisies = NumerosDe(selection);
  auto choisie = [&](Cardinal m) {
    for (Cardinal c : choisies)
      if (c == m) return true;
    return false;
  };
  TGardePosition garde(UniteMatieres);
  UniteMatieres.PourChaque([&] {
    const Cardinal m = MatiereCourante();
    if (tag == 0) AffecterExtractionMatiere(true);
    if (tag == 1) AffecterExtractionMatiere(m == 1 || choisie(m));
    if (tag == 2 && choisie(m)) AffecterExtractionMatiere(false);
    return false;
  });
  SignalerModificationDonnees();
}

bool MatiereSatisfaitCriteres(const TCriteresMatieres& k) {
  if (!TableMatieres() || MatiereCourante() == 0) return false;
  if (EstMatiereSansNom()) return true;
  const Cardinal matiere = MatiereCourante();
  if (k.RangFamille > 0) {
    // When no family of that kind has this rank, the number stays 0 and no relation is looked up,
    // so the subject passes this test only through SansValeur.
    Cardinal famille = 0;
    if (Familles()) {
      TGardePosition gardeFamille(UniteFamilles);
      if (AllerFamilleDeRang(k.RangFamille, k.GenreFamille) && Familles()->Genre == k.GenreFamille)
        famille = XiNumeroCourant(Familles());
    }
    bool trouvee = false, admise = false;
    if (RelationsFamille() && famille != 0) {
      TGardePosition garde(UniteRelationsFamille);
      UniteRelationsFamille.PourChaque([&] {
        const TFicheRelationFamille& r = *RelationsFamille();
        if (r.Element != matiere || r.Famille != famille) return false;
        trouvee = true;
        // The first relation to the family decides. With value 7 chosen, a subject holding 7
        // passes, one holding 8 fails even under SansValeur, and one with no relation passes only
        // with SansValeur.
        admise = k.Valeurs.count(r.SousFamille) != 0;
        return true;
      });
    }
    if (!(admise || (!trouvee && k.SansValeur))) return false;
  }
  if (!k.Couleurs.empty() && !k.Couleurs.count(Integer(TableMatieres()->Couleur))) return false;
  return true;
}

void ExtraireMatieresSelonCriteres(const TCriteresMatieres& k) {
  if (!TableMatieres()) return;
  TGardePosition garde(UniteMatieres);
  ParcourirMatieres([&] {
    const bool extraite = TableMatieres()->Extraite;
    switch (k.Mode) {
      case 0:
        // Under the limit, a subject that is out stays out even if it meets the criteria; the
        // other modes do not look at the limit.
        if (extraite || !k.Limiter) AffecterExtractionMatiere(MatiereSatisfaitCriteres(k));
        break;
      case 1:
        if (!extraite) AffecterExtractionMatiere(MatiereSatisfaitCriteres(k));
        break;
      default:
        if (extraite) AffecterExtractionMatiere(!MatiereSatisfaitCriteres(k));
        break;
    }
    return false;
  });
  SignalerModificationDonnees();
}

Integer PlacesChoisiesExtraction(const std::set<Cardinal>& occupees, const std::set<Cardinal>& libres,
                                 Cardinal placesSemaine, bool combine) {
  if (!combine) {
    for (Cardinal p = 0; p < placesSemaine; ++p)
      if (occupees.count(p)) return 1;
    return 0;
  }
  Integer r = 0;
  // With a place in both sets, the first set wins for that place. For occupees {3}, libres {1} and
  // 10 places, place 1 gives 3, place 3 turns it into 4 and the loop stops; with 3 places, place 3
  // is out of range and the answer is 3.
  for (Cardinal p = 0; p < placesSemaine && r < 4; ++p) {
    if (occupees.count(p)) {
      r = r == 0 ? 2 : r == 3 ? 4 : r;
    } else if (libres.count(p)) {
      r = r == 0 ? 3 : r == 2 ? 4 : r;
    }
  }
  return r;
}
