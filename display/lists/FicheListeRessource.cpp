/*
 * Provides what the lists of resources have in common: building the list and its title band,
 * drawing headings and cells, moving between rows and records, creating a resource and offering a
 * family menu in a heading. A row stands for a relation of the resource, so an element is a
 * relation's record number and the resource is reached through its Ressource2. The lookups share
 * the current records and GenreListeCourante with the rest of the program; those that only answer
 * a question put back what they move, while RendreCourant and the editing path move the position
 * on purpose. A derived class calls ConstruireListe first, then AvecTitreFamille if it wants the
 * family heading, and only then adds its columns.
 */
#include "display/lists/FicheListeRessource.h"

#include <algorithm>

#include "data/courses/SupParco.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/GenresAffichage.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/MenuFamilles.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr Integer HauteurTitre = 22;

// The frame's size, the title band and the list (both placed on a resize).
const TDescriptionControle kListeRessource[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 600, .H = 400},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheListeRessource, PanelTitre))},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeRessource, ListeRessources))}};

// The resource's own relation (its row) extracted; its record number (0
// when not found).
Cardinal ExtraireRelationPropre(Byte genre, Cardinal ressource) {
  // A resource's own relation has the resource on both sides, so the search key repeats genre and
  // number. The record reached is compared again before it is touched, so that another resource's
  // relation is never marked.
  const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    TFicheRelationRessource* t = RelationsRessources();
    t->Genre1 = genre;
    t->Ressource1 = ressource;
    t->Genre2 = genre;
    t->Ressource2 = ressource;
  });
  if (!trouvee || RelationsRessources()->Ressource1 != ressource || RelationsRessources()->Ressource2 != ressource)
    return 0;
  // Marks the relation as extracted and writes it back; TerminerCreation uses this so that a new
  // resource belongs to the extraction at once.
  RelationsRessources()->Extraction = 1;
  XiModifier(RelationsRessources());
  return UniteRelationsRessources.Courant();
}

}  // namespace

TFicheListeRessource::TFicheListeRessource(TComponent* owner, Byte typeListe, Byte codeCatalogue, Byte genre,
                                           std::string refusCreation)
    : TFicheListe(owner, typeListe, codeCatalogue), genre_(genre), refusCreation_(std::move(refusCreation)) {
  // Shared with the row routines, which read it to know the genre being listed. Methods that need
  // another genre swap it and put it back.
  GenreListeCourante = genre;
}

// Must run before anything that uses ListeRessources or PanelTitre, since both are created here.
// The settings are defaults that a derived class may replace afterwards, as the apprentice-centre
// teachers list does with its three fixed rows.
void TFicheListeRessource::ConstruireListe(const std::string& libelleCreationCourt,
                                           const std::string& libelleCreationLong, Integer hauteurLigne) {
  TControlesNommes controles(this);
  controles.Construire(kListeRessource);
  PanelTitre->SetHeight(HauteurTitre);
  TQSSkinListe* l = ListeRessources;
  l->SetDefaultRowHeight(hauteurLigne);
  l->SetDefaultMinColWidth(5);
  l->SetFixedCols(0);
  l->SetFixedRows(2);
  l->SetNombreTris(1);
  l->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecSuppression, AvecModification, AvecCreation});
  l->SetLibelleCreationCourt(libelleCreationCourt);
  l->SetLibelleCreationLong(libelleCreationLong);
  l->SetAvecBoutonCle(true);
  l->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  BrancherLignesRessources(l);
  // Rows dropped on a grid's caption are not deleted.
  Suppression = [](TObject*) {
    if (!DeposerSurPanneauGrille()) SupprimerRessourcesListeCourante();
  };
  InfoFantome = [](TObject*, Integer, Integer) { return TexteFantomeListeRessource(); };
  DefinirListe(l, PanelTitre);
  l->SurTerminerCreation = [this](TObject*) { return TerminerCreation(); };
}

