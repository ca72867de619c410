/*
 * Displays and edits either the curricula or the modules with one class, genre_ choosing the
 * tables, rights and texts. The rows come from a sorted table filled by the data functions, and
 * are turned into element numbers whenever one is needed. The selection is shared with the rest of
 * the program through InfosListes: Actualiser rebuilds the table and reselects, and
 * TraiterSelection publishes the selection, sets the current element and refreshes the display.
 * Under the list sits a pane of related items, whose panel belongs to a separate form and is
 * borrowed by reparenting. Construire must come before Initialiser, which makes the columns on the
 * list it created.
 */
#include "screens/curricula/curricula/FicheListeCursus.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/MenuFamilles.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/curricula/FicheChoixFamille.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/FichesGerees.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/AdaptationListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/curricula/VoletsCursus.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Integer HauteurTitre = 22;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// The position here is the column number that the drawing and text methods switch on, and position
// + 1 is the sort column's number. Columns can be shown in another order, so code holding a
// displayed column compares keys.
const char* const ClesColonnes[] = {"ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};
// The column catalogue's entries of both lists, from their dummy key.
constexpr Byte GenreCatalogueModules = 2;
const char* const CleBidonModules = "ColModuleBidon";
constexpr Integer TailleBtnFamille = 12;  // one frame of "choixFamille"

// The lent pane: its title and list in a panel that goes to the list
// borrowing it.
const TDescriptionControle kVolet[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 420, .H = 160},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheVoletCursus, PanelVolet)), .Option = 3, .Aligne = alClient},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheVoletCursus, PanelTitre)), .Parent = "PanelVolet"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheVoletCursus, Liste)), .Parent = "PanelVolet"},
};
// The title; the list on the upper two thirds of (height + 6) less the
// title, at least 40 high; the pane's panel 6 under it down to the bottom,
// at least 48 high: height - max((2 (height + 6)) / 3 + 6, 74) is
// (height - 10) / 3 - 6 wherever it is over 48 (checked for every height up
// to 6,000). In the form's outer size.
const TDispositionControle kDisposition[] = {
    {"PanelTitre", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre), nullptr, 0, true},
    {"Liste", cote::Fixe(0), cote::Fixe(HauteurTitre + 6), cote::L(), cote::PartH(2, 3, -HauteurTitre - 6, 40, 12),
     nullptr, 0, true},
    {"PanelListeVolet", cote::Fixe(0), cote::PartH(2, 3, 6, HauteurTitre + 52, 12), cote::L(),
     cote::PartH(1, 3, -6, HauteurTitre + 26, -10), nullptr, 0, true},
};

bool Consultation() { return ModeTravail == ModeConsultation; }

TUniteTable<TFicheCursus>& Unite(TListeCursus l) { return l == ListeCursus ? UniteCursus : UniteModules; }

// The element's record, blank when it does not exist.
TFicheCursus FicheElement(TListeCursus l, Cardinal e) {
  TFicheCursus f{};
  if (!Unite(l).Existe() || !XiCopierFiche(Unite(l).Handle(), e, &f)) f = TFicheCursus{};
  return f;
}

// No module and no contribution of its own: the name is drawn red.
bool Vide(TListeCursus l, Cardinal e) {
  // Without the contributions table everything counts as empty. A curriculum must lack both its
  // own contributions and modules; the callback returns true at the first module, which stops the
  // walk and makes it answer true.
  if (!ApportsMatiere()) return true;
  if (l == ListeModules) return NombreApportsMatiereElement(e, GenreApportModule) == 0;
  return NombreApportsMatiereElement(e, GenreApportCursus) == 0 && !PourChaqueModuleDuCursusNumero(e, [] { return true; });
}

void Refuser() {
  AfficherMessage(true, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", GMS_Information, BMS_Ok);
}

// Gives the frame when this type of list is the one displayed, else null. The cast also gives null
// when the slot holds another class, such as the default list the destructor puts back.
TFicheListeElementsCursus* ListeCourante(Byte typeListe) {
  if (TypeListeCourante != typeListe) return nullptr;
  return dynamic_cast<TFicheListeElementsCursus*>(InfosListes[typeListe].Liste);
}

}  // namespace

// The member liste_ is registered under the name "Liste", the one kDisposition places it by; the
// two must change together.
template <>
struct TLignesFiche<TFicheListeElementsCursus> {
  // The title, the list, the panel the lent pane goes into; then the family
  // button over the family column's title (LignesBoutonImage). Placed by
  // Disposer.
  static inline const TDescriptionControle kControles[] = {
      {.Genre = kFiche, .Nom = {}, .L = 420, .H = 500},
      {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheListeElementsCursus, PanelTitre))},
      {.Genre = kListe, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheListeElementsCursus, liste_, "Liste"))},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeElementsCursus, PanelListeVolet)), .Option = 3},
  };
};

TFicheListeElementsCursus::TFicheListeElementsCursus(TListeCursus liste) : genre_(liste) {
  // Announces this list as the current one at once; the controls are made later by Construire, and
  // until then liste_ is null.
  TypeListeCourante = TypeListe();
}

