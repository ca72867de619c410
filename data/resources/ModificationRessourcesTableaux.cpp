// Changes over a list of resources selected in a list screen: one code
// pushed, the list's copy walked with the position kept, a wait window for
// more than one resource; each resource's field set, written and signalled.
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupCursus.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ModificationRessources_p.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

using namespace modification_ressources;

namespace {

// Passee means no write was tried and leaves the running result alone; the other two replace it.
enum TResultatRessource { Passee, Echouee, Ecrite };

// Walks the list's copy (the list is emptied) with each resource current.
// Answers whether the last write succeeded; true when none was tried.
bool SurListe(Cardinal code, TypeTableIndices& liste, const std::function<TResultatRessource()>& traiter) {
  // The numbers are taken before the list is emptied, and the emptying comes before the early
  // return, so the caller gets an empty list on each path.
  const std::vector<Cardinal> copie = NumerosDe(liste);
  TableIndVider(liste);
  if (copie.empty() || !Ressources()) return true;
  // The single code covers the whole walk, and is not pushed for an empty list.
  TEmpilementTraitement traitement(code);
  TGardePosition garde(UniteRessources);
  bool resultat = true;
  TraiterSousAttente(copie, [&](Cardinal n) {
    if (XiLire(Ressources(), n)) {
      const TResultatRessource r = traiter();
      // Written, refused, skipped ends as false; refused, then written ends as true. A true answer
      // therefore does not mean that each resource was changed.
      if (r != Passee) resultat = r == Ecrite;
    }
    // The answer is the same after a refused write, so the remaining resources are still treated.
    return true;
  });
  return resultat;
}

TResultatRessource Ecrit(bool ecrit) { return ecrit ? Ecrite : Echouee; }

// A field set under the kind's right of each resource.
bool ChampParGenre(Cardinal code, TypeTableIndices& liste, const std::function<void(TFicheRessource&)>& changer) {
  // The right is asked for each resource because a list may mix kinds. Those the user may not
  // change are passed over, and a list made up of them alone answers true.
  return SurListe(code, liste, [&] {
    if (!DroitModifierGenreRessource(Ressources()->Genre)) return Passee;
    changer(*Ressources());
    return Ecrit(UniteRessources.Modifier());
  });
}

// A field of the resources of some kinds, under one right asked once.
bool ChampSousDroit(Cardinal code, TypeTableIndices& liste, bool droit, std::initializer_list<Byte> genres,
                    const std::function<void(TFicheRessource&)>& changer) {
  // Here a missing right answers false, unlike in ChampParGenre; SurListe is not reached, so the
  // list has to be emptied by hand.
  if (!droit) {
    TableIndVider(liste);
    return false;
  }
  const std::vector<Byte> acceptes(genres);
  return SurListe(code, liste, [&] {
    // A kind outside the accepted ones is passed over without touching the result: a teacher
    // written, then a room skipped, still answers true.
    if (std::find(acceptes.begin(), acceptes.end(), Ressources()->Genre) == acceptes.end()) return Passee;
    changer(*Ressources());
    return Ecrit(UniteRessources.Modifier());
  });
}

// The list a dynamic array makes: sorted, without duplicates.
TEnsembleNumeros ListeDe(const std::vector<Cardinal>& ressources) {
  // For example 7, 3, 7 becomes 3, 7, so a resource given twice is written once.
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  for (Cardinal n : ressources) TableIndInsererTrie(n, liste);
  return liste;
}

// Bridges the array forms to the list forms. The sorted list is a local one, so it is the copy
// that gets emptied and the caller's array stays intact.
template <class Operation>
bool SurTableau(const std::vector<Cardinal>& ressources, Operation operation) {
  if (ressources.empty()) return false;
  TEnsembleNumeros liste = ListeDe(ressources);
  return operation(liste);
}

}  // namespace

bool ModifierMaxHeuresJourTableau(TypeTableIndices& liste, Integer valeur) {
  // The value goes in as given, with no range test and no comparison with the stored one, so an
  // equal value is written again.
  return ChampParGenre(CM_MODIFIER_MHJ_DU_TABLEAU_RESSOURCES, liste, [valeur](TFicheRessource& f) { f.MaxJour = valeur; });
}

