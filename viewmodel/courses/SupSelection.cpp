/*
 * Holds the settings of each selection kind and the one table of rows that the dialog lists, with
 * the rules that key, group, show and filter those rows. A settings record is adapted for one
 * preparation, read through the same shared reference meanwhile, then partly restored. A row's key
 * carries its block in multiples of 100000; a heading takes a key at the start of its block, and
 * toggling it changes the rows in that key range, then sorts again. Rows go in before headings,
 * because a heading is made only for a block that already holds rows. The filters at the end work
 * on facts passed in and leave the table alone.
 */
#include "viewmodel/courses/SupSelection.h"

#include <algorithm>
#include <tuple>

#include "framework/Traduction.h"
#include "platform/Collation.h"

TServicesSelection ServicesSelection;

// --- kinds and settings ---------------------------------------------------------------------

namespace {

// The array is built on the first call, so an initialiser that runs before main can use it
// whatever the order of the other globals.
std::array<TypeReglagesSelection, NombreGenresSelection>& Reglages() {
  static std::array<TypeReglagesSelection, NombreGenresSelection> reglages{};
  return reglages;
}

// The defaults of one kind.
TypeReglagesSelection ReglagesParDefaut(Integer genre) {
  TypeReglagesSelection r;
  switch (genre) {
    case GS_Matieres:
      r.AvecTri = r.AvecExtraits = r.AvecCursus = 1;
      break;
    case GS_Professeurs:
      r.AvecTri = r.AvecLibre = r.AvecExtraits = r.AvecIntervenants = r.AvecProfsDeLaMatiere = 1;
      // The boxes start ticked even where their panel is off: CapaciteUniquement has no effect
      // until AvecCapacite is set too, as PasseCapacite tests both.
      r.LibreSurTouteLaPeriode = r.ExtraitsUniquement = r.CapaciteUniquement = 1;
      break;
    case GS_Groupes:
      r.AvecLibre = r.AvecExtraits = 1;
      r.LibreSurTouteLaPeriode = r.ExtraitsUniquement = r.CapaciteUniquement = 1;
      break;
    case GS_Classes:
    case GS_PartiesTD:
    case GS_PartiesOption:
      r.AvecTri = r.AvecLibre = r.AvecExtraits = 1;
      r.LibreSurTouteLaPeriode = r.ExtraitsUniquement = r.CapaciteUniquement = 1;
      break;
    case GS_Salles:
      r.AvecTri = r.AvecLibre = r.AvecExtraits = r.AvecCapacite = 1;
      r.LibreSurTouteLaPeriode = r.ExtraitsUniquement = r.SiteCompatibleUniquement = 1;
      break;
    case GS_ClassesDuGroupe:
      r.AvecTri = r.AvecExtraits = 1;
      break;
    case GS_PartiesTDEleves:
      r.AvecTri = 1;
      break;
    // Kinds 0, 10 and 11 keep a record of zeros, without any box or sort band.
    default:
      break;
  }
  return r;
}

}  // namespace

TypeReglagesSelection& ReglagesSelection(Integer genre) {
  // A kind out of range is clamped to the first or last record, so at() cannot throw. The
  // reference is to the live record: a write through it is seen by every later reader.
  return Reglages().at(std::size_t(std::clamp<Integer>(genre, 0, NombreGenresSelection - 1)));
}

void InitialiserReglagesSelection() {
  for (Integer g = 0; g < NombreGenresSelection; ++g) Reglages()[std::size_t(g)] = ReglagesParDefaut(g);
}

namespace {
// The settings hold their defaults from the start of the run.
const bool reglagesInitialises = (InitialiserReglagesSelection(), true);
}  // namespace

Byte GenreSelectionDeRessource(Integer genreRessource) {
  // The shift by two relies on kinds 2 to 7 standing in the order of the resource kinds; rooms,
  // resource kind 5, give 7. GenreRessourceDeSelection undoes it, so the enumerators cannot be
  // reordered alone.
  return genreRessource >= 0 && genreRessource <= 5 ? Byte(genreRessource + 2) : Byte(GS_Liste);
}

