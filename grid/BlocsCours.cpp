// Course blocks: the block model's course rules, and the shape's drawing,
// selection marks and mouse.
#include "grid/BlocsCours.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/GrilleZoom.h"
#include "placement/SupRemplacementRessource.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/LignesAffichage.h"

using namespace geometrie_zoom;

TServicesBlocsCours ServicesBlocsCours;

// --- the drawn shape ---------------------------------------------------------------------------

TBlocShapeCours::TBlocShapeCours(TComponent* owner, TBloc* bloc) : TBlocShape(owner, bloc) {}

TBlocCours* TBlocShapeCours::BlocCours() const { return dynamic_cast<TBlocCours*>(Bloc()); }

// A student grid, a missing day and a student day all answer 2, the value that kinds 3 and 4 are
// folded into. A resource whose kind is 0xFF gives 0, and other kinds pass through unchanged.
Byte TBlocShapeCours::GenreGrilleAffichage() const {
  TBlocCours* bloc = BlocCours();
  TGrilleZoom* g = bloc ? bloc->GrilleZoom() : nullptr;
  if (g && g->GenreRessource() == GenreRessourceEleve) return 2;
  TOWKJourneeRessource* j = bloc ? bloc->JourneeCourante() : nullptr;
  if (!j || j->Genre == GenreRessourceEleve) return 2;
  const Byte genre = GenreRessourceNumero(j->Ressource);
  if (genre == 0xFF) return 0;
  return genre == 3 || genre == 4 ? 2 : genre;  // parts count as classes
}

void TBlocShapeCours::Dessiner(TObject*, const TRect& rectangle) { DessinerSur(Canvas(), rectangle); }

// Draws in two stages: the hatched ground and button band when the block holds several courses,
// then the text of the courses on display. Orientation and band thickness are worked out again at
// each paint, since the grid's cells may have been resized.
void TBlocShapeCours::DessinerSur(TCanvas* canvas, const TRect& rectangle) {
  TBlocCours* bloc = BlocCours();
  if (!bloc) return;
  TGrilleControle* grille = bloc->Grille();
  boutons_.TempsVertical = !grille || grille->Orientation() == 2;
  const Integer epaisseur =
      grille ? EpaisseurBande(boutons_.TempsVertical, grille->ColWidth(), grille->RowHeight(), bloc->Duree()) : 8;
  // Kept in a member because MouseDown and CoursSousPoint later test the pointer against the text
  // area left by the last paint.
  zoneTexte_ = rectangle;
  // About two thirds of the thickness, rounded up: a band of 8 gives 8 - 2 = 6.
  boutons_.TaillePolice = epaisseur - epaisseur / 3;
  if (bloc->NombreCours() > 1) {
    TBrush* brosse = canvas->Brush();
    const TColor couleur = brosse->Color();
    brosse->SetColor(clBlack);
    canvas->FillRect(rectangle);
    brosse->SetColor(clBtnFace);
    brosse->SetStyle(bsBDiagonal);
    canvas->Rectangle(rectangle.Left, rectangle.Top, rectangle.Right + 1, rectangle.Bottom + 1);
    brosse->SetStyle(bsSolid);
    brosse->SetColor(couleur);
    // The band asks for a state by the course's 1-based number in the block; a number outside the
    // list answers 0 instead of reading past it.
    boutons_.Dessiner(canvas, zoneTexte_, epaisseur, [bloc](Integer x) {
      return x >= 1 && x <= bloc->NombreCours() ? LireCoursBloc(bloc->Cours(x)).Etat : Byte(0);
    });
  }
  const Integer hauteur = HauteurPoliceBloc(grille ? grille->RowHeight() : 0, PlacesParHeureGrille());
  // A zero height means no text at all, but the band above has already been drawn and stays
  // usable.
  if (hauteur == 0) return;
  TFont* police = canvas->Font();
  // Setting the height also changes the font's size, so TaillePoliceBloc starts from a size
  // derived from the row height. The order of these two calls matters.
  police->SetHeight(hauteur);
  police->SetSize(TaillePoliceBloc(police->Size()));
  const Byte genre = GenreGrilleAffichage();
  const TRect zone = zoneTexte_;
  if (bloc->NombreCours() == 1)
    DessinerCours(canvas, bloc->Cours(1), zoneTexte_, genre);
  else
    for (Integer i = 1; i <= boutons_.Affiches.Nombre(); ++i) {
      zoneTexte_ = zone;
      const Integer x = boutons_.Affiches[i];
      if (x >= 1 && x <= bloc->NombreCours()) DessinerCours(canvas, bloc->Cours(x), zoneTexte_, genre);
    }
  zoneTexte_ = zone;
}

