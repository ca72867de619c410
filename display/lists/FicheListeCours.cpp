/*
 * Shows the courses as a list with two sort keys and keeps it in step with the course sheet. Cells
 * and hints are read through a shared course pointer that is first moved to a row, so code that
 * moves it is bracketed by a save and a restore. Construire makes the controls and handlers once;
 * InitialiserListeCours rebuilds the columns for the current mode and rights. A selection made in
 * the list goes through SynchroniserSelection, then AppliquerSelectionCoursListe, which stores it
 * in InfosListes and has MontrerSelectionCours open the sheet.
 */
#include "display/lists/FicheListeCours.h"

#include <algorithm>
#include <cstdlib>

#include "containers/EnsembleNumeros.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "display/OngletsCourants.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/AdaptationListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/SaisirMemo.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/lists/TriCours.h"

namespace {

// The catalogue's list of the course list on screen.
constexpr Byte ListeCatalogueCours = 14;
// Selection follow-ups that change more rows than this run under the wait window.
constexpr Integer SeuilPatienceSelection = 50;

// A number past the end of the table gives an empty key, which AppliquerColonnes treats as a
// column that is not shown.
std::string CleDeCritere(Byte critere) {
  const auto table = TableCleColonnes(ListeCatalogueCours);
  return critere < table.size() ? std::string(table[critere].Cle) : std::string();
}

// The columns of the list, in their order: key, width, hint key.
struct TColonneCours {
  const char* Cle;
  Integer Largeur;
  // Null when the column has no fixed hint. InitialiserListeCours chooses those of ColCoursCouleur
  // and ColCoursEffCalcule when it builds the columns.
  const char* Bulle;
};
// The key ties a line to the catalogue, to NumeroColonneCours and to the comparisons with literal
// keys further down, so renaming one here means renaming it there too.
const TColonneCours kColonnes[] = {
    {"ColCoursRegroupement", 42, Q_CLE_TRADUCTION("EcrCoursNumeroGroupe")},
    {"ColCoursDuree", 42, Q_CLE_TRADUCTION("EcrListeCoursHintDuree")},
    {"ColCoursPeriode", 18, nullptr},
    {"ColCoursJourHeure", 18, nullptr},
    {"ColCoursMobile", 18, Q_CLE_TRADUCTION("EcrCoursHintMobilite")},
    {"ColCoursFractionnement", 18, Q_CLE_TRADUCTION("EcrCoursHintFractionnement")},
    {"ColCoursTypologie", 18, Q_CLE_TRADUCTION("EcrCoursHintTypologie")},
    {"ColCoursEtat", 18, Q_CLE_TRADUCTION("EcrCoursHintEtat")},
    {"ColCoursCouleur", 18, nullptr},
    {"ColCoursMatiere", 92, nullptr},
    {"ColCoursProf", 92, nullptr},
    {"ColCoursClasse", 92, nullptr},
    {"ColCoursSalle", 92, nullptr},
    {"ColCoursSite", 18, Q_CLE_TRADUCTION("EcrCoursHintSite")},
    {"ColCoursPond", 68, Q_CLE_TRADUCTION("EcrCoursHintPonderation")},
    {"ColCoursPondT2", 68, Q_CLE_TRADUCTION("EcrCoursHintPonderationT2")},
    {"ColCoursEff", 42, Q_CLE_TRADUCTION("EcrCoursHintEffectifDuCours")},
    {"ColCoursEffCalcule", 42, nullptr},
    {"ColCoursDureePlaceeSurPeriode", 92, Q_CLE_TRADUCTION("EcrCoursHintDureeSurPeriode")},
    {"ColCoursDureeAnnuelle", 92, Q_CLE_TRADUCTION("EcrCoursHintDureeAnnuelle")},
    {"ColCoursProprietaire", 45, Q_CLE_TRADUCTION("EcrCoursHintProprietaire")},
    {"ColCoursMemo", 180, nullptr},
    {"ColCoursDernierModifiant", 45, Q_CLE_TRADUCTION("EcrCoursCodeDernierModifiant")},
    {"ColCoursDateModif", 120, Q_CLE_TRADUCTION("EcrCoursDateDernierModifiant")},
    {"ColCoursDerniereModif", 180, Q_CLE_TRADUCTION("EcrCoursDerniereModif")},
};

// The hint of the colour column follows the user's colour mode.
std::string BulleCouleur() {
  switch (ModeCouleurListeCours()) {
    case 0: return TraduireCle("EcrListeCoursHintCouleurMatiere");
    case 1: return TraduireCle("EcrListeCoursHintCouleurType");
    case 2: return TraduireCle("EcrListeCoursHintCouleurSite");
    default: return "";
  }
}

// Whether a column belongs in the list for this user and base.
bool ColonnePresente(const std::string& cle) {
  // A refused column is not created at all, and a sort criterion that rests on it is replaced in
  // AppliquerColonnes.
  if (cle == "ColCoursProf") return ProfesseursVisiblesListeCours();
  if (cle == "ColCoursSite") return SitesUtilisesListeCours();
  if (cle == "ColCoursPondT2") return GestionCFAListeCours();
  return true;
}

Cardinal FormatAlignement(AlignementCellule a) {
  switch (a) {
    case AlignementCellule::Centre: return DT_CENTER | DT_SINGLELINE;
    case AlignementCellule::Droite: return DT_RIGHT | DT_SINGLELINE;
    default: return DT_LEFT | DT_SINGLELINE;
  }
}

// The course list frame's own painting of the title band's caption, the
// counters and the rows between a save and a restore of the course table.
struct TPointeursSauves {
  // Restoring in the destructor covers the early returns, such as that of the hint handler when a
  // row has no course.
  TPointeursSauves() { SauverPointeursListeCours(); }
  ~TPointeursSauves() { RestaurerPointeursListeCours(); }
};

}  // namespace