Byte GenreRessourceDeSelection(Integer genre) {
  if (genre >= GS_Professeurs && genre <= GS_Salles) return Byte(genre - 2);
  if (genre >= GS_ClassesDuGroupe && genre <= GS_TypologiesDuCours) return 2;
  return 0xFF;
}

Byte TypeFamilleSelection(Integer genre) {
  switch (genre) {
    case GS_Matieres: return 0;
    case GS_Professeurs: return 1;
    case GS_Classes:
    case GS_PartiesTD:
    case GS_PartiesOption: return 2;
    case GS_Salles: return 4;
    default: return 3;
  }
}

Integer CritereTriSelection(Integer genre, const TypeReglagesSelection& reglages, bool sitesUtilises) {
  // Only the answer changes, not the stored criterion, so the choice of the site applies again
  // once sites are in use.
  if (genre == GS_Salles && reglages.CritereTri == CS_Site && !sitesUtilises) return CS_Nom;
  return reglages.CritereTri;
}

std::string CleLibelleTri(Integer genre, const TypeReglagesSelection& reglages, bool sitesUtilises) {
  // A family takes precedence over the criterion, as it does in CleTriRessource.
  if (reglages.FamilleTri != 0) return "EcrSelecTriPar";
  switch (CritereTriSelection(genre, reglages, sitesUtilises)) {
    case CS_CodeOuCapacite: return genre == GS_Matieres ? "EcrSelecTriParCode" : "EcrSelecTriParCapacite";
    case CS_Occupation: return "EcrSelecTriParTauxDOccupation";
    case CS_Site: return "EcrSelecTriParSite";
    default: return "EcrSelecTriParNom";
  }
}

TypeReglagesSelection AdapterReglagesSelection(Integer genre, const TypeReglagesSelection& stockes,
                                               const TContextePreparation& c) {
  TypeReglagesSelection r = stockes;
  // The creation dialog (1) and the extraction dialogs (3) count as having no placed course,
  // whatever CoursPlace says.
  const bool coursPlace =
      c.ContexteCours && c.UsageListesFiche != 1 && c.UsageListesFiche != 3 && c.CoursPlace;
  // These two fields are only ever lowered: a kind whose stored record lacks the free-time choice
  // does not gain it here. The fields below are instead computed afresh, whatever was stored.
  if (!coursPlace) r.AvecLibre = r.LibreSurTouteLaPeriode = 0;
  r.AvecCursus = genre == GS_Matieres && c.AvecRestrictions && c.UneSeuleClasseOuPartie;
  r.AvecCapacite = genre == GS_Salles && c.AvecRestrictions;
  r.Site = SiteIndefiniSelection;
  // For the extraction dialogs the site stays undefined even when sites are in use.
  if (genre == GS_Salles && c.AvecRestrictions && c.SitesUtilises) {
    if (c.UsageListesFiche == 1) r.Site = c.SiteCreation;
    else if (c.UsageListesFiche != 3) r.Site = c.SiteCommunCours;
  }
  r.AvecIntervenants = genre == GS_Professeurs && c.AvecRestrictions && c.UneSeuleClasseOuPartie;
  r.AvecProfsDeLaMatiere =
      genre == GS_Professeurs && c.AvecRestrictions && c.UnSeulProfesseur && c.NombreCours < 2;
  r.AvecTypesAdequats = genre == GS_TypologiesDuCours && c.UneSeuleClasseOuPartie && c.ClasseAvecApports;
  return r;
}

TPreparationSelection::TPreparationSelection(Integer genre, const TContextePreparation& contexte)
    : genre_(genre), copie_(ReglagesSelection(genre)) {
  // The copy was taken in the initialiser list, before the stored record is overwritten below. Two
  // of these objects for the same kind must end in the reverse order of their creation, or the
  // wrong copy is restored.
  adaptes_ = AdapterReglagesSelection(genre, copie_, contexte);
  ReglagesSelection(genre_) = adaptes_;
}