TFicheListeElementsCursus::~TFicheListeElementsCursus() {
  // The shared state is reset where it still designates this frame: another list may already have
  // taken its place before this one is destroyed.
  if (TypeListeCourante == TypeListe()) TypeListeCourante = 0;
  if (InfosListes[TypeListe()].Liste == this) InfosListes[TypeListe()].Liste = ListeParDefaut();
  // The pane goes back to its form before this frame's controls go.
  if (TFicheVoletCursus* v = VoletCursus(genre_); v && PanelListeVolet && v->PanelVolet->Parent() == PanelListeVolet)
    RendreVoletCursus(genre_);
  // These point into the pane's form, which does not belong to this frame.
  PanelTitreVolet = nullptr;
  ListeVolet = nullptr;
  // Frees the tables behind the rows and behind the pane, after the pane has lost the columns that
  // draw from them.
  LibererTableListeCursus(genre_);
  if (genre_ == ListeCursus)
    LibererVoletDiplomes();
  else
    LibererListeCursusDesModules();
}

Byte TFicheListeElementsCursus::TypeListe() const {
  return genre_ == ListeCursus ? TypeListeCursus : TypeListeModules;
}

// The selection belongs to the program-wide list state, hence a modifiable reference from a const
// method.
TypeTableIndices& TFicheListeElementsCursus::Selection() const { return InfosListes[TypeListe()].Selection; }

bool TFicheListeElementsCursus::Construire() {
  controles_.Construire(TLignesFiche<TFicheListeElementsCursus>::kControles);
  controles_.Construire(LignesBoutonImage(SansNom(Q_MEMBRE(TFicheListeElementsCursus, PanelBtnFamille)),
                                          SansNom(Q_MEMBRE(TFicheListeElementsCursus, BtnFamille)), nullptr,
                                          TailleBtnFamille, 1));
  PanelTitre->SetHeight(HauteurTitre);
  liste_->SetFixedCols(0);
  liste_->SetDefaultRowHeight(HauteurLigne);
  liste_->SetScrollBars(ssBoth);
  // No captions: the name column draws the creation line's own text.
  liste_->SetLibelleCreationCourt(std::string());
  liste_->SetLibelleCreationLong(std::string());
  // Stays hidden until the family title is drawn, as PlacerBtnFamille then knows where the cell
  // is.
  PanelBtnFamille->SetVisible(false);
  ChargerBoutonImage(BtnFamille, "choixFamille");
  BtnFamille->OnClick = [this](TObject* s) { BtnFamilleClick(s); };
  PopupFamilles = new TQSPopupMenu(this);
  // A left click on the family column's title pops the families menu up at
  // the cell's top-left corner.
  liste_->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    if (bouton != mbLeft) return;
    const TListCoord c = liste_->CelluleEnPosition(x, y, liste_->CalculerDimensions());
    // Row 0 is the title; clicks on the other rows or outside the columns are left alone.
    if (c.Y != 0 || c.X < 0) return;
    // c.X counts the displayed columns from 0 while the list numbers them from 1. The displayed
    // number is then mapped back to the column's key, so the test holds after columns have been
    // moved.
    if (liste_->NomColonne(liste_->NumeroColonneAffichee(c.X + 1)) != ClesColonnes[2]) return;
    const TRect r = liste_->RectangleCellule(c.X, c.Y);
    AfficherMenuFamilles(liste_->Liste()->ClientToScreen(TPoint{r.Left, r.Top}));
  };
  // The button is a separate control lying over the list and does not scroll with it. It is hidden
  // before the scroll, and the repaint asked for after it puts the button back in place.
  liste_->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    PanelBtnFamille->SetVisible(false);
  };
  liste_->OnTopLeftChanged = [this](TObject*) { liste_->Invalidate(); };
  liste_->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  liste_->SurSelection = [this](TObject*) { TraiterSelection(); };
  liste_->SurSuppression = [this](TObject*) { SupprimerSelection(); };
  // Rights and mode are looked up at each request, so a change takes effect without rebuilding the
  // columns.
  liste_->SurRequeteCreation = [](TObject*, TListCoord) { return !Consultation() && DroitCreerCursus(); };
  liste_->SurRequeteModification = [](TObject*, TListCoord) { return !Consultation() && DroitModifierCursus(); };
  // The sort key's column: the sort texts built again, the selection kept.
  liste_->SetNombreTris(1);
  // Clamped before indexing: a remembered 0 gives column 1, the code, and anything above 4 gives
  // the duration.
  liste_->SetColonneTri(1, ClesColonnes[std::clamp<Integer>(ColonneTriDeListe(genre_), 1, 4) - 1]);
  liste_->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
    TEnsembleNumeros selection;
    // Read before sorting, while the rows still match the elements. AppliquerSelection then finds
    // the same elements by number at their new rows.
    LireSelection(selection);
    ModifierColonneTriDeListe(genre_, ColonneTriDeCle(liste_->NomColonneTri(1)));
    TrierTableListeCursus(genre_);
    AppliquerSelection(selection);
  };
  // Type-ahead: the first shown element whose name is not below the text,
  // else the last one.
  liste_->SurParseur = [this](TObject*, const std::string& texte) {
    // Goes through the rows in displayed order, ignoring case. With "Arts", "Musique" and "Sport",
    // typing "l" gives row 2 and "z" falls back to row 3; an empty list answers -1.
    const Integer lignes = NombreLignesListeCursus(genre_, ModeLignesAffichees);
    for (Integer r = 1; r <= lignes; ++r) {
      const std::string nom = LireChaineCourte(FicheElement(genre_, ElementDeLigneCursus(genre_, r)).Libelle, 30);
      if (CollateStringCI(nom, texte) >= 0) return r;
    }
    return lignes > 0 ? lignes : Integer(-1);
  };
  // A cell's text as its hint (shown when it does not fit).
  liste_->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nomColonne, Integer&) {
    // ligne is a grid row, fixed rows included. ElementDeLigne converts it itself, whereas
    // TexteCellule expects a data row, hence the conversion in its call.
    const Cardinal e = ElementDeLigne(Integer(ligne));
    if (e == 0 || colonne > 3) return std::string();
    nomColonne = ClesColonnes[colonne];
    return TexteCellule(Integer(colonne), liste_->Liste()->LigneDonnee(Integer(ligne)));
  };
  liste_->SurTerminerCreation = [this](TObject*) {
    // EditerNom leaves the new element's number in cree_, and 0 means nothing was created. It is
    // cleared before the refresh so that the same creation is not handled twice.
    if (cree_ != 0) {
      TableIndInsererTrie(cree_, InfosListes[TypeListe()].SelectionAffichee);
      cree_ = 0;
      Actualiser(true);
    }
    return true;
  };
  return true;
}

