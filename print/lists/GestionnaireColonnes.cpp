/*
 * Keeps the column catalogue in step with two widgets: the arrangement list (widths, order, sorts)
 * and the chooser (printed or not). The catalogue holds the truth in each entry's options,
 * position and width, and is reached through one shared current record, TableColonnes, so methods
 * that move it work under a TGardeColonne. RemplirColonnes loads the widgets;
 * AppliquerChoixColonnes and the two Deplacer methods write the user's choices and reorder the
 * list; MemoriserColonnes and MemoriserTris store the arrangement. Subclasses decide which columns
 * are available or obligatory.
 */
#include "print/lists/GestionnaireColonnes.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// Searches depth first: each child is tested before its own descendants, and these before the next
// child. Null when there is no group box at any depth.
TQSSkinGroupBox* PremierGroupe(TWinControl* c) {
  for (Integer i = 0; i < c->ControlCount(); ++i) {
    if (auto* g = dynamic_cast<TQSSkinGroupBox*>(c->Controls(i))) return g;
    if (auto* w = dynamic_cast<TWinControl*>(c->Controls(i)))
      if (TQSSkinGroupBox* g = PremierGroupe(w)) return g;
  }
  return nullptr;
}

// Whether the current catalogue entry keeps the width it is first printed
// at (the width the catalogue starts with, never changed by the user).
bool LargeurImpressionInitiale(Byte liste) {
  // The :: is needed to reach the global function; without it the name would find this one, which
  // takes a single argument. An initial width of 0 or less counts as changed, which keeps
  // RemplirColonnes from narrowing the columns.
  const Integer initiale = ::LargeurImpressionInitiale(liste, CleColonne());
  return initiale > 0 && TableColonnes->LargeurImpression == initiale;
}

}  // namespace

TQSSkinTransfert* PlacerChoixColonnes(TQSSkinImprimante& panneau) {
  TWinControl* contenu = panneau.Pages[1];
  TQSSkinGroupBox* groupe = contenu ? PremierGroupe(contenu) : nullptr;
  auto* t = new TQSSkinTransfert(&panneau);
  // Falls back from the group box to the page, then to the panel itself, so the chooser gets a
  // parent in every case.
  t->SetParent(groupe ? static_cast<TWinControl*>(groupe) : contenu ? contenu : &panneau);
  t->SetAlign(alClient);
  t->SetPanelUpDownVisible(true);
  TQSSkinImprimante* p = &panneau;
  // The handlers keep raw pointers to the panel and the chooser. The panel owns the chooser and so
  // outlives it, and the panel is the one that passes the events on.
  t->OnListeChange = [p, t](TObject*) { p->RelayerListeChange(t); };
  t->SurRequetePassage = [p, t](TObject*, Cardinal element) { return p->RelayerRequetePassage(t, element); };
  t->SurAutoriserBoutonBas = [p, t](TObject*) { return p->RelayerAutoriserBoutonBas(t); };
  t->SurAutoriserBoutonHaut = [p, t](TObject*) { return p->RelayerAutoriserBoutonHaut(t); };
  t->OnClicDown = [p, t](TObject*, Cardinal a, Cardinal b) { p->RelayerClickBoutonBas(t, a, b); };
  t->OnClicUp = [p, t](TObject*, Cardinal a, Cardinal b) { p->RelayerClickBoutonHaut(t, a, b); };
  return t;
}

TGestionnaireColonnes::TGestionnaireColonnes(TQSSkinTransfert* transfert, Byte genreListe,
                                             TQSSkinListeParametrable* arrangement)
    : transfert_(transfert), genreListe_(genreListe), arrangement_(arrangement) {}

// By default the stored flag decides, so InitialiserCatalogue leaves it as it is; a subclass that
// overrides this has its rule written into the flag.
bool TGestionnaireColonnes::ColonneDisponible() { return TableColonnes->Options & OptionColonneDisponible; }

