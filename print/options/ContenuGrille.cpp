/*
 * Lays out a grid's courses for printing: which rows and columns appear, how rows gather into
 * labelled time segments, and where each course stands in its column. CalculerDisposition drives
 * the work: courses are sorted and grouped by overlap, their places are noted in the
 * TCoordsUtilesGrille they own, and that object then derives the rows and columns. Lanes and
 * printed times follow from those results. A caller then walks the courses with CoursSuivant and
 * reads PositionCours and HorairesCours for the current one. The availability matrix is a separate
 * store of cells.
 */
#include "print/options/ContenuGrille.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "data/resources/SupParametresPreferences.h"

// Keeps the values sorted and distinct, which the binary searches of Contient and Indice rely on.
// False means the value was already there.
bool TEnsembleCardinaux::Ajouter(Cardinal v) {
  auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), v);
  if (it != valeurs_.end() && *it == v) return false;
  valeurs_.insert(it, v);
  return true;
}

bool TEnsembleCardinaux::Contient(Cardinal v) const { return std::binary_search(valeurs_.begin(), valeurs_.end(), v); }

// The rank of a value in the sorted set, or -1 when absent: in {4, 9, 12}, 9 has rank 1.
Integer TEnsembleCardinaux::Indice(Cardinal v) const {
  auto it = std::lower_bound(valeurs_.begin(), valeurs_.end(), v);
  return it != valeurs_.end() && *it == v ? Integer(it - valeurs_.begin()) : -1;
}

Integer TypeSegmentsHoraires::Ajouter(Integer premiere, Cardinal derniere, const std::string& debut,
                                      const std::string& fin, Byte genre) {
  segments_.push_back({premiere, derniere, debut, fin, genre});
  return Integer(segments_.size()) - 1;
}

bool TypeSegmentsHoraires::AvecDeuxLibelles(Integer i) const {
  const TypeSegmentHoraire& s = Segment(i);
  return !s.LibelleDebut.empty() && !s.LibelleFin.empty();
}

// --- useful coordinates ---------------------------------------------------------------------

void TCoordsUtilesGrille::Vider() {
  for (TEnsembleCardinaux* e : {&colonnesAvecCours_, &occupees_, &debuts_, &fins_, &colonnes_, &lignes_}) e->Vider();
  tranches_.clear();
}

// The end noted is the last place occupied, not the one after it: start 10 with duration 3 notes
// start 10, end 12 and places 10, 11 and 12.
void TCoordsUtilesGrille::NoterCours(Cardinal debut, Cardinal duree) {
  debuts_.Ajouter(debut);
  fins_.Ajouter(debut + duree - 1);
  for (Cardinal p = debut; p < debut + duree; ++p) occupees_.Ajouter(p);
}

void TCoordsUtilesGrille::NoterColonne(Integer colonne) { colonnesAvecCours_.Ajouter(Cardinal(colonne)); }