TPreparationSelection::~TPreparationSelection() {
  // A field the preparation changed gets its stored value back; the others
  // keep what they hold now (the user's ticks).
  TypeReglagesSelection& r = ReglagesSelection(genre_);
  // The test compares the copy with the adapted value, not with the present one. If AvecLibre was
  // 1 and adapted to 0, it returns to 1; if LibreSurTouteLaPeriode was left at 1 and the user
  // cleared it, the 0 stays.
  auto rendre = [](auto& champ, const auto& copie, const auto& adapte) {
    if (copie != adapte) champ = copie;
  };
  // These eight fields are the ones AdapterReglagesSelection writes. A further field adapted there
  // needs its line here, or its temporary value remains in the stored record.
  rendre(r.AvecLibre, copie_.AvecLibre, adaptes_.AvecLibre);
  rendre(r.LibreSurTouteLaPeriode, copie_.LibreSurTouteLaPeriode, adaptes_.LibreSurTouteLaPeriode);
  rendre(r.AvecCursus, copie_.AvecCursus, adaptes_.AvecCursus);
  rendre(r.AvecCapacite, copie_.AvecCapacite, adaptes_.AvecCapacite);
  rendre(r.Site, copie_.Site, adaptes_.Site);
  rendre(r.AvecIntervenants, copie_.AvecIntervenants, adaptes_.AvecIntervenants);
  rendre(r.AvecProfsDeLaMatiere, copie_.AvecProfsDeLaMatiere, adaptes_.AvecProfsDeLaMatiere);
  rendre(r.AvecTypesAdequats, copie_.AvecTypesAdequats, adaptes_.AvecTypesAdequats);
}

// --- the row table --------------------------------------------------------------------------

namespace {

// Visible is negated because false sorts before true. At equal key and item, the ordinary row
// comes before the partition row.
auto OrdreLigne(const TypeLigneSelection& l) { return std::make_tuple(!l.Visible, l.Cle, l.Element, l.LignePartition); }

}  // namespace

// Visibility is not part of a row's identity: adding the same row again with another visibility is
// refused and the first one stays. A heading and an ordinary row may share key and item.
bool TTableSelection::Ajouter(const TypeLigneSelection& ligne) {
  for (const TypeLigneSelection& l : lignes_)
    if (l.Cle == ligne.Cle && l.Element == ligne.Element && l.LignePartition == ligne.LignePartition &&
        l.Rubrique == ligne.Rubrique)
      return false;
  // The binary search needs the table already in this order, so after changing Visible or Cle in
  // place, call Reordonner before adding a row.
  const auto ou = std::upper_bound(lignes_.begin(), lignes_.end(), ligne, [](const auto& a, const auto& b) {
    return OrdreLigne(a) < OrdreLigne(b);
  });
  lignes_.insert(ou, ligne);
  return true;
}

Integer TTableSelection::NombreVisibles() const {
  // As visible rows come first, this count is also the position of the last visible row, which
  // ChercherLigneSelection uses as its fallback.
  return Integer(std::count_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Visible; }));
}

Integer TTableSelection::Chercher(Cardinal element, bool partition) const {
  // Headings are passed over because their Element is a sub-family record, whose number may equal
  // that of a resource.
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].Rubrique && lignes_[i].Element == element && lignes_[i].LignePartition == partition)
      return Integer(i + 1);
  return 0;
}

Integer TTableSelection::PremiereDansCles(Int64 debut, Int64 fin) const {
  // The first row in table order is not always the one with the smallest key: a visible row comes
  // before hidden ones. So in a sorted table the row found is visible as soon as one row of the
  // range is, which the heading functions rely on.
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (!lignes_[i].Rubrique && lignes_[i].Cle >= debut && lignes_[i].Cle < fin) return Integer(i + 1);
  return 0;
}

