// The row builder of the course list print: one block of rows per course,
// the course's attributes on its first row and its teachers, groups or
// classes and rooms one per row beneath; on demand the course's weeks are
// cut into periods or into teaching sessions, one block per group of weeks.
// Blocks are kept on one page when they fit one, cut at each page end when
// they do not. No Qt here: the print screen reads each course into a
// TCoursImprime and calls AjouterCours in the print order; its cell routines
// then read the rows back.
//
//   TConstructeurLignesCours b(options);
//   for (...) b.AjouterCours(cours);
//   b.Lignes.Aller(n); b.Lignes.Courante() ...
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/modele/TableLignes.h"

// Columns of the print, numbered as the course columns (1..25).
enum TColonneCoursListe : Byte {
  kColRegroupement = 1, kColDuree, kColDureePlacee, kColDureeAnnuelle, kColPeriode, kColJourHeure,
  kColFractionnement, kColMobile, kColEtat, kColTypologie, kColCouleur, kColMatiere, kColProf, kColClasse,
  kColSalle, kColSite, kColEff, kColEffCalcule, kColPond, kColPondT2, kColProprietaire, kColMemo,
  kColDernierModifiant, kColDateModif, kColDerniereModif
};
constexpr int kNombreColonnesCours = 26;  // 0 unused, 1..25

// Font style bits of a cell.
constexpr Byte kStyleGras = 1, kStyleItalique = 2, kStyleSouligne = 4;
// Sides of a block's frame.
constexpr Byte kCoteHaut = 8, kCoteDroit = 4, kCoteBas = 2, kCoteGauche = 1;
constexpr Byte kCotesFerme = 15, kCotesOuvertBas = 13, kCotesOuvertHaut = 7, kCotesOuverts = 5;

// The texts of a row, by column, in one buffer (a row holds few texts).
class TTextesLigneCours {
 public:
  std::string_view operator[](int colonne) const;
  // Sets the column's text, cut to the column's width.
  void Definir(int colonne, const std::string& texte);
  void Vider() { *this = TTextesLigneCours(); }

 private:
  std::string texte_;
  std::array<Word, kNombreColonnesCours> fins_{};
};

struct TLigneCours {
  Cardinal NumeroLigne = 0;
  // 0 first row of a block (or of a page's part of a long block),
  // 1 continuation row, 2 blank row.
  Byte Genre = 2;
  TTextesLigneCours Textes;  // column 7: "F"/"V", column 9: state text, in black and white
  TColor CouleurSite = clWhite;
  bool AUnSite = false, SiteDetermine = true, SiteItalique = false, CapaciteInsuffisante = false;
  bool Fixe = false, ProtectionAffichee = false, Protege = false;
  bool AfficherFractionnement = false, AfficherEtat = false;
  Byte Etat = 0;
  std::array<Byte, kNombreColonnesCours> Styles{};
  std::array<TColor, kNombreColonnesCours> CouleursPolice{};
  std::array<TColor, kNombreColonnesCours> Fonds{};
  TColor CouleurTypologie = clWhite, CouleurMatiere = clWhite;
  // 0 simple course, 1 parent, 2 child, 3 last child of its parent in the
  // block's last group.
  Byte Indentation = 0;
  Cardinal Etendue = 0;  // rows of the block (or page part) a first row stands for
  Byte Cotes = kCotesFerme;
  bool LigneDuBas = false;

  TLigneCours() { Fonds.fill(clWhite); }
};

// One teacher, group, class, part or room of a course.
struct TRessourceCoursImprimee {
  std::string Nom;
  TypeDomaineHebdomadaire Semaines;  // its link's weeks within the course's weeks
  Cardinal Liens = 1;                // rooms: links of the room to the course
  Byte Genre = 0;                    // groups column: 0 class, 1 group, 2 TD or option part
};

// An attribute written by the kind rule: a simple course writes it, a parent
// only when it is common to it and all its children, a child only when not.
struct TAttributCours {
  std::string Texte;
  bool Commun = false;
};

// What the rows need of one course, read by the print screen.
struct TCoursImprime {
  Byte Genre = 2;  // 0 parent, 1 child, 2 simple
  Byte Etat = 2;   // placement state 0..5
  bool Mobile = false, Variable = false;
  Byte GenreVariabilite = 0;
  Byte IndicateursRegroupement = 0;  // grouping flags (bits 1 and 2 colour the bar of families)
  bool DernierFils = false;          // last child of its parent in the display order
  Integer Jour = 1;                  // placed day, 1 Monday .. 7
  Integer NombreSeances = 0;
  // W: the working weeks within the course's weeks (placed or requested).
  TypeDomaineHebdomadaire Semaines;
  TypeDomaineHebdomadaire SemainesCours;  // all the course's weeks of that kind
  TColor CouleurEtat = clBlack;

