// The components frame (see the header).
#include "screens/curricula/subdivision/FicheAffichageComposantes.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrSelec.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/SubdivisionClasses.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

// Shows the components of the one group selected in the groups list and lets the user add or
// remove them. Actualiser turns the list's selection into resources, loads the components and
// keeps the group in groupe_; drawing and removal then read that group and the shared
// ComposantesDeGroupe() by row number. Adding goes through the shared selection dialog, whose rows
// DessinerCandidat paints. Both changes end in the same sequence: signal the modification, refresh
// this frame, then Apres for the groups list. Construire has to run before Positionner or
// Actualiser, since it creates the controls they use.
constexpr Integer HauteurTitre = 22;
// The name column keeps this width; Positionner gives the headcount column whatever remains.
constexpr Integer LargeurNom = 242;

// The record number of the relation of a group to a component (0: none).
Cardinal RelationEntre(Cardinal groupe, Cardinal composante) {
  // Without a relations table the answer is 0, the same as when no relation matches, so the caller
  // has one case to test.
  if (!RelationsRessources()) return 0;
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  // The walk stops at the first record whose two resources both match, with the group as
  // Ressource1 and the component as Ressource2; a relation stored the other way round does not
  // count.
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == groupe && f.Ressource2 == composante) return parcours.Numero;
  return 0;
}

std::string NomDeRessource(Cardinal r) {
  return UniteRessources.SurNumero(r, std::string(), [] { return NomRessourceCourante(); });
}

// A candidate row of the selection dialog: a heading, a partition (bold
// italic, indented), a class (bold when it may be chosen, grey italic
// otherwise, "+" on the right while parts under it are not shown) or a part
// (its partition's colour in a square, then code and name in bold italic).
void DessinerCandidat(const TypeLigneSelection* ligne, TOWKCustomList* liste, bool selectionnee, bool ouverte,
                      TRect rect) {
  // A null row still has its rectangle filled, so that nothing from an earlier painting stays
  // visible there.
  TCanvas* c = liste->Canvas();
  if (!ligne) {
    c->FillRect(rect);
    return;
  }
  const Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  if (ligne->Rubrique) {
    // The brush is left alone on a selected row, which keeps the selection's colour behind the
    // heading.
    if (!selectionnee) c->Brush()->SetColor(CouleurLignesListe(liste));
    // The heading's number is the whole part of the key divided by the block size, so keys within
    // one block lead to the same text.
    const std::string texte = TexteRubriqueSelection(Integer(ligne->Cle / BlocCleSelection));
    DessinerTexteCellule(c, rect, 3, format, texte.empty() ? TraduireCle("SupConstSans_rubrique2") : texte, 2);
    return;
  }
  if (ligne->LignePartition) {
    c->Font()->SetStyle(TFontStyles{fsBold, fsItalic});
    const std::string nom = NomPartitionAffiche(ligne->Element);
    DessinerTexteCellule(c, rect, 3, format, "    " + (nom.empty() ? TraduireCle("SupConstOptions_...5") : nom), 2);
    return;
  }
  const bool choisissable = ligne->Selectionnable2;
  if (ligne->LigneClasse) {
    c->Font()->SetStyle(choisissable ? TFontStyles{fsBold} : TFontStyles{fsItalic});
    if (!choisissable && !selectionnee) c->Font()->SetColor(clGray);
    // The "+" announces partitions that are not unfolded; ouverte comes from the caller, which
    // looks at the row that follows.
    const bool plus = ligne->AvecPartitions && !ouverte;
    TRect texte = rect;
    // Twenty pixels are kept on the right for the "+". A cell from 0 to 200 gives the name 0 to
    // 180 and the sign 180 to 200; in a cell 15 wide the name's rectangle shrinks to nothing
    // instead of turning inside out.
    if (plus) texte.Right = std::max<Integer>(texte.Left, texte.Right - 20);
    DessinerTexteCellule(c, texte, 3, format, NomDeRessource(ligne->Element), 2);
    if (plus) {
      // Within this block plus is the sign's rectangle and hides the flag of the same name.
      TRect plus = rect;
      plus.Left = texte.Right;
      DessinerTexteCellule(c, plus, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE, "+", 2);
    }
    return;
  }
  // A part.
  c->Font()->SetStyle(TFontStyles{fsBold, fsItalic});
  c->Font()->SetColor(selectionnee ? clWhite : choisissable ? clBlue : clGray);
  std::string texte;
  TColor couleur = clNone;
  // Text and colour are both read while the part's record is current. The colour stays clNone when
  // the partition is not found, and then no square is drawn.
  UniteRessources.SurNumero(ligne->Element, false, [&] {
    texte = CodeRessourceCourante() + " " + NomRessourceCourante();
    TGardePartition garde;
    if (TrouverPartition(Ressources()->Partition)) couleur = TablePartitions()->Couleur;
    return true;
  });
  TRect zone = rect;
  // The text starts 33 pixels in: 24 of indent, 5 for the square and 4 of gap. The cap at
  // rect.Right keeps the rectangle valid in a very narrow cell.
  zone.Left = std::min<Integer>(rect.Left + 24 + 5 + 4, rect.Right);
  // The whole cell is filled first because the text below is given the part right of the square
  // and would leave the indent unpainted.
  c->FillRect(rect);
  DessinerTexteCellule(c, zone, 0, format, texte, 2);
  if (couleur != clNone) {
    // The square is 7 high and centred: in a row 18 high it starts (18 - 7) / 2 = 5 pixels down
    // and ends at 12.
    const Integer haut = rect.Top + (rect.Height() - 7) / 2;
    // The canvas belongs to the list and serves its other cells too, so the brush colour is put
    // back after the square.
    const TColor avant = c->Brush()->Color();
    c->Brush()->SetColor(couleur);
    c->FillRect(TRect{rect.Left + 24, haut, rect.Left + 29, haut + 7});
    c->Brush()->SetColor(avant);
  }
}