// Collects the record numbers first and calls f afterwards. f may therefore move the current
// record, or rewrite the entry it is given, without upsetting the walk along the position index.
// The guard puts the caller's record back at the end.
void TGestionnaireColonnes::PourChaqueEntree(const std::function<void(Cardinal)>& f) {
  if (!TableColonnes) return;
  TGardeColonne garde;
  std::vector<Cardinal> numeros;
  // From the first entry of the kind in display order (positions from 0).
  if (TrouverColonneAPosition(genreListe_, 0) || (XiStatut > 0 && TableColonnes->Liste == genreListe_)) {
    // Position 0 need not exist, since MemoriserColonnes numbers from 1; the search may then stop
    // on another record, which is accepted when it belongs to this list.
    do {
      numeros.push_back(XiNumeroCourant(TableColonnes));
    } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == genreListe_);
  }
  for (Cardinal n : numeros) {
    // Read again for each call, because the walk and the previous f have both moved the current
    // record. An entry that can't be read is skipped.
    if (!XiLire(TableColonnes, n)) continue;
    f(n);
  }
}

// Record numbers run across the whole catalogue, so the list is checked too. The current record
// may have moved even when the answer is false; callers hold a guard.
bool TGestionnaireColonnes::LireEntree(Cardinal numero) {
  return TableColonnes && numero > 0 && XiLire(TableColonnes, numero) && TableColonnes->Liste == genreListe_;
}

void TGestionnaireColonnes::InitialiserCatalogue() {
  PourChaqueEntree([this](Cardinal) {
    PreparerColonne();
    Byte o = TableColonnes->Options;
    // Only the availability flag follows the rule. The shown flag of an unavailable column is left
    // alone, so the user's choice comes back if the column becomes available again.
    if (ColonneDisponible())
      o |= OptionColonneDisponible;
    else
      o &= Byte(~OptionColonneDisponible);
    // Comes last so that it wins: an obligatory column is made available and shown even if
    // ColonneDisponible refused it.
    if (ColonneObligatoire()) o |= OptionColonneDisponible | OptionColonneAffichee;
    TableColonnes->Options = o;
    XiModifier(TableColonnes);
  });
}

void TGestionnaireColonnes::RemplirColonnes(const TEnteteColonne& entete) {
  if (arrangement_) {
    TQSSkinListe* l = arrangement_->Liste();
    l->SetVisible(false);
    l->SupprimerColonnes();
    // The cell routines stay in the list after this call, so they capture this pointer by value
    // and nothing local by reference.
    TQSSkinListeParametrable* a = arrangement_;
    bool initiales = true;
    // Entries arrive in position order, so the columns are added in their final order and
    // OrdonnerListe is not needed here.
    PourChaqueEntree([&](Cardinal) {
      PreparerColonne();
      const std::string cle = CleColonne();
      l->AjouterColonne(
          cle, TableColonnes->LargeurImpression, entete ? entete(cle) : TDessinColonne{}, {},
          [a](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& r) {
            a->DessinerCelluleLargeur(liste, col, row, etat, r);
          },
          [a](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
            a->EditerCelluleLargeur(liste, col, row, continuer, touche);
          });
      const bool disponible = ColonneDisponible();
      const bool affichee = disponible && (TableColonnes->Options & OptionColonneAffichee);
      l->SetColonneAffichable(cle, disponible);
      l->SetColonneAffichee(cle, affichee);
      // Only printed columns count: a resized column that is hidden does not prevent the narrowing
      // below.
      if (affichee && !LargeurImpressionInitiale(genreListe_)) initiales = false;
    });
    // The catalogue's first widths may not fit the printed zone together
    // (the course list's do not): while the user has resized none of the
    // printed columns, they are narrowed to fit it, so that what is
    // printed at first is every column chosen, none cut. The catalogue
    // keeps its widths until the user arranges the columns.
    if (initiales) a->AjusterColonnesALaZone();
    if (l->NombreTris() > 0) AfficherTris();
    l->SetVisible(true);
  }
  // Both calls return at once without a chooser, just as the block above is skipped without an
  // arrangement panel, so a manager works with either widget alone.
  PreparerListesTransfert();
  RemplirTransfert();
}