void TTableSelection::Reordonner() {
  // A stable sort keeps rows that compare equal, such as a heading and a row with the same key and
  // item, in their present order.
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const auto& a, const auto& b) { return OrdreLigne(a) < OrdreLigne(b); });
}

TTableSelection& TableSelection() {
  static TTableSelection table;
  return table;
}

Integer NombreLignesVisiblesSelection() { return TableSelection().NombreVisibles(); }

// --- keys and headings ----------------------------------------------------------------------

Integer RangInitiale(const std::string& texte) {
  if (texte.empty()) return 0;
  // The text is judged by its first byte alone, taken as unsigned; "7b" gives 8 and "chimie" gives
  // 13.
  const unsigned char c = static_cast<unsigned char>(texte[0]);
  if (c >= '0' && c <= '9') return Integer(c - '0') + 1;
  if (c >= 'A' && c <= 'Z') return Integer(c - 'A') + 11;
  if (c >= 'a' && c <= 'z') return Integer(c - 'a') + 11;
  return 0;
}

std::string TexteRubriqueSelection(Integer rubrique) {
  if (rubrique == 0) return TraduireCle("EcrSelecRubriqueAutreCaractere");
  if (rubrique < 1 || rubrique > 36) return "???";
  // The inverse of RangInitiale: 8 gives '7' and 13 gives 'C'.
  const char c = rubrique <= 10 ? char('0' + rubrique - 1) : char('A' + rubrique - 11);
  return TraduireCleFormat("EcrSelecFormatRubriqueLettre", {std::string(1, c)});
}

// Position 12 in block 13 gives 1300012. A position must stay below 100000, or the row falls into
// the next block.
Int64 CleTriMatiere(Integer position, Integer bloc) { return Int64(bloc) * BlocCleSelection + position; }

Int64 CleTriRessource(const TCleRessource& r, Integer critere, bool avecFamille) {
  // With a family the criterion is ignored; rank 0 leaves a key below 100000, in the block of the
  // key-1 heading.
  if (avecFamille) return Int64(r.RangSousFamille) * BlocCleSelection + r.PositionRelation;
  const bool salle = r.Genre == 5;
  switch (critere) {
    // Under these three criteria a resource that is not a room gets key 0, so such rows are
    // ordered by record number alone.
    case CS_CodeOuCapacite: return salle ? r.Effectif : 0;
    // An occupation of 250 gives 250 for a room with two occurrences and 1250 for a single one,
    // which moves single rooms down the list.
    case CS_Occupation: return salle ? Int64(r.Occupation) + (r.Occurrences < 2 ? 1000 : 0) : 0;
    case CS_Site: return salle ? r.RangSite : 0;
    default: break;
  }
  // A single room of a group is keyed inside the group's block: group position 12 and own position
  // 40 give 1200040, just after the group's own 1200000.
  if (salle && r.Occurrences == 1 && r.PositionGroupe > 0)
    return Int64(r.PositionGroupe) * BlocCleSelection + r.Position;
  if (r.Genre == 3 || r.Genre == 4)
    return ClePartition(r.PositionClasse, r.PositionPartition) + r.RangPartie;
  return Int64(r.Position) * BlocCleSelection;
}

Int64 ClePartition(Integer positionClasse, Integer positionPartition) {
  // Class position 7 and partition position 3 give 700300, and the part of rank 2 gets 700302. A
  // rank must stay below 100 and a partition position below 1000 to remain under their own
  // partition and class.
  return Int64(positionClasse) * BlocCleSelection + Int64(positionPartition) * 100;
}

