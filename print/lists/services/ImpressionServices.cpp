/*
 * Turns the computed services rows into printed pages and draws them cell by cell. Value columns
 * are cut into groups, the visible rows are copied as text, and the paging repeats each slice of
 * rows once per group, so that printed page and column group can be worked out from each other.
 * The drawing then registers one callback per column, which reads the current printed row and
 * picks its text by column index. This relies on the texts of a row staying in the same order as
 * the columns they were read for.
 */
#include "print/lists/services/ImpressionServices.h"

#include <algorithm>
#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace {

constexpr Byte CadreComplet = CoteBandeGauche | CoteBandeBas | CoteBandeDroite | CoteBandeHaut;
constexpr TColor Gris = 0x808080;

TColor CouleurSchema(Integer i) {
  const TJeuxCouleurs j = JeuDeSkin(DonneesSkin(0));
  // An index outside the colour set gives white instead of reading past the array.
  return i >= 0 && i < NombreCouleursJeu ? j.Couleurs[std::size_t(i)] : clWhite;
}

// A heading cell: bold, black, centred, on silver, framed.
void EcrireEntete(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte) {
  b.EcrireCellule(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, TFontStyles{fsBold},
                  clBlack, true);
}

// What a band position shows on a page.
struct TPlace {
  // At most one of the three indexes is set. With all of them at -1 and an empty key, the position
  // is a blank column that only takes up width.
  Integer Libelle = -1;  // index in Libelles
  Integer Fixe = -1;     // index in Fixes
  Integer Valeur = -1;   // index in Valeurs
  std::string Cle;
  // The upper heading shared by a run of columns side by side: the run's
  // first and last band positions (0: the heading spans both rows).
  std::string Haut;
  // Positions count from 1, which leaves 0 free to mean that there is no shared heading.
  Integer DebutHaut = 0, FinHaut = 0;
};

}  // namespace

// --- columns ---------------------------------------------------------------------------------------

std::vector<const TColonneValeurServices*> TColonnesServices::ColonnesDuGroupe(Integer groupe) const {
  // The pointers lead into Valeurs and hold only while that vector is not changed.
  std::vector<const TColonneValeurServices*> v;
  for (const TColonneValeurServices& c : Valeurs)
    if (c.Groupe == groupe) v.push_back(&c);
  return v;
}

Integer TColonnesServices::GroupeDePage(Integer page) const {
  const Integer g = std::max(1, NombreGroupes());
  // Groups follow one another page by page: with three groups, pages 1 to 7 show groups 1, 2, 3,
  // 1, 2, 3, 1. This matches the order in which PaginerServices writes its rows.
  return page < 1 ? 1 : (page - 1) % g + 1;
}

void DecouperGroupesServices(TColonnesServices& colonnes, Integer taille) {
  colonnes.TailleGroupe = std::max(0, taille);
  colonnes.Groupes.clear();
  const Integer n = Integer(colonnes.Valeurs.size());
  // A size of 0 puts all value columns in one group. With 7 columns and a size of 3, the groups
  // hold 3, 3 and 1, and the fourth column becomes group 2, position 1.
  const Integer t = taille > 0 ? taille : std::max(1, n);
  Integer suite = 0;
  for (Integer i = 0; i < n; ++i) {
    TColonneValeurServices& c = colonnes.Valeurs[std::size_t(i)];
    c.Groupe = i / t + 1;
    c.Position = i % t + 1;
    const TColonneValeurServices* avant = i > 0 ? &colonnes.Valeurs[std::size_t(i - 1)] : nullptr;
    // Counts the columns of the same family just before this one within the group. For families 0,
    // 5, 5, 5 and a size of 3 the result is 0, 0, 1, 0: the last column opens a new group, so its
    // run starts again.
    suite = c.Famille != 0 && c.Position > 1 && avant && avant->Famille == c.Famille ? suite + 1 : 0;
    c.Suite = c.Famille != 0 ? suite : 0;
  }
  for (Integer g = 0; g * t < n; ++g) colonnes.Groupes.push_back(std::min(t, n - g * t));
  // A print without value columns still has one group, of size 0, so that its labels and fixed
  // columns get their pages and Groupes is never empty.
  if (colonnes.Groupes.empty()) colonnes.Groupes.push_back(0);
}