// Takes its rectangle by value and narrows it to the one course. It reads the block without a
// test, so the caller must have checked that BlocCours() is not null, as DessinerSur does.
void TBlocShapeCours::DessinerCours(TCanvas* canvas, Cardinal cours, TRect r, Byte genreGrille) {
  TBlocCours* bloc = BlocCours();
  TGrilleControle* grille = bloc->Grille();
  TGrilleZoom* zoom = bloc->GrilleZoom();
  TOWKJourneeRessource* journee = bloc->JourneeCourante();
  const TypeDomaineHebdomadaire semainesJournee = journee ? journee->Semaines : TypeDomaineHebdomadaire{};
  TBrush* brosse = canvas->Brush();
  TPen* plume = canvas->Pen();
  TFont* police = canvas->Font();
  const TColor couleurBrosse = brosse->Color(), couleurPlume = plume->Color(), couleurPolice = police->Color();

  // What the course shows, read once; the highlight is the course card's,
  // or while a resource replacement is under way only its course on its row.
  const bool eleve = zoom && zoom->GenreRessource() == GenreRessourceEleve;
  auto retenu = [&] {
    if (TBlocDeplacement* d = zoom ? zoom->BlocDeplacement() : nullptr; d && d->RemplacementEnCours())
      return d->Remplacement()->Cours() == cours && journee && journee->Ressource == d->Remplacement()->Cible();
    return CoursRetenuHook(cours, semainesJournee);
  };
  const TBlocCoursAffiche v = BlocCoursAffiche(cours, genreGrille, journee ? journee->Ressource : 0, eleve,
                                               semainesJournee, brosse->Color(), retenu(), Marge());
  // Up to here the canvas has only been read, so there is nothing to restore.
  if (!v.Visible) return;
  const TCoursBloc& c = v.Cours;
  const TTextesCours& textes = v.Textes;
  const bool surligne = v.Surligne;
  const TMargesCours marges = v.Marges;
  const Integer m = marges.Marge;
  // The course's rectangle within the block, and the height left for lines.
  const bool tempsVertical = !grille || grille->Orientation() == 2;
  const Integer hauteurLigne = grille ? grille->RowHeight() : 0, largeurColonne = grille ? grille->ColWidth() : 0;
  Integer H = 0;
  if (tempsVertical) {
    if (bloc->NombreCours() > 1) {
      // With a single course the rectangle is already right. Otherwise, in a block at place 20
      // with rows of 15 pixels, a course at place 22 lasting 2 starts 30 pixels down and is 28
      // high. The casts to Integer keep the difference signed, as both places are unsigned.
      r.Top += (Integer(c.Place) - Integer(bloc->Place())) * hauteurLigne;
      r.Bottom = r.Top + Integer(c.Duree) * hauteurLigne - 2;
    }
    H = Integer(c.Duree) * hauteurLigne - 2 * m;
  } else {
    if (bloc->NombreCours() > 1) {
      // The same computation turned onto the horizontal axis, with the column width as the size of
      // a place.
      r.Left += (Integer(c.Place) - Integer(bloc->Place())) * largeurColonne;
      r.Right = r.Left + Integer(c.Duree) * largeurColonne - 2;
    }
    H = r.Height() - 2 * m;
  }
  // The font's height is negative after a size has been set, so this is the character height plus
  // one: -11 gives 12.
  const Integer L = 1 - police->Height();

  // How many of the kind's lines fit.
  const TLignesCours lignes = LignesCours(H, L, textes.LignesRenseignees, textes.ClassesSurUneLigne, m);

  // The background.
  brosse->SetColor(v.Fond);
  canvas->FillRect(r);
  plume->SetColor(v.Fond);
  police->SetColor(v.Texte);

  // The lines, centred vertically; a line too narrow is not drawn but keeps its place.
  TRect ligne{r.Left + m, r.Top + lignes.Decalage, r.Right - m, r.Top + lignes.Decalage + L};
  // Lines advance by the character height alone, one pixel less than the height of their
  // rectangle.
  const Integer hauteurPolice = std::abs(police->Height());
  // Bounded twice: by the number of lines that fit and by the number of lines there are.
  for (Integer k = 0; k < lignes.Nombre && k < Integer(textes.Lignes.size()); ++k) {
    const TTexteLigneBloc& t = textes.Lignes[std::size_t(k)];
    if (LigneDessinable(ligne)) {
      std::string texte = t.Texte;
      const Integer taille = police->Size();
      const TFontStyles style = police->Style();
      if (t.Jointe) {
        // The smaller italic font is set before the text is cut, because the cut is measured with
        // the canvas's current font.
        police->SetSize(taille - 2);
        police->SetStyle(style + TFontStyles{fsItalic, fsUnderline});
        TQSEcrireTexte::TronquerTexte(texte, canvas, "...", ligne.Width() - 6);
      }
      EcrireTexteDansRect(canvas, ligne, texte, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      // A joined line takes two steps when the layout has room for an extra line; the second step
      // is the one made for every line below.
      if (lignes.LigneSupplementaire && t.Jointe) OffsetRect(ligne, 0, hauteurPolice);
      // Restored for each line, since a joined line may be followed by a plain one.
      police->SetSize(taille);
      police->SetStyle(style);
    }
    OffsetRect(ligne, 0, hauteurPolice);
  }

  // The lock.
  if (zoom && v.Verrou != TVerrouBloc::Aucun) {
    TGraphic* verrou = v.Verrou == TVerrouBloc::Rouge ? zoom->ImageVerrouRouge() : zoom->ImageVerrouVert();
    // Placed from the right edge by the image's own width: with an edge at 100, a width of 10 and
    // a margin of 3, it starts at 85.
    if (verrou) canvas->Draw(r.Right - verrou->Width() - 2 - m, r.Top + 2 + m, verrou);
  }
  // A parent course ends here, its colours as set.
  if (c.Genre == 0) return;
  // Protection.
  if (zoom && zoom->ImagePointRouge() && v.Protege)
    canvas->Draw(r.Left + m, r.Top + m, zoom->ImagePointRouge());
  // The occurrence number in an orange corner.
  if (const Integer numero = v.NumeroSeance; numero > 0) {
    TRect d = r;
    // The corner is measured inside the margin, which keeps it clear of the outer edge where the
    // frames are drawn afterwards.
    InflateRect(d, -m, -m);
    TRect boite{d.Right - 25, d.Bottom - 15, d.Right, d.Bottom};
    brosse->SetColor(TColor(0x3399FF));
    // A right triangle 25 wide and 15 high, its right angle in the bottom right corner. The text
    // box is then lowered by 3 and drawn in by 2, so that the number sits towards the wide part.
    canvas->Polygon({{d.Right, d.Bottom}, {d.Right, d.Bottom - 15}, {d.Right - 25, d.Bottom}});
    boite.Top += 3;
    boite.Right -= 2;
    const Integer taille = police->Size();
    const std::string nom = police->Name();
    police->SetName("Arial Black");
    police->SetSize(7);
    police->SetStyle({});
    police->SetColor(TColor(0x990000));
    const bool opaque = canvas->BkOpaque();
    // Opaque text would paint a background box over the triangle; the previous mode is put back
    // straight after.
    canvas->SetBkOpaque(false);
    canvas->DrawText(IntToStr(numero), boite, DT_RIGHT | DT_SINGLELINE);
    canvas->SetBkOpaque(opaque);
    police->SetSize(taille);
    police->SetName(nom);
    police->SetStyle(TFontStyles{fsBold});
  }
  // The frames: raised, then when highlighted a plain frame and a sunken one.
  TRect cadre = r;
  const Integer i = marges.Retrait;
  // Frame3D shrinks the rectangle it receives by the frame's width, so each call draws inside the
  // one before, and the order runs from the outside in. Working on a copy leaves r whole; swapping
  // white and black is what makes the last frame look sunken.
  Frame3D(canvas, cadre, clWhite, clBlack, i);
  if (surligne) {
    Frame3D(canvas, cadre, clHighlight, clHighlight, Marge());
    Frame3D(canvas, cadre, clBlack, clWhite, i);
  }
  brosse->SetColor(couleurBrosse);
  plume->SetColor(couleurPlume);
  police->SetColor(couleurPolice);
}

void TBlocShapeCours::SelectionnerCours(Integer index, TShiftState shift) {
  boutons_.SelectionnerCours(index, shift.Contains(ssCtrl));
  Invalidate();
}

// Rebuilds the selection from the course card. The old lists are copied first so that the shape
// repaints only if the selection or the displayed courses really changed.
void TBlocShapeCours::SynchroniserSelection() {
  TBlocCours* bloc = BlocCours();
  if (!bloc) return;
  const TListeIndices affiches = boutons_.Affiches, selection = boutons_.Selection;
  boutons_.Selection.Vider();
  const std::vector<Cardinal> fiche = ServicesBlocsCours.CoursDeLaFiche();
  auto surFiche = [&](Cardinal c) { return std::find(fiche.begin(), fiche.end(), c) != fiche.end(); };
  const bool sansDomaine = DomaineTraitementVide();
  for (Integer i = 1; i <= bloc->NombreCours(); ++i) {
    const Cardinal c = bloc->Cours(i);
    const TCoursBloc cb = LireCoursBloc(c);
    // While the treatment domain is not empty no course is selected, and the display falls back as
    // it does for a card that matches nothing.
    if (!cb.Existe || !sansDomaine) continue;
    if (cb.Genre != 0) {
      // The card may name a child or its parent, so a child is selected when either is on it. If
      // child 12 has parent 7, a card listing only 7 still selects 12.
      const Cardinal ref = cb.Genre == 1 ? CoursPereDe(c) : c;
      if (surFiche(c) || surFiche(ref)) boutons_.Selection.Inserer(i);
    } else {
      for (Cardinal f : CoursFilsDe(c))
        if (surFiche(f) || surFiche(c)) boutons_.Selection.Inserer(i);
    }
  }
  // The display follows the selection. With nothing selected, a single displayed course is kept
  // whichever it is, and any other number of them falls back to the first course.
  if (!boutons_.Selection.EstVide())
    boutons_.Affiches = boutons_.Selection;
  else if (boutons_.Affiches.Nombre() != 1) {
    boutons_.Affiches.Vider();
    boutons_.Affiches.Inserer(1);
  }
  if (!(boutons_.Selection == selection) || !(boutons_.Affiches == affiches)) Invalidate();
}

// Works from the given courses towards the block: each one is looked up by position, and a parent
// stands for those of its children that are in the block. Unlike SynchroniserSelection, it ignores
// the treatment domain and always repaints.
void TBlocShapeCours::SelectionnerCoursDeListe(const std::vector<Cardinal>& cours) {
  TBlocCours* bloc = BlocCours();
  if (!bloc) return;
  boutons_.Selection.Vider();
  for (Cardinal c : cours) {
    const TCoursBloc cb = LireCoursBloc(c);
    if (!cb.Existe) continue;
    if (cb.Genre == 0) {
      for (Cardinal f : CoursFilsDe(c))
        if (const Integer p = bloc->PositionCours(f); p > 0) boutons_.Selection.Inserer(p);
    } else if (const Integer p = bloc->PositionCours(c); p > 0)
      boutons_.Selection.Inserer(p);
  }
  boutons_.Affiches = boutons_.Selection;
  // Only the display falls back to the first course; the selection stays empty.
  if (boutons_.Affiches.EstVide()) boutons_.Affiches.Inserer(1);
  Invalidate();
}

// Lists the text lines whole, without the limits of height and width that DessinerCours works
// under. Blank lines are skipped, so no empty row appears, and the result is empty when no course
// lies under the point.
std::string TBlocShapeCours::TexteBulle(Integer x, Integer y) const {
  Cardinal cours = 0;
  if (!CoursSousPoint(x, y, cours)) return {};
  TBlocCours* bloc = BlocCours();
  TGrilleZoom* zoom = bloc ? bloc->GrilleZoom() : nullptr;
  TOWKJourneeRessource* journee = bloc ? bloc->JourneeCourante() : nullptr;
  const bool eleve = zoom && zoom->GenreRessource() == GenreRessourceEleve;
  const TTextesCours textes = TextesCours(cours, GenreGrilleAffichage(), journee ? journee->Ressource : 0, eleve,
                                          journee ? journee->Semaines : TypeDomaineHebdomadaire{});
  std::string texte;
  for (const TTexteLigneBloc& l : textes.Lignes) {
    if (Trim(l.Texte).empty()) continue;
    if (!texte.empty()) texte += "\r\n";
    texte += l.Texte;
  }
  return texte;
}

// The text area answers with the block's first course; outside it the button band decides. The
// output is left untouched when the answer is false.
bool TBlocShapeCours::CoursSousPoint(Integer x, Integer y, Cardinal& cours) const {
  TBlocCours* bloc = BlocCours();
  if (!bloc || bloc->NombreCours() < 1) return false;
  if (PtInRect(zoneTexte_, {x, y})) {
    cours = bloc->Cours(1);
    return true;
  }
  const Integer i = boutons_.CoursSousPoint({x, y});
  if (i < 1 || i > bloc->NombreCours()) return false;
  cours = bloc->Cours(i);
  return true;
}

// Selects the course first, then the block, and looks at the move block only afterwards, as those
// two calls leave it.
void TBlocShapeCours::SelectionnerDepuisBloc(Cardinal cours, TShiftState shift) {
  TBlocCours* bloc = BlocCours();
  TGrilleZoom* g = bloc ? bloc->GrilleZoom() : nullptr;
  if (!g) return;
  g->SelectionnerCoursDesBlocs(cours, shift);
  g->SelectionnerBloc(bloc, cours, true, shift);
  // The move block, when shown, follows the day clicked.
  TBlocDeplacement* deplacement = g->BlocDeplacement();
  // Alt and Ctrl clicks leave the move block where it is, as does a move block that is hidden.
  if (shift.Contains(ssAlt) || shift.Contains(ssCtrl) || bloc->NombreCours() < 1 || !deplacement ||
      !deplacement->FormeVisible())
    return;
  TOWKJourneeRessource* journee = bloc->JourneeCourante();
  // The result is not needed: false also means that the day was already current, and the
  // replacement is prepared in either case. The change is propagated last, once the day and the
  // replacement are set.
  deplacement->SelectionnerJournee(journee);
  if (journee) PreparerRemplacementRessource(g, journee->Ressource, cours);
  g->PropagerBlocDeplacement();
}

// The inherited handling runs first and moves the grid's row and column selection. After that a
// press goes either to the button band or to the text area, never to both.
void TBlocShapeCours::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TBlocShape::MouseDown(button, shift, x, y);
  if (button == mbRight || !shift.Contains(ssLeft)) return;
  BarreSemainesAReconstruire = true;
  TBlocCours* bloc = BlocCours();
  if (!bloc) return;
  if (bloc->NombreCours() > 1 && boutons_.DansBande({x, y})) {
    // With both buttons down the band takes no action, and the press does not fall through to the
    // text area.
    if (shift.Contains(ssRight)) return;
    const TBlocBoutons::TClic clic = boutons_.Cliquer({x, y});
    if (clic.Cours >= 1 && clic.Cours <= bloc->NombreCours()) {
      SelectionnerDepuisBloc(bloc->Cours(clic.Cours), shift);
      // Shown after the selection, so that the card opens for the course just chosen; a press that
      // only scrolls the band repaints and opens nothing.
      ServicesHotesAffichage.AfficherFicheCoursPres(RectangleEcran());
    } else if (clic.Defilement)
      Invalidate();
    return;
  }
  bool homogene = bloc->NombreCours() == 1 || boutons_.Affiches.Nombre() == 1;
  if (!homogene) {
    // Every selected course the same record once children stand for their parents.
    Cardinal commun = 0;
    // An empty selection is not homogeneous. Children 12 and 15 of parent 7 both count as 7 and
    // pass; adding a course 20 without a parent gives 20 against 7 and fails. Once false, the
    // result stays false for the rest of the loop.
    homogene = !boutons_.Selection.EstVide();
    for (Integer i : boutons_.Selection.Valeurs()) {
      if (i < 1 || i > bloc->NombreCours()) continue;
      const Cardinal pere = CoursPereDe(bloc->Cours(i));
      const Cardinal ref = pere != 0 ? pere : bloc->Cours(i);
      if (commun != 0 && ref != commun) homogene = false;
      commun = ref;
    }
  }
  if (homogene && PtInRect(zoneTexte_, {x, y})) {
    // The first displayed course is the one clicked, or the block's first when none is displayed.
    const Integer i = boutons_.Affiches.EstVide() ? 1 : boutons_.Affiches[1];
    if (i >= 1 && i <= bloc->NombreCours()) SelectionnerDepuisBloc(bloc->Cours(i), shift);
    ServicesHotesAffichage.AfficherFicheCoursPres(RectangleEcran());
    if (shift.Contains(ssCtrl) && ServicesHotesAffichage.EtatCtrlSelection() &&
        ServicesHotesAffichage.ListeRessourcesFicheCours() != 0)
      ServicesHotesAffichage.EffacerEtatCtrlSelection();
  }
}