namespace {

TypeLigneSelection Rubrique(Cardinal element, Int64 cle) {
  TypeLigneSelection l;
  l.Rubrique = true;
  l.Visible = true;
  l.Element = element;
  l.Cle = cle;
  return l;
}

bool ExisteLigne(const TTableSelection& table, Int64 debut, Int64 fin, bool selectionnable) {
  for (const TypeLigneSelection& l : table.Lignes())
    if (!l.Rubrique && l.Cle >= debut && l.Cle < fin && (!selectionnable || l.Selectionnable)) return true;
  return false;
}

// The keys a heading opens and closes: [debut, fin).
std::pair<Int64, Int64> BlocRubrique(const TypeLigneSelection& r, bool avecFamille) {
  if (avecFamille) {
    // The key-1 heading stands for the rows without a sub-family, so its range starts just after
    // its own key instead of at a block's start.
    if (r.Cle == 1) return {2, BlocCleSelection};
    const Int64 rang = r.Cle / BlocCleSelection;
    return {rang * BlocCleSelection + 1, (rang + 1) * BlocCleSelection};
  }
  return {r.Cle + 1, r.Cle + BlocCleSelection};
}

}  // namespace

Integer CreerRubriquesSelection(TTableSelection& table, bool matieresSansFamille,
                                const std::vector<TSousFamilleSelection>& sousFamilles) {
  Integer nombre = 0;
  if (matieresSansFamille) {
    // Ajouter's answer is added up as 0 or 1, so a heading already in the table is not counted
    // again.
    for (Int64 bloc = 0; bloc <= 36; ++bloc)
      if (ExisteLigne(table, bloc * BlocCleSelection + 1, (bloc + 1) * BlocCleSelection + 1, false))
        nombre += table.Ajouter(Rubrique(0, bloc * BlocCleSelection));
    return nombre;
  }
  if (sousFamilles.empty() && table.Lignes().empty()) return 0;
  if (ExisteLigne(table, 2, BlocCleSelection, false)) nombre += table.Ajouter(Rubrique(0, 1));
  // Unlike the key-1 heading, a sub-family needs a selectable row: rank 3 gets its heading at
  // 300000 only if one lies from 300001 to 399999.
  for (const TSousFamilleSelection& s : sousFamilles)
    if (ExisteLigne(table, Int64(s.Rang) * BlocCleSelection + 1, Int64(s.Rang + 1) * BlocCleSelection, true))
      nombre += table.Ajouter(Rubrique(s.SousFamille, Int64(s.Rang) * BlocCleSelection));
  return nombre;
}

Integer BasculerRubriqueSelection(TTableSelection& table, Integer position, bool avecFamille) {
  if (position < 1 || position > table.Nombre() || !table.Ligne(position).Rubrique) return position;
  // A copy, because Reordonner moves the rows and a reference would then show another one.
  const TypeLigneSelection rubrique = table.Ligne(position);
  const auto [debut, fin] = BlocRubrique(rubrique, avecFamille);
  const Integer premiere = table.PremiereDansCles(debut, fin);
  if (premiere == 0) return position;
  // One visible row in the block is enough to make the click close it, since PremiereDansCles
  // meets visible rows first.
  const bool ouvrir = !table.Ligne(premiere).Visible;
  for (TypeLigneSelection& l : table.Lignes()) {
    if (l.Rubrique || l.Cle < debut || l.Cle >= fin) continue;
    // Partition rows and parts under their class open with the class, not here.
    const bool sousClasse = l.LignePartition || (!avecFamille && (l.GenreRessource == 3 || l.GenreRessource == 4));
    l.Visible = ouvrir && !sousClasse;
  }
  // Sorted only after the loop, as moving rows during it would make it skip some or treat them
  // twice.
  table.Reordonner();
  for (Integer i = 1; i <= table.Nombre(); ++i)
    if (table.Ligne(i).Rubrique && table.Ligne(i).Cle == rubrique.Cle && table.Ligne(i).Element == rubrique.Element)
      return i;
  return position;
}