TFicheListeCours2::TFicheListeCours2(TComponent* owner) : TQSSkinFrame(owner) { TypeListeCourante = TypeListeCours; }

TFicheListeCours2::~TFicheListeCours2() {
  TypeListeCourante = TypeListeAucune;
  // The entry goes back to the default list only while it still points to this frame, so a frame
  // registered since then is not displaced.
  if (InfosListes[TypeListeCours].Liste == this) InfosListes[TypeListeCours].Liste = ListeParDefaut();
  ServicesHotesAffichage.MasquerFicheCours();
}

Byte TFicheListeCours2::TypeListe() const { return TypeListeCours; }

// The frame's size, the title band along the top and the courses' list
// under it (placed on a resize).
template <>
struct TLignesFiche<TFicheListeCours2> {
  // The band's 22 and the list's 378 make up the frame's 400, and the list starts where the band
  // ends.
  static inline const TDescriptionControle kListeCours[] = {
      {.Genre = kFiche, .Nom = {}, .L = 800, .H = 400},
      {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheListeCours2, panelTitre_, "panelTitre")),
       .H = 22, .Legende = "SupConstCours1", .Aligne = alTop},
      {.Genre = kListe, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheListeCours2, listeCours_, "listeCours")), .Y = 22,
       .L = 800, .H = 378}};
};