// Relies on the places and columns noted beforehand by NoterCours and NoterColonne. When no column
// has a course, all the candidate columns are kept, even if only useful ones are asked for.
void TCoordsUtilesGrille::Calculer(const TOptionsImprimableGrille& options) {
  const TRenduGrille& r = options.RenduGrille;
  colonnes_.Vider();
  tranches_.clear();
  std::vector<Integer> candidates;
  ColonnesUtiles(options, candidates);
  for (Integer c : candidates)
    if (!r.SeulementTranchesUtiles || colonnesAvecCours_.EstVide() || colonnesAvecCours_.Contient(Cardinal(c)))
      colonnes_.Ajouter(Cardinal(c));
  for (Cardinal c : colonnes_.Valeurs()) tranches_.push_back(Integer(c));

  lignes_.Vider();
  const Cardinal n = creneauxParJour_;
  // A grid without courses ends here with no rows at all, while its columns are already set.
  if (occupees_.EstVide() && r.SeulementHorairesUtiles && r.MasquerHorairesSiVide) return;
  if (!r.SeulementHorairesUtiles || occupees_.EstVide()) {
    // The last hour walked lies in the day (a damaged setting may hold any
    // number: the rows of a day are all there is to show).
    const Cardinal derniere = std::min<Cardinal>(r.HeureFin, (n != 0 ? n : Cardinal(MaxPlacesParJour)) - 1);
    // A row is a place of the week, day times n plus hour: with n = 10, day 2 and hours 1 to 9
    // give rows 21 to 29. With n = 0 each day adds the same rows, and the set merges them.
    for (Cardinal d : r.JoursUtiles) {
      for (Cardinal h = r.HeureDebut; h <= derniere; ++h) lignes_.Ajouter(d * n + h);
      // The first and last hour shown of each day count as a start and an end, so that
      // SegmentSuivant breaks there even where no course does.
      if (n != 0 && !r.SeulementHorairesUtiles) {
        debuts_.Ajouter(d * n + r.HeureDebut);
        fins_.Ajouter(d * n + derniere);
      }
    }
  } else if (n == 0) {
    // Without a day in the rows, the range stays unbroken: occupied places 3, 4 and 8 give rows 3
    // to 8, within the hour limits. The set is sorted and not empty here, so its first and last
    // values are the extremes.
    const Cardinal premier = std::max(occupees_[0], r.HeureDebut);
    const Cardinal dernier = std::min(occupees_[occupees_.Nombre() - 1], r.HeureFin);
    for (Cardinal p = premier; p <= dernier; ++p) lignes_.Ajouter(p);
  } else {
    // With days in the rows, only occupied places become rows and the gaps are dropped. With n =
    // 10, place 23 is hour 3 of day 2.
    for (Cardinal p : occupees_.Valeurs()) {
      const Cardinal creneau = p % n;
      const Cardinal jour = p / n;
      if (creneau >= r.HeureDebut && creneau <= r.HeureFin &&
          std::find(r.JoursUtiles.begin(), r.JoursUtiles.end(), jour) != r.JoursUtiles.end())
        lignes_.Ajouter(p);
    }
  }
}

Cardinal TCoordsUtilesGrille::CreneauLigne(Integer ligne) const {
  const Cardinal p = lignes_[ligne];
  return creneauxParJour_ ? p % creneauxParJour_ : p;
}

Integer TCoordsUtilesGrille::JourLigne(Integer defaut, Integer ligne) const {
  // Without days in the rows the row tells nothing about the day, so the caller's default is
  // returned, raised to 0 if negative.
  if (!creneauxParJour_) return std::max(defaut, 0);
  return Integer(lignes_[ligne] / creneauxParJour_);
}

// Tells whether the start label of this place differs from the end label of the row shown just
// before it. The first row, or a place that is not a row, has nothing to compare with and gives
// true.
bool TCoordsUtilesGrille::HoraireFinDistinct(Cardinal position) {
  const Integer i = lignes_.Indice(position);
  if (i <= 0) return true;
  return LibelleHoraire(LibelleDebutCreneau, position, true) != LibelleHoraire(LibelleFinCreneau, lignes_[i - 1], true);
}

// Takes the next run of rows from curseurSegment_ and moves the cursor past it; the outputs are
// set only when it returns true. ListerSegments puts the cursor back to 0 before its loop.
bool TCoordsUtilesGrille::SegmentSuivant(Integer& premiere, Cardinal& derniere, std::string& debut, std::string& fin,
                                         Byte& genre) {
  const Integer n = lignes_.Nombre();
  if (curseurSegment_ >= n) return false;
  premiere = curseurSegment_;
  genre = premiere == 0 ? SegmentPremier : SegmentSuivantAutre;
  Integer dernier = premiere;
  // With days, a run stops after a noted end or before a noted start. Rows 0 to 5 with starts 0
  // and 3 and ends 2 and 4 give the runs 0-2, 3-4 and 5-5, the last without labels.
  if (AvecJours()) {
    const Cardinal p = lignes_[premiere];
    debut = debuts_.Contient(p) ? LibelleHoraire(LibelleDebutCreneau, p, true) : "";
    while (dernier != n - 1 && !fins_.Contient(lignes_[dernier]) && !debuts_.Contient(lignes_[dernier + 1])) ++dernier;
    fin = fins_.Contient(lignes_[dernier]) ? LibelleHoraire(LibelleFinCreneau, lignes_[dernier], true) : "";
    // When the next run starts with the same label as this one ends, the end label is dropped so
    // that the time is not given twice.
    if (dernier + 1 < n && debuts_.Contient(lignes_[dernier + 1]) &&
        LibelleHoraire(LibelleDebutCreneau, lignes_[dernier + 1], true) == fin)
      fin.clear();
  } else {
    debut = LibelleHoraire(LibelleDebutCreneau, lignes_[premiere], premiere == 0);
    // Without days, the labels themselves set the breaks: the run grows while neither the end of
    // its last row nor the start of the next row has a text.
    while (dernier != n - 1 && LibelleHoraire(LibelleFinCreneau, lignes_[dernier], false).empty() &&
           LibelleHoraire(LibelleDebutCreneau, lignes_[dernier + 1], false).empty())
      ++dernier;
    fin = LibelleHoraire(LibelleFinCreneau, lignes_[dernier], dernier == n - 1);
  }
  derniere = Cardinal(dernier);
  curseurSegment_ = dernier + 1;
  // The last run swaps SegmentSuivantAutre for SegmentDernier; a lone run keeps SegmentPremier
  // beside it.
  if (curseurSegment_ == n) genre = Byte((genre | SegmentDernier) & ~SegmentSuivantAutre);
  return true;
}