// --- rows --------------------------------------------------------------------------------------------

std::vector<TLigneServiceSource> LireLignesServicesImprimees(const TColonnesServices& colonnes,
                                                             const TLecteurServices& lecteur) {
  std::vector<TLigneServiceSource> v;
  v.reserve(NombreLignesServices());
  ParcourirLignesServices(
      [&](void*) {
        const TypeLigneService* l = LigneServiceCourante();
        // Rows hidden in the display are not printed. Returning false moves on to the next row.
        if (!l || !l->Affichee) return false;
        TLigneServiceSource s;
        s.Niveau = Integer(l->Niveau);
        // The readers work on the walk's current row, so every text has to be copied now. All
        // value columns are read, whatever their group, and in column order, because the drawing
        // finds them by index.
        for (const std::string& cle : colonnes.Libelles) s.Libelles.push_back(lecteur.Libelle(cle));
        for (const TColonneValeurServices& c : colonnes.Fixes) s.Fixes.push_back(lecteur.Valeur(c));
        for (const TColonneValeurServices& c : colonnes.Valeurs) s.Valeurs.push_back(lecteur.Valeur(c));
        v.push_back(std::move(s));
        return false;
      },
      nullptr);
  return v;
}

bool PaginerServices(const std::vector<TLigneServiceSource>& sources, Cardinal lignesParPage, Integer groupes,
                     const TLigneServiceSource* totaux, bool completer, TTableLignes<TLigneServiceImprimee>& lignes) {
  lignes.Vider();
  // Nothing can be paged without room for a row; the table is left empty.
  if (lignesParPage == 0) return false;
  const Cardinal r = lignesParPage;
  const Cardinal n = Cardinal(sources.size());
  const Integer g = std::max(1, groupes);
  // The totals row needs room on the last page; without it a full last
  // page adds nothing.
  const Cardinal pages = (n + (totaux ? 1 : 0) + r - 1) / r;
  // The run marks of each group go on from one page row to the next.
  struct TMarques {
    Integer Rang = 0;
    bool Suite = false, Reprise = false;
  };
  std::vector<TMarques> marques;
  marques.resize(std::size_t(g));
  Cardinal premiere = 0;
  for (Cardinal j = 1; j <= pages; ++j) {
    // Can be 0 on the last page: 20 rows at 10 per page with totals make 3 pages, the third
    // holding only the totals and fillers.
    const Cardinal nombre = std::min(n - premiere, r);
    // The same slice of rows is written for each group before the next slice starts. With 25 rows,
    // 10 per page and 2 groups, that makes rows 1 to 10 twice, then 11 to 20 twice, then 21 to 25
    // twice. Each group therefore needs its own marks, or the repeated rows would be counted
    // again.
    for (Integer groupe = 1; groupe <= g; ++groupe) {
      Integer& rang = marques[std::size_t(groupe - 1)].Rang;
      bool& suite = marques[std::size_t(groupe - 1)].Suite;
      bool& reprise = marques[std::size_t(groupe - 1)].Reprise;
      for (Cardinal i = premiere; i < premiere + nombre; ++i) {
        const TLigneServiceSource& s = sources[i];
        // A level 2 row opens a new run and a level 3 row is counted within it; levels 0 and 1
        // leave the rank and the run mark as they were.
        if (s.Niveau == 2) {
          rang = 0;
          suite = false;
        } else if (s.Niveau == 3) {
          ++rang;
        }
        TLigneServiceImprimee& l = lignes.Ajouter();
        l.Niveau = s.Niveau;
        l.Groupe = groupe;
        // Only the address is kept, so the source vector must neither change nor go away while the
        // printed rows are in use.
        l.Source = &s;
        l.RangDansGroupe = rang;
        l.SuiteGroupe = suite;
        l.RepriseEnPage = reprise;
        // True on the row that fills the page and also on the last source row of the slice, even
        // when totals or fillers follow, so that open label cells get their bottom line.
        l.FinDePage = lignes.Nombre() % r == 0 || i + 1 == premiere + nombre;
        // Runs after the row has been stored, so the marks apply to this group's next row. If a
        // level 2 row fills the page, the detail row opening the next one gets rank 1 and is
        // marked as continued and resumed.
        if ((s.Niveau == 2 || s.Niveau == 3) && lignes.Nombre() % r == 0) {
          rang = 0;
          suite = reprise = true;
        } else {
          reprise = false;
        }
      }
      if (j != pages) continue;
      if (totaux) {
        TLigneServiceImprimee& t = lignes.Ajouter();
        t.Niveau = NiveauTotauxServices;
        t.Groupe = groupe;
        t.Source = totaux;
        t.FinDePage = true;
      }
      // Page ends are found by counting from the start of the table, so filling up the last page
      // makes the next group start at the top of a page.
      if (completer)
        while (lignes.Nombre() % r != 0) {
          TLigneServiceImprimee& v = lignes.Ajouter();
          v.Vide = true;
          v.Groupe = groupe;
        }
    }
    premiere += nombre;
  }
  return true;
}