// --- the lent pane ------------------------------------------------------------------------------

namespace {

// One pane per list, the curricula's first. The reference is what lets a later list find a pane
// whose release is still pending.
TComponentRef VoletsCursus[2];

TComponentRef& RefVolet(TListeCursus l) { return VoletsCursus[l == ListeCursus ? 0 : 1]; }

}  // namespace

// Holds the pane while nobody borrows it. The layout hangs on the panel's own resize, not the
// form's, because the panel is usually parented in another frame when its size changes.
TFicheVoletCursus::TFicheVoletCursus(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsNone);
  controles_.Construire(kVolet);
  PanelTitre->SetHeight(HauteurTitre);
  Liste->SetFixedCols(0);
  Liste->SetFixedRows(1);
  Liste->SetDefaultRowHeight(HauteurLigne);
  Liste->SetScrollBars(ssVertical);
  Liste->SetOWKOptions(TOWKOptions{SansSelection});
  // The title band at the top, the list 6 pixels under it, at least 20 high.
  PanelVolet->OnResize = [this](TObject*) {
    const Integer l = PanelVolet->Width();
    PanelTitre->SetBounds(0, 0, l, HauteurTitre);
    Liste->SetBounds(0, HauteurTitre + 6, l, std::max<Integer>(PanelVolet->Height() - HauteurTitre - 6, 20));
  };
}

// The cast rests on PreterVoletCursus being the place that fills the slot. The result is null
// before a first loan or once the form has been freed.
TFicheVoletCursus* VoletCursus(TListeCursus liste) {
  return static_cast<TFicheVoletCursus*>(RefVolet(liste).Get());
}

// Lends the pane to hote, reusing the existing form where there is one. Pair it with
// RendreVoletCursus before the host's controls are destroyed.
TFicheVoletCursus* PreterVoletCursus(TListeCursus liste, TWinControl* hote) {
  TComponentRef& ref = RefVolet(liste);
  if (ref) {
    // A pane given back is freed later, not at once; borrowing it again in the meantime must call
    // that off.
    AnnulerLiberationDifferee(ref);
  } else {
    // Owned by the application rather than by the borrowing frame, so the pane can pass from one
    // frame to the next.
    ref = (new TFicheVoletCursus(Application))->Ref();
  }
  auto* v = VoletCursus(liste);
  v->PanelVolet->SetVisible(false);
  // Columns left by a previous borrower would draw through lambdas bound to that borrower.
  v->Liste->SupprimerColonnes();
  v->PanelVolet->SetParent(hote);
  v->PanelVolet->SetAlign(alClient);
  v->PanelVolet->SetVisible(true);
  return v;
}

void RendreVoletCursus(TListeCursus liste) {
  TFicheVoletCursus* v = VoletCursus(liste);
  if (!v) return;
  v->PanelVolet->SetVisible(false);
  // Back under its own form, so that destroying the host does not take the panel with it.
  v->PanelVolet->SetParent(v);
  // The columns' lambdas capture the borrowing frame, which may be in the middle of its
  // destruction.
  v->Liste->SupprimerColonnes();
  DifererLiberationFiche(RefVolet(liste));
}

void TFicheListeElementsCursus::PreterVolet() {
  TFicheVoletCursus* v = VoletCursus(genre_);
  // RemplirVolet calls this at each refresh; a pane already here keeps its columns.
  if (v && v->PanelVolet->Parent() == PanelListeVolet) return;
  v = PreterVoletCursus(genre_, PanelListeVolet);
  PanelTitreVolet = v->PanelTitre;
  ListeVolet = v->Liste;
  auto volet = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerVolet(l, col, row, r);
  };
  auto titreVolet = [](const char* cle) {
    return [cle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
  };
  // Curricula show the code and name of their diplomas, 120 + 234 = 354 wide; modules show a
  // single name column of the same total width.
  if (genre_ == ListeCursus) ListeVolet->AjouterColonne("Code", 120, titreVolet("SupConstCode"), nullptr, volet, nullptr);
  ListeVolet->AjouterColonne("Nom", genre_ == ListeCursus ? 234 : 354, titreVolet("SupConstNom"), nullptr, volet,
                             nullptr);
}

