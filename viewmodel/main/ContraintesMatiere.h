// The data half of the subject constraints frame (display/main/
// FicheAffichageContraintesMatiere.h): the subjects that must not be taught
// the same day as the subjects selected in the subjects list. A constraint
// is a pair of subject relations (A, B) and (B, A), one record for a subject
// with itself (data/resources/SupRelationsMatieres.h). The frame's rows are
// the constraints of each selected subject, in the subjects' name order;
// the user adds the subjects picked in the selection dialog to every
// selected subject and deletes a row with its mirror. Qt-free.
//
//   const auto lignes = ChargerContraintesAffichees(InfosListes[1].Selection);
//   if (ConfirmerSuppressionContraintes(ContraintesDeLaLigne(lignes[0]))) ...
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

struct TContrainteAffichee {
  Integer Cle = 0;         // the selected subject's position in the subjects' index 1
  Cardinal Matiere1 = 0;   // the selected subject
  Cardinal Matiere2 = 0;   // the other subject
  Cardinal Contrainte = 0; // the relation record
};

// The rows of the selected subjects (each subject's relations as first
// subject, in record order), ordered by key; duplicates of a key keep the
// selection's order.
std::vector<TContrainteAffichee> ChargerContraintesAffichees(const TypeTableIndices& matieres);
// What deleting a row removes: its record and, for two different subjects,
// the mirror record when there is one.
std::vector<Cardinal> ContraintesDeLaLigne(const TContrainteAffichee& ligne);
// The question "do you want to delete the constraint(s)" (singular for one
// record); on yes the records are deleted and the session marked modified.
bool ConfirmerSuppressionContraintes(const std::vector<Cardinal>& contraintes);

// Adds each chosen subject to each selected one (the pairs already held
// are left as they are). The session is marked modified when a pair was
// written; a pair that could not be written is reported once, with the
// count. Answers the number of pairs written. Nothing in consultation mode.
Integer AjouterContraintes(const TypeTableIndices& selection, const std::vector<Cardinal>& choisies);

// A subject constrained with itself is ignored by the placement when it
// has a daily maximum: the row is struck through and hinted.
bool ContrainteIgnoree(const TContrainteAffichee& ligne);
// The frame's title: the only subject's name, else the count and the
// plural word, then the constraints' caption.
std::string TitreContraintesMatiere(const TypeTableIndices& selection);
// The two columns share the width left (the scroll bar taken off when the
// rows overflow): each gets half, rounded toward zero.
Integer LargeurColonneContraintes(Integer largeurListe, Integer marges, Integer largeurAscenseur, bool debordement);
// The frame's width for the horizontal size step 1 to 7.
Integer LargeurFicheContraintes(Integer pas);
