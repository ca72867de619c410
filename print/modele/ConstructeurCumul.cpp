/*
 * Turns computed course tables into the flat rows of a print, either one table per resource or one
 * for all of them gathered together. Construire grows the set S, builds the table on the passes
 * that print, takes the line order from Ordre and adds a TLigneCumul per line, followed by the
 * group rows of the component detail. Pages follow from the row count alone, so a row's place is
 * worked out before it is added, and page filling and page recording come after the rows.
 */
#include "print/modele/ConstructeurCumul.h"

#include <algorithm>
#include <tuple>

#include "data/courses/SupCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/CoursRessource.h"
#include "framework/Traduction.h"
#include "print/modele/TableLignes.h"
#include "viewmodel/lists/PeriodeCours.h"

namespace {

// Puts a boolean back when the scope ends, an exception included.
class TGardeBooleen {
 public:
  explicit TGardeBooleen(bool& b) : b_(b), valeur_(b) {}
  ~TGardeBooleen() { b_ = valeur_; }
  TGardeBooleen(const TGardeBooleen&) = delete;
  TGardeBooleen& operator=(const TGardeBooleen&) = delete;

 private:
  bool& b_;
  bool valeur_;
};

// Keeps v sorted and without duplicates, which the binary search itself relies on: 5 put into {3,
// 8} gives {3, 5, 8}, and a second 5 changes nothing.
void InsererTrie(std::vector<Cardinal>& v, Cardinal x) {
  auto i = std::lower_bound(v.begin(), v.end(), x);
  if (i == v.end() || *i != x) v.insert(i, x);
}

// 0 stands for none. This and RessourceDePositionIndex1 must use the same index, because
// Construire stores positions in its group set and later turns them back into resources.
Cardinal PositionRessource(Cardinal ressource) {
  return ressource && Ressources() ? XiPositionDeFiche(Ressources(), ressource, IndexRessources::GenrePartitionNom)
                                   : 0;
}
Cardinal RessourceDePositionIndex1(Cardinal position) {
  return position && Ressources() ? XiFicheALaPosition(Ressources(), position, IndexRessources::GenrePartitionNom)
                                  : 0;
}
// A null or unreadable resource gives 0xFF instead of the zero of an unfilled record.
Byte GenreDe(Cardinal ressource) {
  TFicheRessource f{};
  return ressource && XiCopierFiche(Ressources(), ressource, &f) ? f.Genre : Byte(0xFF);
}

// The resource a line's relation (position in the relations' names index)
// stands for.
Cardinal RessourceDeRelation(Cardinal position) {
  if (!RelationsRessources() || position == 0) return 0;
  const Cardinal n = XiFicheALaPosition(RelationsRessources(), position, IndexRelationsRessources::Noms);
  TFicheRelationRessource f{};
  return n && XiCopierFiche(RelationsRessources(), n, &f) ? f.Ressource2 : 0;
}

// The lines to print in order: in cumulated order the shown ones first
// (their count in `montrees`), in chronological order every line by
// resource, level, date, place and course.
std::vector<Cardinal> Ordre(const TTableCoursDeRessource& t, Byte tri, Cardinal& montrees) {
  std::vector<Cardinal> ordre;
  if (tri != 0) {
    ordre = t.OrdreAffichage();
    montrees = Cardinal(std::count_if(ordre.begin(), ordre.end(), [&](Cardinal n) { return t.Ligne(n).Affichee; }));
    return ordre;
  }
  ordre.resize(t.Nombre());
  for (Cardinal n = 1; n <= t.Nombre(); ++n) ordre[n - 1] = n;
  auto cle = [&](Cardinal n) {
    const TLigneCoursDeRessource& l = t.Ligne(n);
    return std::make_tuple(l.Rattachement, l.Relation, l.Niveau, l.Date, l.Place, l.Cours);
  };
  // Lines equal on all six fields keep their numbering order, so the print does not vary between
  // runs.
  std::stable_sort(ordre.begin(), ordre.end(), [&](Cardinal a, Cardinal b) { return cle(a) < cle(b); });
  montrees = t.Nombre();
  return ordre;
}

// Student numbers are looked up in Eleves(), those of the other kinds in Ressources(); a table
// that is not there or a failed copy gives false.
bool Lisible(TGenreImpCours genre, Cardinal r) {
  if (genre == TGenreImpCours::Etudiants) {
    TFicheEleve e{};
    return Eleves() && XiCopierFiche(Eleves(), r, &e);
  }
  TFicheRessource f{};
  return Ressources() && XiCopierFiche(Ressources(), r, &f);
}

}  // namespace

