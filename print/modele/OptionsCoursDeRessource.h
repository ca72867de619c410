// The options of a resource's course list (Qt-free), printed either cumulated by
// level (TOptionsCumul) or as a timetable written as a list (TOptionsOWK),
// and the three kinds these reports carry. The print screen keeps one
// property subtree per report kind ("CoursCumules", "EmploiDuTemps") and
// passes it to LireProprietes and EcrireProprietes; the period (DateDebut,
// DateFin, Semaines) is set by the screen and never stored.
//
//   TOptionsOWK o;                          // Semaines: the user's weeks
//   o.LireProprietes(SousArbre(p, "EmploiDuTemps"));
//   o.DateDebut = debut; o.DateFin = fin;
#pragma once

#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "framework/Semaines.h"
#include "mail/print/OptionsEmail.h"
#include "print/options/ImpressionCommunZV.h"

// The classes printed by a course list: teachers, diplomas, students,
// groups (the print key's kind).
enum class TGenreImpCours : Byte { Enseignants = 3, Diplomes = 4, Etudiants = 5, Regroupements = 6 };

// What one build of the rows holds: the e-mail run (the resources that
// receive a mail), the printed part of a mailing (those to print rather
// than, or as well as, mail), or a plain run (print, preview, PDF).
enum class TGenreConstruction : Byte { Courriel = 0, PartieImprimee = 1, Simple = 2 };

// The resource kind of a print kind: teachers GenreProfesseur, diplomas
// GenreClasse, students GenreEleve, groups GenreGroupe.
TGenreRessource GenreRessourceDeGenreImpCours(TGenreImpCours genre);

class TOptions {
 public:
  TOptions();
  virtual ~TOptions() = default;
  TOptions(const TOptions&) = delete;
  TOptions& operator=(const TOptions&) = delete;

  // The mail of the lists: recipients, texts, the teachers and students of
  // each resource; its keys are read and written first.
  TOptionsEmail Email;
  TDateTime DateDebut = 0;  // not stored
  TDateTime DateFin = 0;    // not stored
  // Not stored: a copy of the user's displayed weeks when made.
  TypeDomaineHebdomadaire Semaines{};
  bool AvecRegroupementCoursComposante = false;
  bool AvecDate = false;
  bool AvecNumeroSemaine = false;

  // Reads Email's keys, then the keys present (a missing one gives
  // false), then the kind's.
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
};

// The cumulated list.
class TOptionsCumul : public TOptions {
 public:
  Byte TriListe = 1;  // 1 cumulated by level, 0 chronological; an absent key reads 0
  bool AvecUneRessourceParPage = true;
  Integer NiveauCumul = 0;  // not stored: 0 resource .. 4 every lesson
  bool AvecColSalle = true;
  bool AvecColPonderation = false;
  bool AvecColTotalOcc = false;
  bool AvecColApport = false;
  bool AvecColCursus = false;
  bool AvecCumulDetailComposante = false;

  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};

// The placement states a timetable list prints by default: locked red,
// placed, locked green.
constexpr Byte EtatsCoursImprimesParDefaut = 38;

// The timetable written as a list.
class TOptionsOWK : public TOptions {
 public:
  TRenduCoursZV RenduCours;
  Byte TriCours = 0;  // 0 headings by subject, 1 by dates
  bool AvecParSeanceEnseignement = false;
  bool AvecCodeEnseignant = false;
  bool AvecCiviliteEnseignant = true;
  bool AvecNomEnseignant = true;
  bool AvecTitreCode = false;
  bool AvecTitreNom = true;
  bool AvecTitreLibelleLong = false;
  bool AvecPourDiplomeCoursDiplome = true;
  bool AvecPourDiplomeCoursTD = false;
  bool AvecPourDiplomeCoursOption = false;
  bool AvecPourTDCoursDiplome = false;
  bool AvecPourTDCoursPartiesLies = false;
  bool AvecPourOptionCoursDiplome = false;
  bool AvecPourOptionCoursPartiesLies = false;
  bool AvecOWKDetailComposante = false;
  // Bit s for placement state s; a stored 0 (or none) reads as the default.
  Byte EtatsCoursImprimes = EtatsCoursImprimesParDefaut;

  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
};