bool TFicheListeCours2::Construire() {
  // The font, which the controls take, does not depend on the size the
  // table's first line gives the frame.
  Font()->SetName("MS Sans Serif");
  TControlesNommes controles(this);
  // This call fills panelTitre_ and listeCours_ through the names in the table, so neither may be
  // used before it.
  controles.Construire(TLignesFiche<TFicheListeCours2>::kListeCours);
  TQSSkinListe* l = listeCours_;
  l->Font()->SetName("Arial");
  l->Font()->SetHeight(-12);
  l->Font()->SetColor(0);
  l->Liste()->Font()->SetName("Arial");
  l->Liste()->Font()->SetHeight(-12);
  l->SetShowOWKHint(true);
  l->SetHintCursor(2);
  l->SetDefaultRowHeight(19);
  l->SetDefaultMinColWidth(0);
  l->SetFixedCols(0);
  l->SetFixedColor(TColor(0xE5FFFE));
  l->SetCreateColor(clWhite);
  // Starting values: InitialiserListeCours works out deletion and modification again from the mode
  // and the rights.
  l->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecSuppression, AvecModification});
  l->SetOptions(TListOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing,
                             goColMoving, goThumbTracking});
  l->SetAvecBoutonCle(true);
  l->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  l->OnBoutonCleClick = [](TObject*) { ServicesDialoguesParametres.EditerColonnesListes(); };
  l->LibelleExtraction()->SetCaption("4");
  l->LibelleSelection()->SetCaption("0");
  // The counts ("291 / 291   (291)") take the room their text needs.
  l->LibelleExtraction()->SetAutosize(true);

  // The rows: the list walks the course index 3 while it paints.
  l->SurAccederAuPremier = [this](TObject*, TListCoord c) {
    return AccederLigneCours(listeCours_->Liste()->LigneDonnee(c.Y));
  };
  // This takes no row: it goes on from the course that SurAccederAuPremier reached, so that
  // handler has to run first.
  l->SurAvancer = [](TObject*, TListCoord) { return LigneCoursSuivante(); };
  l->SurSauverPointeurs = [](TObject*) { SauverPointeursListeCours(); };
  l->SurRestaurerPointeurs = [](TObject*) { RestaurerPointeursListeCours(); };
  l->SurTailleColonneChangee = [this](TObject*, Integer numero) {
    if (!CatalogueColonnes) return;
    TEntreeColonne entree;
    const std::string cle = listeCours_->NomColonne(numero);
    if (!CatalogueColonnes->TrouverColonne(ListeCatalogueCours, cle, entree)) return;
    // A step for which the entry has no slot is passed over, since writing there would run past
    // the end of the widths.
    if (IndexPasLargeur < entree.Largeurs.size()) entree.Largeurs[IndexPasLargeur] = listeCours_->LargeurColonne(numero);
    CatalogueColonnes->Modifier(entree);
  };
  l->OnColumnMoved = [this](TObject*, Integer, Integer) {
    if (!CatalogueColonnes) return;
    for (Integer numero = 1; numero <= listeCours_->NombreColonnes(); ++numero) {
      TEntreeColonne entree;
      if (!CatalogueColonnes->TrouverColonne(ListeCatalogueCours, listeCours_->NomColonne(numero), entree)) continue;
      entree.Position = listeCours_->PositionAffichageColonne(numero);
      CatalogueColonnes->Modifier(entree);
    }
  };
  l->SurTrierColonnes = [this](TObject*, TypeTrisChanges tris) { TrierSurColonnes(tris.Contains(1), tris.Contains(2)); };
  l->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nomColonne, Integer&) {
    nomColonne = listeCours_->NomColonneAffichee(Integer(colonne));
    TPointeursSauves pointeurs;
    // BulleCelluleCours is given a column but no row and describes the course the pointer is on.
    // Without this move the hint would belong to another course; a row with no course gets an
    // empty hint.
    if (!AccederLigneCours(Integer(ligne))) return std::string();
    return BulleCelluleCours(NumeroColonneCours(nomColonne));
  };
  l->SurAccederInfoFantome = [](TObject*, Integer, Integer) { return TraduireCle("SupConstSélection2"); };
  l->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  l->SurSelection = [this](TObject*) { SynchroniserSelection(); };
  l->SurSuppression = [this](TObject*) { SupprimerSelection(); };
  l->OnMouseMove = [this](TObject*, TShiftState etat, Integer x, Integer y) {
    // SurSelection brings no key state, so Control is noted at each mouse move and
    // SynchroniserSelection uses the last state seen.
    ControleEnfonce = etat.Contains(ssCtrl);
    SourisDeplacee(x, y);
  };
  // No handler releases the pointer on a mouse release: nothing here ever
  // confines it to the list.
  return true;
}

// --- columns -----------------------------------------------------------------------------------