void TGestionnaireColonnes::PreparerListesTransfert() {
  if (!transfert_) return;
  for (bool destination : {false, true}) {
    TQSSkinListe* l = destination ? transfert_->ListeDestination() : transfert_->ListeOrigine();
    if (!l) continue;
    l->SupprimerColonnes();
    const std::string titre = TraduireCle(destination ? "EcrPrLstImprimees" : "SupConstDisponibles1");
    const Integer code = LargeurColonneCode;
    // The heading, bold, centred over both columns: drawn from the long
    // column over the short one's width too.
    auto entete = [titre, code](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
      // With a short column 50 wide, a long cell from 50 to 250 gives a rectangle from 0 to 250.
      // The canvas is shared with the other cells, hence the font style put back after the text.
      TRect deux = r;
      deux.Left -= code;
      const TFontStyles avant = liste->Canvas()->Font()->Style();
      liste->Canvas()->Font()->SetStyle({fsBold});
      EcrireTexteCellule(liste->Canvas(), deux, 3, DT_CENTER | DT_VCENTER, titre, 0);
      liste->Canvas()->Font()->SetStyle(avant);
    };
    auto cellule = [this, destination](bool court) {
      return [this, destination, court](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        const auto& elements = destination ? transfert_->ElementsDestination() : transfert_->ElementsOrigine();
        // Turns a grid row into a number from 1: with one fixed row, row 1 gives 1 and reads
        // element 0, while the heading row gives 0 and is left undrawn by the test below.
        const Integer n = Integer(row) - liste->FixedRows() + 1;
        if (n < 1 || n > Integer(elements.size()) || !TableColonnes) return;
        // A repaint can come while other code is using the catalogue's current record, so drawing
        // must leave that record as it found it.
        TGardeColonne garde;
        if (!LireEntree(elements[std::size_t(n - 1)])) return;
        PreparerColonne();
        if (DessinerPictoChoixColonne(liste->Canvas(), r, CleColonne())) return;
        const std::string texte = court ? TitreCourtColonne() : TitreLongColonne();
        // Red marks the columns that AutoriserPassageEntree refuses to move out of the printed
        // side.
        const bool obligatoire = destination && ColonneObligatoire();
        const TColor avant = liste->Canvas()->Font()->Color();
        if (obligatoire) liste->Canvas()->Font()->SetColor(clRed);
        EcrireTexteCellule(liste->Canvas(), r, 3, DT_LEFT | DT_VCENTER, texte, 0);
        liste->Canvas()->Font()->SetColor(avant);
      };
    };
    l->AjouterColonne(destination ? "3" : "1", LargeurColonneCode, {}, {}, cellule(true), {});
    // The long column takes what remains after the short one and 18 pixels, but at least 20: a
    // list 300 wide with a short column of 50 leaves 232.
    l->AjouterColonne(destination ? "4" : "2", std::max(20, l->Width() - LargeurColonneCode - 18), entete, {},
                      cellule(false), {});
  }
}

bool DessinerPictoChoixColonne(TCanvas* canvas, const TRect& r, const std::string& cle) {
  static const std::set<std::string> visibilites{"ColMatiereVisible", "ColProfVisible",  "ColClasseVisible",
                                                 "ColEleveVisible",   "ColGroupeVisible", "ColSalleVisible"};
  if (!visibilites.count(cle)) return false;
  TGraphic* oeil = ImageColonne("Oeil");
  // Without the image the answer is false, and the caller writes the column's title instead.
  if (!oeil) return false;
  // The image is a square two pixels lower than the cell, centred in height: a cell 20 high gives
  // a side of 18, one pixel below the top. The maximum keeps a very flat cell from giving a
  // negative side.
  const Integer cote = std::max<Integer>(0, r.Height() - 2);
  const Integer haut = r.Top + (r.Height() - cote) / 2;
  DessinerImageCentree(oeil, canvas, TRect{r.Left + 5, haut, r.Left + 5 + cote, haut + cote});
  return true;
}

void TGestionnaireColonnes::OrdonnerListe() {
  if (!arrangement_) return;
  TQSSkinListe* l = arrangement_->Liste();
  Integer i = 0;
  // Hidden columns are counted as well, because RemplirColonnes adds every entry to the list;
  // skipping them would shift the ranks of those that follow.
  PourChaqueEntree([&](Cardinal) { l->DeplacerColonne(CleColonne(), ++i); });
}