bool ModifierMaxHeuresHebdoTableau(TypeTableIndices& liste, Integer valeur) {
  return ChampParGenre(CM_MODIFIER_MHH_DU_TABLEAU_RESSOURCES, liste,
                       [valeur](TFicheRessource& f) { f.MaxSemaine = valeur; });
}

bool ModifierEffectifTableau(TypeTableIndices& liste, Integer valeur) {
  return ChampParGenre(CM_MODIFIER_EFFECTIF_DU_TABLEAU_RESSOURCES, liste,
                       [valeur](TFicheRessource& f) { f.EffectifSaisi = valeur; });
}

bool ModifierHorsEnseignementTableau(TypeTableIndices& liste, Byte valeur) {
  return ChampParGenre(CM_MODIFIER_HORS_ENSEIGNEMENT_DU_TABLEAU_RESSOURCES, liste,
                       [valeur](TFicheRessource& f) { f.HorsEnseignement = valeur; });
}

bool ModifierPublicationTableau(TypeTableIndices& liste, Byte valeur) {
  // The right of the current resource's kind, once.
  const bool droit = Courante() != 0 && DroitModifierGenreRessource(Ressources()->Genre);
  // `droit` comes from the resource current at the time of the call, not from the listed ones. The
  // caller must therefore be positioned on a resource; with none current, the list is emptied and
  // the answer is false.
  return ChampSousDroit(CM_MODIFIER_PUBLICATION_DU_TABLEAU_RESSOURCES, liste, droit,
                        {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieTD, GenrePartieOption, GenreSalle},
                        [valeur](TFicheRessource& f) { f.Publiee = valeur; });
}

bool ModifierCiviliteTableau(TypeTableIndices& liste, Cardinal civilite) {
  return ChampSousDroit(CM_MODIFIER_CIVILITE_DU_TABLEAU_RESSOURCES, liste, DroitModifierProf(), {GenreProfesseur},
                        [civilite](TFicheRessource& f) { f.DefinirCivilite(Integer(civilite)); });
}

bool ModifierMotDePasseTableau(TypeTableIndices& liste, const std::string& motDePasse) {
  // Cut once, to the same 30 as the field's bound below. The lambda may hold the text by reference
  // because the walk ends before this function returns.
  const std::string t = motDePasse.substr(0, 30);
  return ChampSousDroit(CM_MODIFIER_MDP_DU_TABLEAU_RESSOURCES, liste, DroitModifierProf(), {GenreProfesseur},
                        [&t](TFicheRessource& f) { EcrireChaineCourte(f.MotDePasse, 30, t); });
}

bool ModifierCursusTableau(TypeTableIndices& liste, Cardinal cursus) {
  // The curriculum is tested once, before any resource is read; 0 skips the test since it stands
  // for no curriculum.
  if (cursus != 0 && !EstCursusExistant(cursus)) {
    TableIndVider(liste);
    return false;
  }
  return SurListe(CM_MODIFIER_CURSUS_DU_TABLEAU_RESSOURCES, liste, [cursus] {
    const Byte genre = Ressources()->Genre;
    // Classes need the diploma right and parts the TD right; any other kind yields false and is
    // passed over.
    const bool droit = genre == GenreClasse ? DroitModifierDiplome() : EstPartie(genre) && DroitModifierTD();
    if (!droit) return Passee;
    Ressources()->DefinirCursus(Integer(cursus));
    if (!UniteRessources.Modifier()) return Echouee;
    // The contribution periods go only once the new curriculum is stored, so a refused write keeps
    // them with the former one.
    CascadeRessource.SupprimerRelationsApportPeriodeDeRessource(Courante());
    return Ecrite;
  });
}

bool ModifierCalendrierTableau(TypeTableIndices& liste, Cardinal calendrier) {
  // The replacement comes before the existence test, so 0 checks calendar 1 and stores 1, never 0.
  const Cardinal c = calendrier == 0 ? 1 : calendrier;
  if (!FicheExiste(Calendriers(), c)) {
    TableIndVider(liste);
    return false;
  }
  return SurListe(CM_MODIFIER_CALENDRIER_DU_TABLEAU_RESSOURCES, liste, [c] {
    const Byte genre = Ressources()->Genre;
    // Groups need no right here, while classes and parts each need their own.
    const bool droit = genre == GenreGroupe || (genre == GenreClasse && DroitModifierDiplome()) ||
                       (EstPartie(genre) && DroitModifierTD());
    if (!droit) return Passee;
    Ressources()->DefinirCalendrier(Integer(c));
    return Ecrit(UniteRessources.Modifier());
  });
}