void TFicheListeCours2::InitialiserListeCours() {
  TQSSkinListe* l = listeCours_;
  l->SetVisible(false);
  const bool consultation = EnConsultation();
  TOWKOptions options = l->OWKOptions();
  // Both options are taken out first, so that a right granted in an earlier call does not linger
  // when the mode or the rights have changed.
  options.Exclude(AvecSuppression);
  options.Exclude(AvecModification);
  if (!consultation) {
    if (ModificationOfferteListeCours()) options.Include(AvecModification);
    if (SuppressionOfferteListeCours()) options.Include(AvecSuppression);
  } else {
    // The place column alone may still be opened (to look at its detail).
    options.Include(AvecModification);
  }
  l->SetOWKOptions(options);
  l->SurSuppression = consultation ? TSelectEvent() : TSelectEvent([this](TObject*) { SupprimerSelection(); });
  l->SurAccederInfoFantome =
      consultation ? TChaineEvent() : TChaineEvent([](TObject*, Integer, Integer) { return TraduireCle("SupConstSélection2"); });

  // The method may run again on the same list; without this the columns would be added a second
  // time.
  l->SupprimerColonnes();
  for (const TColonneCours& c : kColonnes) {
    const std::string cle = c.Cle;
    if (!ColonnePresente(cle)) continue;
    const Byte numero = NumeroColonneCours(cle);
    std::string bulle = c.Bulle ? TraduireCle(c.Bulle) : std::string();
    if (cle == "ColCoursCouleur") bulle = BulleCouleur();
    if (cle == "ColCoursEffCalcule")
      bulle = TraduireCle(ElevesGeresListeCours() ? Q_CLE_TRADUCTION("EcrCoursHintEffectifCalculeDuCoursAvecEleves")
                                                  : Q_CLE_TRADUCTION("EcrCoursHintEffectifCalculeDuCours"));
    // The captured number identifies the column's content, not its place on screen, so a column
    // dragged elsewhere still paints its own data.
    auto dessin = [this, numero](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState etat, TRect& r) {
      DessinerCellule(liste, numero, etat.Contains(gdSelected), r);
    };
    auto titre = [this, cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
      DessinerTitre(liste, cle, r);
    };
    // Every column has its routine, which refuses what the column, the mode
    // and the course do not allow (a column without one would hand a double
    // click to its neighbour).
    TEditionColonne edition = [this, numero](TOWKCustomList*, Integer col, Integer row, bool& continuer,
                                             TypeToucheDeValidation& touche) {
      EditerCellule(numero, col, row, continuer, touche);
    };
    l->AjouterColonne(cle, c.Largeur, titre, nullptr, dessin, edition, bulle);
  }
  l->SetNombreTris(2);
  l->SetLibelleTri(1, TraduireCle("EcrCoursTri1"));
  l->SetLibelleTri(2, TraduireCle("EcrCoursTri2"));
  // Both keys are marked before AppliquerColonnes, which sets the marks itself when it has to
  // replace a criterion.
  TriCours.AFaire = TriCoursCle1 | TriCoursCle2;
  AppliquerColonnes(false);
  l->SetVisible(true);
}

void TFicheListeCours2::AppliquerColonnes(bool sansCatalogue) {
  TQSSkinListe* l = listeCours_;
  l->SetVisible(false);
  if (!sansCatalogue) AppliquerCatalogueListe(l, ListeCatalogueCours, CleDeCritere(0));
  if (!ProfesseursVisiblesListeCours()) {
    ModifierOptionColonne(ListeCatalogueCours, "ColCoursProf", false, OptionColonneDisponible);
    ModifierOptionColonne(ListeCatalogueCours + 1, "ColCoursProf", false, OptionColonneDisponible);
  }
  // A criterion whose column is not shown falls back on the subject (on
  // the teacher when the other criterion is the subject).
  namespace k = colonne_cours;
  auto remplacer = [](Byte autre) { return autre == k::Matiere ? k::Prof : k::Matiere; };
  auto montree = [l](Byte critere) {
    const std::string cle = CleDeCritere(critere);
    return !cle.empty() && l->NumeroColonne(cle) > 0 && l->ColonneAffichee(cle);
  };
  if (!montree(CritereEcranCours(0))) {
    FixerCritereEcranCours(0, remplacer(CritereEcranCours(1)));
    TriCours.AFaire = TriCoursCle1;
  }
  // This check uses the first criterion as it now stands. If both columns are hidden and neither
  // is the subject, the first becomes Matiere and the second therefore Prof, so the replacement
  // does not give the same key twice.
  if (!montree(CritereEcranCours(1))) {
    FixerCritereEcranCours(1, remplacer(CritereEcranCours(0)));
    TriCours.AFaire |= TriCoursCle2;
  }
  std::array<Byte, 2>& impression = TriCoursImpression;
  if (!montree(impression[0])) impression[0] = remplacer(impression[1]);
  if (!montree(impression[1])) impression[1] = remplacer(impression[0]);
  // The cursors are set once the criteria are settled: moving one can run TrierSurColonnes, which
  // reads the cursor's column back as the criterion.
  l->SetColonneTri(1, CleDeCritere(CritereEcranCours(0)));
  l->SetColonneTri(2, CleDeCritere(CritereEcranCours(1)));
  l->SetVisible(true);
}

void TFicheListeCours2::TrierSurColonnes(bool premier, bool second) {
  if (premier) {
    FixerCritereEcranCours(0, NumeroColonneCours(listeCours_->NomColonneTri(1)));
    TriCours.AFaire = TriCoursCle1;
  }
  if (second) {
    FixerCritereEcranCours(1, NumeroColonneCours(listeCours_->NomColonneTri(2)));
    // Added to the marks, where the first key restarts them: with both cursors changed both marks
    // are set, and with the second alone a mark still pending is kept.
    TriCours.AFaire |= TriCoursCle2;
  }
  TrierListeCours(TriCours.AFaire, 0, true, true, true);
  listeCours_->Invalidate();
}