// The routines are taken by value, so the changes made here do not reach the caller's copy. The
// family column gets its own heading whatever was supplied, and a column without a heading gets
// the catalogue's title. In consultation mode the editor is removed unless the column is always
// editable.
void TFicheListeRessource::AjouterColonne(const std::string& cle, Integer largeur, TRoutinesColonne r) {
  if (!cleFamille_.empty() && cle == cleFamille_)
    r.Entete = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerTitreFamilleListe(liste, row, rect);
    };
  if (!r.Entete) r.Entete = DessinTitre(CodeCatalogue(), cle);
  if (EnConsultation() && !ColonneToujoursEditable(cle)) r.Edition = nullptr;
  ListeRessources->AjouterColonne(cle, largeur, r.Entete, r.Creation, r.Donnee, r.Edition);
}

// The title is chosen for the cell less `retrait` but centred in the full cell: with a cell 60
// wide and a retrait of 17, TitreColonne receives 43. Bold is set beforehand because TitreColonne
// is given the same canvas. Only row 0 is drawn.
TDessinColonne TFicheListeRessource::DessinTitre(Byte codeCatalogue, const std::string& cle, Integer retrait) {
  return [codeCatalogue, cle, retrait](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row != 0) return;
    TCanvas* canevas = liste->Canvas();
    canevas->Font()->SetStyle(TFontStyles{fsBold});
    TRect etroit = rect;
    etroit.Right -= retrait;
    std::string titre;
    TitreColonne(canevas, etroit, codeCatalogue, cle, titre);
    DessinerTexteCellule(canevas, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre, 2);
  };
}

// The text function has no parameters: it reads the current record, so it gives the right row only
// if that row's record is current when the cell is drawn.
TDessinColonne TFicheListeRessource::DessinTexte(std::string (*texte)(), bool droite) {
  return [texte, droite](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCelluleRessource c;
    c.Texte = texte();
    if (droite) c.Alignement = TAlignementCellule::Droite;
    PeindreCelluleRessource(liste, rect, c);
  };
}

// Heading row 1 holds the presence header and row 0 the ordinary title. The title routine is
// copied into the closure, so it outlives this call.
TRoutinesColonne TFicheListeRessource::RoutinesPresence(Byte codeCatalogue, const std::string& cle) {
  TRoutinesColonne r;
  TDessinColonne titre = DessinTitre(codeCatalogue, cle);
  r.Entete = [titre](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect) {
    if (row == 1) {
      PlacerEnTetePresence(rect, liste);
      return;
    }
    titre(liste, col, row, etat, rect);
  };
  r.Donnee = [](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    // Converts the list's row to a data rank counted from 1: with two fixed rows, row 2 is rank 1.
    PlacerEditeurPresenceRessource(rect, row - liste->FixedRows() + 1, liste,
                                   [](Integer semaine) { return LibelleSemaine(semaine); });
  };
  return r;
}

TDessinColonne TFicheListeRessource::TitreSurDeuxLignes(Byte codeCatalogue, const std::string& cle) {
  TDessinColonne titre = DessinTitre(codeCatalogue, cle);
  return [titre](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect) {
    if (row != 0) return;
    // Works on a copy, as rect belongs to the caller. The height covers rows 0 and 1, so with rows
    // of 16 the title is centred over 32.
    TRect r = rect;
    r.Bottom = r.Top + liste->HauteurLigne(0) + liste->HauteurLigne(1);
    titre(liste, col, row, etat, r);
  };
}

// The columns are rebuilt before the selection is applied, so the selection meets the list in its
// new form.
void TFicheListeRessource::Initialiser(bool) {
  DefinirColonnes();
  AppliquerSelection(InfosListes[TypeListe()].SelectionAffichee);
}

bool TFicheListeRessource::DonneesPresentes() const {
  return Ressources() != nullptr && RelationsRessources() != nullptr;
}