std::vector<Integer> MemoriserRubriquesOuvertes(const TTableSelection& table, bool avecFamille) {
  std::vector<Integer> ouvertes;
  for (const TypeLigneSelection& r : table.Lignes()) {
    if (!r.Rubrique) continue;
    const auto [debut, fin] = BlocRubrique(r, avecFamille);
    const Integer premiere = table.PremiereDansCles(debut, fin);
    if (premiere == 0 || !table.Ligne(premiere).Visible) continue;
    // With a family the record number is kept, not the rank held in the key, so the entry still
    // matches if a rebuild ranks the sub-families differently. VisibiliteLigneSelection must be
    // given the same avecFamille, or the numbers mean something else.
    ouvertes.push_back(avecFamille ? Integer(r.Element) + 1 : Integer(r.Cle / BlocCleSelection));
  }
  std::sort(ouvertes.begin(), ouvertes.end());
  return ouvertes;
}

Integer ChercherLigneSelection(TTableSelection& table, const std::string& texte, bool avecFamille,
                               const std::function<std::string(const TypeLigneSelection&)>& nom) {
  // The candidate with the smallest name not below the text.
  Integer meilleure = 0;
  std::string meilleurNom;
  // Hidden rows are searched too, so a name under a closed heading can be found.
  for (Integer i = 1; i <= table.Nombre(); ++i) {
    const TypeLigneSelection& l = table.Ligne(i);
    if (l.Rubrique || l.LignePartition || l.Element == 0) continue;
    const std::string n = nom(l);
    if (CollateStringCI(n, texte) < 0) continue;
    // The strict comparison keeps the earlier position among equal names, hence a visible row
    // rather than a hidden one.
    if (meilleure == 0 || CollateStringCI(n, meilleurNom) < 0) {
      meilleure = i;
      meilleurNom = n;
    }
  }
  if (meilleure == 0) return table.NombreVisibles();
  // Copied for the same reason as in BasculerRubriqueSelection: opening the heading reorders the
  // table, and the row is then found again by its key and item.
  const TypeLigneSelection trouvee = table.Ligne(meilleure);
  if (!trouvee.Visible) {
    // Its heading opened: the heading whose block holds the row's key.
    for (Integer i = 1; i <= table.Nombre(); ++i) {
      const TypeLigneSelection& r = table.Ligne(i);
      if (!r.Rubrique) continue;
      const auto [debut, fin] = BlocRubrique(r, avecFamille);
      if (trouvee.Cle >= debut && trouvee.Cle < fin) {
        BasculerRubriqueSelection(table, i, avecFamille);
        // The loop must stop here: the toggle has moved the rows, and going on could reach the
        // same heading again and close it.
        break;
      }
    }
  }
  for (Integer i = 1; i <= table.Nombre(); ++i) {
    const TypeLigneSelection& l = table.Ligne(i);
    // A part under its class stays hidden even when its heading opens; the answer is then the last
    // visible row.
    if (l.Element == trouvee.Element && l.Cle == trouvee.Cle && !l.Rubrique && !l.LignePartition)
      return l.Visible ? i : table.NombreVisibles();
  }
  return table.NombreVisibles();
}

bool VisibiliteLigneSelection(const std::vector<Integer>& ouvertes, bool avecFamille, Integer genre,
                              Byte genreRessource, Cardinal sousFamille, Integer blocMatiere) {
  auto ouverte = [&](Integer v) { return std::find(ouvertes.begin(), ouvertes.end(), v) != ouvertes.end(); };
  if (avecFamille) return ouverte(Integer(sousFamille) + 1);
  if (genre == GS_Matieres) return ouverte(blocMatiere);
  // Outside these two cases no heading governs the row: parts start hidden under their class,
  // other resources start visible, and the list of open headings is not read.
  return genreRessource != 3 && genreRessource != 4;
}

// --- filters ---------------------------------------------------------------------------------

