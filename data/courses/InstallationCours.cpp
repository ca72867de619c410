#include "data/courses/InstallationCours.h"

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupOuverture.h"

void InstallerDonneesCours() {
  InscrireTableOuverture(RTO_MAT, {CreerTableMatieres, LibererTableMatieres, CreerMatieresParDefaut,
                                   EmpilerMatiereCourante, DepilerMatiereCourante, DeclarerTableMatieres});
  InscrireTableOuverture(RTO_CRS, {CreerTableCours, LibererTableCours, CreerCoursParDefaut, EmpilerCoursCourant,
                                   DepilerCoursCourant, DeclarerTableCours});
  InscrireTableOuverture(RTO_RLC, {CreerTableRelationsCours, LibererTableRelationsCours, CreerRelationsCoursParDefaut,
                                   EmpilerRelationCours, DepilerRelationCours, DeclarerTableRelationsCours});
  InscrireTableOuverture(RTO_RPC,
                         {CreerTableRelationParenteCours, LibererTableRelationParenteCours,
                          CreerRelationsParenteCoursParDefaut, EmpilerRelationParenteCours,
                          DepilerRelationParenteCours, DeclarerTableRelationParenteCours});
}