bool ModifierNombreSallesTableau(TypeTableIndices& liste, Integer nombre) {
  if (!DroitModifierSalle() || nombre == 0) {
    TableIndVider(liste);
    return false;
  }
  return SurListe(CM_MODIFIER_NBSALLE_DU_TABLEAU_RESSOURCES, liste, [nombre] {
    // Each room is checked against its own occurrences. With `nombre` at 2, a single room outside
    // any group gets code 1 and is written, while one inside a group gets 5 and is passed over
    // without making the answer false.
    if (Ressources()->Genre != GenreSalle || VerifierNombreSalles(Courante(), nombre) >= 5) return Passee;
    Ressources()->DefinirOccurrences(nombre);
    return Ecrit(UniteRessources.Modifier());
  });
}

bool ModifierSiteSallesTableau(TypeTableIndices& liste, Integer site) {
  return ChampSousDroit(CM_MODIFIER_SIT_DU_TABLEAU_RESSOURCE, liste, DroitModifierSalle(), {GenreSalle},
                        [site](TFicheRessource& f) { f.DefinirSite(site); });
}

bool ModifierProprietaireTableau(TypeTableIndices& liste, const std::string& proprietaire) {
  // Cut to the three characters that the owner field is written with.
  const std::string t = proprietaire.substr(0, 3);
  return ChampParGenre(CM_MODIFIER_PROPRIO_DU_TABLEAU_RESSOURCE, liste,
                       [&t](TFicheRessource& f) { EcrireChaineCourte(f.Proprietaire, 3, t); });
}

bool EffacerIdentifiantExterneTableau(TypeTableIndices& liste) {
  return ChampParGenre(CM_EFFACER_IDENTIFIANT_TABLEAU_RESSOURCE, liste,
                       [](TFicheRessource& f) { EcrireChaineCourte(f.IdentifiantExterne, 80, ""); });
}

// Does not go through SurListe, because the numbers are relations and the resource has to be
// reached through each one. ModifierQuotiteService then recomputes T1, T2 and T3 as for a single
// teacher and pushes its own code inside the list's.
bool ModifierApportAnnuelTableau(TypeTableIndices& relations, Integer quotite) {
  const std::vector<Cardinal> copie = NumerosDe(relations);
  TableIndVider(relations);
  if (copie.empty() || !Ressources()) return true;
  TEmpilementTraitement traitement(CM_MODIFIER_APPORTANNUEL_DU_TABLEAU_RESSOURCES);
  TGardePosition garde(UniteRessources);
  bool resultat = true;
  TraiterSousAttente(copie, [&](Cardinal relation) {
    // A relation that leads nowhere keeps the previous result, but a resource that is not a
    // teacher counts as a failure: teacher then room answers false, room then teacher answers
    // true.
    if (AllerRessourceDeRelation(relation)) resultat = ModifierQuotiteService(quotite);
    return true;
  });
  return resultat;
}

bool ModifierMaxHeuresJourTableau(const std::vector<Cardinal>& ressources, Integer valeur) {
  // `l` is a list, so the call resolves to the list form and not back to this one.
  return SurTableau(ressources, [valeur](TypeTableIndices& l) { return ModifierMaxHeuresJourTableau(l, valeur); });
}
bool ModifierMaxHeuresHebdoTableau(const std::vector<Cardinal>& ressources, Integer valeur) {
  return SurTableau(ressources, [valeur](TypeTableIndices& l) { return ModifierMaxHeuresHebdoTableau(l, valeur); });
}
bool ModifierEffectifTableau(const std::vector<Cardinal>& ressources, Integer valeur) {
  return SurTableau(ressources, [valeur](TypeTableIndices& l) { return ModifierEffectifTableau(l, valeur); });
}
// An empty array answers false before the right is looked at; otherwise the list form's need for a
// current resource holds here too.
bool ModifierPublicationTableau(const std::vector<Cardinal>& ressources, Byte valeur) {
  return SurTableau(ressources, [valeur](TypeTableIndices& l) { return ModifierPublicationTableau(l, valeur); });
}