// The message without selection, the title and the components' list. Placed
// by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageComposantes, TFicheAffichageComposantes, LabelMessageAucuneSelection))},
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageComposantes, TFicheAffichageComposantes, TitreListeComposantes))},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageComposantes, TFicheAffichageComposantes, ListeComposantes))},
};

}  // namespace

TFicheAffichageComposantes::TFicheAffichageComposantes(TComponent* owner) : TQSSkinFrame(owner) {}

// Creates the controls from the table, then hangs the columns and the callbacks on the list. The
// table comes first, because the control pointers are null until it has been built.
bool TFicheAffichageComposantes::Construire() {
  controles_.Construire(kControles);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  ListeComposantes->Liste()->SetDefaultRowHeight(18);
  // The key is captured as a pointer, which holds because the callers pass string literals; the
  // translation is looked up at each painting.
  auto titre = [](const char* cle) {
    return [cle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
  };
  // One painter serves both columns, effectif choosing headcount or name. It keeps this, so the
  // list must not paint after the frame is gone.
  auto cellule = [this](bool effectif) {
    return [this, effectif](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(l, effectif, row, rect);
    };
  };
  auto ajout = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
    // Validating a cell does not go on to an edit. On the creation line it opens the dialog; on a
    // component's row it does nothing.
    continuer = false;
    if (l->EstLigneCreation(row)) AjouterComposantes();
  };
  ListeComposantes->AjouterColonne("1", LargeurNom, titre(Q_CLE_TRADUCTION("SupConstNom")), nullptr, cellule(false),
                                   ajout);
  ListeComposantes->AjouterColonne("2", 42, titre(Q_CLE_TRADUCTION("SupConstEff.2")), nullptr, cellule(true), nullptr,
                                   TraduireCle(Q_CLE_TRADUCTION("EcrAffComposanteHintEffectifEleve")));
  // The creation line answers when data may be changed and one group is shown; Actualiser shows or
  // hides the line itself by the same two conditions.
  ListeComposantes->SurRequeteCreation = [this](TObject*, TListCoord) {
    return ModeTravail != ModeConsultation && groupe_ != 0;
  };
  ListeComposantes->SetLibelleCreationCourt(TraduireCle("SupAffRessourceAjouter"));
  ListeComposantes->SetLibelleCreationLong(TraduireCle("EcrAffComposanteAjouter"));
  ListeComposantes->SurRequeteSuppression = [](TObject*, TListCoord) { return ModeTravail != ModeConsultation; };
  ListeComposantes->SurSuppression = [this](TObject*) { RetirerComposantesSelectionnees(); };
  return true;
}