  TAttributCours Duree, Effectif, EffectifCalcule, Typologie, PonderationT2, Ponderation, Site, Memo;
  TColor CouleurTypologie = clWhite;
  bool SiteConnu = false, SiteDetermine = true;
  TColor CouleurSite = clWhite;
  std::string Regroupement, DureePlacee, DureeAnnuelle, JourHeure, Matiere, Proprietaire, DernierModifiant,
      DateModif, DerniereModif;
  TColor CouleurMatiere = clWhite, CouleurCours = clWhite;
  bool Protection = false, ProtegeContreUtilisateur = false;
  bool CapaciteInsuffisante = false;
  std::vector<TRessourceCoursImprimee> Professeurs, Classes, Salles;

  bool EstPlace() const { return Etat == 1 || Etat == 2 || Etat == 5; }
  // Placed, or to place while neither variable nor mobile: its sessions have dates.
  bool DatesFixes() const { return EstPlace() || (Etat == 3 && !Variable && !Mobile); }
  bool MobileNonPlace() const { return Mobile && (Etat == 0 || Etat == 3 || Etat == 4); }
};

struct TOptionsLignesCours {
  bool ParPeriode = false, ParSeance = false, Redondance = false, NoirEtBlanc = false;
  Cardinal LignesParPage = 1;  // at least 1: the screen refuses a smaller page
  bool PeriodeImprimee = true;
  bool ProfImprime = true, ClasseImprimee = true, SalleImprimee = true;
  bool RegroupementEnTete = false;  // the print's first sort key is the grouping column
  TDateTime PremiereDate = 0;       // the base's first date (Monday of week 1)
  // "n séance mobile" / "n séances mobiles" without the number.
  std::string TexteSeanceMobile = "séance mobile", TexteSeancesMobiles = "séances mobiles";
};

// The state texts of the black and white print, states 0..5.
const std::string& TexteEtatCoursImprime(Byte etat);
// Modification date: empty before 1995 (day numbers below 34,700), the time
// alone on `aujourdhui`, else date and time.
std::string TexteDateModificationCours(TDateTime date, TDateTime aujourdhui);
// The runs of W cut where each resource starts or stops taking part.
std::vector<TypeDomaineHebdomadaire> DecouperParPeriodes(const TypeDomaineHebdomadaire& semaines,
                                                         const TypeDomaineHebdomadaire& semainesCours,
                                                         const std::vector<const TRessourceCoursImprimee*>& ressources);
// The longest runs of weeks of W (gaps allowed) with the same resources.
std::vector<TypeDomaineHebdomadaire> DecouperParSeances(const TypeDomaineHebdomadaire& semaines,
                                                        const std::vector<const TRessourceCoursImprimee*>& ressources);

class TConstructeurLignesCours {
 public:
  explicit TConstructeurLignesCours(const TOptionsLignesCours& options) : Options(options) {}

  const TOptionsLignesCours Options;
  TTableLignes<TLigneCours> Lignes;

  // The blocks of one course, after the previous ones.
  void AjouterCours(const TCoursImprime& cours);
  // The period text of row r (from 1) of a block over the weeks g.
  std::string TexteSeancesCours(const TCoursImprime& cours, Cardinal r, const TypeDomaineHebdomadaire& g) const;

 private:
  struct TGroupe {
    TypeDomaineHebdomadaire Semaines;
    std::vector<const TRessourceCoursImprimee*> Prof, Classe, Salle;
    bool Dernier = true;
    Byte Cotes = kCotesFerme;
  };
  void AjouterGroupeDeSemaines(const TCoursImprime& c, const TGroupe& g);
  TLigneCours& NouvelleLigne();
  void RemplirPremiereLigneCours(const TCoursImprime& c, const TGroupe& g, Cardinal r, Cardinal etendue, Byte cotes);
  void AppliquerCouleursEtat(const TCoursImprime& c, TLigneCours& l) const;
  void AppliquerIndentation(const TCoursImprime& c, const TGroupe& g, TLigneCours& l) const;
  void EcrireRessources(const TGroupe& g, Cardinal r, TLigneCours& l) const;

  bool premierCours_ = true;
  std::string regroupementPrecedent_;
  bool couleurA_ = true;
};
