/*
 * Lays out and draws the cumulated course list, with one row per lesson or per subtotal level. The
 * options and the kind decide an ordered list of column identifiers, and that list drives the
 * widths, the headings and the cells alike. DefinirRessources sorts the resources and makes the
 * builder; DefinirColonnes then registers one drawing routine per column, after a zero-width one
 * for the period and the resource name. For each cell, DessinerColonne sends fixed lines to
 * DessinerEntete and draws the others from the builder's current row. The row's level, from 0 for
 * a resource down to 4 for a lesson, decides the colours, the borders and which cells get text.
 */
#include "print/lists/coursderessource/ImpressionCoursDeRessourceCumul.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/ConstructeurCumul.h"
#include "print/lists/coursderessource/PeriodeCoursDeRessource.h"
#include "print/modele/EmailCoursDeRessource.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/lists/EtatsCours.h"

namespace {

constexpr Byte CadreComplet = CoteBandeGauche | CoteBandeBas | CoteBandeDroite | CoteBandeHaut;
constexpr Cardinal FormatTexte = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// An index outside the colour set gives white.
TColor CouleurSchema(Integer i) {
  const TJeuxCouleurs j = JeuDeSkin(DonneesSkin(0));
  return i >= 0 && i < NombreCouleursJeu ? j.Couleurs[std::size_t(i)] : clWhite;
}

std::string Majuscules(std::string t) {
  // The cast matters: toupper is undefined for a negative char, which is what an accented byte is
  // where char is signed.
  for (char& ch : t) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  return t;
}

// dd/mm/yyyy made sortable.
std::string DateTriable(const std::string& t) {
  // Takes the year at position 6, the month at 3 and the day at 0. A text that is not ten
  // characters long is compared as it stands, so an empty one sorts first.
  return t.size() == 10 ? t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2) : t;
}

// A cell 40 wide and 20 high gives a square of side 20, starting 10 from the left.
TRect CarreCentre(const TRect& r) {
  const Integer cote = std::min(r.Width(), r.Height());
  const Integer x = r.Left + (r.Width() - cote) / 2, y = r.Top + (r.Height() - cote) / 2;
  return {x, y, x + cote, y + cote};
}

}  // namespace

// Widths are relative, indexed by column identifier; an unknown identifier takes no width.
Integer LargeurBaseColonneCumul(Cardinal colonne) {
  static constexpr Integer largeurs[12] = {200, 120, 75, 120, 120, 50, 120, 80, 75, 80, 80, 80};
  return colonne < 12 ? largeurs[colonne] : 0;
}

// The order returned is the printing order. For teachers with TriListe 0, presentation 1 and no
// optional column it is 0, 6, 5, 7, 2, 3, 1. With TriListe 1 and AvecColApport it becomes 0, 2, 3,
// 1, 5, 6, 7, 10, 11. Identifiers 10 and 11 come as a pair, which the shared heading relies on.
std::vector<Cardinal> ColonnesCumul(const TOptionsCumul& o, TGenreImpCours genre, Integer presentation) {
  std::vector<Cardinal> c;
  if (presentation == 1) c.push_back(0);
  const bool enseignants = genre == TGenreImpCours::Enseignants;
  const auto details = [&](std::initializer_list<Cardinal> debut) {
    c.insert(c.end(), debut);
    if (o.AvecColPonderation) c.push_back(8);
    if (o.AvecColTotalOcc && enseignants) c.push_back(9);
  };
  if (o.TriListe == 0) details({6, 5, 7});
  c.insert(c.end(), {2, 3, 1});
  if (o.AvecColSalle) c.push_back(4);
  if (o.TriListe != 0) {
    details({5, 6, 7});
    if (o.TriListe == 1 && ((enseignants && o.AvecColApport) || (genre == TGenreImpCours::Diplomes && o.AvecColCursus)))
      c.insert(c.end(), {10, 11});
  }
  return c;
}