void TGestionnaireColonnes::MemoriserColonnes() {
  if (!arrangement_ || !TableColonnes) return;
  TQSSkinListe* l = arrangement_->Liste();
  TGardeColonne garde;
  for (Integer p = 1; p <= l->NombreColonnes(); ++p) {
    // p is the rank on screen and numero the column's own number, which differ once the user has
    // dragged a column. The rank becomes the stored position, the number gives access to the name
    // and width.
    const Integer numero = l->NumeroColonneParOrdre(p);
    if (!TrouverColonne(genreListe_, l->NomColonne(numero))) continue;
    TableColonnes->Position = Cardinal(p);
    TableColonnes->LargeurImpression = l->LargeurColonne(numero);
    XiModifier(TableColonnes);
  }
}

namespace {

// The lists with one print sort: their sort state and name column.
struct TTriSimple {
  Byte Liste;
  TypeListeTri Tri;
  const char* ColonneNom;
};
// A list that is neither here nor one of the two lists with two sorts has no print sort:
// TriImpression answers 0 for it and DefinirTriImpression ignores it.
const TTriSimple kTrisSimples[] = {
    {1, TypeListeTri::Matieres, "ColMatiereLibelle"}, {5, TypeListeTri::Professeurs, "ColProfNom"},
    {7, TypeListeTri::Groupes, "ColGroupeNom"},       {9, TypeListeTri::Classes, "ColClasseNom"},
    {11, TypeListeTri::Salles, "ColSalleNom"},
};

const TTriSimple* TriSimple(Byte liste) {
  for (const TTriSimple& t : kTrisSimples)
    if (t.Liste == liste) return &t;
  return nullptr;
}

// The number of a key in a list's key table (0 when absent).
Byte NumeroDansTable(Byte liste, const std::string& cle) {
  // Counts from 0 and ignores case: the third key gives 2. The first key and an absent one both
  // give 0, which MemoriserTris and RemplacerTriSupprime take as no column.
  Byte n = 0;
  for (const TColonneDeTable& e : TableCleColonnes(liste)) {
    if (strcasecmp(e.Cle, cle.c_str()) == 0) return n;
    ++n;
  }
  return 0;
}

std::string CleDansTable(Byte liste, Byte numero) {
  const auto table = TableCleColonnes(liste);
  // A number beyond the table gives an empty name, which AfficherTris skips instead of setting a
  // sort column.
  return numero < table.size() ? std::string(table[numero].Cle) : std::string();
}

}  // namespace

Byte TGestionnaireColonnes::TriImpression(TypeTris cle) const {
  // Criterion 2 uses the second slot, any other the first. On a list with one sort, criterion 2
  // reads as 0.
  const std::size_t k = cle == 2 ? 1 : 0;
  if (genreListe_ == ListeImpressionEtudiants) return TriEtudiants.Impression[k];
  if (genreListe_ == ListeImpressionCours) return TriCoursImpression[k];
  const TTriSimple* t = TriSimple(genreListe_);
  return t && k == 0 ? TrisListes[std::size_t(t->Tri)].Impression : 0;
}

// Writes into the shared sort state, not into the manager, so the choice outlives the form. It
// must pick the same slot as TriImpression.
void TGestionnaireColonnes::DefinirTriImpression(Byte colonne, TypeTris cle) {
  const std::size_t k = cle == 2 ? 1 : 0;
  if (genreListe_ == ListeImpressionEtudiants) {
    TriEtudiants.Impression[k] = colonne;
  } else if (genreListe_ == ListeImpressionCours) {
    TriCoursImpression[k] = colonne;
  } else if (const TTriSimple* t = TriSimple(genreListe_); t && k == 0) {
    TrisListes[std::size_t(t->Tri)].Impression = colonne;
  }
}