void TFicheListeElementsCursus::Initialiser(bool) {
  TQSSkinListe* l = liste_;
  if (!l) return;
  const bool modification = !Consultation();
  // Two fixed rows are the title and the creation line; without the right to create there is just
  // the title.
  l->SetFixedRows(modification && DroitCreerCursus() ? 2 : 1);
  TOWKOptions options{AvecMultiSelec};
  if (modification) {
    options.Include(AvecModification);
    if (DroitCreerCursus()) options.Include(AvecCreation);
    if (DroitSupprimerCursus()) options.Include(AvecSuppression);
  }
  l->SetOWKOptions(options);
  // The ghost row of a drag names the current element.
  if (modification)
    l->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
      const Cardinal e = InfosListes[TypeListe()].ElementCourant;
      return e == 0 ? std::string() : LireChaineCourte(FicheElement(genre_, e).Libelle, 30);
    };
  else
    l->SurAccederInfoFantome = nullptr;
  // The columns are made afresh, so the method can run again when the mode or the rights have
  // changed without doubling them.
  l->SupprimerColonnes();
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerCellule(liste, col, row, r);
  };
  auto titre = [this](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& r) {
    DessinerTitre(liste, col, r);
  };
  // Stays empty without the right to create; it is given to the name column alone, which carries
  // the creation line's text.
  TDessinColonne creation;
  if (modification && DroitCreerCursus())
    creation = [this](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& r) {
      DessinerCreation(liste, col, r);
    };
  TEditionColonne code, nom, famille;
  if (modification) {
    code = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      EditerCode(liste, col, row, continuer);
    };
    nom = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      EditerNom(liste, col, row, continuer);
    };
    famille = [](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      // The family cannot be chosen on the creation line, since the element does not exist yet.
      if (liste->ModeInteraction == ModeListeCreation) return;
      bool change = false;
      ChoisirFamilleCellule(liste, col, row, change);
    };
  }
  l->AjouterColonne(ClesColonnes[0], 70, titre, nullptr, cellule, code);
  l->AjouterColonne(ClesColonnes[1], 180, titre, creation, cellule, nom);
  l->AjouterColonne(ClesColonnes[2], 90, titre, nullptr, cellule, famille);
  // No editor: the duration comes from the list's table, not from a field of the element.
  l->AjouterColonne(ClesColonnes[3], 60, titre, nullptr, cellule, nullptr);
  AppliquerColonnes(false);
}

void TFicheListeElementsCursus::AppliquerColonnes(bool sansCatalogue) {
  if (!liste_) return;
  const bool visible = liste_->Visible();
  // Hidden while the columns change, then put back as it was, so a list that was already hidden is
  // not revealed.
  liste_->SetVisible(false);
  if (!sansCatalogue) AppliquerCatalogueListe(liste_, GenreCatalogueModules, CleBidonModules);
  // The name is edited first and the code second; the code gets its place just when the column is
  // shown, as the catalogue may have removed it.
  liste_->SetOrdreEditionColonne(liste_->NumeroColonne(ClesColonnes[1]), 1);
  if (liste_->ColonneAffichee(ClesColonnes[0])) liste_->SetOrdreEditionColonne(liste_->NumeroColonne(ClesColonnes[0]), 2);
  liste_->SetVisible(visible);
  // The family column may have moved; the next drawing of its title places the button again.
  PanelBtnFamille->SetVisible(false);
}

void TFicheListeElementsCursus::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  if (liste_)
    AdapterListeATaille(liste_, GenreCatalogueModules,
                        TPasTaille{taille.IndiceLargeur, taille.HauteurLigne, taille.TaillePolice}, rectangle);
  // Applied before Disposer, whose proportions are computed from the frame's size.
  SetBoundsRect(rectangle);
  Disposer();
}

void TFicheListeElementsCursus::MenuContextuel() {
  if (!liste_) return;
  if (TMenuContextuel* menu = liste_->MenuContextuel()) AjouterEntreesApplication(*menu, {3, 9});
}

Integer TFicheListeElementsCursus::ConstruireMenuFamilles() {
  // The :: is needed: name lookup would otherwise stop at this method, which has the same name and
  // other parameters. AfficherMenuFamilles is in the same case.
  return ::ConstruireMenuFamilles(PopupFamilles, GenreFamilleDeListe(genre_), true,
                                  [this](Integer tag) { MenuFamilleClick(tag); });
}

void TFicheListeElementsCursus::AfficherMenuFamilles(const TPoint& ecran) {
  ::AfficherMenuFamilles(PopupFamilles, GenreFamilleDeListe(genre_), true, ecran, liste_, [this] { ApresChoixFamille(); });
}

void TFicheListeElementsCursus::BtnFamilleClick(TObject*) {
  // Opens under the button, from its bottom-left corner, whereas a click on the title opens the
  // menu at the cell's top.
  AfficherMenuFamilles(PanelBtnFamille->ClientToScreen(TPoint{0, PanelBtnFamille->Height()}));
}