void TFicheAffichageComposantes::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichageComposantes::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  // The frame takes its new bounds first, since the client size read below depends on them.
  SetBoundsRect(rectangle);
  // The title, the list under it and the message halfway down, in the
  // client size read before them: placing the list can show or hide the
  // frame's scroll bars, and the message stays where that size puts it.
  const Integer l = ClientWidth(), h = ClientHeight();
  TitreListeComposantes->SetBounds(0, 0, l, HauteurTitre);
  ListeComposantes->SetBounds(0, HauteurTitre + 6, l, std::max<Integer>(h - HauteurTitre - 6, 0));
  LabelMessageAucuneSelection->SetBounds(0, std::max<Integer>((h - 20) / 2, 0), l, 20);
  // What is left of the list after its borders, a vertical scroll bar and the name column. If
  // borders and bar take 20, a list 320 wide leaves 320 - 20 - 242 = 58 for the headcounts; a
  // narrower list ends at 0.
  const Integer reste =
      ListeComposantes->Width() - 2 * EpaisseurCadreListe - GetSystemMetrics(SM_CXVSCROLL) - LargeurNom;
  ListeComposantes->SetLargeurColonneParNom("2", std::max<Integer>(reste, 0));
}

// Rebuilds everything shown from the current selection of the groups list. It runs after a
// selection change as well as after adding or removing components, so it must not count on
// anything from its previous run.
void TFicheAffichageComposantes::Actualiser(Byte) {
  // Selected row numbers refer to the components loaded before and would point at others once the
  // list is reloaded.
  ListeComposantes->ViderSelection();
  const TypeInfosListe& infos = InfosListes[TypeListeGroupes];
  TEnsembleNumeros ressources;
  for (Cardinal i = 0; i < infos.Selection.NombreElements; ++i) {
    // Moving to the relation's resource changes the current record; the guard covers that for each
    // selected row.
    TGardePosition garde(UniteRessources);
    if (AllerRessourceDeRelation(infos.Selection.Elements[i]))
      TableIndInsererTrie(UniteRessources.Courant(), ressources);
  }
  // Besides answering whether the selection comes down to one group, this call prepares the
  // components that the cells and the removal read.
  const bool groupe = ChargerComposantesDeGroupe(ressources);
  // Elements[0] is read when the answer is yes; otherwise 0 marks that no group is shown and
  // blocks creation and removal.
  groupe_ = groupe ? ressources.Elements[0] : 0;
  controles_.Appliquer(VueAffichageComposantes(groupe));
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffComposanteAucuneSelection"));
  if (groupe)
    TitreListeComposantes->SetText(
        UniteRessources.SurNumero(groupe_, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); }) +
        " - " + TraduireCle("EcrAffComposanteComposantesDe"));
  else
    TitreListeComposantes->SetText(" " + TraduireCle("SupConstComposantes1"));
  // The creation line while components may be added.
  TOWKStringList* l = ListeComposantes->Liste();
  const bool creation = groupe && ModeTravail != ModeConsultation;
  TOWKOptions options = l->OWKOptions();
  if (creation)
    options.Include(AvecCreation);
  else
    options.Exclude(AvecCreation);
  l->SetOWKOptions(options);
  // The title row is fixed, and so is the creation line under it when present.
  const Integer fixes = creation ? 2 : 1;
  // A grid needs more rows than fixed rows, so the count is raised before the fixed rows are set.
  // Going from title plus one row to a list with a creation line means 2 fixed rows, hence at
  // least 3 rows.
  if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
  l->SetFixedRows(fixes);
  ListeComposantes->ActualiserNombreLignes(groupe ? Integer(ComposantesDeGroupe().size()) : 0, 2, 0);
}

