/*
 * Adjusts a skinned list to a size step or to the column catalogue, and translates the classes
 * list's selection between row ranks and relation record numbers. The functions for the classes
 * list get it through ListeClasses and do nothing to it when there is none. Reading and reapplying
 * a selection are two halves of one exchange: record numbers survive a reordering of the rows,
 * ranks do not. Layout changes are made with the list hidden, then its previous visibility is put
 * back.
 */
#include "ui/skin/AdaptationListe.h"

#include <algorithm>

#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// Null when the classes list has no frame, so callers must test the result.
TQSSkinListe* ListeClasses() {
  IAffichageListe* cadre = InfosListe(TypeListeClasses);
  return cadre ? cadre->Liste() : nullptr;
}

constexpr Byte GenreRelationClasses = 2;

}  // namespace

void AdapterListeATaille(TQSSkinListe* liste, Byte genre, const TPasTaille& pas, TRect& zone) {
  if (!liste) return;
  // Kept so that a list already hidden stays hidden at the end.
  const bool visible = liste->Visible();
  liste->SetVisible(false);
  TOWKStringList* l = liste->Liste();
  liste->Font()->SetSize(pas.TaillePolice);
  l->Canvas()->Font()->SetSize(pas.TaillePolice);
  if (CatalogueColonnes) {
    for (Integer p = 1; p <= l->ColCount(); ++p) {
      // p is a display position; the width setter wants the column's own number, hence the
      // conversion.
      const Integer numero = l->NumeroColonneAffichee(p);
      if (numero <= 0) continue;
      TEntreeColonne entree;
      // Catalogue lookups use at most the first 30 bytes of the name. A column without an entry
      // keeps its width.
      if (CatalogueColonnes->TrouverColonne(genre, l->NomColonne(numero).substr(0, 30), entree))
        l->SetLargeurColonne(numero, entree.Largeur(pas.IndexLargeur));
    }
  }
  // Measured once the new widths are in place. With zone.Left 10 and a total width of 300, a right
  // edge of 900 becomes 310, while one of 250 stays.
  const Integer besoin = liste->LargeurTotale() + zone.Left;
  l->SetDefaultRowHeight(pas.HauteurLigne);
  liste->SetVisible(visible);
  zone.Right = std::min(zone.Right, besoin);
}

void LireSelectionClasses(TypeTableIndices& selection) {
  // Emptied before any test, so a missing list yields an empty selection.
  TableIndVider(selection);
  TQSSkinListe* liste = ListeClasses();
  if (!liste) return;
  const TOWKStringList* l = liste->Liste();
  for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
    // Moves to the relation at the row's rank, which makes it the current record read just below;
    // a rank not found is skipped.
    if (!AllerRelationDeRang(GenreRelationClasses, 2, l->LigneSelectionnee(i))) continue;
    TableIndInsererTrie(XiNumeroCourant(RelationsRessources()), selection);
  }
}

void AppliquerSelectionClasses(const TypeTableIndices& selection) {
  TQSSkinListe* liste = ListeClasses();
  if (!liste) return;
  TOWKStringList* l = liste->Liste();
  // Done before the relations are looked up: without them the list ends with nothing selected.
  l->ViderSelection();
  if (TFicheRelationRessource* t = RelationsRessources()) {
    TGardePosition garde(UniteRessources);
    for (Cardinal i = 0; i < selection.NombreElements; ++i) {
      if (!XiLire(t, selection.Elements[i])) continue;
      if (t->Listee != 1 || t->Extraction != 1) continue;
      // The count is taken with the record just read as the current one and serves as its row
      // number; zero means no row.
      if (const Integer rang = NombreRelationsDe(GenreRelationClasses); rang > 0) l->SelectionnerLigne(rang);
    }
  }
  l->Invalidate();
}

void AppliquerCatalogueListe(TQSSkinListe* liste, Byte genre, const std::string& cleBidon) {
  if (!liste || !CatalogueColonnes) return;
  TOWKStringList* l = liste->Liste();
  TEntreeColonne entree;
  if (!CatalogueColonnes->TrouverColonne(genre, cleBidon, entree)) return;
  // The search lands on the dummy key's entry and Suivante moves past it, so that entry is never
  // applied. The walk ends at the first entry of another kind.
  while (CatalogueColonnes->Suivante(entree) && entree.Genre == genre) {
    if (l->NumeroColonne(entree.Cle) > 0) {
      entree.Options |= 1;
      l->SetLargeurColonneParNom(entree.Cle, entree.Largeur(IndexPasLargeur));
      l->DeplacerColonne(entree.Cle, entree.Position);
      l->SetColonneAffichable(entree.Cle, true);
      l->SetColonneAffichee(entree.Cle, (entree.Options & 2) != 0);
      l->SetColonneEditable(entree.Cle, (entree.Options & 4) != 0);
    } else {
      // Clears only bit 1 (7 becomes 6), so the shown (2) and editable (4) choices survive until
      // the column exists again.
      entree.Options &= Byte(~1);
    }
    CatalogueColonnes->Modifier(entree);
  }
}

void AppliquerColonnesClasses(bool sansCatalogue) {
  TQSSkinListe* liste = ListeClasses();
  if (!liste) return;
  TOWKStringList* l = liste->Liste();
  const bool visible = liste->Visible();
  liste->SetVisible(false);
  // The sort criteria index the classes' key table.
  const auto cles = TableCleColonnes(GenreCatalogueClasses);
  // Comes before the criteria check, because the catalogue decides which columns are shown.
  if (!sansCatalogue) AppliquerCatalogueListe(liste, GenreCatalogueClasses, cles[0].Cle);
  for (Byte& critere : CriteresTriClasses) {
    // The low seven bits are the key's index: 0x83 refers to key 3. The size test precedes the
    // table access, and a replaced criterion loses its top bit.
    const size_t cle = critere & 0x7F;
    if (cle >= cles.size() || !l->ColonneAffichee(cles[cle].Cle)) critere = 2;
  }
  if (BaseChargeeHook && BaseChargeeHook() && TrierListeClassesHook) TrierListeClassesHook(0, 1, false);
  const size_t cle1 = CriteresTriClasses[0] & 0x7F;
  if (cle1 < cles.size()) liste->SetColonneTri(1, cles[cle1].Cle);
  liste->SetVisible(visible);
}