void TFicheListeElementsCursus::MenuFamilleClick(Integer tag) {
  ChoisirFamilleMenu(GenreFamilleDeListe(genre_), tag, [this] { ApresChoixFamille(); });
}

// The sort texts follow the family shown.
void TFicheListeElementsCursus::ApresChoixFamille() {
  // The table may not be filled yet, in which case there is nothing to sort and the repaint is
  // enough.
  if (TableDeListe(genre_)) TrierTableListeCursus(genre_);
  liste_->Invalidate();
}

void TFicheListeElementsCursus::AfficherInfos() {
  if (!liste_ || !Unite(genre_).Existe()) return;
  if (QSSkinListe::TInfosLibelle* extraction = liste_->LibelleExtraction())
    extraction->SetCaption(std::to_string(NombreLignesListeCursus(genre_, ModeLignesAffichees)) + " / " +
                           std::to_string(NombreLignesListeCursus(genre_, ModeLignesAffichables)));
  // boutonReduction_ remembers the button, so repeated calls neither add a second one nor miss the
  // one to remove.
  if (!ReductionListesDemandee())
    RetirerBoutonReductionListe(liste_, boutonReduction_);
  else if (!boutonReduction_)
    boutonReduction_ = AjouterBoutonReductionListe(liste_);
}

void TFicheListeElementsCursus::Disposer() {
  if (!liste_) return;
  DisposerControles(controles_, kDisposition);
}

Cardinal TFicheListeElementsCursus::ElementDeLigne(Integer row) const {
  // Takes a grid row, as the list's events give it; code already holding a data row calls
  // ElementDeLigneCursus directly.
  return liste_ ? ElementDeLigneCursus(genre_, liste_->Liste()->LigneDonnee(row)) : 0;
}

void TFicheListeElementsCursus::LireSelection(TypeTableIndices& selection) {
  TableIndVider(selection);
  if (!liste_) return;
  // Selected rows count from 1. The sorted insertion leaves the numbers in ascending order, not in
  // the order of the rows, and rows without an element are skipped.
  for (Integer i = 1; i <= liste_->NombreLignesSelectionnees(); ++i)
    if (const Cardinal e = ElementDeLigneCursus(genre_, liste_->Liste()->LigneSelectionnee(i)); e != 0)
      TableIndInsererTrie(e, selection);
}

void TFicheListeElementsCursus::AppliquerSelection(const TypeTableIndices& selection) {
  if (!liste_) return;
  // With no table, the modules list leaves without selecting anything, while the curricula list
  // fills its table first, because finding an element's row depends on it.
  if (!TableDeListe(genre_)) {
    if (genre_ == ListeModules) return;
    RemplirTableListeCursus(genre_);
  }
  liste_->ViderSelection();
  for (Cardinal n = 0; n < selection.NombreElements; ++n)
    if (const Integer ligne = LigneDeElementCursus(genre_, selection.Elements[n]); ligne > 0)
      liste_->SelectionnerLigne(ligne);
  liste_->Invalidate();
}

// Rebuilds the rows after a change of data. With suivre the selection is also published through
// TraiterSelection; without it, just the pane is filled again, and the current element and the
// other displays stay as they are.
void TFicheListeElementsCursus::Actualiser(bool suivre) {
  if (!liste_) return;
  TEnsembleNumeros gardee;
  // Must be read before the table is refilled, because the selected rows are translated through
  // the old one.
  if (ConserverSelectionListe) LireSelection(gardee);
  RemplirTableListeCursus(genre_);
  liste_->ActualiserNombreLignes(NombreLignesListeCursus(genre_, ModeLignesAffichees), 2, 0);
  // Two regimes: the list keeps its own selection, or it applies the one memorised in
  // SelectionAffichee. Both go by element number, since rows may have moved.
  AppliquerSelection(ConserverSelectionListe ? static_cast<const TypeTableIndices&>(gardee)
                                             : InfosListes[TypeListe()].SelectionAffichee);
  PanelTitre->SetText(TraduireCle(genre_ == ListeCursus ? "SupConstCursus1" : "SupConstModules") + "  " +
                      std::to_string(NombreLignesListeCursus(genre_, ModeLignesAffichees)) + " / " +
                      std::to_string(NombreLignesListeCursus(genre_, ModeLignesAffichables)));
  AfficherInfos();
  if (suivre)
    TraiterSelection();
  else
    RemplirVolet();
}

// Publishes the list's selection. When the list keeps its selection, SelectionAffichee is made a
// copy of it; otherwise that set is left alone and serves as the reference.
void TFicheListeElementsCursus::TraiterSelection() {
  TypeInfosListe& infos = InfosListes[TypeListe()];
  LireSelection(infos.Selection);
  if (ConserverSelectionListe) {
    TableIndVider(infos.SelectionAffichee);
    for (Cardinal n = 0; n < infos.Selection.NombreElements; ++n)
      TableIndInsererTrie(infos.Selection.Elements[n], infos.SelectionAffichee);
  }
  Cardinal courant = 0;
  if (infos.SelectionAffichee.NombreElements > 0) {
    // The first selected row wins over the lowest number. If the first selected row holds element
    // 40 and the second element 7, Selection is 7, 40 but the current element is 40. With no
    // usable row, the first memorised element is taken.
    if (liste_->NombreLignesSelectionnees() > 0)
      courant = ElementDeLigneCursus(genre_, liste_->Liste()->LigneSelectionnee(1));
    if (courant == 0) courant = infos.SelectionAffichee.Elements[0];
  }
  infos.ElementCourant = courant;
  // Puts the table on the current element before the refresh, for code that reads the current
  // record rather than a number.
  if (courant != 0 && Unite(genre_).Existe()) XiLire(Unite(genre_).Handle(), courant);
  RemplirVolet();
  RafraichirAffichageCourant(false, ConserverSelectionListe, false, 1);
}

