/*
 * Gives list frames their shared behaviour. A derived frame hands its list and title band to
 * DefinirListe, which wires the list's events to the methods below; the derived frame then answers
 * virtual questions about elements, rights and sort keys. Selections travel as element numbers,
 * converted from row to rank to element and back, so they outlive a change of rows.
 * TraiterSelection stores the result in InfosListes under the frame's list type, then makes an
 * element current and refreshes the display. Work on the list is skipped until one is attached.
 */
#include "display/lists/FicheListe.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "platform/SysUtils.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/AdaptationListe.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

TFicheListe::TFicheListe(TComponent* owner, Byte typeListe, Byte codeCatalogue, Integer rangsSautes)
    : TQSSkinFrame(owner), typeListe_(typeListe), codeCatalogue_(codeCatalogue), rangsSautes_(rangsSautes) {
  TypeListeCourante = typeListe;
}

TFicheListe::~TFicheListe() {
  // A replacing frame may be built before this one is destroyed. If this frame had set 3 and the
  // new one has since written 5, the comparison leaves 5 in place.
  if (TypeListeCourante == typeListe_) TypeListeCourante = 0;
}

// The handlers capture this frame, so the list must not raise events once the frame is gone.
// PreparerEdition comes last and takes Suppression and InfoFantome as they stand then: a derived
// frame that fills them later has to call it again.
void TFicheListe::DefinirListe(TQSSkinListe* liste, TQSCustomPanelTitre* titre) {
  liste_ = liste;
  titre_ = titre;
  if (!liste_) return;
  liste_->SurRequeteCreation = [this](TObject*, TListCoord) { return CreationPermise(); };
  liste_->SurRequeteModification = [this](TObject*, TListCoord cellule) {
    return ModificationPermise(cellule.X, cellule.Y);
  };
  liste_->SurSelection = [this](TObject*) { TraiterSelection(); };
  liste_->SurTailleColonneChangee = [this](TObject*, Integer numero) { ColonneRedimensionnee(numero); };
  liste_->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  liste_->OnColumnMoved = [this](TObject*, Integer, Integer) { ColonnesDeplacees(); };
  liste_->OnBoutonCleClick = [this](TObject*) { BoutonCleClick(); };
  liste_->SurTrierColonnes = [this](TObject*, TypeTrisChanges tris) {
    // Cursor 1 alone drives the sort here; a change of cursor 2 by itself leaves the order as it
    // is.
    if (tris.Contains(1)) TrierSurColonne();
  };
  PreparerEdition();
}

Byte TFicheListe::CritereDeCle(const std::string& cle) const {
  if (cle.empty()) return 0;
  // An empty key marks the end of the table, so a gap in a derived frame's keys hides those after
  // it. Number 0 is not searched, because 0 is the answer for "not found". The counter is wider
  // than a Byte, which could not reach 256 to end the loop.
  for (Integer n = 1; n < 256; ++n) {
    const std::string c = CleDeCritere(Byte(n));
    if (c.empty()) break;
    if (c == cle) return Byte(n);
  }
  return 0;
}

void TFicheListe::TrierSurColonne() {
  if (!liste_ || !DonneesPresentes()) return;
  const Byte critere = CritereDeCle(liste_->NomColonneTri(1));
  if (critere == 0) return;
  Criteres[0] = critere;
  // AppliquerColonnes compares this count before and after SetColonneTri to learn whether the list
  // has already been sorted here.
  ++trisSurColonne_;
  TrierSurCritere(critere);
  liste_->Invalidate();
}

// --- rows and ranks ---------------------------------------------------------------------------------

// The list's selection holds data-row numbers (1 for the first row under
// the fixed ones, whatever their count): only the skipped elements apart.
Integer TFicheListe::RangDeLigne(Integer ligne) const { return ligne + rangsSautes_; }

// With one element skipped, row 1 is rank 2, and rank 2 comes back as row 1.
Integer TFicheListe::LigneDeRang(Integer rang) const { return rang - rangsSautes_; }

// --- IAffichageListe --------------------------------------------------------------------------------