std::string TextePeriodeServices() {
  const TPeriodeServices p = ChoisirPeriodeServices();
  auto jour = [](const TBoiteJours& b) {
    // A selection outside the list of dates gives an empty text; the words around it are still
    // printed. "dddddd" is the long date format.
    return b.Selection >= 0 && std::size_t(b.Selection) < b.Dates.size()
               ? FormatDateTime("dddddd", b.Dates[std::size_t(b.Selection)])
               : std::string();
  };
  return TraduireCle("SupConstDu1") + " " + jour(p.Debut) + " " + TraduireCle("SupConstAu") + " " + jour(p.Fin);
}

TFormatDureeService FormatDureeImpressionServices() {
  TFormatDureeService f;
  f.Milliers = true;
  return f;
}

// One answer for the column titles, the presence of the holidays' column and the durations shown,
// so that they agree. List 3 never counts holidays apart, nor does a session without user
// parameters.
bool FeriesServicesImprimes() {
  return ::ListeServices != 3 && ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().CompterJoursFeries;
}

namespace {

bool Commence(const std::string& cle, const char* racine) { return cle.rfind(racine, 0) == 0; }

// The entity kind of a label column (OrdreEntitesServices), 0 for another.
Byte GenreEntiteLibelle(const std::string& cle) {
  if (Commence(cle, "ColMatiere")) return 2;
  if (Commence(cle, "ColProfesseur")) return 3;
  if (Commence(cle, "ColDiplome")) return 4;
  if (Commence(cle, "ColSalle")) return 5;
  return 0;
}

}  // namespace

std::string TexteLibelleServiceCourant(const std::string& cle) {
  const TypeLigneService* l = LigneServiceCourante();
  if (!l) return {};
  std::string texte;
  // Handled before the level test below, so the family heading is also written on level 0 rows,
  // where the entity columns stay empty.
  if (Commence(cle, "ColFamille")) {
    TexteRubriqueService(texte);
    return CelluleTexte(texte, 13);
  }
  const Byte genre = GenreEntiteLibelle(cle);
  if (genre == 0 || l->Niveau == 0) return {};
  // Turns the entity kind into its column rank in the current list. If the list's order began with
  // 3, 2, a "ColMatiere" key (kind 2) would read column 2. A kind the list does not use leaves the
  // text empty.
  for (Integer k = 1; k <= 4; ++k)
    if (OrdreEntitesServices[::ListeServices & 3][std::size_t(k - 1)] == genre) TexteColonneEntiteService(k, texte);
  return CelluleTexte(texte, 30);
}