void TGestionnaireColonnes::MemoriserTris(TypeTrisChanges tris) {
  if (!arrangement_) return;
  const bool deux = genreListe_ == ListeImpressionEtudiants || genreListe_ == ListeImpressionCours;
  for (TypeTris cle : {1, 2}) {
    if (!tris.Contains(cle) || (cle == 2 && !deux)) continue;
    const Byte n = NumeroDansTable(genreListe_, arrangement_->Liste()->NomColonneTri(cle));
    // A sort column not found in the key table leaves the stored criterion unchanged.
    if (n != 0) DefinirTriImpression(n, cle);
  }
}

void TGestionnaireColonnes::AfficherTris() {
  if (!arrangement_) return;
  TQSSkinListe* l = arrangement_->Liste();
  // Bounded by both the list's own number of criteria and the two that can be stored: a list with
  // one criterion gets only the first.
  for (TypeTris cle = 1; cle <= std::min<Integer>(l->NombreTris(), 2); ++cle) {
    l->SetLibelleTri(cle, TraduireCle(cle == 1 ? "SupConstTri1" : "SupConstTri2"));
    const std::string colonne = CleDansTable(genreListe_, TriImpression(cle));
    if (!colonne.empty()) l->SetColonneTri(cle, colonne);
  }
}

void TGestionnaireColonnes::RemplacerTriSupprime(const std::string& cle) {
  const Byte numero = NumeroDansTable(genreListe_, cle);
  if (numero == 0) return;
  auto est = [this](TypeTris k, const char* colonne) {
    return TriImpression(k) == NumeroDansTable(genreListe_, colonne);
  };
  for (TypeTris k : {1, 2}) {
    // A criterion on another column stays. The test reads the stored state each time, so criterion
    // 2 is judged after any change just made to criterion 1.
    if (TriImpression(k) != numero) continue;
    const TypeTris autre = k == 1 ? 2 : 1;
    const char* remplacement = nullptr;
    if (genreListe_ == ListeImpressionCours) {
      // If criterion 1 loses its column while criterion 2 is on "ColCoursProf", criterion 1 goes
      // to "ColCoursMatiere", so the two do not sort on the same column.
      remplacement = est(autre, "ColCoursProf") ? "ColCoursMatiere" : "ColCoursProf";
    } else if (genreListe_ == ListeImpressionEtudiants) {
      remplacement = (k == 1 ? est(2, "ColElevePrenom") : est(1, "ColEleveNom")) ? "ColEleveClasse" : "ColEleveNom";
    } else if (const TTriSimple* t = TriSimple(genreListe_); t && k == 1) {
      remplacement = t->ColonneNom;
    }
    if (!remplacement) continue;
    DefinirTriImpression(NumeroDansTable(genreListe_, remplacement), k);
    // The stored sort changes in every case; the widget only when it displays that many criteria.
    if (arrangement_ && arrangement_->Liste()->NombreTris() >= k) arrangement_->Liste()->SetColonneTri(k, remplacement);
  }
}

void TGestionnaireColonnes::RemplirTransfert() {
  if (!transfert_) return;
  transfert_->ViderElements();
  PourChaqueEntree([this](Cardinal n) {
    PreparerColonne();
    if (!ColonneDisponible()) return;
    // The element is the catalogue's record number, which LireEntree takes back later, and the
    // shown flag picks its side. Unavailable entries are on neither side.
    transfert_->AjouterElement(n, (TableColonnes->Options & OptionColonneAffichee) != 0);
  });
  transfert_->MettreAJour();
}

// The order is that of the stored positions. Availability is asked again here because a column can
// keep its shown flag while unavailable.
std::vector<Cardinal> TGestionnaireColonnes::ColonnesImprimees() {
  std::vector<Cardinal> v;
  PourChaqueEntree([&](Cardinal n) {
    PreparerColonne();
    if (ColonneDisponible() && (TableColonnes->Options & OptionColonneAffichee)) v.push_back(n);
  });
  return v;
}