// --- the course block ---------------------------------------------------------------------------

TBlocCours::TBlocCours(TGrilleControle* grille, TOWKJourneeRessource* journee) : TBloc(grille) {
  // This first pair takes index 0 and is therefore current at once, which is what lets FormeCours
  // find the shape.
  AjouterFormeBloc<TBlocShapeCours>(this, journee);
}

// Null when there is no current pair or when its shape is of another class, so callers test the
// result.
TBlocShapeCours* TBlocCours::FormeCours() const { return dynamic_cast<TBlocShapeCours*>(FormeCourante()); }

TGrilleZoom* TBlocCours::GrilleZoom() const { return dynamic_cast<TGrilleZoom*>(Grille()); }

// Filters out missing and temporary courses before they reach the list. If none is left, the
// inherited method receives an empty list and does nothing, so the courses already held stay.
void TBlocCours::AffecterCours(const TypeTableIndices& cours) {
  TEnsembleNumeros retenus;
  TableIndInitialiser(retenus);
  for (Cardinal i = 0; i < cours.NombreElements; ++i) {
    const TCoursBloc c = LireCoursBloc(cours.Elements[i]);
    if (c.Existe && !c.Temporaire) TableIndInsererTrie(cours.Elements[i], retenus);
  }
  TBloc::AffecterCours(retenus);
}