// --- IAffichageListe -----------------------------------------------------------------------------

void TFicheListeCours2::Initialiser(bool) {
  // The columns and rows must be ready before the stored selection is laid on them. Taking it from
  // InfosListes lets a newly made frame show the selection left by an earlier one.
  InitialiserListeCours();
  AppliquerSelection(InfosListes[TypeListeCours].Selection);
  ServicesHotesAffichage.OuvrirFicheCours(CoursCourantListe(), 0);
}

void TFicheListeCours2::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  // The size step changes the column widths alone here: the row height stays 19 and the font size
  // 8 whatever the step asks for.
  AdapterListeATaille(listeCours_, ListeCatalogueCours, TPasTaille{taille.IndiceLargeur, 19, 8}, rectangle);
  SetBoundsRect(rectangle);
  listeCours_->SetBounds(0, panelTitre_->Height(), Width(), std::max(0, Height() - panelTitre_->Height() + 6));
}

// Collects the widths in display order, from the left up to and including ColCoursSalle, and
// returns the list width that shows them. With shown columns of 42, 92 and 92, the last being the
// room, those three are measured and the columns to its right are ignored. The answer is 0 when
// the room column is not shown or the list does not exist.
Integer TFicheListeCours2::LargeurParDefaut(const TypeTailleAffichage& taille) const {
  if (!listeCours_) return 0;
  const TOWKStringList* l = listeCours_->Liste();
  std::vector<Integer> largeurs;
  for (Integer p = 1; p <= l->ColCount(); ++p) {
    const Integer numero = l->NumeroColonneAffichee(p);
    if (numero <= 0) continue;
    const std::string cle = l->NomColonne(numero);
    TEntreeColonne entree;
    const bool catalogue =
        CatalogueColonnes && CatalogueColonnes->TrouverColonne(ListeCatalogueCours, cle.substr(0, 30), entree);
    // The catalogue gives the width for the step asked about, which need not be the one on screen;
    // a column it does not know counts with its present width.
    largeurs.push_back(catalogue ? entree.Largeur(taille.IndiceLargeur) : l->LargeurColonne(numero));
    if (cle == "ColCoursSalle") return listeCours_->LargeurPourColonnes(largeurs);
  }
  return 0;
}

void TFicheListeCours2::LireSelection(TypeTableIndices& selection) {
  TableIndLiberer(selection);
  TableIndInitialiser(selection);
  if (!listeCours_) return;
  TPointeursSauves pointeurs;
  for (Integer i = 1; i <= listeCours_->NombreLignesSelectionnees(); ++i) {
    const Cardinal cours = CoursDeLigne(listeCours_->LigneSelectionnee(i));
    // A row without a course answers 0 and is left out of the set.
    if (cours != 0) TableIndInsererTrie(cours, selection);
  }
}

void TFicheListeCours2::AppliquerSelection(const TypeTableIndices& selection) {
  if (!listeCours_) return;
  TPointeursSauves pointeurs;
  listeCours_->ViderSelection();
  // A course with no row in the list is passed over, so the rows selected may be fewer than the
  // courses given.
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    if (const Integer ligne = LigneDeCours(selection.Elements[i]); ligne > 0) listeCours_->SelectionnerLigne(ligne);
  listeCours_->MontrerSelection();
  listeCours_->Invalidate();
}

void TFicheListeCours2::Actualiser(bool suivreSelection) {
  TEnsembleNumeros gardee;
  // Taken as course numbers before the rows are counted again, because a row number may stand for
  // another course afterwards.
  if (ConserverSelectionListe) LireSelection(gardee);
  listeCours_->ActualiserNombreLignes(NombreLignesListeCours(), 2, 0);
  AppliquerSelection(ConserverSelectionListe ? static_cast<const TypeTableIndices&>(gardee)
                                             : InfosListes[TypeListeCours].SelectionAffichee);
  if (suivreSelection) SynchroniserSelection();
  MettreAJourInfos();
}

// The application's placement, course and extraction commands (blocks 5, 7
// and 9), once the menus exist.
void TFicheListeCours2::MenuContextuel() {
  if (TMenuContextuel* menu = listeCours_->MenuContextuel()) AjouterEntreesApplication(*menu, {5, 7, 9});
}

// --- selection ---------------------------------------------------------------------------------