Integer TFicheListeRessource::NombreElements() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(genre_, 2) : 0;
}

Integer TFicheListeRessource::NombreElementsDuGenre() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(genre_, 1) : 0;
}

// Finds the relation shown at a rank counted from 1, or 0 when there is none.
// AccederLigneRessource moves both tables and works on GenreListeCourante, so the positions are
// guarded and the genre is swapped for this list's own, then restored.
Cardinal TFicheListeRessource::ElementDeRang(Integer rang) const {
  if (!DonneesPresentes() || rang <= 0) return 0;
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const Byte genre = GenreListeCourante;
  GenreListeCourante = genre_;
  const bool trouvee = AccederLigneRessource(rang);
  GenreListeCourante = genre;
  // The record number is evaluated before the guards are destroyed and the positions restored;
  // reading it after the guards' scope would give the earlier record.
  return trouvee ? UniteRelationsRessources.Courant() : 0;
}

// A relation whose first genre is not this list's has no rank here and gives 0, like an unreadable
// record.
Integer TFicheListeRessource::RangDElement(Cardinal element) const {
  if (!DonneesPresentes() || element == 0) return 0;
  TGardePosition gardeRelations(UniteRelationsRessources);
  if (!XiLire(RelationsRessources(), element) || RelationsRessources()->Genre1 != genre_) return 0;
  return RangLigneRelationCourante();
}

// Unlike the lookups, this leaves both tables on the chosen row and copies the resource to
// RessourceEnSaisie, which the entry routines work on. When either record cannot be read, the
// previous entry stays as it was.
void TFicheListeRessource::RendreCourant(Cardinal element) {
  if (element == 0 || !DonneesPresentes() || !XiLire(RelationsRessources(), element)) return;
  if (XiLire(Ressources(), RelationsRessources()->Ressource2)) RessourceEnSaisie = *Ressources();
}

void TFicheListeRessource::ViderSaisie() { RessourceEnSaisie = TFicheRessource{}; }

Cardinal TFicheListeRessource::ElementCourantDe(Cardinal element) const {
  if (element == 0 || !DonneesPresentes()) return 0;
  TGardePosition garde(UniteRelationsRessources);
  return XiLire(RelationsRessources(), element) ? RelationsRessources()->Ressource2 : 0;
}

// More than a test: a permitted cell also enters its row, and the answer is false when that fails.
// A refused cell stops at the && and leaves the current record alone.
bool TFicheListeRessource::ModificationPermise(Integer colonne, Integer ligne) const {
  if (!ListeRessources) return false;
  const std::string cle = ListeRessources->NomColonneAffichee(colonne + 1);
  const bool permise = ColonneToujoursEditable(cle) || (!EnConsultation() && DroitModification());
  return permise && EntrerLigneRessource(ListeRessources->Liste()->LigneDonnee(ligne));
}

// An empty name ends the line without creating anything. A refused creation shows the list's own
// message and keeps the typed values, since only a successful creation clears RessourceEnSaisie.
bool TFicheListeRessource::TerminerCreation() {
  if (LireChaineCourte(RessourceEnSaisie.Nom, 30).empty()) return true;
  if (!CreerRessourceDeLaListe(genre_)) {
    MessageBeep(MB_OK);
    AfficherMessage(true, TraduireCle(refusCreation_), "", GMS_Information, BMS_Ok);
    return true;
  }
  // The new relation is extracted and passed on before sorting and refreshing, so the new row
  // takes part in both. The entry is emptied last, ready for the next creation.
  ApresCreation(ExtraireRelationPropre(genre_, UniteRessources.Courant()));
  Trier();
  SignalerModificationDonnees();
  RafraichirAffichageCourant(true, true, true, 0);
  RessourceEnSaisie = TFicheRessource{};
  return true;
}

// --- the family title -----------------------------------------------------------------------