// Prepares the shared dialog for classes and parts, runs it over this list, then adds the
// validated rows to the group. The target is worked out again from the first row of the groups
// list and not taken from groupe_.
bool TFicheAffichageComposantes::AjouterComposantes() {
  const TypeInfosListe& groupes = InfosListes[TypeListeGroupes];
  if (ModeTravail == ModeConsultation || groupes.Selection.NombreElements == 0) return false;
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_ClassesDuGroupe, false, 0, false, 0, false);
  f->SetCaption(TraduireCle("SupConstAjouter"));
  TOWKStringList* l = f->ListeSelection->Liste();
  // The dialog serves other screens too, so its former columns are dropped before this one is
  // added.
  l->SupprimerColonnes();
  l->AjouterColonne("1", 200, nullptr, nullptr,
                    [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
                      const Integer ligne = liste->LigneDonnee(row);
                      // A class counts as unfolded when the row after it is a visible partition
                      // row; on the last row there may be none, hence the null test.
                      const TypeLigneSelection* suivante = f->LigneTable(ligne + 1);
                      DessinerCandidat(f->LigneTable(ligne), liste, liste->LigneEstSelectionnee(ligne),
                                       suivante && suivante->Visible && suivante->LignePartition, rect);
                    },
                    nullptr);
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecModification});
  // The candidates are parted by horizontal lines here only: the dialog is
  // shared, its own lines come back afterwards.
  const TListOptions lignesAvant = l->Options();
  TListOptions lignes = lignesAvant;
  l->SetOptions(lignes.Include(goHorzLine));
  // No type-ahead among the candidates here.
  auto parseur = std::move(f->ListeSelection->SurParseur);
  // Moving a callable out does not guarantee that the source is empty, so it is cleared
  // explicitly.
  f->ListeSelection->SurParseur = nullptr;
  // The list's bounds are relative to its parent while the dialog is placed on the screen. With
  // the parent's client corner at (100, 200), a list at (0, 28) measuring 300 by 400 becomes (100,
  // 228) to (400, 628).
  TRect place = ListeComposantes->BoundsRect();
  if (TWinControl* parent = ListeComposantes->Parent()) {
    const TPoint haut = parent->ClientToScreen(TPoint{place.Left, place.Top});
    place = TRect{haut.X, haut.Y, haut.X + place.Width(), haut.Y + place.Height()};
  }
  const TModalResult resultat = f->Afficher(place, NombreLignesVisiblesSelection());
  // The dialog gets its own handler and lines back before the result is looked at, so a cancelled
  // choice restores them too.
  f->ListeSelection->SurParseur = std::move(parseur);
  l->SetOptions(lignesAvant);
  if (resultat != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0) return false;
  std::vector<Cardinal> choisies;
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i) {
    const Integer ligne = f->ListeSelection->LigneSelectionnee(i);
    const TypeLigneSelection* candidat = f->LigneTable(ligne);
    // Headings and partition rows can be among the selected rows but are no resource to add; rows
    // the dialog does not accept and rows without a resource are dropped as well.
    if (candidat && f->LigneValidable(ligne) && !candidat->Rubrique && !candidat->LignePartition &&
        candidat->Element != 0)
      choisies.push_back(candidat->Element);
  }
  Cardinal groupe = 0;
  {
    // The guard's block ends before the additions start, with the group's number already copied
    // out.
    TGardePosition garde(UniteRessources);
    if (AllerRessourceDeRelation(groupes.Selection.Elements[0])) groupe = UniteRessources.Courant();
  }
  if (groupe == 0) return false;
  for (Cardinal c : choisies) AjouterComposanteGroupe(c, groupe);
  SignalerModificationDonnees();
  Actualiser(0);
  Apres();
  return true;
}

// After a change of the group: its resources extracted again and the
// groups list sorted again.
void TFicheAffichageComposantes::Apres() {
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees();
  TrierListeGroupes(0, true, false);
}

// Turns the selected rows into relation numbers and hands them to the confirmation. Nothing is
// removed in this method itself: a true answer leads to the refresh, a false one leaves everything
// as it is.
bool TFicheAffichageComposantes::RetirerComposantesSelectionnees() {
  if (groupe_ == 0 || ModeTravail == ModeConsultation) return false;
  TOWKStringList* l = ListeComposantes->Liste();
  TEnsembleNumeros relations;
  for (Integer k = 1; k <= l->NombreLignesSelectionnees(); ++k) {
    // Rows count from 1 and components from 0, so row 3 is component 2; a row outside the loaded
    // components is skipped.
    const Integer i = l->LigneSelectionnee(k) - 1;
    if (i < 0 || std::size_t(i) >= ComposantesDeGroupe().size()) continue;
    if (const Cardinal r = RelationEntre(groupe_, ComposantesDeGroupe()[std::size_t(i)]))
      TableIndInsererTrie(r, relations);
  }
  if (!ConfirmerRetraitComposantes(relations)) return false;
  SignalerModificationDonnees();
  Actualiser(0);
  Apres();
  return true;
}

void TFicheAffichageComposantes::DessinerCellule(TOWKCustomList* liste, bool effectif, Integer row,
                                                 const TRect& rect) {
  // The creation line and the title have no component, nor has a row beyond the loaded ones; such
  // a cell is still painted, with an empty text.
  const Integer i = liste->LigneDonnee(row) - 1;
  std::string texte;
  if (i >= 0 && std::size_t(i) < ComposantesDeGroupe().size()) {
    const Cardinal c = ComposantesDeGroupe()[std::size_t(i)];
    texte = effectif ? TexteEffectifComposante(c) : TexteComposante(c);
  }
  DessinerTexteCellule(liste->Canvas(), rect, 2,
                       (effectif ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, texte, 2);
}
