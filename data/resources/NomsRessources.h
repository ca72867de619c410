// Resource names and texts: the plain texts of a resource record's fields
// and the display names that lists, grids, prints, exports and web pages
// show (a teacher by civility, name and first name; a class or part by
// code, name, class, partition and label; a room by code, name, room group
// and label).
//
// Every routine works on the current record of the resource table and
// keeps it current. A twin taking a record number (`...Numero`) saves the
// position, reads that record, builds the text and restores the position;
// it answers an empty text when the record does not exist.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the names need of the course data (partitions and subjects); they
// fill these, the defaults apply until then. The subjects of a resource come
// from the resource-subject relations (SupRelationsMatieres.h), sub-families
// from the families (SupFamilles.h).
struct TServicesNomsRessources {
  // The name of the partition with that number; empty when it does not
  // exist. Default: empty.
  THook<std::string(Integer partition)> NomPartition;
  // A subject's 1-based position in the subjects' index 1; 0 when none.
  // Default: 0.
  THook<Cardinal(Cardinal matiere)> PositionMatiere;
  // A subject's display texts: its name, its long label, its code.
  // Default: empty.
  THook<std::string(Cardinal matiere)> NomMatiere, LibelleMatiere, CodeMatiere;
};
extern TServicesNomsRessources ServicesNomsRessources;

// --- field texts ---------------------------------------------------------------------------

// NomRessourceCourante, PrenomRessourceCourante and CodeRessourceCourante()
// (the raw fields) are in SupRessource.h.
std::string NomRessourceNumero(Cardinal numero);
std::string PrenomProfesseur();  // trimmed at both ends
std::string TexteIdentifiantExterne();  // a single space when empty
// With `masque`, as many "*" as the text has characters.
std::string TexteMotDePasse(bool masque);
std::string TexteEmail(bool masque);
std::string TexteEmailNumero(Cardinal numero);
std::string TexteNomJeuneFille();
std::string TexteAdresse1();
std::string TexteAdresse2();
std::string TexteCodePostal();
std::string TexteVille();  // the town's place label; empty when none
std::string TexteTelephoneFixe();
std::string TexteTelephonePortable();
std::string TexteDateRessource();  // the short date format when above 0
// Teachers only (empty otherwise): the name of the status, the civility.
std::string LibelleStatutProfesseur();
std::string LibelleCiviliteProfesseur();
std::string LibelleCiviliteProfesseurNumero(Cardinal numero);
// For a group, class or part, appends its code to `texte` (nothing for the
// other kinds).
void CodeRessourceCourante(std::string& texte);
// A part's partition name; empty for other kinds or a missing partition.
std::string NomPartitionDePartie();
// The NomAvecParente (no code, partition nor class) of the resource that
// carries the current one; empty when none.
std::string NomClasseDePartie();
// The name of the room group holding the current room; empty when none.
std::string NomGroupeDeSalle();
// The name of the sub-family, in the family of the resource's family kind
// (1 teachers, 4 rooms, 2 the other kinds) among `familles` (indexed by
// family kind), to which the resource belongs: from the family relations
// when their table exists, else the display composition's
// NomSousFamilleElement (AffichageHooks.h); empty when none.
std::string NomFamilleRessource(std::span<const Cardinal, 7> familles);

// --- display names ---------------------------------------------------------------------------

// Teachers only: the name, then with `prenom` a space and the trimmed first
// name, and with `civilite` the civility and a space in front (a space only
// between two non-empty texts).
std::string NomCompletProfesseur(bool civilite, bool prenom);
std::string NomCompletProfesseurNumero(Cardinal numero, bool civilite, bool prenom);
// Teachers only: the code and/or the full name, separated by the separator.
std::string NomAfficheProfesseur(bool code, bool civilite, bool complet, const std::string& separateur, bool prenom);
std::string NomAfficheProfesseurNumero(Cardinal numero, bool code, bool civilite, bool complet,
                                       const std::string& separateur, bool prenom);
// Groups, classes and parts with a name: the code and a space (with
// `code`), the name, and in front "<partition> " for a TD part (with
// `partition`) and "<class> " for a part (with `classe`).
std::string NomAvecParente(bool code, bool partition, bool classe);
std::string NomAvecParenteNumero(Cardinal numero, bool code, bool partition, bool classe);
// Groups, classes and parts: code, name and class label, separated by the
// separator.
std::string NomAfficheClasse(bool code, bool nom, bool libelle, const std::string& separateur, bool classe,
                             bool partition);
std::string NomAfficheClasseNumero(Cardinal numero, bool code, bool nom, bool libelle,
                                   const std::string& separateur, bool classe, bool partition);
// Rooms with a name: the name, then with `groupe` " (<room group>)" when
// the room belongs to one.
std::string NomSalleAvecGroupe(bool groupe);
std::string NomSalleAvecGroupeNumero(Cardinal numero, bool groupe);
// Rooms: code, name (with its group) and room label, separated by the
// separator.
std::string NomAfficheSalle(bool code, bool nom, bool libelle, const std::string& separateur, bool groupe);
std::string NomAfficheSalleNumero(Cardinal numero, bool code, bool nom, bool libelle, const std::string& separateur,
                                  bool groupe);

// --- lists of names ----------------------------------------------------------------------------

// The names of the students of the current resource, joined by ", ".
std::string NomsElevesDeRessource();
// The same over every member of the current group, member after member.
std::string NomsElevesDuGroupe();
// The positions in the subjects' index 1 of the subjects related to the
// current resource, inserted sorted (the list is emptied first).
void ListeMatieresDeRessource(TypeTableIndices& liste);
// The names, long labels or codes of those subjects, joined by ", ".
std::string NomsMatieresDeRessource();
std::string LibellesMatieresDeRessource();
std::string CodesMatieresDeRessource();