void TGestionnaireColonnes::AppliquerChoixColonnes() {
  if (!transfert_ || !TableColonnes) return;
  TGardeColonne garde;
  TQSSkinListe* l = arrangement_ ? arrangement_->Liste() : nullptr;
  if (l) l->SetVisible(false);
  // With nothing left on the printed side no flag is written; the user gets the message, and the
  // refill at the end restores the last stored choice.
  if (!transfert_->ElementsDestination().empty()) {
    for (Cardinal n : transfert_->ElementsOrigine())
      if (LireEntree(n)) {
        TableColonnes->Options &= Byte(~OptionColonneAffichee);
        XiModifier(TableColonnes);
        const std::string cle = CleColonne();
        if (l) {
          // Done as each column leaves, so that the print is not left sorted on a column just
          // taken out without a replacement being looked for.
          RemplacerTriSupprime(cle);
          l->SetColonneAffichee(cle, false);
        }
      }
    for (Cardinal n : transfert_->ElementsDestination())
      if (LireEntree(n)) {
        TableColonnes->Options |= OptionColonneAffichee;
        XiModifier(TableColonnes);
        if (l) l->SetColonneAffichee(CleColonne(), true);
      }
    OrdonnerListe();
  } else {
    AfficherMessage(true, TraduireCle("SupImpContenuSelectionColonneObligatoire"),
                    TraduireCle("SupImpContenuSelectionOperationImpossible"), GMS_Information, BMS_Ok);
  }
  garde.Restaurer();
  if (l) l->SetVisible(true);
  // The two sides are rebuilt from the catalogue, so the chooser ends up showing what was stored
  // and not merely what was clicked.
  RemplirTransfert();
}

bool TGestionnaireColonnes::AutoriserPassageEntree(Cardinal numero) {
  if (!TableColonnes) return false;
  TGardeColonne garde;
  if (!LireEntree(numero)) return false;
  PreparerColonne();
  return !ColonneObligatoire();
}

// Lines count from 1 and 0 means no selection, so callers subtract 1 to index the elements. Only
// the first selected line is considered.
Cardinal TGestionnaireColonnes::SelectionDestination() const {
  if (!transfert_ || !transfert_->ListeDestination()) return 0;
  TQSSkinListe* l = transfert_->ListeDestination();
  if (l->NombreLignesSelectionnees() < 1) return 0;
  return Cardinal(l->LigneSelectionnee(1));
}

bool TGestionnaireColonnes::AutoriserBoutonBas() {
  const Cardinal ligne = SelectionDestination();
  // Without a chooser this is an empty vector kept alive by the reference; ligne is then 0 and the
  // test below refuses.
  const auto& d = transfert_ ? transfert_->ElementsDestination() : std::vector<Cardinal>{};
  if (ligne < 1 || ligne > d.size() || !TableColonnes) return false;
  TGardeColonne garde;
  return LireEntree(d[ligne - 1]) && (TableColonnes->Options & OptionColonneOptionnelle);
}

bool TGestionnaireColonnes::AutoriserBoutonHaut() {
  const Cardinal ligne = SelectionDestination();
  const auto& d = transfert_ ? transfert_->ElementsDestination() : std::vector<Cardinal>{};
  // The first line has nothing above it, so the smallest line accepted is 2.
  if (ligne < 2 || ligne > d.size() || !TableColonnes) return false;
  TGardeColonne garde;
  if (!LireEntree(d[ligne - 1]) || !(TableColonnes->Options & OptionColonneOptionnelle)) return false;
  return LireEntree(d[ligne - 2]) && (TableColonnes->Options & OptionColonneOptionnelle);
}

namespace {

// Moves the current record, as FixerPosition does, so callers hold a guard. An unreadable entry
// gives 0.
Cardinal PositionDe(Cardinal numero) {
  return XiLire(TableColonnes, numero) ? TableColonnes->Position : 0;
}

void FixerPosition(Cardinal numero, Cardinal position) {
  if (!XiLire(TableColonnes, numero)) return;
  TableColonnes->Position = position;
  XiModifier(TableColonnes);
}

}  // namespace