// Construire starts its course and group rows from this row too: a course row overwrites the type
// text, a group row keeps it.
TLigneCumul TConstructeurImpressionCumul::LigneVide() const {
  TLigneCumul l;
  l.TexteType = TraduireCle("SupConstAucun1");
  return l;
}

void TConstructeurImpressionCumul::Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources,
                                              Cardinal lignesParPage) {
  LignesParPage = lignesParPage;
  TGardePosition position(UniteRessources);
  // Options is a reference to the caller's object, so the value forced below has to be undone on
  // every way out.
  TGardeBooleen garde(Options.AvecUneRessourceParPage);
  if (genre != TGenreConstruction::Simple) Options.AvecUneRessourceParPage = true;
  const TParametresUtilisateur* u = ParametresUtilisateur();
  const TypeDomaineHebdomadaire semaines =
      u ? u->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
  const bool teachers = Genre == TGenreImpCours::Enseignants;
  const bool diplomes = Genre == TGenreImpCours::Diplomes;
  const bool detail = Options.AvecCumulDetailComposante && (teachers || Genre == TGenreImpCours::Regroupements);

  std::vector<Cardinal> S;
  Cardinal P = 0;
  for (std::size_t k = 0; k < ressources.size(); ++k) {
    const Cardinal r = ressources[k];
    // A teacher left out adds no row and leaves P unchanged, so the next one's pages still count
    // from the last page filled. One resource per page is in force in these runs, so no gathered
    // set is lost by skipping.
    if (teachers && genre != TGenreConstruction::Simple &&
        !Options.Email.EstConcernee(r, GenreConcerneProfesseur, Integer(genre)))
      continue;
    if (Options.AvecUneRessourceParPage) S.clear();
    InsererTrie(S, r);
    const bool derniere = k + 1 == ressources.size();
    // Without one resource per page, the earlier passes only gather: for three resources the table
    // is built once, on the third, with all of them in S.
    if (!((Lisible(Genre, r) && Options.AvecUneRessourceParPage) || derniere)) {
      P = NumeroPage(NombreLignes());
      continue;
    }
    TTableCoursDeRessource t;
    ConstruireCoursDeRessources(t, Byte(Genre), S, Options.TriListe, Options.NiveauCumul, ModeFamille, semaines,
                                Options.DateDebut, Options.DateFin);
    Cardinal n = 0;
    const std::vector<Cardinal> ordre = Ordre(t, Options.TriListe, n);
    // Filled across all the lines of the table and printed after them; holding index positions
    // makes the groups come out in that index's order, each once.
    std::vector<Cardinal> C;  // groups of the component detail, resources' index 1
    std::string precedent = Derniere().TexteRessource;
    for (Cardinal i = 1; i <= n; ++i) {
      const Cardinal numero = ordre[i - 1];
      const TLigneCoursDeRessource& l = t.Ligne(numero);
      TLigneCumul x = LigneVide();
      const Cardinal rang = NombreLignes() + 1;
      const std::string ressource = TexteRessourcesCoursDeRessource(t, numero, Byte(Genre));
      if (teachers) x.NomRessourceEntete = CelluleTexte(ressource, 255);
      // rang is the number this row will take once added. With 40 rows per page, row 80 gets 3, as
      // does the table's last line wherever it falls; the test against 0 protects the modulo.
      x.GenreLigne = i == n || (LignesParPage != 0 && rang % LignesParPage == 0) ? 3 : 1;
      x.Niveau = l.Niveau;
      x.HorsDecompte = l.HorsDecompte;
      if (l.Cours != 0) {
        TypeCours c{};
        if (XiCopierFiche(TableCours(), l.Cours, &c)) x.EtatCours = c.Etat;
      }
      TColor couleur = clWhite;
      x.TexteType = CelluleTexte(TexteTypeCoursDeRessource(l, ModeFamille, &couleur), 100);
      x.CouleurType = couleur;
      x.TexteMatiere = CelluleTexte(TexteMatiereCoursDeRessource(l), 100);
      x.TexteSalles = CelluleTexte(TexteDetailsCoursDeRessource(t, numero, 2), 100);
      x.TexteAutresRessources = CelluleTexte(TexteDetailsCoursDeRessource(t, numero, 1), 255);
      // A line out of the count shows a short mark in place of its hours, except at level 3, which
      // keeps them.
      x.TexteDuree = CelluleTexte(l.HorsDecompte && l.Niveau != 3 ? TraduireCle("SupColonHSCourt")
                                                                   : TexteHeuresCoursDeRessource(l),
                                  30);
      x.TexteDate = CelluleTexte(TextePlaceCoursDeRessource(l), 50);
      // The date is tested first so that EstJourFerie is not asked about days after
      // DerniereDateBase().
      if (l.Cours != 0 && l.Date <= DerniereDateBase() && EstJourFerie(l.Date)) x.Ferie = 255;
      x.TexteRessource = CelluleTexte(ressource, 255);
      if (teachers || diplomes) {
        // Only a diploma's level 0 line can hide its expected hours: it shows them when some are
        // expected, the gap is 0 and PrevuesSeules is not set. With Prevues 600 and Ecart 20,
        // TexteApport stays empty and Alerte becomes 1, unless HorsDecompte is set, in which case
        // the gap text is written instead.
        const bool pur = l.Prevues > 0 && l.Ecart == 0 && !l.PrevuesSeules;
        const bool montre = !(diplomes && l.Niveau == 0 && !pur);
        if (montre) x.TexteApport = CelluleTexte(TextePrevuesCoursDeRessource(l), 30);
        if (montre || l.HorsDecompte)
          x.TexteEcart = CelluleTexte(TexteEcartCoursDeRessource(l), 30);
        else
          x.Alerte = 1;
        if (teachers) {
          x.TexteEcartPonderation = CelluleTexte(TexteGainPonderationCoursDeRessource(l), 30);
          x.TexteTotal = CelluleTexte(TexteHeuresPondereesCoursDeRessource(l), 30);
        }
      }
      const bool avecDetail = detail && (teachers || l.Niveau == 0);
      if (avecDetail) {
        // A teacher's groups come from the detail list of each line; for the other kind the
        // resource of the level 0 line is itself the group.
        if (teachers) {
          for (Cardinal p : t.Listes(numero).Details1)
            if (GenreDe(RessourceDePositionIndex1(p)) == GenreGroupe) InsererTrie(C, p);
        } else {
          const Cardinal g = RessourceDeRelation(l.Relation);
          if (GenreDe(g) == GenreGroupe) InsererTrie(C, PositionRessource(g));
        }
        // The 2 counts the last course line and the blank row before the groups. With 40 rows per
        // page, rang 37 and 2 groups, 37 + 2 + 2 exceeds 40: the block goes to the next page, so
        // this next-to-last line closes its own.
        if (!C.empty() && i + 1 == n && LignesParPage != 0 &&
            rang % LignesParPage + C.size() + 2 > LignesParPage)
          x.GenreLigne = 3;
      }
      x.NouvelleRessource = Options.TriListe == 0 && x.TexteRessource != precedent ? 1 : 0;
      precedent = x.TexteRessource;
      Ajouter(x);
      // Has to follow Ajouter, because GarderEnsemble measures from the rows already added; called
      // earlier, it would carry this line over as well.
      if (avecDetail && !C.empty() && i + 1 == n) GarderEnsemble(Cardinal(C.size()) + 2);
    }
    if (detail && !C.empty()) {
      AjouterLignesVides(1);
      for (Cardinal p : C) {
        const Cardinal g = RessourceDePositionIndex1(p);
        TLigneCumul x = LigneVide();
        x.GenreLigne = 2;
        std::string texte = NomRessourceNumero(g);
        // TexteMembresDuGroupe is not told which group to use, so g is read first; a group with no
        // members, or one that cannot be read, prints its name alone.
        if (NombreMembresDuGroupe(g) > 0 && XiLire(Ressources(), g)) texte += " : " + TexteMembresDuGroupe(", ");
        (teachers ? x.TexteComposanteEnseignant : x.TexteComposanteGroupe) = CelluleTexte(texte, 255);
        Ajouter(x);
      }
    }
    if (Options.AvecUneRessourceParPage) CompleterPage();
    // P still holds the last page before this resource, so it must be refreshed only after the
    // pages are noted.
    if (genre == TGenreConstruction::Courriel) NoterPagesRessource(r, P);
    P = NumeroPage(NombreLignes());
  }
}