std::string TexteValeurServiceCourante(const TColonneValeurServices& colonne) {
  const TFormatDureeService f = FormatDureeImpressionServices();
  const std::string& cle = colonne.Cle;
  std::string texte;
  // The family is tested first: the key of such a column is built from names entered as data and
  // could start like a standard key. A standard key that matches nothing below gives an empty
  // cell.
  if (colonne.Famille != 0) TexteDureeParIndexService(cle, f, texte);
  else if (Commence(cle, "ColDureeEnseignee"))
    FeriesServicesImprimes() ? TexteDureeSurOuvresService(f, texte) : TexteDureePlaceeService(f, texte);
  else if (Commence(cle, "ColDureeSurFeries")) TexteDureeSurFeriesService(f, texte);
  else if (Commence(cle, "ColDureeNonPlaces") || Commence(cle, "ColNonPlaces")) TexteDureeNonPlaceeService(f, texte);
  else if (Commence(cle, "ColDureePonderee")) TexteDureePondereeService(f, texte);
  else if (Commence(cle, "ColDureeTotale")) TexteDureeTotaleService(f, texte);
  else if (cle == "ColApportSP") TexteQuotaService(f, texte);
  else if (cle == "ColEcartApportSP") TexteEcartQuotaService(f, texte);
  return CelluleTexte(texte, 15);
}

std::string TexteTotalServiceImprime(const TColonneValeurServices& colonne) {
  std::string texte;
  ColonneTotalServices total{};
  // The same split as for a row's value: sub-family totals are found by key, standard ones through
  // their total column. A key without a total gives an empty cell.
  if (colonne.Famille != 0) TexteTotalRubriqueService(colonne.Cle, FormatDureeImpressionServices(), texte);
  else if (ColonneTotalDeCle(colonne.Cle, total)) texte = TexteTotalServices(total, TotauxServices(), FeriesServicesImprimes());
  return CelluleTexte(texte, 15);
}

// --- drawing -------------------------------------------------------------------------------------------

TDessinServices::TStyle TDessinServices::StyleNiveau(Integer niveau, Integer rang) {
  // For a label, `rang` is its index from 0; value cells pass 4, which is past every threshold and
  // so gives the level's full colours. At level 2, rank 1 is grey on white while rank 2 is black
  // on the scheme colour.
  TStyle s;
  switch (niveau) {
    case 0: s = {CouleurSchema(5), clWhite, true}; break;
    case 1: s = {rang < 1 ? clWhite : CouleurSchema(4), rang < 1 ? Gris : clBlack, true}; break;
    case 2: s = {rang < 2 ? clWhite : CouleurSchema(2), rang < 2 ? Gris : clBlack, true}; break;
    case 3: s = {clWhite, rang < 3 ? Gris : clBlack, false}; break;
    case NiveauTotauxServices: s = {CouleurSchema(6), clWhite, true}; break;
    default: break;
  }
  return s;
}

TDessinServices::TCelluleLibelle TDessinServices::CelluleLibelleDeNiveau(Integer niveau, Integer position,
                                                                       Integer nombre) {
  // Gives the position where the row's own label is written. With three labels, a level 1 row has
  // it at 2: position 1 stays open, 2 carries the text and 3 draws nothing, as the cell of 2 is
  // stretched over it. The cap by `nombre` keeps deeper levels on the last label when there are
  // few.
  const Integer s = niveau == 0 || niveau == NiveauTotauxServices ? 1 : std::min(niveau + 1, nombre);
  // A detail row writes each label of its level and beyond in its own cell
  // (the rooms' services show both the teacher and the diploma there).
  if (niveau == 3 && position > s) return TCelluleLibelle::Normale;
  return position < s ? TCelluleLibelle::Ouverte : position == s ? TCelluleLibelle::Normale : TCelluleLibelle::Rien;
}