void TBlocCours::AjouterCours(Cardinal cours) {
  const TCoursBloc c = LireCoursBloc(cours);
  if (c.Existe && !c.Temporaire) TBloc::AjouterCours(cours);
}

// The inherited read takes the place and duration of the first course alone, which is enough for
// one. With several, the block must span them all, because DessinerCours positions each course
// relative to the block's place.
void TBlocCours::LireCours() {
  TBloc::LireCours();
  if (NombreCours() < 2) return;
  std::vector<TPlaceDuree> cours;
  for (Integer i = 1; i <= NombreCours(); ++i)
    if (const TCoursBloc c = LireCoursBloc(Cours(i)); c.Existe) cours.push_back({c.Place, c.Duree});
  const TPlaceDuree e = EtendueBloc(cours, PlacesSemaineGrille());
  // Through the block model's setters, without laying out twice.
  const Cardinal place = e.Place, duree = e.Duree;
  if (place != Place() || duree != Duree()) {
    SetPlace(place);
    SetDuree(duree);
  }
}

// The current shape is handled first, so that its selection is rebuilt from the card only when it
// passes from hidden to shown. The inherited call then treats the other pairs and finds this one
// already done.
void TBlocCours::SetFormesVisibles(bool visibles) {
  TBlocShapeCours* forme = FormeCours();
  if (forme && forme->Visible() != visibles) {
    forme->SetVisible(visibles);
    if (visibles) {
      forme->SelectionnerCoursDeListe(ServicesBlocsCours.CoursDeLaFiche());
      if (TGrilleZoom* g = GrilleZoom()) g->AmenerBlocsTemporairesAuPremierPlan();
    }
  }
  TBloc::SetFormesVisibles(visibles);
}