void TFicheListeCours2::SourisDeplacee(Integer x, Integer y) {
  const TListCoord cellule = listeCours_->CelluleEnPosition(x, y, listeCours_->CalculerDimensions());
  if (cellule.Y < listeCours_->FixedRows() || cellule.X < 0) {
    listeCours_->SetCursor(crDefault);
    return;
  }
  // The cell's X counts from 0 and the displayed columns from 1, so X = 2 asks for the third
  // column.
  const std::string cle = listeCours_->NomColonneAffichee(cellule.X + 1);
  TPointeursSauves pointeurs;
  // The order of the tests matters: MainSurCellulePlace takes no argument and looks at the course
  // that AccederLigneCours has just reached. Testing the key first spares that access for the
  // other columns.
  const bool main = cle == "ColCoursJourHeure" && AccederLigneCours(listeCours_->Liste()->LigneDonnee(cellule.Y)) &&
                    MainSurCellulePlace();
  listeCours_->SetCursor(main ? TCursor(1) : crDefault);
}

void TFicheListeCours2::SynchroniserSelection() {
  TEnsembleNumeros fiche;
  // The sheet still holds the selection from before this change. Comparing it with the list's rows
  // shows which courses have just been taken out.
  ServicesHotesAffichage.LireSelectionCours(fiche);
  if (ControleEnfonce) {
    // With Control the rows of a family follow one another: a parent keeps
    // its row only with all its shown children, a parent left out takes its
    // children's rows with it, a child left out its parent's row.
    auto selectionnee = [this](Cardinal cours) {
      const Integer ligne = LigneDeCours(cours);
      return ligne > 0 && listeCours_->Liste()->LigneEstSelectionnee(ligne);
    };
    auto deselectionner = [this](Cardinal cours) {
      if (const Integer ligne = LigneDeCours(cours); ligne > 0) listeCours_->DeselectionnerLigne(ligne);
    };
    for (Cardinal i = 0; i < fiche.NombreElements; ++i) {
      const Cardinal cours = fiche.Elements[i];
      const TypeFamilleCours famille = FamilleDeCours(cours);
      if (famille.Genre == 0) {
        // Take a parent P with children A and B, all three in the sheet. Control on A leaves P
        // selected without A, so P is dropped and B remains. Control on P leaves A and B selected
        // without P, so the branch below drops both.
        if (selectionnee(cours)) {
          for (Cardinal f : famille.Fils)
            if (LigneDeCours(f) > 0 && !selectionnee(f)) {
              deselectionner(cours);
              break;
            }
        } else if (listeCours_->NombreLignesSelectionnees() > 1 && famille.Fils.size() > 1) {
          for (Cardinal f : famille.Fils) deselectionner(f);
        }
      } else if (famille.Genre == 1 && !selectionnee(cours) && famille.Pere != 0) {
        deselectionner(famille.Pere);
      }
    }
  }
  // Signed copies, because the list may have fewer rows selected than the sheet has courses and an
  // unsigned difference would wrap round.
  const Integer s = Integer(fiche.NombreElements);
  const Integer r = listeCours_->NombreLignesSelectionnees();
  // The sizes are compared, not the contents: going from 10 courses to 60 gives 50 and runs
  // directly, to 61 gives 51 and shows the wait window, while swapping 100 courses for 100 others
  // gives 0.
  if (std::abs(r - s) <= SeuilPatienceSelection)
    AppliquerSelectionCoursListe();
  else
    FairePatienter(TraduireCle("EcrCoursSelectionEnCours"), [this] { AppliquerSelectionCoursListe(); });
}

void TFicheListeCours2::AppliquerSelectionCoursListe() {
  TypeInfosListe& infos = InfosListes[TypeListeCours];
  LireSelection(infos.Selection);
  SelectionnerCoursListe(infos.Selection);
  AppliquerSelection(infos.Selection);
  // Read a second time because AppliquerSelection passes over courses that have no row: what stays
  // stored is what the list really shows as selected.
  LireSelection(infos.Selection);
  if (ConserverSelectionListe) {
    TableIndLiberer(infos.SelectionAffichee);
    TableIndCopier(infos.Selection, infos.SelectionAffichee);
  }
  MontrerSelectionCours(infos.Selection);
  MettreAJourInfos();
}

void MontrerSelectionCours(const TypeTableIndices& selection) {
  // The current course has to be set before the sheet opens, since the sheet is opened on
  // CoursCourantListe(). An empty selection leaves the current course as it was, and the sheet
  // opens on that one.
  if (selection.NombreElements > 0) RendreCourantPremierCours(selection);
  RafraichirAffichageCourant(false, true, true, 0);
  ServicesHotesAffichage.OuvrirFicheCours(CoursCourantListe(), 0);
}