// Makes the columns fill the printable width exactly. With 200 mm and base widths adding up to 800
// the scale is 2.5, and a column of 120 gets 120 * 2.5 / 10 = 30 mm. No columns gives 1, which
// avoids a division by zero.
Extended EchelleColonnesCumul(Extended largeurImprimable, const std::vector<Cardinal>& colonnes) {
  Integer somme = 0;
  for (Cardinal id : colonnes) somme += LargeurBaseColonneCumul(id);
  return somme == 0 ? 1.0 : largeurImprimable * 10 / somme;
}

// The 2 is for the two heading lines, which are the last fixed lines. A period of 0 lines gives 2,
// of 1 gives 3, of 3 gives 2 + 1 + 2 = 5.
Cardinal LignesFixesCumul(const TOptions& o) {
  const Cardinal periode = LignesPeriode(o);
  // One line for an unbroken run's text; the strip's own lines beyond it.
  return 2 + (periode > 0 ? 1 : 0) + (periode > 1 ? periode - 1 : 0);
}

// A level below the threshold is a subtotal with its own shade; from the threshold on the cell is
// white. Level 2 is shaded under a threshold of 3 and white under a threshold of 2.
TColor CouleurFondNiveauCumul(Cardinal niveau, Cardinal seuil) {
  if (niveau >= seuil) return clWhite;
  switch (niveau) {
    case 0: return CouleurSchema(6);
    case 1: return CouleurSchema(5);
    case 2: return CouleurSchema(4);
    case 3: return CouleurSchema(2);
    default: return clWhite;
  }
}

// Pairs with the background: white text on the level 0 shade, black on the other subtotals, and
// grey for a text repeated on the rows under its own subtotal.
TColor CouleurTexteNiveauCumul(Cardinal niveau, Cardinal seuil) {
  if (niveau >= seuil) return clGray;
  return niveau == 0 ? clWhite : clBlack;
}

// What a data cell's routine works on.
struct TImpressionCoursDeRessourceCumul::TContexteCellule {
  TQRVCLBande& B;
  TCanvas* C;
  TRect R;       // the cell
  TRect Barre;   // the cell widened to the row's right end
  TRect R2;      // from the next column to the row's end
  // Refers to the row copied in DessinerColonne, so a context must not outlive the drawing of its
  // cell.
  const TLigneCumul& L;
  bool Premiere;
};

TImpressionCoursDeRessourceCumul::TImpressionCoursDeRessourceCumul(TGenreImpCours genre, TEtatListe& etat)
    : TImpressionCoursDeRessource(genre, etat, std::make_unique<TOptionsCumul>()) {
  DefinirTextesEmailCumul(Options().Email, genre);
}

void TImpressionCoursDeRessourceCumul::DefinirLignesFixes() { Etat.LignesFixes = LignesFixesCumul(Options()); }

// A run by resource needs two more fixed lines for the resource's name, taken from the rows of the
// page. The change is relative, so DefinirLignesFixes has to start from the plain value. The count
// stops at 0, as it is unsigned and would wrap.
void TImpressionCoursDeRessourceCumul::AjusterEnTete(TGenreConstruction genre) {
  if (genre == TGenreConstruction::Simple) return;
  Etat.TitrePage = TraduireCle("EcrImpCoursDeRessourceListeDesCours");
  Etat.LignesFixes += 2;
  Etat.NombreLignesParPage = Etat.NombreLignesParPage > 2 ? Etat.NombreLignesParPage - 2 : 0;
}

