/*
 * Maps a course state number to its picture names, text key and rank through parallel tables, and
 * edits a set of states held as the bits of one byte. RemplirEtatsCours turns the set into rows,
 * BasculerEtatCours changes one row per click, and ValiderEtatsCours writes the touched rows back
 * into the caller's byte. Nothing is kept between calls: the rows themselves carry the edit in
 * Coche and Change.
 */
#include "viewmodel/lists/EtatsCours.h"

#include <algorithm>

#include "framework/Traduction.h"

namespace {

const char* const Images[NombreEtatsCours] = {"EtatEnEchec",  "VerrouRouge",     "EtatPlace",
                                              "EtatNonPlace", "EtatNonPlacable", "VerrouVert"};
const char* const ImagesPetites[NombreEtatsCours] = {"EtatEchec",    "VerrouRougePetit", "EtatPlace",
                                                     "EtatNonPlace", "EtatNonPlacable",  "VerrouVertPetit"};
const char* const Cles[NombreEtatsCours] = {
    Q_CLE_TRADUCTION("SupConstEn_échec3"),          Q_CLE_TRADUCTION("SupAffSelectionEtatsCoursALaMemePlace"),
    Q_CLE_TRADUCTION("SupAffSelectionEtatsCoursPlace"), Q_CLE_TRADUCTION("SupConstNon_placé3"),
    Q_CLE_TRADUCTION("SupConstNon_plaçable3"),      Q_CLE_TRADUCTION("SupAffSelectionEtatsCoursToujoursplace")};
// Indexed by state, like the tables above. Each rank from 1 to 6 appears once, which lets
// EtatCoursDeRang find a single state: rank 1 leads back to state 2.
const Byte Rangs[NombreEtatsCours] = {3, 5, 1, 2, 4, 6};

}  // namespace

const char* ImageEtatCours(Byte etat) { return etat < NombreEtatsCours ? Images[etat] : nullptr; }
const char* ImageEtatCoursPetite(Byte etat) { return etat < NombreEtatsCours ? ImagesPetites[etat] : nullptr; }
const char* CleEtatCours(Byte etat) { return etat < NombreEtatsCours ? Cles[etat] : nullptr; }
std::string TexteEtatCours(Byte etat) { return etat < NombreEtatsCours ? TraduireCle(Cles[etat]) : std::string(); }

Byte RangEtatCours(Byte etat) { return etat < NombreEtatsCours ? Rangs[etat] : Byte(0); }

Byte EtatCoursDeRang(Byte rang) {
  for (Byte e = 0; e < NombreEtatsCours; ++e)
    if (Rangs[e] == rang) return e;
  // The rank 0 that RangEtatCours gives for an unknown state matches no entry, so it ends here as
  // 6, a value the lookups above refuse in turn.
  return NombreEtatsCours;
}

std::vector<const TLigneSelectionAvecCoche*> LignesAffichees(const std::vector<TLigneSelectionAvecCoche>& lignes,
                                                             bool extraitsSeulement) {
  // The pointers aim into the caller's vector, so they hold only while it lives and is not
  // resized.
  std::vector<const TLigneSelectionAvecCoche*> v;
  for (const TLigneSelectionAvecCoche& l : lignes)
    if (!extraitsSeulement || l.Extrait) v.push_back(&l);
  std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->Ordre < b->Ordre; });
  return v;
}

// Bit 2 is state 2, the one with rank 1, so an empty set becomes 4.
Byte EnsembleInitialEtatsCours(Byte ensemble) { return ensemble == 0 ? Byte(1 << 2) : ensemble; }

std::vector<TLigneSelectionAvecCoche> RemplirEtatsCours(Byte ensemble) {
  ensemble = EnsembleInitialEtatsCours(ensemble);
  std::vector<TLigneSelectionAvecCoche> lignes;
  for (Byte e = 0; e < NombreEtatsCours; ++e)
    lignes.push_back({Integer(e), Integer(Rangs[e]), (ensemble >> e & 1) != 0, false, true});
  // Rows are built by state number, then put in rank order. A set of 5 (states 0 and 2) gives the
  // states 2, 3, 0, 4, 1, 5, with the first and third ticked.
  std::sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.Ordre < b.Ordre; });
  return lignes;
}

void BasculerEtatCours(TLigneSelectionAvecCoche& ligne, const std::vector<TLigneSelectionAvecCoche>& lignes) {
  if (!ligne.Coche) {
    ligne.Coche = true;
    ligne.Change = true;
    return;
  }
  // The count includes the clicked row, provided it is an element of lignes; 1 then means that it
  // is the only one ticked.
  const auto cochees = std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Coche; });
  if (cochees <= 1) {
    ligne.Change = false;  // the last state ticked stays
    return;
  }
  ligne.Coche = false;
  ligne.Change = true;
}

bool ValiderEtatsCours(const std::vector<TLigneSelectionAvecCoche>& lignes, Byte& ensemble) {
  for (const TLigneSelectionAvecCoche& l : lignes) {
    // A row never touched leaves its bit as the caller had it. The bounds on Element keep the
    // shift within the eight bits of the byte.
    if (!l.Change || l.Element < 0 || l.Element > 7) continue;
    // From a set of 4, ticking state 0 and unticking state 2 gives 5, then 1, in whichever order
    // the rows come.
    if (l.Coche)
      ensemble = Byte(ensemble | (1 << l.Element));
    else
      ensemble = Byte(ensemble & ~(1 << l.Element));
  }
  return true;
}
