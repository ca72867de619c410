// The teaching team of resources: the teachers who give their courses,
// with their minutes, optionally detailed by subject, as the rows of a
// transient table (never stored) that the teaching-team screens, lists and
// print dialogs show and count. A teacher row (level 1, subject 0) holds
// the teacher's whole time; a subject row (level 2) a subject's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TAffichageIntervenant {
  Integer Adresse;
  Integer CValeurTri1;         // the teacher's position in resource index 1
  Cardinal CNumeroProfesseur;  // resource record number
  Cardinal CNumeroMatiere;     // subject record number; 0 on a teacher row
  Cardinal CDuree;             // minutes
  Integer CNiveau;             // 1 teacher row, 2 subject row
  Integer CValeurTri2;         // the subject's position in subject index 1; 0 on a teacher row
  Byte CEstExtrait;            // the row is shown

  // CDuree as hours, "h" and two-digit minutes ("1h30").
  std::string TexteDuree() const;
};
struct IndexAffichageIntervenants {
  enum : Integer {
    ParValeurTri1 = 1,            // shown first, then the two sort values
    ParProfesseur = 2,            // teacher
    ParProfesseurEtMatiere = 3,   // teacher, subject
    ParEstExtrait = 4,            // shown first
  };
};
// The index names, in number order.
extern const char* const NomsIndexAffichageIntervenants[4];

extern TUniteTable<TAffichageIntervenant> UniteAffichageIntervenants;

// Subject rows are shown when their level (2) is at most this (set by the
// teaching-team print dialog); teacher rows always are.
extern Integer NiveauAffichageIntervenants;

void CreerTableAffichageIntervenants();
void LibererTableAffichageIntervenants();

// Rebuilds the table from the second resources of the resource relations
// of the list (with `rattachees`, also the resources tied to each by kind),
// over the weeks, with subject rows per subject when `parMatiere` (else one
// per teacher). The resource and relation positions are kept.
void RemplirAffichageIntervenants(const std::vector<Cardinal>& relations, bool rattachees,
                                  const TypeDomaineHebdomadaire& semaines, bool parMatiere);
// The rows shown (0 without a table).
Integer NombreIntervenantsExtraits();
// A copy of the row found; none when there is none.
std::optional<TAffichageIntervenant> TrouverLigneProfesseur(Cardinal professeur);
std::optional<TAffichageIntervenant> TrouverLigneProfesseurMatiere(Cardinal professeur, Cardinal matiere);
// By teacher and subject, or (without `parMatiere`) by teacher alone: the
// first row made for the teacher.
std::optional<TAffichageIntervenant> TrouverLigneIntervenant(bool parMatiere, Cardinal professeur, Cardinal matiere);