void TFicheListeCours2::SupprimerSelection() {
  // A local set, so that a refresh rewriting InfosListes during the deletion does not change the
  // courses being deleted.
  TEnsembleNumeros selection;
  LireSelection(selection);
  SupprimerCoursListe(selection);
}

// --- title and counters --------------------------------------------------------------------------

void TFicheListeCours2::AfficherInfos() {
  // This test guards the list's own event alone: Actualiser and AppliquerSelectionCoursListe call
  // MettreAJourInfos directly, whatever the tab.
  if (CleOngletCourant() != "COURS") return;
  MettreAJourInfos();
}

void TFicheListeCours2::MettreAJourInfos() {
  const TypeComptesListeCours comptes = CompterListeCours();
  Integer nonFils = 0;
  {
    TEnsembleNumeros selection;
    LireSelection(selection);
    // The counter shows this number and not the count of selected rows, so it can be lower than
    // the rows highlighted when children are among them.
    nonFils = NombreCoursNonFils(selection);
  }
  listeCours_->LibelleSelection()->SetCaption(IntToStr(nonFils));
  panelTitre_->SetCaption(TitreListeCours(comptes));
  listeCours_->LibelleExtraction()->SetCaption(LibelleExtractionListeCours(comptes));
}

// --- painting ------------------------------------------------------------------------------------

TGraphic* TFicheListeCours2::Image(const std::string& nom) { return ImageGrille(nom); }

void TFicheListeCours2::DessinerTitre(TOWKCustomList* liste, const std::string& cle, TRect& r) {
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  if (cle == "ColCoursCouleur") {
    // The background is filled before the image is looked up, so a missing image leaves a clean
    // blank title.
    c->FillRect(r);
    if (TGraphic* g = Image("PaletteDesCouleurs"))
      c->Draw((r.Left + r.Right - g->Width()) / 2, (r.Top + r.Bottom - g->Height()) / 2, g);
    return;
  }
  std::string titre;
  Integer marge = 3;
  if (cle == "ColCoursMobile") {
    titre = TraduireCle("SupConstMb.2");
    marge = 0;
  } else if (cle == "ColCoursEtat") {
    titre = TraduireCle("SupConstEtat1");
    marge = 0;
  } else {
    TRect large = r;
    // The title is chosen for a width 10 smaller than the cell, 82 for a column of 92, but is then
    // drawn centred in the full cell.
    large.Right -= 10;
    TitreColonne(c, large, ListeCatalogueCours, cle, titre);
  }
  DessinerTexteCellule(c, r, marge, DT_CENTER | DT_SINGLELINE, titre, 2);
}

void TFicheListeCours2::DessinerCellule(TOWKCustomList* liste, Byte colonne, bool selectionnee, TRect& r) {
  // The grouping state is passed as an argument so that DessinerCelluleCours depends on neither
  // this frame nor its screen criterion.
  DessinerCelluleCours(liste, colonne, selectionnee, CritereEcranCours(0) == colonne_cours::Regroupement, r);
}