void TGestionnaireColonnes::DeplacerVersLeBas(Cardinal a, Cardinal b) {
  if (!TableColonnes || !transfert_) return;
  TGardeColonne garde;
  // a = O (now above), b = M.
  const Cardinal o = PositionDe(a), m = PositionDe(b);
  if (o < m) {
    FixerPosition(a, m);
    FixerPosition(b, o);
    garde.Restaurer();
    OrdonnerListe();
    return;
  }
  // With O at 4 and M at 3, M goes to 5, just behind O, and each printed column after M moves up
  // by one, so one that was at 5 goes to 6. Without that shift it would share M's position.
  FixerPosition(b, o + 1);
  const auto& d = transfert_->ElementsDestination();
  auto it = std::find(d.begin(), d.end(), b);
  if (it != d.end())
    for (++it; it != d.end(); ++it) FixerPosition(*it, PositionDe(*it) + 1);
  garde.Restaurer();
  OrdonnerListe();
}

void TGestionnaireColonnes::DeplacerVersLeHaut(Cardinal a, Cardinal b) {
  if (!TableColonnes || !transfert_) return;
  TGardeColonne garde;
  // a = M (now above), b = O.
  const Cardinal m = PositionDe(a), o = PositionDe(b);
  // The usual case is a plain exchange: with O at 3 and M at 4, M takes 3 and O takes 4, and no
  // other entry is touched.
  if (o < m) {
    FixerPosition(a, o);
    FixerPosition(b, m);
    garde.Restaurer();
    OrdonnerListe();
    return;
  }
  // Positions out of the printed side's order: M takes O's place, O and
  // every later printed column follow it in their present order.
  Cardinal rang = o;
  // With O at 6 and M at 2, M takes 6, O takes 7 and the next printed column 8. The loop starts on
  // O itself, which is why rang is increased before use.
  FixerPosition(a, rang);
  const auto& d = transfert_->ElementsDestination();
  auto it = std::find(d.begin(), d.end(), b);
  for (; it != d.end(); ++it) FixerPosition(*it, ++rang);
  garde.Restaurer();
  OrdonnerListe();
}

bool TGestionnaireColonnesMatiereListe::ColonneDisponible() {
  const std::string cle = CleColonne();
  if (cle == "ColMatiereBidon") return false;
  // Needs the base settings to be loaded as well as their CFA option; without settings the column
  // is unavailable.
  if (cle == "ColMatiereCoeff") return ParametresBase() && ParametresBase()->CFA();
  return true;
}

// The same column is the fallback sort of list 1 in kTrisSimples; being obligatory, it can't be
// taken out of the print, so a replaced sort still has its column.
bool TGestionnaireColonnesMatiereListe::ColonneObligatoire() { return CleColonne() == "ColMatiereLibelle"; }

bool TGestionnaireColonnesEnseignantListe::ColonneObligatoire() { return CleColonne() == "ColProfNom"; }

// Three groups of keys: always available, available with both the CFA option and the right to
// consult teachers, and available with that right alone. A key in none of them is refused, so a
// new catalogue column stays unavailable until it is added to a set. The comparison is
// case-sensitive.
bool TGestionnaireColonnesEnseignantListe::ColonneDisponible() {
  static const std::set<std::string> toujours = {
      "ColProfNom",           "ColProfCivilite", "ColProfCode",    "ColProfPrenom",       "ColProfIdentifiant",
      "ColProfNbJoursPresent", "ColProfMotDePasse", "ColProfEmail", "ColProfFamille",      "ColProfProprietaire",
      "ColProfMatiere",       "ColProfVisible",  "ColProfPubliable"};
  static const std::set<std::string> periodes = {"ColProfT1Periode", "ColProfT2ThPeriode",
                                                 "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"};
  static const std::set<std::string> heures = {"ColProfMHJ",    "ColProfMHH",     "ColProfApportAnnuel",
                                               "ColProfOccAnnuel", "ColProfPond", "ColProfOccPond",
                                               "ColProfEcartAnnuel", "ColProfOccPeriode"};
  const std::string cle = CleColonne();
  if (toujours.count(cle)) return true;
  if (periodes.count(cle)) return ParametresBase() && ParametresBase()->CFA() && DroitConsulterEnseignants();
  if (heures.count(cle)) return DroitConsulterEnseignants();
  return false;
}