void TDessinServices::DefinirColonnes(TQRVCLBande& bande, Integer page, const std::vector<Extended>& largeursLibelles,
                                      const std::vector<Extended>& largeursFixes, Extended largeurValeur) const {
  const Integer groupe = colonnes_.GroupeDePage(page);
  std::vector<TPlace> places;
  // Runs parallel to `places`: each step adds to both, and the callbacks are registered with the
  // same index.
  std::vector<Extended> largeurs;
  for (std::size_t i = 0; i < colonnes_.Libelles.size(); ++i) {
    TPlace p;
    p.Libelle = Integer(i);
    p.Cle = colonnes_.Libelles[i];
    places.push_back(p);
    largeurs.push_back(i < largeursLibelles.size() ? largeursLibelles[i] : 0);
  }
  for (std::size_t i = 0; i < colonnes_.Fixes.size(); ++i) {
    TPlace p;
    p.Fixe = Integer(i);
    p.Cle = colonnes_.Fixes[i].Cle;
    places.push_back(p);
    largeurs.push_back(i < largeursFixes.size() ? largeursFixes[i] : largeurValeur);
  }
  for (std::size_t i = 0; i < colonnes_.Valeurs.size(); ++i) {
    // The index kept is the one in the full list of columns, not the one in the group, because
    // source rows hold the texts of all groups.
    if (colonnes_.Valeurs[i].Groupe != groupe) continue;
    TPlace p;
    p.Valeur = Integer(i);
    p.Cle = colonnes_.Valeurs[i].Cle;
    places.push_back(p);
    largeurs.push_back(largeurValeur);
  }
  // Every page equally wide when the value columns take several pages.
  if (colonnes_.NombreGroupes() > 1)
    for (Integer k = colonnes_.Groupes[std::size_t(groupe - 1)]; k < colonnes_.TailleGroupe; ++k) {
      // Blank columns stand in for the missing ones: with groups of 3, 3 and 1, the pages of the
      // third group get two.
      places.emplace_back();
      largeurs.push_back(largeurValeur);
    }
  // The upper headings: a sub-family column under its family, the others
  // by the screen's titles; neighbours with the same upper text share it.
  for (std::size_t k = 0; k < places.size(); ++k) {
    TPlace& p = places[k];
    if (p.Valeur >= 0 && colonnes_.Valeurs[std::size_t(p.Valeur)].Famille != 0)
      p.Haut = PrefixeCleColonne(p.Cle);
    else if (!p.Cle.empty() && Titre)
      p.Haut = Titre(p.Cle, nullptr, TRect{}).Haut;
  }
  // A second pass, since a run is searched on both sides and needs the upper texts of all the
  // neighbours.
  for (std::size_t k = 0; k < places.size(); ++k) {
    TPlace& p = places[k];
    if (p.Haut.empty()) continue;
    const bool famille = p.Valeur >= 0 && colonnes_.Valeurs[std::size_t(p.Valeur)].Famille != 0;
    std::size_t debut = k, fin = k;
    // Equal text is not enough: a family column doesn't join a standard one, and two families with
    // the same name keep separate headings.
    auto meme = [&](const TPlace& q) {
      const bool qFamille = q.Valeur >= 0 && colonnes_.Valeurs[std::size_t(q.Valeur)].Famille != 0;
      return q.Haut == p.Haut && qFamille == famille &&
             (!famille || colonnes_.Valeurs[std::size_t(q.Valeur)].Famille ==
                              colonnes_.Valeurs[std::size_t(p.Valeur)].Famille);
    };
    while (debut > 0 && meme(places[debut - 1])) --debut;
    while (fin + 1 < places.size() && meme(places[fin + 1])) ++fin;
    // Every column of a run finds the same bounds: upper texts A, A, B give 1-2, 1-2 and 3-3. The
    // drawing can then leave the shared cell to the first column.
    p.DebutHaut = Integer(debut) + 1;
    p.FinHaut = Integer(fin) + 1;
  }
  const Integer nombreLibelles = Integer(colonnes_.Libelles.size());
  const Integer nombrePlaces = Integer(places.size());
  for (std::size_t k = 0; k < places.size(); ++k) {
    // Copied into the callback, which runs after this method has returned and `places` is gone.
    const TPlace place = places[k];
    const Integer position = Integer(k) + 1;
    bande.AjouterColonne(largeurs[k], [this, place, position, nombreLibelles, nombrePlaces](
                                          TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        if (ligne == 0) {
          // The period line over the whole page, on the first column.
          if (position != 1) return;
          TRect z = r;
          b.EtendueColonnes(z, 1, Cardinal(nombrePlaces));
          b.FondCellule(c, z, clWhite, true);
          b.CouleurTexte(c, clBlack, TFontStyles{fsBold});
          TQRVCLBande::EcrireTexte(c, z, TextePeriodeServices(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, ".");
          return;
        }
        if (place.Cle.empty()) return;
        const bool famille = place.Valeur >= 0 && colonnes_.Valeurs[std::size_t(place.Valeur)].Famille != 0;
        TTitreColonneServices t;
        // A sub-family column needs no title from the screen: its key holds the family name for
        // the upper row and the sub-family name for the lower one.
        if (famille) {
          t.Haut = place.Haut;
          t.Bas = SuffixeCleColonne(place.Cle);
        } else if (Titre) {
          t = Titre(place.Cle, c, r);
        }
        if (t.Haut.empty() && t.Bas.empty()) return;
        // With a lower text alone, a single cell covers both heading rows. It is drawn from row 1,
        // and row 2 leaves it untouched.
        if (t.Haut.empty()) {
          if (ligne != 1) return;
          TRect z = r;
          b.EtendueLignes(z, 1, 2);
          EcrireEntete(b, c, z, t.Bas);
          return;
        }
        if (ligne == 2) return EcrireEntete(b, c, r, t.Bas);
        // Only the first column of the run draws the upper cell, stretched to the last; the others
        // would paint over it.
        if (place.DebutHaut != position) return;
        TRect z = r;
        b.EtendueColonnes(z, Cardinal(place.DebutHaut), Cardinal(place.FinHaut));
        EcrireEntete(b, c, z, t.Haut);
        return;
      }
      if (!e.LigneLue) return;
      // Relies on the form having moved the table to the row being printed, which its Lire does.
      const TLigneServiceImprimee& l = lignes_.Courante();
      if (l.Vide || !l.Source) return;
      const bool finDePage = l.FinDePage || e.DerniereLignePage;
      if (place.Libelle >= 0) {
        const TCelluleLibelle genre = CelluleLibelleDeNiveau(l.Niveau, position, nombreLibelles);
        if (genre == TCelluleLibelle::Rien) return;
        const std::string& texte = l.Source->Libelles[std::size_t(place.Libelle)];
        if (genre == TCelluleLibelle::Ouverte) {
          // Open: sides only, no background; the labels written again,
          // grey, at the top of a page that continues their run.
          const Byte cotes = CoteBandeGauche | CoteBandeDroite | (finDePage ? CoteBandeBas : 0);
          if (l.RepriseEnPage) {
            b.CouleurTexte(c, Gris, l.Niveau < 3 ? TFontStyles{fsBold} : TFontStyles{});
            TQRVCLBande::EcrireTexte(c, r, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, true, ".");
          }
          TQRVCLBande::Cadre(c, r, cotes, clBlack);
          return;
        }
        TRect z = r;
        // Above detail level the label runs on to the last label column, over the positions that
        // draw nothing. Detail rows keep each label in its own cell.
        if (l.Niveau != 3) b.EtendueColonnes(z, Cardinal(position), Cardinal(nombreLibelles));
        const TStyle s = StyleNiveau(l.Niveau, position - 1);
        b.EcrireCellule(c, z, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, CadreComplet, s.Fond,
                        s.Gras ? TFontStyles{fsBold} : TFontStyles{}, s.Texte, true);
        return;
      }
      if (place.Fixe < 0 && place.Valeur < 0) return;  // a blank column
      const std::string& texte = place.Fixe >= 0 ? l.Source->Fixes[std::size_t(place.Fixe)]
                                                 : l.Source->Valeurs[std::size_t(place.Valeur)];
      TStyle s = StyleNiveau(l.Niveau, 4);
      // Red applies to detail rows only; headings and totals in the same column keep the colours
      // of their level.
      if (l.Niveau == 3 && !CleRouge.empty() && place.Cle == CleRouge) s.Texte = clRed, s.Gras = false;
      b.EcrireCellule(c, r, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CadreComplet, s.Fond,
                      s.Gras ? TFontStyles{fsBold} : TFontStyles{}, s.Texte, true);
    });
  }
}