// Paints the course the pointer is on, so the caller must have moved it there. The layers go from
// back to front: row background, cell colour, band, capacity mark, coloured square, image, text
// and red dot. The rectangle `texte` shrinks or shifts along the way, and the text takes what is
// left of it.
void DessinerCelluleCours(TOWKCustomList* liste, Byte colonne, bool selectionnee, bool triRegroupement, TRect& r) {
  TCanvas* c = liste->Canvas();
  const TypeCelluleCours cellule = CelluleCours(colonne, triRegroupement);
  // A selected cell keeps the font and brush colours already set on the canvas, so that the
  // highlight stays visible.
  if (!selectionnee) {
    c->Font()->SetColor(cellule.Gris ? clGray : TColor(cellule.CouleurTexte));
    if (cellule.FondLigne) c->Brush()->SetColor(CouleurLignesListe(liste));
  }
  TFontStyles styles;
  if (cellule.Italique) styles.Include(fsItalic);
  if (cellule.Gras) styles.Include(fsBold);
  if (cellule.Souligne) styles.Include(fsUnderline);
  c->Font()->SetStyle(styles);
  c->FillRect(r);
  // Kept once the row's background is settled: the coloured layers below change the brush, and
  // each time this value puts it back before text is written.
  const TColor brosse = c->Brush()->Color();
  // A negative colour means that the cell has none. Under a selection the colour column alone
  // keeps its own, as the colour is its content.
  if (cellule.Fond >= 0 && (!selectionnee || colonne == colonne_cours::Couleur)) {
    TRect fond = r;
    fond.Bottom -= cellule.FondRaccourci;
    c->Brush()->SetColor(TColor(cellule.Fond));
    c->FillRect(fond);
  }
  TRect texte = r;
  if (cellule.Bande >= 0) {
    // The band is inset by 2 on each side, so a cell of 92 by 19 gets one of 88 by 15, and the
    // text is held to the same rectangle. Its white text applies to selected cells as well.
    texte = TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    c->Brush()->SetColor(TColor(cellule.Bande));
    c->FillRect(texte);
    c->Font()->SetColor(clWhite);
  }
  c->Brush()->SetColor(brosse);
  if (cellule.MarqueCapacite) {
    // The mark is bold and red (TColor puts red in the low byte), so the cell's own style and
    // colour are put back for the text that follows.
    const TColor avant = c->Font()->Color();
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->Font()->SetColor(TColor(0x0000FF));
    EcrireTexteCellule(c, r, 2, DT_LEFT | DT_SINGLELINE, "<", 2);
    c->Font()->SetStyle(styles);
    c->Font()->SetColor(avant);
  }
  // The sign of the indent chooses the edge: 10 moves the left edge 10 to the right, -10 moves the
  // right edge 10 to the left, and 0 changes nothing.
  texte.Left += std::max(cellule.Retrait, 0);
  texte.Right += std::min(cellule.Retrait, 0);
  if (cellule.Carre >= 0 && !cellule.Texte.empty()) {
    // With the text starting at 0, it moves to 20 and the white square covers 3 to 12, that is 9
    // wide and 14 high. The colour fills 7 by 12 inside it, leaving a white border of 1.
    texte.Left += 20;
    const TRect blanc{texte.Left - 17, r.Top + 2, texte.Left - 8, r.Top + 16};
    c->Brush()->SetColor(clWhite);
    c->FillRect(blanc);
    c->Brush()->SetColor(TColor(cellule.Carre));
    c->FillRect(TRect{blanc.Left + 1, blanc.Top + 1, blanc.Right - 1, blanc.Bottom - 1});
    c->Brush()->SetColor(brosse);
  }
  if (!cellule.Image.empty()) {
    if (TGraphic* g = ImageGrille(cellule.Image)) {
      // An image alone is centred; with text it stands 2 from the left edge and the text starts 3
      // after it. In a cell starting at 0, an image 12 wide is drawn at 2 and the text begins at
      // 17.
      const Integer x = cellule.Texte.empty() ? (r.Left + r.Right - g->Width()) / 2 : r.Left + 2;
      c->Draw(x, (r.Top + r.Bottom - g->Height()) / 2, g);
      if (!cellule.Texte.empty()) texte.Left = x + g->Width() + 3;
      // The second image is centred on the cell and drawn over the first, and is looked up only
      // when the first was found.
      if (!cellule.ImageDessus.empty())
        if (TGraphic* d = ImageGrille(cellule.ImageDessus)) c->Draw((r.Left + r.Right - d->Width()) / 2, (r.Top + r.Bottom - d->Height()) / 2, d);
    }
  }
  if (!cellule.Texte.empty()) {
    // A text wider than its cell takes its shorter form, else shows its
    // beginning and "..." (a place right-aligned lost its day's first letters).
    const Integer place = texte.Width() - 2 * cellule.MargeH;
    std::string ecrit = cellule.Texte;
    Cardinal format = FormatAlignement(cellule.Alignement);
    if (c->TextWidth(ecrit) > place) {
      if (!cellule.TexteCourt.empty()) ecrit = cellule.TexteCourt;
      // Measured again because the short form may fit where the full text did not: with 86
      // available, a text of 100 gives way to a short form of 60, which keeps the cell's
      // alignment. Cutting with an ellipsis comes last and forces left alignment.
      if (c->TextWidth(ecrit) > place) format = DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS;
    }
    EcrireTexteCellule(c, texte, cellule.MargeH, format, ecrit, cellule.MargeV);
  }
  // Drawn after the text, so that a long text running to the right edge does not cover the dot.
  if (cellule.SalleInaccessible)
    if (TGraphic* g = ImageGrille("PointRougeEnRelief")) c->Draw(r.Right - g->Width() - 1, (r.Top + r.Bottom - g->Height()) / 2, g);
}