void TCoordsUtilesGrille::ListerSegments(TypeSegmentsHoraires& segments) {
  segments.Vider();
  curseurSegment_ = 0;
  Integer premiere;
  Cardinal derniere;
  std::string debut, fin;
  Byte genre;
  while (SegmentSuivant(premiere, derniere, debut, fin, genre)) segments.Ajouter(premiere, derniere, debut, fin, genre);
}

// --- courses of a grid ----------------------------------------------------------------------

TCoursDansGrille::TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> coords) : coords_(std::move(coords)) {}

// Refuses a second entry with the same column, start and course number. The display order is
// rebuilt at once, but groups and lanes stay as they were until CalculerDisposition runs.
bool TCoursDansGrille::AjouterCours(const TCoursGrille& cours) {
  for (const TCoursGrille& c : cours_)
    if (c.Colonne == cours.Colonne && c.Debut == cours.Debut && c.Cours == cours.Cours) return false;
  cours_.push_back(cours);
  ordre1_ = Ordre1();
  return true;
}

// Display order: column (signed), start, course number.
std::vector<Integer> TCoursDansGrille::Ordre1() const {
  // Indexes are sorted, not the courses, so cours_ keeps its order of insertion and the positions
  // in ordre1_ stay valid.
  std::vector<Integer> o(cours_.size());
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = Integer(i);
  std::stable_sort(o.begin(), o.end(), [&](Integer a, Integer b) {
    const TCoursGrille &x = cours_[a], &y = cours_[b];
    return std::tie(x.Colonne, x.Debut, x.Cours) < std::tie(y.Colonne, y.Debut, y.Cours);
  });
  return o;
}

// Lane order: group, half marker, sort keys, start, duration.
std::vector<Integer> TCoursDansGrille::Ordre2() const {
  std::vector<Integer> o(cours_.size());
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = Integer(i);
  std::stable_sort(o.begin(), o.end(), [&](Integer a, Integer b) {
    const TCoursGrille &x = cours_[a], &y = cours_[b];
    return std::tie(x.Groupe, x.Demi, x.CleA, x.CleB, x.Debut, x.Duree) <
           std::tie(y.Groupe, y.Demi, y.CleA, y.CleB, y.Debut, y.Duree);
  });
  return o;
}

// Numbers the clusters of overlapping courses in each column, walking ordre1_, which must be up to
// date. Courses at 0-3, 2-5 and 5-6 (end excluded) give groups 1, 1 and 2, since a course that
// merely touches the previous end starts a new group.
void TCoursDansGrille::CalculerGroupes() {
  coords_->Vider();
  Integer colonne = INT_MAX;
  bool premier = true;
  Cardinal fin = 0;
  Cardinal groupe = 0;
  for (std::size_t k = 0; k < ordre1_.size(); ++k) {
    TCoursGrille& c = cours_[ordre1_[k]];
    coords_->NoterCours(c.Debut, c.Duree);
    if (!premier && c.Colonne == colonne && c.Debut < fin) {
      fin = std::max(fin, c.Debut + c.Duree);
    } else {
      ++groupe;
      colonne = c.Colonne;
      coords_->NoterColonne(c.Colonne);
      fin = c.Debut + c.Duree;
    }
    premier = false;
    c.Groupe = groupe;
    // A linked course stretches its group to the end of the courses that follow it in the same
    // column under the same link. With link 7 at 0-2 and 6-8, the end becomes 8, so a course at 3
    // joins the group and the linked ones can share a lane.
    if (c.Lien) {
      Cardinal finLiee = fin;
      for (std::size_t j = k + 1; j < ordre1_.size(); ++j) {
        const TCoursGrille& s = cours_[ordre1_[j]];
        if (s.Colonne != c.Colonne) break;
        if (s.Lien == c.Lien && s.Debut >= finLiee) finLiee = s.Debut + s.Duree;
      }
      fin = std::max(fin, finLiee);
    }
  }
}