// The number of courses is passed on under the conditions the inherited layout requires of the
// day, place and duration.
void TBlocCours::PlacerFormes() {
  TBloc::PlacerFormes();
  if (JourneeCourante() && Place() < PlacesSemaineGrille() && Duree() != 0)
    if (TBlocShapeCours* forme = FormeCours()) forme->SetNombreCours(NombreCours());
}

// Empties the list before checking the day, so a null day or one of another class leaves the block
// without courses.
void TBlocCours::ChargerDepuisJournee(TOWKJourneeRessource* journee, Integer placeDuJour) {
  auto* j = dynamic_cast<TJourneeRessourceZoom*>(journee);
  ViderCours();
  if (!j) return;
  std::vector<Cardinal> cours;
  Integer premiere = 0, longueur = 0;
  j->Donnees().EtendreCoursDuBloc(placeDuJour, cours, premiere, longueur);
  TEnsembleNumeros t;
  TableIndInitialiser(t);
  // Sorted insertion puts the day's courses in order and drops repeats, the form AffecterCours
  // expects to merge.
  for (Cardinal c : cours) TableIndInsererTrie(c, t);
  AffecterCours(t);
  // Comes after AffecterCours, whose LireCours sets a place and duration from the courses, so that
  // the day's extent wins. The start is relative to the day: 3 in a day beginning at place 20
  // gives place 23.
  SetPlace(Cardinal(j->PremierePlace + premiere));
  SetDuree(Cardinal(longueur));
}