Integer TFicheListeElementsCursus::LignesVolet() const {
  // A table not built yet counts as no rows.
  if (genre_ == ListeCursus) return TableDiplomesCursus ? Integer(XiNombreFiches(TableDiplomesCursus)) : 0;
  return TableCursusDesModules ? Integer(XiNombreFiches(TableCursusDesModules)) : 0;
}

void TFicheListeElementsCursus::RemplirVolet() {
  // Comes first: until the pane is borrowed, ListeVolet and PanelTitreVolet are null.
  PreterVolet();
  const TypeTableIndices& s = InfosListes[TypeListe()].Selection;
  const std::vector<Cardinal> elements = NumerosDe(s);
  if (genre_ == ListeCursus)
    RemplirVoletDiplomes(elements, false);
  else
    RemplirListeCursusDesModules(elements);
  // The pane's table is filled before the count is taken, as both the count and the drawing read
  // it.
  ListeVolet->ActualiserNombreLignes(LignesVolet(), 0, 0);
  const std::string cle = genre_ == ListeCursus ? Q_CLE_TRADUCTION("EcrCursusLstDiplomeTitre")
                                                : Q_CLE_TRADUCTION("EcrModuleLstCursusTitre");
  std::string titre;
  // One element gives its own name, several give their number: with three modules the title starts
  // with "3 ", then the list's name. The dash and the pane's title follow in each case.
  if (elements.size() == 1)
    titre = genre_ == ListeCursus ? LibelleCursus(elements[0]) : LibelleModule(elements[0]);
  else if (elements.size() > 1)
    titre = std::to_string(elements.size()) + " " +
            TraduireCle(genre_ == ListeCursus ? "SupConstCursus1" : "SupConstModules");
  PanelTitreVolet->SetText(titre + " - " + TraduireCle(cle));
}

void TFicheListeElementsCursus::DessinerVolet(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const Integer ligne = l->LigneDonnee(row);
  const Integer selectionnes = Integer(InfosListes[TypeListe()].Selection.NombreElements);
  std::string texte;
  Integer nombre = 0;
  if (genre_ == ListeCursus) {
    LigneDiplomeCursus d{};
    if (!TableDiplomesCursus ||
        !XiCopierFiche(TableDiplomesCursus, XiFicheALaPosition(TableDiplomesCursus, Cardinal(ligne), 1), &d))
      return;
    nombre = d.NombreCursus;
    const std::string code = LireChaineCourte(d.TexteTri, 50);
    // The sort text stands in for both columns until the diploma's record is found, which then
    // supplies its code or its name.
    texte = code;
    if (Ressources()) {
      TFicheRessource f{};
      if (XiCopierFiche(Ressources(), d.Diplome, &f))
        texte = col == 0 ? LireChaineCourte(f.Code, 16) : LireChaineCourte(f.Nom, 30);
    }
  } else {
    LigneCursusDesModules c{};
    if (!TableCursusDesModules ||
        !XiCopierFiche(TableCursusDesModules, XiFicheALaPosition(TableCursusDesModules, Cardinal(ligne), 1), &c))
      return;
    nombre = c.Nombre;
    texte = LibelleCursus(c.Cursus);
  }
  TCanvas* canvas = l->Canvas();
  if (!Consultation()) canvas->Brush()->SetColor(CouleurLignesListe(l));
  // The row carries the number of selected elements it relates to; that number against the size of
  // the selection decides between grey and black.
  canvas->Font()->SetColor(LigneVoletPartielle(nombre, selectionnes) ? clGray : clBlack);
  DessinerTexteCellule(canvas, r, 2, GaucheCentre, texte, 2);
}

void TFicheListeElementsCursus::DessinerTitre(TOWKCustomList* l, Integer col, TRect& r) {
  TCanvas* c = l->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  std::string texte;
  switch (col) {
    case 0: texte = TraduireCle("SupConstCode"); break;
    case 1: texte = TraduireCle("SupConstNom"); break;
    case 2: {
      const Byte genre = GenreFamilleDeListe(genre_);
      texte = NomFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre);
      // Must run before the text is drawn: it narrows r so that the title starts to the right of
      // the button.
      PlacerBtnFamille(l, r);
      break;
    }
    default: texte = TraduireCle("SupConstDurée"); break;
  }
  DessinerTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