namespace {
// The family button's panel and its picture button.
constexpr Integer LargeurPanelFamille = 17, HauteurPanelFamille = 15, TailleBtnFamille = 15;
const TDescriptionControle kBoutonFamille[] = {
    {.Genre = kPanneauNu, .Nom = SansNom("PanneauFamille"), .L = LargeurPanelFamille, .H = HauteurPanelFamille},
    {.Genre = kBoutonImage, .Nom = SansNom("BoutonFamille"), .Parent = "PanneauFamille", .L = TailleBtnFamille,
     .H = TailleBtnFamille}};
}  // namespace

// Leaves early, before any record moves, when the column has no hint. Otherwise it enters the row
// under the genre given by the caller, takes the text, and restores genre and positions. An
// unreachable row gives an empty text.
std::string TFicheListeRessource::TexteBulleLigne(const std::string& cle, Integer ligne, Byte genre,
                                                  std::span<const TBulleColonne> bulles) const {
  if (!DonneesPresentes() || ligne <= 0) return {};
  const TBulleColonne* bulle = nullptr;
  for (const TBulleColonne& b : bulles)
    if (cle == b.Cle) bulle = &b;
  if (!bulle) return {};
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const Byte genreListe = GenreListeCourante;
  GenreListeCourante = genre;
  std::string texte;
  if (AccederLigneRessource(RangDeLigne(ligne)))
    texte = bulle->Texte ? bulle->Texte() : CelluleRessource(bulle->Type, ligne).Texte;
  GenreListeCourante = genreListe;
  return texte;
}

// The panel starts hidden because its place is known only once the heading is drawn;
// DessinerTitreFamilleColonne positions and shows it. The click routine is moved into the button's
// handler, so the caller need not keep it.
TPanel* CreerPanneauBoutonFamille(TWinControl* parent, TQSFlatBoutonImage*& bouton, std::function<void()> clic) {
  // Each belongs to its parent.
  TControlesNommes controles(parent, TControlesNommes::TPropriete::Parent);
  controles.Construire(kBoutonFamille);
  TPanel* panneau = nullptr;
  controles.Lier(panneau, "PanneauFamille");
  panneau->SetVisible(false);
  controles.Lier(bouton, "BoutonFamille");
  bouton->ChargerImage("choixFamille");
  bouton->OnClick = [clic = std::move(clic)](TObject*) { clic(); };
  return panneau;
}

// Needs the list to exist, and must precede the adding of the family column, because
// AjouterColonne compares the key with cleFamille_. The button floats over the list as a child of
// the frame, so it does not follow scrolling or moved columns: the handlers hide it and the next
// drawing of the heading places it again.
void TFicheListeRessource::AvecTitreFamille(const std::string& cle, Byte genreFamille) {
  cleFamille_ = cle;
  genreFamille_ = genreFamille;
  PanelBoutonFamille = CreerPanneauBoutonFamille(this, BoutonFamille, [this] { BoutonFamilleClick(); });
  MenuFamillesListe = new TQSPopupMenu(this);
  ListeRessources->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    ListeRessourcesMouseUp(bouton, x, y);
  };
  ListeRessources->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    PanelBoutonFamille->SetVisible(false);
  };
  ListeRessources->OnColumnMoved = [this](TObject*, Integer, Integer) {
    ColonnesDeplacees();
    PanelBoutonFamille->SetVisible(false);
  };
}

// The base class acts first; the button is then hidden, as its column may have moved or gone. It
// reappears only if the family heading is drawn again.
void TFicheListeRessource::BoutonCleClick() {
  TFicheListe::BoutonCleClick();
  if (PanelBoutonFamille) PanelBoutonFamille->SetVisible(false);
}

void TFicheListeRessource::AppliquerColonnes(bool sansCatalogue) {
  TFicheListe::AppliquerColonnes(sansCatalogue);
  if (PanelBoutonFamille) PanelBoutonFamille->SetVisible(false);
}