// Drops repeated resources, sorts them by name and makes a new builder, which replaces and frees
// the former one. ModeFamille is handed to the builder here, so it must be set before the call.
void TImpressionCoursDeRessourceCumul::DefinirRessources(const std::vector<Cardinal>& ressources) {
  struct TCle {
    std::string A, B, C;
    Cardinal Numero;
  };
  std::vector<TCle> cles;
  std::set<Cardinal> vues;
  const bool etudiants = Genre == TGenreImpCours::Etudiants;
  for (Cardinal r : ressources) {
    if (!vues.insert(r).second) continue;
    // Students with the same name are told apart by first name, then by date; the other kinds have
    // only the name as key.
    if (etudiants)
      cles.push_back({Majuscules(NomEleve(r)), Majuscules(PrenomEleve(r)), DateTriable(TexteDateEleve(r)), r});
    else
      cles.push_back({Majuscules(NomRessourceNumero(r)), {}, {}, r});
  }
  // The sort is stable, so resources with equal keys keep the order in which they were given.
  std::stable_sort(cles.begin(), cles.end(), [](const TCle& x, const TCle& y) {
    return std::tie(x.A, x.B, x.C) < std::tie(y.A, y.B, y.C);
  });
  Ressources.clear();
  for (const TCle& k : cles) Ressources.push_back(k.Numero);
  auto constructeur = std::make_unique<TConstructeurImpressionCumul>(Genre, OptionsCumul());
  constructeur->ModeFamille = ModeFamille;
  constructeur_ = std::move(constructeur);
}

// Band columns count from 1 and the first is the zero-width title column, hence the 2. With
// Colonnes 0, 6, 5, identifier 5 is at index 2 and gives 4. The answer 0 means the column is not
// shown.
Cardinal TImpressionCoursDeRessourceCumul::NumeroBande(Cardinal id) const {
  const auto p = std::find(Colonnes.begin(), Colonnes.end(), id);
  return p == Colonnes.end() ? 0 : Cardinal(p - Colonnes.begin()) + 2;
}

// Rows count from 1: with 40 rows per page, rows 1, 41 and 81 come first. Testing for 0 rows per
// page avoids a modulo by zero.
bool TImpressionCoursDeRessourceCumul::PremiereLignePage(const TLigneCumul& l) const {
  const Cardinal r = LignesParPage();
  return r > 0 && l.NumeroLigne > 0 && (l.NumeroLigne - 1) % r == 0;
}

void TImpressionCoursDeRessourceCumul::DefinirColonnes(TQRVCLBande* bande) {
  bande->ViderColonnes();
  // Refreshed even when no page is being laid out, because NumeroBande and the cells look columns
  // up in this list.
  Colonnes = ColonnesCumul(OptionsCumul(), Genre, PresentationRessource);
  if (Etat.NumeroBande == 0) return;
  const Extended echelle = EchelleColonnesCumul(LargeurImprimable(), Colonnes);
  // This column has no width: it exists so that the title is drawn once per line, and it shifts
  // the numbers of all the data columns by one.
  bande->AjouterColonne(0, [this](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
    DessinerTitre(b, ligne, e, c, r);
  });
  for (Cardinal id : Colonnes)
    bande->AjouterColonne(LargeurBaseColonneCumul(id) * echelle / 10,
                          [this, id](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
                            DessinerColonne(id, b, ligne, e, c, r);
                          });
}

void TImpressionCoursDeRessourceCumul::DessinerTitre(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c,
                                                     TRect& r) {
  if (!e.EstLigneFixe) return;
  TGardePolice garde(c);
  const TOptions& o = Options();
  TRect z;
  b.LargeurImprimableLigne(r, z);
  const Integer h = z.Height();
  if (ligne == 0 && (o.AvecDate || o.AvecNumeroSemaine)) {
    const bool continu = LignesPeriode(o) == 1;
    const Integer monte = Etat.ImprimeDate || Etat.ImprimeNumeroPage ? (continu ? h : 2 * h) : 3 * h / 2;
    z.Top -= monte;
    z.Bottom -= monte;
    DessinerPeriode(b, c, z, o);
  }
  if (PresentationRessource == 2 && Integer(Etat.LignesFixes) - 4 == ligne && constructeur_) {
    const TLigneCumul l = static_cast<TConstructeurImpressionCumul&>(*constructeur_).LigneCourante();
    z.Bottom = z.Top + 2 * h;
    b.CouleurTexte(c, clBlack, TFontStyles{fsBold});
    b.EcrireTexte(c, z, l.NomRessourceEntete, FormatTexte, true, ".");
  }
}