// The family button at the title cell's left, shown only when the cell is
// wide enough; the title's text starts right of it.
void TFicheListeElementsCursus::PlacerBtnFamille(TOWKCustomList* l, TRect& r) {
  if (r.Right - r.Left < TailleBtnFamille) {
    PanelBtnFamille->SetVisible(false);
    return;
  }
  // Centres the button vertically: in a cell 19 high it goes (19 - 12) / 2 = 3 pixels below the
  // top. The maximum keeps a lower cell from pushing it above its own top.
  const Integer haut = r.Top + std::max<Integer>(0, (r.Bottom - r.Top - TailleBtnFamille) / 2);
  // The cell is in the list's coordinates but the button is placed in the frame's, so the point
  // goes through the screen's.
  const TPoint p = ScreenToClient(l->ClientToScreen(TPoint{r.Left + 2, haut}));
  // This runs during drawing, so bounds and visibility are touched just when they differ, which
  // avoids needless repaints.
  if (PanelBtnFamille->Left() != p.X || PanelBtnFamille->Top() != p.Y)
    PanelBtnFamille->SetBounds(p.X, p.Y, TailleBtnFamille, TailleBtnFamille);
  if (!PanelBtnFamille->Visible()) {
    PanelBtnFamille->SetVisible(true);
    PanelBtnFamille->BringToFront();
  }
  // Takes 12 + 2 = 14 pixels off the left of the caller's rectangle.
  r.Left += TailleBtnFamille + 2;
}

// Expects a data row, not a grid row. It serves both the drawing and the hints, so the two show
// the same text.
std::string TFicheListeElementsCursus::TexteCellule(Integer col, Integer ligne) const {
  const Cardinal e = ElementDeLigneCursus(genre_, ligne);
  if (e == 0) return {};
  const TFicheCursus f = FicheElement(genre_, e);
  switch (col) {
    case 0: return LireChaineCourte(f.Code, 20);
    case 1: return LireChaineCourte(f.Libelle, 30);
    case 2: {
      const Byte genre = GenreFamilleDeListe(genre_);
      // Two guards, since finding the heading moves both the element's table and the families'
      // table during what is a mere drawing.
      TGardePosition garde(Unite(genre_));
      TGardePosition gardeFamilles(UniteFamilles);
      // The order matters: the element is read first, then the family shown is reached by its
      // rank, and the heading is looked up from those positions. If either is missing the cell
      // stays empty.
      if (XiLire(Unite(genre_).Handle(), e) && Familles() &&
          AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre))
        return NomSousFamilleElement(XiNumeroCourant(Familles()), genre);
      return {};
    }
    default: {
      // The duration is held in the list's own table, in hundredths, reached by the row's position
      // in the display index, and converted to minutes for the text.
      LigneListeCursus ligneModele{};
      LigneListeCursus* t = TableDeListe(genre_);
      if (t && XiCopierFiche(t, XiFicheALaPosition(t, Cardinal(ligne), IndexLignesCursusAffichage), &ligneModele))
        return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(ligneModele.DureeCentiemes));
      return {};
    }
  }
}

std::string TFicheListeElementsCursus::TexteCreation(Integer col) const {
  // Empty while a creation is under way, so that the invitation does not show beside the text
  // being typed.
  if (col != 1 || (liste_ && liste_->Liste()->ModeInteraction == ModeListeCreation)) return {};
  return TraduireCle(genre_ == ListeCursus ? Q_CLE_TRADUCTION("EcrCursusCreationCursus")
                                           : Q_CLE_TRADUCTION("EcrModuleCreationModule"));
}

