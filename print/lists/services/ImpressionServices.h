// What the services prints share (subjects, teachers, diplomas and rooms):
// the rows of the services list read once, as the services display shows
// them (viewmodel/settings/Services.h: nothing is computed again), the value columns
// cut into page groups, the row table that repeats the same services rows
// for each group of value columns, page after page, and the drawing of a
// page: the period line, the two heading rows, the label cells merged by
// the row's level, the colours of the levels from the skin's scheme.
//
//   TColonnesServices colonnes;
//   colonnes.Libelles = {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"};
//   colonnes.Fixes = {{"ColDureeEnseigneeSP"}};
//   colonnes.Valeurs = {{"ColDureeNonPlacesSP"}, ...};
//   DecouperGroupesServices(colonnes, 5);
//   std::vector<TLigneServiceSource> sources = LireLignesServicesImprimees(colonnes, lecteur);
//   TTableLignes<TLigneServiceImprimee> lignes;
//   PaginerServices(sources, R, colonnes.NombreGroupes(), totaux, true, lignes);
//   ...
//   dessin.DefinirColonnes(bande, NumeroBande);   // in OnDefinirColonne
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/modele/TableLignes.h"
#include "viewmodel/settings/Services.h"

class TCanvas;
class TQRVCLBande;
struct TEtatLigne;
struct TRect;

// A value column of a services print: a standard key, or a sub-family
// column (Famille not 0) whose key is "family/sub-family".
struct TColonneValeurServices {
  std::string Cle;
  Cardinal Famille = 0;
  Cardinal SousFamille = 0;
  Integer Groupe = 1;    // page group, from 1
  Integer Position = 1;  // in its group, from 1
  Integer Suite = 0;     // sub-family columns of the same family before it in its group
};

// The columns of a services print. The label columns (3 or 4: the family
// column, then the list's entity and its sub-levels in the display's order)
// and the fixed value columns come on every page; the value columns are cut
// into groups, one group per page.
struct TColonnesServices {
  std::vector<std::string> Libelles;
  std::vector<TColonneValeurServices> Fixes;
  std::vector<TColonneValeurServices> Valeurs;
  // Columns of each group (the last holds the rest); one group without
  // columns when there is no value column.
  std::vector<Integer> Groupes{0};
  Integer TailleGroupe = 0;  // 0: one group, whatever its size
  Integer NombreGroupes() const { return Integer(Groupes.size()); }
  // The group's columns, in order.
  std::vector<const TColonneValeurServices*> ColonnesDuGroupe(Integer groupe) const;
  // The group shown on page p (from 1): pages go round the groups.
  Integer GroupeDePage(Integer page) const;
};

// Numbers the value columns into groups of `taille` (0: one group): group,
// position, and for sub-family columns the run of their family in the
// group (restarting at a new family and at each group).
void DecouperGroupesServices(TColonnesServices& colonnes, Integer taille);

// A services row's texts, read once: the label texts in the order of the
// label columns, the fixed and the value columns' texts.
struct TLigneServiceSource {
  Integer Niveau = 0;
  std::vector<std::string> Libelles;
  std::vector<std::string> Fixes;
  std::vector<std::string> Valeurs;
};

// What a print reads of the current services row: the text of a label
// column, of a value column (fixed or not).
struct TLecteurServices {
  std::function<std::string(const std::string& cle)> Libelle;
  std::function<std::string(const TColonneValeurServices& colonne)> Valeur;
};
// The shown rows of the services list in display order, each read by the
// reader while it is the current row.
std::vector<TLigneServiceSource> LireLignesServicesImprimees(const TColonnesServices& colonnes,
                                                             const TLecteurServices& lecteur);

// A printed row. Level 0 to 3 as the services row's, 200 the totals row;
// a filler row (Vide) completes the last page of a group.
constexpr Integer NiveauTotauxServices = 200;
struct TLigneServiceImprimee {
  bool Vide = false;
  Integer Niveau = 0;
  Integer Groupe = 1;
  // Detail rows since the last first-sub-level row or page break.
  Integer RangDansGroupe = 0;
  // A page break fell inside the current run of detail rows.
  bool SuiteGroupe = false;
  // The row follows a page break inside a first-sub-level or detail run:
  // its labels are written again.
  bool RepriseEnPage = false;
  // The last row of its page.
  bool FinDePage = false;
  const TLigneServiceSource* Source = nullptr;
};