void TImpressionCoursDeRessourceCumul::DessinerEntete(Cardinal id, TQRVCLBande& b, Integer ligne, TCanvas* c,
                                                      const TRect& r) {
  const Integer premiere = Integer(Etat.LignesFixes) - 2;
  if (ligne != premiere && ligne != premiere + 1) return;
  const bool enseignants = Genre == TGenreImpCours::Enseignants;
  const auto ecrire = [&](const TRect& z, const std::string& texte) {
    b.EcrireCellule(c, z, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver,
                    TFontStyles{fsBold}, clBlack, true);
  };
  // Columns 0 to 4 have one heading over both lines. It is drawn whole from the first line, and
  // the second must draw nothing or it would cover it.
  if (id <= 4) {
    if (ligne != premiere) return;
    std::string cle;
    switch (id) {
      case 0:
        cle = enseignants ? "SupConstEnseignant1"
                          : Genre == TGenreImpCours::Etudiants ? "SupConstEtudiant1" : "SupConstDiplome2";
        break;
      case 1: cle = enseignants ? "SupConstDiplome2" : "SupConstEnseignant1"; break;
      case 2: cle = "SupConstType1"; break;
      case 3: cle = "SupConstMatière2"; break;
      default: cle = "SupConstSalle1"; break;
    }
    const std::string texte = id == 2 && ModeFamille != 0 && !EnteteFamille.empty() ? EnteteFamille : TraduireCle(cle);
    ecrire(TRect{r.Left, r.Top, r.Right, r.Bottom + r.Height()}, texte);
    return;
  }
  if (ligne == premiere) {
    TRect z = r;
    if (id == 5 || id == 6) {
      // The lessons' heading, drawn by the first of 5 and 6, over 5 to 9.
      const Cardinal autre = NumeroBande(id == 5 ? 6 : 5);
      if (autre != 0 && autre < NumeroBande(id)) return;
      Cardinal derniere = NumeroBande(id);
      // A hidden column has number 0, so it never wins the maximum and the heading stops at the
      // last column shown.
      for (Cardinal k = 5; k <= 9; ++k) derniere = std::max(derniere, NumeroBande(k));
      b.EtendueColonnes(z, NumeroBande(id), derniere);
      ecrire(z, TraduireCle("SupConstCours1") + "/" + TraduireCle("SupConstSeance1"));
    } else if (id == 10) {
      b.EtendueColonnes(z, NumeroBande(10), std::max(NumeroBande(10), NumeroBande(11)));
      ecrire(z, TraduireCle(enseignants ? "SupConstApport1" : "SupConstCursus1"));
    }
    return;
  }
  // The first five entries are never read, since those columns have already returned above.
  static const char* const cles[12] = {nullptr,        nullptr,          nullptr,
                                       nullptr,        nullptr,          "SupConstEtat",
                                       "SupConstPlace1", "SupConstDurée", "SupConstPondération2",
                                       "SupConstTotal1", "SupConstDurée", "SupConstEcart1"};
  ecrire(r, TraduireCle(cles[id]));
}

// Draws a column whose text opens a subtotal bar at niveauBarre. On that level the text runs over
// the rest of the row in the level's colours; on deeper levels it stays in its cell, grey on
// white. With niveauBarre 2, level 2 is the bar and level 3 is a plain cell. Callers pass only
// rows at niveauBarre or deeper.
void TImpressionCoursDeRessourceCumul::DessinerEscalier(const TContexteCellule& x, Cardinal niveauBarre,
                                                        const std::string& texte, bool ecrire) {
  const Cardinal seuil = niveauBarre + 1, L = x.L.Niveau;
  const bool barre = L == niveauBarre;
  if (ecrire) {
    const TRect z = barre ? x.Barre : x.R;
    x.B.EcrireCellule(x.C, z, texte, FormatTexte, 0, CouleurFondNiveauCumul(L, seuil), TFontStyles{fsBold},
                      CouleurTexteNiveauCumul(L, seuil), true);
  }
  // The line under the bar starts at the next column, which leaves this column open towards the
  // rows below it.
  if (barre) {
    TQRVCLBande::Cadre(x.C, x.Barre, CoteBandeHaut, clBlack);
    if (x.R2.Right > x.R2.Left) TQRVCLBande::Cadre(x.C, x.R2, CoteBandeBas, clBlack);
  }
  // The cells of a column look like one tall block: only the sides are drawn, closed at the bottom
  // by a row of GenreLigne 3 and at the top on the first row of a page.
  Byte cotes = CoteBandeGauche | CoteBandeDroite;
  if (x.L.GenreLigne == 3) cotes |= CoteBandeBas;
  if (x.Premiere) cotes |= CoteBandeHaut;
  TQRVCLBande::Cadre(x.C, x.R, cotes, clBlack);
}