void TFicheListe::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  // The rectangle passes through the fitting before the frame takes it, so an adjustment made
  // there counts in the layout below.
  if (liste_) AdapterListeATaille(liste_, codeCatalogue_, TPasTaille{taille.IndiceLargeur, taille.HauteurLigne,
                                                                    taille.TaillePolice},
                                  rectangle);
  SetBoundsRect(rectangle);
  // The title band across the frame's outer width, at its own height (which
  // follows its caption), the list under it.
  const Integer haut = titre_ ? titre_->Height() + 6 : 0;
  if (titre_) titre_->SetBounds(0, 0, Width(), titre_->Height());
  // A frame 400 high with a band of 22 puts the list at 28 with a height of 372. A frame shorter
  // than the band gives the list a height of 0 instead of a negative one.
  if (liste_) liste_->SetBounds(0, haut, Width(), std::max<Integer>(0, Height() - haut));
}

void TFicheListe::LireSelection(TypeTableIndices& selection) {
  TableIndVider(selection);
  if (!liste_) return;
  const Integer nombre = liste_->NombreLignesSelectionnees();
  // A list without multiple selection gives its first selected row only.
  const Integer lues = liste_->OWKOptions().Contains(AvecMultiSelec) ? nombre : std::min<Integer>(nombre, 1);
  // A row whose rank has no element gives 0 and is left out. The insertion is sorted, so the
  // result follows element numbers and not the order of the rows.
  for (Integer i = 1; i <= lues; ++i)
    if (const Cardinal element = ElementDeRang(RangDeLigne(liste_->LigneSelectionnee(i))); element != 0)
      TableIndInsererTrie(element, selection);
}

void TFicheListe::AppliquerSelection(const TypeTableIndices& selection) {
  if (!liste_) return;
  liste_->ViderSelection();
  // An element that is not shown has rank 0 and is passed over, so fewer rows may end up selected
  // than the set holds.
  for (Cardinal n = 0; n < selection.NombreElements; ++n)
    if (const Integer rang = RangDElement(selection.Elements[n]); rang > 0) liste_->SelectionnerLigne(LigneDeRang(rang));
  liste_->Invalidate();
}

void TFicheListe::Actualiser(bool suivre) {
  if (!liste_) return;
  TEnsembleNumeros gardee;
  // Read as element numbers before the row count changes: afterwards the same row may show another
  // element.
  if (ConserverSelectionListe) LireSelection(gardee);
  liste_->ActualiserNombreLignes(std::max<Integer>(0, NombreElements()), 2, 0);
  AppliquerSelection(ConserverSelectionListe ? static_cast<const TypeTableIndices&>(gardee)
                                             : InfosListes[typeListe_].SelectionAffichee);
  if (suivre) TraiterSelection();
}

void TFicheListe::MenuContextuel() {
  if (!liste_) return;
  if (TMenuContextuel* menu = liste_->MenuContextuel()) AjouterEntreesApplication(*menu, {1, 3, 9, 19});
}

void TFicheListe::AppliquerColonnes(bool sansCatalogue) {
  if (!liste_) return;
  if (!sansCatalogue) AppliquerCatalogueListe(liste_, codeCatalogue_, CleBidon());
  // The fallback is written into Criteres itself, so showing the hidden column again does not
  // bring the earlier criterion back.
  for (Byte& critere : Criteres) {
    const std::string cle = CleDeCritere(critere);
    if (cle.empty() || liste_->NumeroColonne(cle) <= 0 || !liste_->ColonneAffichee(cle)) critere = CritereRepli();
  }
  if (DonneesPresentes()) {
    // A sort the cursor's move makes (the order kept) spares the one before it.
    const Cardinal tris = trisSurColonne_;
    liste_->SetColonneTri(1, CleDeCritere(Criteres[0]));
    if (trisSurColonne_ == tris) Trier();
  }
}

// --- the common handlers ----------------------------------------------------------------------------

void TFicheListe::TraiterSelection() {
  TypeInfosListe& infos = InfosListes[typeListe_];
  LireSelection(infos.Selection);
  if (ConserverSelectionListe) {
    // The memorised selection has to be up to date before the current element is chosen from it
    // below. Without ConserverSelectionListe it stays as it was.
    TableIndVider(infos.SelectionAffichee);
    for (Cardinal n = 0; n < infos.Selection.NombreElements; ++n)
      TableIndInsererTrie(infos.Selection.Elements[n], infos.SelectionAffichee);
  }
  Cardinal courant = 0;
  if (infos.SelectionAffichee.NombreElements > 0) {
    // The first selected row, else the first element memorised.
    if (liste_ && liste_->NombreLignesSelectionnees() > 0)
      courant = ElementDeRang(RangDeLigne(liste_->LigneSelectionnee(1)));
    if (courant == 0) courant = infos.SelectionAffichee.Elements[0];
  }
  // The two calls may deal with different records: ElementCourant receives what ElementCourantDe
  // answers, RendreCourant the list's own element.
  infos.ElementCourant = ElementCourantDe(courant);
  RendreCourant(courant);
  if (liste_ && liste_->Liste()->ModeInteraction == ModeListeCreation) ViderSaisie();
  RafraichirAffichageCourant(false, ConserverSelectionListe, false, 1);
}

