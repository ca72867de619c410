/*
 * Carries the current element of each list to and from the user's conserved settings, in an array
 * indexed by resource kind with a last slot for the students. Reading keeps an element only if its
 * record still has the expected kind; restoring checks this again, then finds the line to select
 * through the relations table. Several kinds can share one list, so the order in which kinds are
 * restored decides which one it takes.
 */
#include "viewmodel/main/RessourcesCourantes.h"

#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// The last index, 7 - 1 = 6.
constexpr std::size_t Etudiants = NombreGenresCourants - 1;

bool EleveExiste(Cardinal eleve) {
  if (eleve == 0 || !Eleves()) return false;
  TFicheEleve copie{};
  return XiCopierFiche(Eleves(), eleve, &copie);
}

// The line of the resource in its list (a part's under its class): its
// relation, 0 when there is none.
Cardinal LigneDansSaListe(Cardinal ressource, Byte genre) {
  // A part is looked up under its class, any other resource under itself. The relation's number is
  // read before the guard restores the table's position.
  if (!RelationsRessources()) return 0;
  const Cardinal porteur = genre == GenrePartieTD || genre == GenrePartieOption ? ClasseDeRessource(ressource) : ressource;
  if (porteur == 0) return 0;
  TGardePosition garde(UniteRelationsRessources);
  return AllerRelationRessources(porteur, ressource) ? UniteRelationsRessources.Courant() : 0;
}

// The selection is emptied first so that it holds exactly this line, in step with the current
// element.
void Retablir(Byte type, Cardinal element, Cardinal ligne) {
  TypeInfosListe& infos = InfosListes[type];
  infos.ElementCourant = element;
  TableIndVider(infos.SelectionAffichee);
  TableIndAjouter(ligne, infos.SelectionAffichee);
}

}  // namespace

std::array<Cardinal, NombreGenresCourants> RessourcesCourantesDesListes() {
  std::array<Cardinal, NombreGenresCourants> courantes{};
  for (Byte genre = GenreProfesseur; genre <= GenreSalle; ++genre) {
    const Cardinal e = InfosListes[TypeListeDuGenre(genre)].ElementCourant;
    // An element goes only into the slot of its own kind: with a TD part current in the classes
    // list, the TD slot is filled and the class slot stays 0.
    if (e != 0 && GenreRessourceNumero(e) == genre) courantes[genre] = e;
  }
  const Cardinal eleve = InfosListes[TypeListeEtudiants].ElementCourant;
  if (EleveExiste(eleve)) courantes[Etudiants] = eleve;
  return courantes;
}

void NoterRessourcesCourantes() { ReglagesConserves.RessourcesCourantes = RessourcesCourantesDesListes(); }

void RetablirRessourcesCourantes() {
  const std::array<Cardinal, 7>& courantes = ReglagesConserves.RessourcesCourantes;
  if (!Ressources()) return;
  for (Byte genre = GenreProfesseur; genre <= GenreSalle; ++genre) {
    const Byte type = TypeListeDuGenre(genre);
    if (InfosListes[type].ElementCourant != 0) continue;  // the classes list's class came first
    const Cardinal r = courantes[genre];
    // The number comes from saved settings, so its record may since have gone or taken another
    // kind.
    if (r == 0 || GenreRessourceNumero(r) != genre) continue;
    if (const Cardinal ligne = LigneDansSaListe(r, genre)) Retablir(type, r, ligne);
  }
  const Cardinal eleve = courantes[Etudiants];
  // A student's line is the record number itself, where a resource's line is the number of a
  // relation.
  if (EleveExiste(eleve)) Retablir(TypeListeEtudiants, eleve, eleve);
}