// Gives each course the first lane of its group where it fits. With equal sort keys, courses at
// 0-2, 0-4 and 2-4 (end excluded) take lanes 1, 2 and 1, so the group has two lanes. Ordre2 sorts
// by group first, which keeps the courses of a group together.
void TCoursDansGrille::CalculerCouloirs() {
  const std::vector<Integer> ordre = Ordre2();
  using Intervalles = std::vector<std::pair<Cardinal, Cardinal>>;
  std::vector<Intervalles> couloirs;
  std::size_t debutGroupe = 0;
  auto libre = [](const Intervalles& couloir, Cardinal s, Cardinal e) {
    return std::none_of(couloir.begin(), couloir.end(),
                        [&](const auto& iv) { return s < iv.second && iv.first < e; });
  };
  // The number of lanes is known only once the whole group is placed, so it is written back to its
  // courses here. A group of one keeps the values set at its start.
  auto finirGroupe = [&](std::size_t fin) {
    if (fin - debutGroupe <= 1) return;
    for (std::size_t j = debutGroupe; j < fin; ++j) {
      cours_[ordre[j]].NombreCouloirs = Cardinal(couloirs.size());
      cours_[ordre[j]].Seul = 0;
    }
  };
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    TCoursGrille& c = cours_[ordre[k]];
    if (k == 0 || c.Groupe != cours_[ordre[k - 1]].Groupe) {
      // The previous group must be closed before the lanes are cleared, because it takes its lane
      // count from them.
      finirGroupe(k);
      debutGroupe = k;
      c.NombreCouloirs = 1;
      c.Seul = 1;
      couloirs.clear();
    }
    // A lane already set means that an earlier linked course placed this one. CalculerDisposition
    // resets lanes to 0 first; otherwise old lanes would be kept.
    if (c.Couloir != 0) continue;
    const Cardinal s = c.Debut, e = c.Debut + c.Duree;
    std::size_t l = 0;
    while (l < couloirs.size() && !libre(couloirs[l], s, e)) ++l;
    if (l == couloirs.size()) couloirs.emplace_back();
    couloirs[l].emplace_back(s, e);
    c.Couloir = Cardinal(l + 1);
    if (!c.Lien) continue;
    // Linked courses of the group are drawn into the same lane where it is free. One that overlaps
    // something there is left for its own turn in the outer loop.
    for (std::size_t j = k + 1; j < ordre.size() && cours_[ordre[j]].Groupe == c.Groupe; ++j) {
      TCoursGrille& lie = cours_[ordre[j]];
      if (lie.Lien != c.Lien || lie.Couloir != 0) continue;
      if (!libre(couloirs[l], lie.Debut, lie.Debut + lie.Duree)) continue;
      couloirs[l].emplace_back(lie.Debut, lie.Debut + lie.Duree);
      lie.Couloir = c.Couloir;
    }
  }
  finirGroupe(ordre.size());
}

// Clears the start time of courses that begin on the first row, and the end time of those that
// finish on the last. With days in the rows, the edges of each day count too. The rows must have
// been calculated before.
void TCoursDansGrille::CalculerHoraires() {
  TCoordsUtilesGrille& g = *coords_;
  TEnsembleCardinaux debuts, fins;
  const Integer n = g.NombreLignes();
  if (n > 0) {
    debuts.Ajouter(g.PositionLigne(0));
    fins.Ajouter(g.PositionLigne(n - 1));
    if (g.AvecJours())
      for (Integer i = 1; i < n; ++i)
        if (g.JourLigne(0, i) != g.JourLigne(0, i - 1)) {
          debuts.Ajouter(g.PositionLigne(i));
          fins.Ajouter(g.PositionLigne(i - 1));
        }
  }
  for (TCoursGrille& c : cours_) {
    c.AfficherDebut = !debuts.Contient(c.Debut);
    c.AfficherFin = !fins.Contient(c.Debut + c.Duree - 1);
    c.FinDistincte = g.HoraireFinDistinct(c.Debut + c.Duree);
  }
}