void TFicheListe::PreparerEdition() {
  if (!liste_) return;
  // The options are read, changed and written back as one set, so those set elsewhere are kept.
  TOWKOptions options = liste_->OWKOptions();
  if (EnConsultation()) {
    liste_->SurSuppression = nullptr;
    liste_->SurAccederInfoFantome = nullptr;
    options.Exclude(AvecSuppression);
  } else {
    liste_->SurAccederInfoFantome = InfoFantome;
    // Groups have no right of their own: their list keeps the rule of the
    // working mode (DroitSuppression answers true outside consultation).
    if (DroitSuppression()) {
      liste_->SurSuppression = Suppression;
      options.Include(AvecSuppression);
    } else {
      liste_->SurSuppression = nullptr;
      options.Exclude(AvecSuppression);
    }
  }
  liste_->SetOWKOptions(options);
}

bool TFicheListe::CreationPermise() const { return !EnConsultation(); }

bool TFicheListe::ModificationPermise(Integer, Integer) const { return !EnConsultation(); }

void TFicheListe::AfficherInfos() {
  if (!liste_ || !DonneesPresentes()) return;
  if (titre_) titre_->SetText(Titre());
  if (QSSkinListe::TInfosLibelle* extraction = liste_->LibelleExtraction())
    extraction->SetCaption(IntToStr(NombreElementsAffiches()) + " / " + IntToStr(NombreElementsDuGenre()));
  if (!ReductionListesDemandee())
    RetirerBoutonReductionListe(liste_, boutonReduction_);
  else if (!boutonReduction_)
    boutonReduction_ = AjouterBoutonReductionListe(liste_);
}

void TFicheListe::ColonnesDeplacees() {
  if (!liste_ || !DonneesPresentes() || !CatalogueColonnes) return;
  for (Integer numero = 1; numero <= liste_->NombreColonnes(); ++numero) {
    const std::string nom = liste_->NomColonne(numero);
    TEntreeColonne entree;
    if (nom.empty() || !CatalogueColonnes->TrouverColonne(codeCatalogue_, nom, entree)) continue;
    const Integer position = liste_->Liste()->PositionColonne(nom);
    // Dragging one column shifts its neighbours, so every column is compared: moving the one at 2
    // to 5 also changes 3, 4 and 5. Entries whose place is unchanged are not written again.
    if (position < 0 || position == Integer(entree.Position)) continue;
    entree.Position = decltype(entree.Position)(position);
    CatalogueColonnes->Modifier(entree);
  }
}

void TFicheListe::BoutonCleClick() {
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    if (CrochetSaisieEnPlaceEnCours()) return;
  }
  ServicesDialoguesParametres.EditerColonnesListes();
}

void TFicheListe::ColonneRedimensionnee(Integer numero) {
  // Without the frame's data (no base loaded) the catalogue is left alone.
  if (!liste_ || !DonneesPresentes() || !CatalogueColonnes) return;
  TEntreeColonne entree;
  if (!CatalogueColonnes->TrouverColonne(codeCatalogue_, liste_->NomColonne(numero), entree)) return;
  // The widths grow up to the current step, with 0 in the gaps: an entry with 2 widths at step
  // index 4 becomes 5 long, with 0 at 2 and 3.
  if (entree.Largeurs.size() <= IndexPasLargeur) entree.Largeurs.resize(std::size_t(IndexPasLargeur) + 1, 0);
  entree.Largeurs[IndexPasLargeur] = liste_->LargeurColonne(numero);
  CatalogueColonnes->Modifier(entree);
}

void ColonnesRetaillablesEtDeplacables(TQSSkinListe* liste) {
  if (!liste) return;
  // Added to the options the list already has, which stay in force.
  liste->Liste()->SetOptions(liste->Liste()->Options() + TListOptions{goColSizing, goColMoving});
}