bool RessourceRetenuePourCours(Integer genre, const TypeReglagesSelection& reglages, const TLibreRessource& r,
                               bool& trouve) {
  // Kind 8 leaves `trouve` untouched. The function never sets it to false either, so one flag can
  // gather the answers for a whole list of candidates.
  if (genre == GS_ClassesDuGroupe) return r.LibresEgalConcernes;
  if (!r.AvecDonneesCours) {
    trouve = true;
    return true;
  }
  const bool exclue = (reglages.ExtraitsUniquement && !r.Extraite) || !r.Visible;
  if (r.Contexte == 1 || r.Contexte == 3) {
    if (!r.LibrePourLigne) return false;
    // Set before the exclusion is applied, so the caller can tell that nothing was free from a
    // case where the free ones were filtered out. The course card branch below does the same.
    trouve = true;
    return !exclue;
  }
  if (r.Libres > 0 || r.PartiellementLibres > 0) trouve = true;
  if (exclue) return false;
  if (reglages.LibreSurTouteLaPeriode) return r.LibresEgalConcernes;
  // With the whole-period box off, one free course out of three is enough, but partial freedom
  // counts only when the card holds a single course.
  return r.Libres > 0 || (r.NombreCoursFiche == 1 && r.PartiellementLibres > 0);
}

Integer MarqueCapacite(Integer effectif, const std::array<Integer, 52>& effectifsParSemaine) {
  // One week is enough to fail: a headcount of 30 gives -1 if a single week needs 31, and 1 if the
  // highest is exactly 30.
  for (Integer e : effectifsParSemaine)
    if (effectif < e) return -1;
  return 1;
}

bool PasseCapacite(const TypeReglagesSelection& reglages, Integer marque, Integer effectif) {
  return !(reglages.AvecCapacite && reglages.CapaciteUniquement && marque != 1 && effectif != 0);
}

TDecisionEquipe DecisionEquipe(const TypeReglagesSelection& r, bool uneSeuleClasse, bool classeTrouvee,
                               bool dansEquipe, bool coursDansMatiere) {
  const bool parMatiere = r.AvecProfsDeLaMatiere && r.ProfsDeLaMatiereUniquement;
  const bool intervenants = r.AvecIntervenants && r.IntervenantsUniquement;
  const bool nonIntervenants = r.AvecIntervenants && r.NonIntervenantsUniquement;
  // When both team boxes are ticked, the teachers of the team win. Without a single class the
  // answer is Suite, even if the subject box is ticked as well.
  if (intervenants || nonIntervenants) {
    if (!uneSeuleClasse) return TDecisionEquipe::Suite;
    if (!classeTrouvee) return TDecisionEquipe::Refuser;
    const bool equipe = intervenants ? dansEquipe : !dansEquipe;
    // The subject box narrows the team choice: a teacher of the team whose courses are not in the
    // subject is refused.
    return equipe && (!parMatiere || coursDansMatiere) ? TDecisionEquipe::Ajouter : TDecisionEquipe::Refuser;
  }
  if (parMatiere) return coursDansMatiere ? TDecisionEquipe::Ajouter : TDecisionEquipe::Refuser;
  return TDecisionEquipe::Suite;
}

TMenuCalculSelection MenuCalculSelection(Integer genre, bool modeCFA, bool occupationAnnuelle, bool volumesAnnuels) {
  TMenuCalculSelection m;
  if (genre == GS_Professeurs) {
    // The menu is returned closed, with empty keys, so callers must test Ouvert before using the
    // rest.
    if (modeCFA) return m;
    m.Ouvert = true;
    m.Cles = {"EcrParametresListeProfesseursOccupationAnnuelle", "EcrParametresListeProfesseursOccupationPeriode"};
    m.Decalage = 360;
    // An index into Cles, not the item's tag: the period is 1 here while its tag is -1.
    m.Coche = occupationAnnuelle ? 0 : 1;
  } else if (genre == GS_Classes || genre == GS_PartiesTD || genre == GS_PartiesOption) {
    m.Ouvert = true;
    m.Cles = {"EcrSelecVolumeHoraireAnnuel", "EcrSelecVolumeHorairePeriode"};
    m.Decalage = genre == GS_Classes ? 360 : 400;
    m.Coche = volumesAnnuels ? 0 : 1;
  }
  return m;
}