// The order of the steps matters: grouping notes the places from which Calculer derives the rows,
// lanes need the group numbers, and the times need the rows.
void TCoursDansGrille::CalculerDisposition(const TOptionsImprimableGrille& options) {
  ordre1_ = Ordre1();
  for (TCoursGrille& c : cours_) c.Couloir = 0;
  CalculerGroupes();
  coords_->Calculer(options);
  CalculerCouloirs();
  if (options.HorairesAffiches == HorairesDansCours && !cours_.empty()) CalculerHoraires();
  AllerAuDebut();
}

// At the end the cursor is parked after the last course, so Courant returns null and further calls
// keep returning false.
bool TCoursDansGrille::CoursSuivant() {
  if (curseur_ + 1 >= Integer(ordre1_.size())) {
    curseur_ = Integer(ordre1_.size());
    return false;
  }
  ++curseur_;
  return true;
}

const TCoursGrille* TCoursDansGrille::Courant() const {
  if (curseur_ < 0 || curseur_ >= Integer(ordre1_.size())) return nullptr;
  return &cours_[ordre1_[curseur_]];
}

TPositionCours TCoursDansGrille::PositionCours() const {
  TPositionCours p;
  const TCoursGrille* c = Courant();
  if (!c) return p;
  p.Colonne = coords_->IndiceColonne(c->Colonne);
  p.Ligne = coords_->IndiceLigne(c->Debut);
  p.Duree = c->Duree;
  // Width and offset are fractions of the column: lane 2 of 3 gives a width of 1/3 and an offset
  // of 1/3. The minimum of 1 avoids a division by zero when no lane count is set.
  p.Largeur = 1.0L / std::max<Cardinal>(c->NombreCouloirs, 1);
  Cardinal couloir = std::max<Cardinal>(c->Couloir, 1);
  // A course alone in its group but marked as a half takes half the column; with Demi at 2 it goes
  // in the second half, at offset 1/2.
  if (c->Seul && c->Demi > 0) {
    p.Largeur /= 2;
    if (c->Demi == 2) couloir = 2;
  }
  p.Decalage = (couloir - 1) * p.Largeur;
  return p;
}

void TCoursDansGrille::HorairesCours(std::string& debut, std::string& fin, bool& finDistincte) const {
  debut.clear();
  fin.clear();
  finDistincte = false;
  const TCoursGrille* c = Courant();
  if (!c) return;
  if (c->AfficherDebut) debut = coords_->LibelleHoraire(LibelleDebutCreneau, c->Debut, true);
  // The end label is asked for the last place occupied, hence the minus 1.
  if (c->AfficherFin) fin = coords_->LibelleHoraire(LibelleFinCreneau, c->Debut + c->Duree - 1, true);
  finDistincte = c->FinDistincte != 0;
}

Integer MargeInterieureCours(const TOptionsImprimableGrille& options) {
  if (options.RenduGrille.LargeurMargeInterieureMm <= 0) return 3;
  return options.RenduGrille.MargeInterieure();
}

// Rebuilds all the cells, so earlier contents are lost and pointers obtained from Cellule no
// longer hold. Negative sizes count as 0.
void TMatriceDisponibilites::Dimensionner(Integer lignes, Integer colonnes) {
  lignes_ = std::max(lignes, 0);
  colonnes_ = std::max(colonnes, 0);
  cellules_.clear();
  cellules_.resize(std::size_t(lignes_) * std::size_t(colonnes_));
  for (auto& c : cellules_) c = CreerCellule();
}

// Cells are stored row by row: with 5 columns, row 2 and column 3 is cell 13. Indexes outside the
// matrix give null, which callers must test. The matrix keeps ownership of the cell.
TCelluleDisponibilites* TMatriceDisponibilites::Cellule(Integer ligne, Integer colonne) {
  if (ligne < 0 || colonne < 0 || ligne >= lignes_ || colonne >= colonnes_) return nullptr;
  auto& c = cellules_[std::size_t(ligne) * std::size_t(colonnes_) + std::size_t(colonne)];
  if (!c) c = CreerCellule();
  return c.get();
}

// Builds the grid's courses only to see whether there are any, then discards them; a source that
// gives no iterator counts as having none.
bool GrilleCouranteSansCours(TSourcesGrilles& source, const TOptionsImprimableGrille& options) {
  std::unique_ptr<TCoursDansGrille> cours = source.CreerCoursDansGrille(options);
  if (!cours) return true;
  cours->Initialiser(options, true);
  return cours->EstVide();
}