// Draws the family's name and puts the button beside it, as part of painting the heading.
void DessinerTitreFamilleColonne(const TControl& hote, TPanel* panneau, TOWKCustomList* liste, TRect& rect,
                                 Byte genre) {
  // The title spans the heading rows above the creation line.
  const bool creation = liste->OWKOptions().Contains(AvecCreation);
  TRect r = rect;
  // The creation line is a fixed row too and is left out: with three fixed rows and creation
  // allowed only row 1 is added to row 0, and with two nothing is added.
  for (Integer ligne = 1; ligne < liste->FixedRows() - (creation ? 1 : 0); ++ligne) r.Bottom += liste->HauteurLigne(ligne);
  // From a height of 30 the button goes 15 below the top; under that it is centred. A heading 22
  // high gives (22 - 15) / 2 = 3, and one 12 high gives 0 instead of a negative offset.
  const Integer decalage = r.Bottom - r.Top >= 15 + HauteurPanelFamille
                               ? 15
                               : std::max<Integer>(0, (r.Bottom - r.Top - HauteurPanelFamille) / 2);
  // A column narrower than the button shows no button, and the name keeps the full width.
  if (r.Right - r.Left < LargeurPanelFamille) {
    panneau->SetVisible(false);
  } else {
    // The panel belongs to the frame and the cell to the list, so the point goes through screen
    // coordinates. It is moved only when its place has changed, which spares a new placement at
    // each repaint.
    const TPoint p = hote.ScreenToClient(liste->ClientToScreen(TPoint{r.Left + 1, r.Top + decalage}));
    if (panneau->Left() != p.X || panneau->Top() != p.Y)
      panneau->SetBounds(p.X, p.Y, LargeurPanelFamille, HauteurPanelFamille);
    if (!panneau->Visible()) {
      panneau->SetVisible(true);
      panneau->BringToFront();
    }
    r.Left += LargeurPanelFamille + 2;
  }
  std::string nom = NomFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre);
  // A family without a name, or with only spaces, gets the general family label, so the heading is
  // never blank.
  if (Trim(nom).empty()) nom = TraduireCle("SupConstFamille1");
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(c, r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom, 2);
}

void TFicheListeRessource::DessinerTitreFamilleListe(TOWKCustomList* liste, Integer row, TRect& rect) {
  if (row != 0 || !PanelBoutonFamille) return;
  DessinerTitreFamilleColonne(*this, PanelBoutonFamille, liste, rect, genreFamille_);
}

// Only a left click on row 0 of the family column opens the menu. Columns can be moved, so the
// displayed position is first turned into the column's number before its name is compared.
void TFicheListeRessource::ListeRessourcesMouseUp(TMouseButton bouton, Integer x, Integer y) {
  if (bouton != mbLeft || !ListeRessources || cleFamille_.empty()) return;
  const TListCoord c = ListeRessources->CelluleEnPosition(x, y, ListeRessources->CalculerDimensions());
  if (c.Y != 0 || c.X < 0) return;
  if (ListeRessources->NomColonne(ListeRessources->NumeroColonneAffichee(c.X + 1)) != cleFamille_) return;
  // The menu opens at the top of row 1, just under the heading that was clicked.
  const TRect r = ListeRessources->RectangleCellule(c.X, 1);
  AfficherMenuFamilles(MenuFamillesListe, genreFamille_, true,
                       ListeRessources->Liste()->ClientToScreen(TPoint{r.Left, r.Top}), ListeRessources);
}

// Opens the same menu as a click on the heading, but at the lower left corner of the button's
// panel.
void TFicheListeRessource::BoutonFamilleClick() {
  if (!PanelBoutonFamille) return;
  AfficherMenuFamilles(MenuFamillesListe, genreFamille_, true,
                       PanelBoutonFamille->ClientToScreen(TPoint{0, PanelBoutonFamille->Height()}), ListeRessources);
}