void TFicheListeElementsCursus::DessinerCreation(TOWKCustomList* l, Integer col, TRect& r) {
  const std::string texte = TexteCreation(col);
  if (texte.empty()) return;
  TCanvas* c = l->Canvas();
  c->Font()->SetColor(clNavy);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetSize(8);
  DessinerTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

void TFicheListeElementsCursus::DessinerCellule(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const Integer ligne = l->LigneDonnee(row);
  const Cardinal e = ElementDeLigneCursus(genre_, ligne);
  if (e == 0) return;
  const bool selectionnee = l->LigneEstSelectionnee(ligne);
  TCanvas* c = l->Canvas();
  Cardinal format = GaucheCentre;
  // The emptiness test comes last because it searches contributions and modules; other columns and
  // selected rows are spared it. A selected row keeps the selection's text colour.
  if (col == 1 && !selectionnee && Vide(genre_, e)) c->Font()->SetColor(clRed);
  if (col == 3) {
    if (!selectionnee && !Consultation()) c->Brush()->SetColor(CouleurLignesListe(l));
    format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  }
  DessinerTexteCellule(c, r, 3, format, TexteCellule(col, ligne), 2);
}

// Names a new element or renames an existing one. Cancelling, or leaving a text that is empty once
// trimmed, ends without a message or a change.
void TFicheListeElementsCursus::EditerNom(TOWKCustomList* l, Integer col, Integer row, bool& continuer) {
  continuer = false;
  const bool creation = l->ModeInteraction == ModeListeCreation;
  const Cardinal e = creation ? 0 : ElementDeLigne(row);
  std::string texte = creation ? std::string() : LireChaineCourte(FicheElement(genre_, e).Libelle, 30);
  TypeToucheDeValidation touche = tvAucune;
  if (!EditerCelluleListe(l, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte)) return;
  texte = creation ? TrimRight(texte) : Trim(texte);
  if (texte.empty()) return;
  bool fait;
  if (creation) {
    fait = genre_ == ListeCursus ? CreerCursus(texte, "") : CreerModule(texte);
    // Taken at once, while the table stands on the new element; the refresh below moves it.
    // SurTerminerCreation uses it to select the element.
    if (fait) cree_ = Unite(genre_).Courant();
  } else {
    // The rename functions receive the text alone and act on the current record, hence the reading
    // just before them. The block ends the guard before the list is refreshed.
    TGardePosition garde(Unite(genre_));
    fait = XiLire(Unite(genre_).Handle(), e) &&
           (genre_ == ListeCursus ? ModifierLibelleCursus(texte) : ModifierLibelleModule(texte));
  }
  if (!fait) {
    Refuser();
    return;
  }
  SignalerModificationDonnees();
  // The selection is not followed yet: for a creation that is done once the entry has ended, in
  // SurTerminerCreation.
  Actualiser(false);
}

void TFicheListeElementsCursus::EditerCode(TOWKCustomList* l, Integer col, Integer row, bool& continuer) {
  continuer = false;
  // The code cannot be typed on the creation line: an element is created by its name.
  if (l->ModeInteraction == ModeListeCreation) return;
  const Cardinal e = ElementDeLigne(row);
  std::string texte = LireChaineCourte(FicheElement(genre_, e).Code, 20);
  TypeToucheDeValidation touche = tvAucune;
  if (!EditerCelluleListe(l, edtText, col, row, 20, true, false, ValiderSurTabulationOuRetour, touche, texte)) return;
  texte = Trim(texte);
  TGardePosition garde(Unite(genre_));
  // As for the name, the element must be current before its code is changed. Here an empty text is
  // passed on instead of being dropped.
  const bool fait = XiLire(Unite(genre_).Handle(), e) &&
                    (genre_ == ListeCursus ? ModifierCodeCursus(texte) : ModifierCodeModule(texte));
  if (!fait) {
    Refuser();
    return;
  }
  SignalerModificationDonnees();
  Actualiser(false);
}

void TFicheListeElementsCursus::SupprimerSelection() {
  TEnsembleNumeros selection;
  LireSelection(selection);
  const bool fait =
      genre_ == ListeCursus ? SupprimerCursusSelection(selection) : SupprimerModulesSelection(selection);
  // When the deletion did not take place, the selection stays as it was and no change is
  // signalled.
  if (!fait) return;
  // Done before the refresh, which could otherwise read the old selected rows back and reselect
  // whatever now stands in them.
  liste_->ViderSelection();
  SignalerModificationDonnees();
  Actualiser(true);
}

void TFicheListeElementsCursus::DupliquerSelection() {
  TEnsembleNumeros selection;
  LireSelection(selection);
  const std::vector<Cardinal> copies =
      genre_ == ListeCursus ? DupliquerCursusSelection(selection) : DupliquerModulesSelection(selection);
  if (copies.empty()) return;
  SignalerModificationDonnees();
  TypeTableIndices& affichee = InfosListes[TypeListe()].SelectionAffichee;
  // The copies replace the memorised selection, so they end up selected instead of their
  // originals.
  TableIndVider(affichee);
  for (Cardinal c : copies) TableIndInsererTrie(c, affichee);
  // The list rebuilt without a selection, the copies' rows selected, then
  // refreshed again, the selection followed (whether the list keeps its
  // own selection or applies the memorised one).
  liste_->ViderSelection();
  // suivre must be false here. When the list keeps its own selection, following it now would copy
  // the emptied selection over SelectionAffichee, and the copies' numbers would be lost before the
  // next line uses them.
  Actualiser(false);
  AppliquerSelection(affichee);
  Actualiser(true);
}

// Does nothing unless the curricula list is displayed with a row selected, and asks before
// duplicating. DupliquerModulesListeCourante does the same for the modules.
void DupliquerCursusListeCourante() {
  TFicheListeElementsCursus* f = ListeCourante(TypeListeCursus);
  if (!f || f->Liste()->NombreLignesSelectionnees() == 0) return;
  if (AfficherMessage(true, TraduireCle("EcrCoursConfirmerDupliquerSelection") + " ?",
                      TraduireCle("EcrMenusDuplicationCursusTitre"), GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui)
    return;
  f->DupliquerSelection();
}

void DupliquerModulesListeCourante() {
  TFicheListeElementsCursus* f = ListeCourante(TypeListeModules);
  if (!f || f->Liste()->NombreLignesSelectionnees() == 0) return;
  if (AfficherMessage(true, TraduireCle("EcrCoursConfirmerDupliquerSelection") + " ?",
                      TraduireCle("EcrMenusDuplicationModuleTitre"), GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui)
    return;
  f->DupliquerSelection();
}

// Takes the same path as the list's own deletion event, so both ways of deleting refresh and
// signal alike. An absent list is ignored.
void SupprimerCursusListeCourante() {
  if (TFicheListeElementsCursus* f = ListeCourante(TypeListeCursus)) f->SupprimerSelection();
}

void SupprimerModulesListeCourante() {
  if (TFicheListeElementsCursus* f = ListeCourante(TypeListeModules)) f->SupprimerSelection();
}