// The row table: for each page row of R services rows (the last one
// keeping room for the totals row when there is one), the same rows once
// per group; on the last page row, after each group's rows, the totals row
// (when given) and, with `completer`, filler rows up to a multiple of R.
// False, the table left empty, when not a row fits a page (R = 0).
bool PaginerServices(const std::vector<TLigneServiceSource>& sources, Cardinal lignesParPage, Integer groupes,
                     const TLigneServiceSource* totaux, bool completer, TTableLignes<TLigneServiceImprimee>& lignes);

// The period line of the heading: "SupConstDu1", the first day of the
// services display's period, "SupConstAu", its last day.
std::string TextePeriodeServices();

// Durations as the prints write them: hours and minutes, hours grouped by
// thousands.
TFormatDureeService FormatDureeImpressionServices();

// The texts of the current services row as the services display shows
// them, by column key of any of the four lists: a label column (family,
// subject, or the entity column of that kind in the list's order; empty
// on a family row) cut to 13 (family) or 30 characters, and a value column
// (placed, on working days when the holidays are counted apart, on
// holidays, not placed, weighted, total, contribution and its gap, a
// sub-family's duration) cut to 15.
std::string TexteLibelleServiceCourant(const std::string& cle);
std::string TexteValeurServiceCourante(const TColonneValeurServices& colonne);
// The totals of the teachers list in a value column (empty when the
// column has no total).
std::string TexteTotalServiceImprime(const TColonneValeurServices& colonne);
// Public holidays counted apart (the user's preference; never for rooms).
bool FeriesServicesImprimes();

// Drawing a page of a services print on the list report's band (three
// fixed lines: the period line, two heading rows). Each band keeps its own
// columns: the routines capture what they show.
struct TTitreColonneServices {
  std::string Haut;  // empty: the lower text spans both heading rows
  std::string Bas;
};
class TDessinServices {
 public:
  TDessinServices(const TColonnesServices& colonnes, const TTableLignes<TLigneServiceImprimee>& lignes)
      : colonnes_(colonnes), lignes_(lignes) {}
  // The heading of a label or standard value column by its key (a column
  // whose heading is empty draws no heading); a sub-family column is
  // headed by its family over the family's columns of the group and by
  // its sub-family below. Columns side by side with the same upper text
  // share one upper cell.
  std::function<TTitreColonneServices(const std::string& cle, TCanvas* c, const TRect& cellule)> Titre;
  // The detail rows' cells of this value column are red and plain.
  std::string CleRouge;
  // The band's columns for page `page` (from 1): the label columns, the
  // fixed value columns, the page's group, and blank columns up to the
  // group size when there are several groups. Widths in millimetres.
  void DefinirColonnes(TQRVCLBande& bande, Integer page, const std::vector<Extended>& largeursLibelles,
                       const std::vector<Extended>& largeursFixes, Extended largeurValeur) const;

  // The level colours of a cell of rank k (the label columns 0 to 3, the
  // value columns after them): background (a colour of the skin's scheme,
  // else white), text and weight.
  struct TStyle {
    TColor Fond = clWhite;
    TColor Texte = clBlack;
    bool Gras = false;
    bool operator==(const TStyle&) const = default;
  };
  static TStyle StyleNiveau(Integer niveau, Integer rang);

  // Which label cell draws at a level (band position p from 1, n label
  // columns): the position whose cell spans to the last label column, the
  // open cells before it (sides only), nothing after it; on a detail row
  // (level 3) each position from the fourth on is a cell of its own.
  enum class TCelluleLibelle : Byte { Ouverte, Normale, Rien };
  static TCelluleLibelle CelluleLibelleDeNiveau(Integer niveau, Integer position, Integer nombre);

 private:
  const TColonnesServices& colonnes_;
  const TTableLignes<TLigneServiceImprimee>& lignes_;
};