void TImpressionCoursDeRessourceCumul::DessinerColonne(Cardinal id, TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                       TCanvas* c, TRect& r) {
  TGardePolice garde(c);
  if (e.EstLigneFixe) {
    DessinerEntete(id, b, ligne, c, r);
    return;
  }
  if (!e.LigneLue || !constructeur_) return;
  const TLigneCumul l = static_cast<TConstructeurImpressionCumul&>(*constructeur_).LigneCourante();
  if (l.GenreLigne == 0) return;
  // The title column is counted in both numbers, so derniere is the number of the last data
  // column.
  const Cardinal L = l.Niveau, numero = NumeroBande(id), derniere = Cardinal(b.RecupereNombreColonnes());
  TContexteCellule x{b, c, r, r, r, l, PremiereLignePage(l)};
  b.EtendueColonnes(x.Barre, numero, derniere);
  x.R2.Left = r.Right;
  x.R2.Right = x.Barre.Right;
  const bool cumule = OptionsCumul().TriListe != 0;
  const auto blanc = [&](const std::string& texte, TColor couleur) {
    b.EcrireCellule(c, r, texte, FormatTexte, CadreComplet, clWhite, TFontStyles{}, couleur, true);
  };
  // A missing name or picture still leaves a framed, empty cell.
  const auto image = [&](const char* nom) {
    if (TGraphic* g = nom ? ImageColonne(nom) : nullptr) TDessinImp::DessinerImage(c, CarreCentre(r), g, false, clNone);
    TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
  };
  // With a threshold of 5 subtotal rows keep their shade in the value columns, while lesson rows
  // at level 4 come out black on white.
  const auto valeur = [&](const std::string& texte) {
    b.EcrireCellule(c, r, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CadreComplet, CouleurFondNiveauCumul(L, 5),
                    TFontStyles{}, CouleurTexteNiveauCumul(L, 5), true);
  };
  switch (id) {
    case 0:
      // This row carries one text across all the data columns, from band column 2. The font
      // shrinks a point at a time until the text fits with a small margin, and stops at size 3 so
      // that the loop ends.
      if (l.GenreLigne == 2) {
        TRect z = r;
        b.EtendueColonnes(z, 2, derniere);
        const std::string texte =
            Genre == TGenreImpCours::Enseignants ? l.TexteComposanteEnseignant : l.TexteComposanteGroupe;
        while (c->TextWidth(texte) > z.Width() - 2 * c->TextWidth("i") && c->Font()->Size() > 3)
          c->Font()->SetSize(c->Font()->Size() - 1);
        b.CouleurTexte(c, clBlack, TFontStyles{});
        b.EcrireTexte(c, z, texte, FormatTexte, true, ".");
        return;
      }
      // On lesson rows the name is written only for a new resource or at the top of a page, where
      // the reader would otherwise not know whose lessons follow.
      DessinerEscalier(x, 0, l.TexteRessource, L <= 3 || x.Premiere || (L == 4 && l.NouvelleRessource));
      return;
    case 2: {
      // The bar of level 0 normally belongs to column 0. When resources are printed one per run
      // that column is gone, and if the type comes first it draws the bar itself, without text.
      if (L == 0) {
        if (!Colonnes.empty() && Colonnes.front() == 2)
          b.EcrireCellule(c, x.Barre, "", FormatTexte, CadreComplet, CouleurFondNiveauCumul(0, 2), TFontStyles{},
                          clBlack, false);
        return;
      }
      if ((L >= 1 && L <= 3) || (L == 4 && !cumule) || x.Premiere) {
        const TRect z = cumule && L == 1 ? x.Barre : r;
        if (cumule) {
          b.FondCellule(c, z, CouleurFondNiveauCumul(L, 2), true);
          b.CouleurTexte(c, CouleurTexteNiveauCumul(L, 2), TFontStyles{fsBold});
        } else {
          b.FondCellule(c, z, clWhite, true);
          b.CouleurTexte(c, clBlack, TFontStyles{});
        }
        TRect texte = r;
        // The left quarter is kept for the type's colour square even when the type is black and no
        // square is drawn, so the texts stay aligned. In a cell 100 by 30 the square has a side of
        // min(25, 30) / 2 = 12.
        if (ModeFamille == 0) {
          const Integer quart = r.Width() / 4;
          if (l.CouleurType != clBlack) {
            const Integer cote = std::min(quart, r.Height()) / 2;
            const Integer gx = r.Left + (quart - cote) / 2, gy = r.Top + (r.Height() - cote) / 2;
            b.FondCellule(c, TRect{gx, gy, gx + cote, gy + cote}, l.CouleurType, true);
            b.CouleurTexte(c, cumule ? CouleurTexteNiveauCumul(L, 2) : clBlack,
                           cumule ? TFontStyles{fsBold} : TFontStyles{});
          }
          texte.Left += quart;
        }
        b.EcrireTexte(c, texte, l.TexteType, FormatTexte, true, ".");
      }
      if (cumule && L == 1) {
        TQRVCLBande::Cadre(c, x.Barre, CoteBandeHaut, clBlack);
        if (x.R2.Right > x.R2.Left) TQRVCLBande::Cadre(c, x.R2, CoteBandeBas, clBlack);
      }
      Byte cotes = CoteBandeGauche | CoteBandeDroite;
      if (l.GenreLigne == 3) cotes |= CoteBandeBas;
      // Replaces the borders chosen so far: without subtotals each lesson row is a fully framed
      // cell.
      if (L == 4 && !cumule) cotes = CadreComplet;
      if (x.Premiere) cotes |= CoteBandeHaut;
      TQRVCLBande::Cadre(c, r, cotes, clBlack);
      return;
    }
    case 3:
      if (!cumule || L == 0) {
        if (L == 4) blanc(l.TexteMatiere, clBlack);
        return;
      }
      // Nothing is drawn at level 1, where the type's bar already covers this column.
      if (L >= 2) DessinerEscalier(x, 2, l.TexteMatiere, L == 2 || L == 3 || x.Premiere);
      return;
    case 1:
      if (L < 3) return;
      if (!cumule) {
        if (L == 4) blanc(l.TexteAutresRessources, clBlack);
        return;
      }
      DessinerEscalier(x, 3, l.TexteAutresRessources, L == 3 || x.Premiere);
      return;
    case 4:
      if (L == 4) blanc(l.TexteSalles, clBlack);
      return;
    case 5:
      if (L == 4) image(ImageEtatCours(l.EtatCours));
      return;
    case 6:
      if (L == 4) blanc(l.TexteDate, l.Ferie == 255 ? clRed : clBlack);
      return;
    // Columns 7 to 11 draw on rows of all levels, so they show subtotals as well as lesson values,
    // each in the colours of its row.
    case 7: valeur(l.TexteDuree); return;
    case 8: valeur(l.TexteEcartPonderation); return;
    case 9: valeur(l.TexteTotal); return;
    case 10: valeur(l.TexteApport); return;
    case 11:
      // An alert picture takes the place of the figure, which is then not printed.
      if (l.Alerte)
        image("ATTENTION");
      else
        valeur(l.TexteEcart);
      return;
    default: return;
  }
}
