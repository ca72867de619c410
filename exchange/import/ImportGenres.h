// The import handlers of each importable kind: what one line of a subjects,
// modules, teachers, groups, diplomas, rooms, students, courses or part
// links file creates or changes.
#pragma once

#include <memory>

#include "exchange/import/ImportCommun.h"
#include "framework/Semaines.h"

// Catalogue identifiers of the importable kinds.
enum : int {
  GenreImportMatieres = 0,
  GenreImportProfesseurs = 1,
  GenreImportGroupes = 2,
  GenreImportDiplomes = 3,
  GenreImportSalles = 4,
  GenreImportCours = 5,
  GenreImportLiensParties = 6,
  GenreImportModules = 7,
  GenreImportEleves = 12,
};

// Subjects: found by identifier, else by name (case ignored) and code.
class TImportMatieres : public TImportGenre {
 public:
  int Genre() const override { return GenreImportMatieres; }

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void ImporterParNom();
  void MettreAJour();
  void Creer();
};

// Modules and curricula: the line's case (module, curriculum, subject with
// its typology) tells what is linked or what contribution is added.
class TImportModules : public TImportGenre {
 public:
  int Genre() const override { return GenreImportModules; }
  // The case of the line: 0 module, curriculum and subject; 1 module and
  // curriculum; 2 curriculum and subject; 3 module and subject; 4 the
  // curriculum alone; 5 the module alone; 6 the subject alone; 7 nothing.
  static int CasLigne();

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;
};

// Teachers: found by identifier (at most one difference among name, code
// and first name), else by name, code and first name; another first name
// with the same name and code, or another code with the same name and first
// name, is a homonym created and counted.
class TImportProfesseurs : public TImportGenre {
 public:
  int Genre() const override { return GenreImportProfesseurs; }
  void DebutDeLigne(TOWKFichierImport& fichier) override;

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void MettreAJour();
  void Creer(bool homonyme);
};

// The civility with that text (cut to 5), created when missing (counted); 0
// when it can be neither found nor created.
Cardinal ChercherOuCreerCivilite(const std::string& texte);
// The place of that name, created when missing (counted); 0 when none.
Cardinal TrouverOuCreerLieuImport(const std::string& nom);

// Students: found by identifier (at most one difference among name, first
// name and date of birth), else by name, first name and date; the same name
// and date, or the same name and first name, make a homonym.
class TImportEleves : public TImportGenre {
 public:
  int Genre() const override { return GenreImportEleves; }
  void DebutDeLigne(TOWKFichierImport& fichier) override;

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void MettreAJour();
  void Creer(bool homonyme);
};

// Whether a student's name equals the text (MemeNomImport), through the
// students' (name, first name) index, stopping at the first; and the count
// of such students by walking them all.
bool ExisteEleveDeMemeNom(const std::string& nom);
Integer CompterElevesDeMemeNomParcours(const std::string& nom);

// Groups: found by identifier, else by name (case ignored) and code.
class TImportGroupes : public TImportGenre {
 public:
  int Genre() const override { return GenreImportGroupes; }

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void MettreAJour();
  void Creer();
};

// Rooms: as groups, with their occurrences (1 for a new room the file
// gives none), owner (a known user, else the connected one), site (created
// when missing; never for a room of a room group), family and long name.
class TImportSalles : public TImportGenre {
 public:
  int Genre() const override { return GenreImportSalles; }
  void DebutDeLigne(TOWKFichierImport& fichier) override;

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void MettreAJour();
  void Creer();
};

// Diplomas: a class, or a TD or option part in the designation syntax
// ("<class><partition>part", "<class>part"), created with its class and
// partition when missing; found by identifier among classes and parts.
class TImportDiplomes : public TImportGenre {
 public:
  int Genre() const override { return GenreImportDiplomes; }
  void DebutDeLigne(TOWKFichierImport& fichier) override;

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void MettreAJour();
  void Creer();
  TDesignationDiplome designation_;
  std::string codeClasse_, codePartie_;
};

// One more resource of that kind created (teachers, classes, parts, rooms).
void CompterRessourceCreee(Byte genre);
// A class's partition of that name (record number), created when allowed
// (counted); 0 when none.
Cardinal TrouverOuCreerPartitionImport(const std::string& nom, Cardinal classe, bool creer);
// The class or part a designation names (with the class code and the part
// code), created with its class and partition when allowed; current when
// found. `existait`: the last resource reached was already there.
bool TrouverOuCreerDiplomeDeLigne(const TDesignationDiplome& d, const std::string& codeClasse,
                                  const std::string& codePartie, bool creer, bool& existait);
// A class, then a TD part, then an option part with that identifier.
bool TrouverDiplomeParIdentifiant(const std::string& identifiant);

// What a list element walk keeps: the current element's code and the
// record numbers of the resources found.
struct TContexteReference {
  std::string Code;
  std::set<Cardinal> Trouvees;
};
// The resource of the kind a list element designates: by identifier (its
// name and code must then agree), else by code, name (and first name for a
// teacher; partition record for a part), created when missing (counted;
// given the identifier when no class or part holds it). Added to the
// context's list when asked.
bool TrouverRessourceReference(Byte genre, const std::string& identifiant, const std::string& nom, bool ajouter,
                               Cardinal partition, const std::string& prenom, TContexteReference& contexte);
// One diploma element of a list (designation syntax for the name and the
// code; an identifier alone tries classes, TD parts and option parts).
bool ImporterElementDiplome(const std::string& nom, const std::string& code, const std::string& identifiant,
                            TContexteReference& contexte);
// The diploma lists walked together; answers the last element's result.
bool ImporterListeDiplomes(std::string noms, std::string codes, std::string identifiants,
                           TContexteReference& contexte);

// The owner of a room or a course: a known user's code, else the connected
// user's.
std::string ProprietaireVerifie(const std::string& code);
// The site of that name, created (with the button face colour) when
// missing (counted); 0 when it can be neither found nor created.
Cardinal TrouverOuCreerSiteImport(const std::string& nom);

// Courses: one new course per line, with its subject, weeks, sessions,
// typology, weightings, owner, resources, memo, headcount and site.
class TImportCours : public TImportGenre {
 public:
  int Genre() const override { return GenreImportCours; }
  // The weeks of the line: a calendar period, else a week list, else (and
  // when they give none) the user's modifiable weeks.
  static TypeDomaineHebdomadaire SemainesDeLigne();

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;
};

// Part links: two parts of a class, by identifier or by class, partition
// and part (created when missing), linked. The file component's import
// mode: 0 adds the links, 1 first removes the links of each class the file
// names (once), 2 first removes every part link of the base (import pass
// only).
class TImportLiensParties : public TImportGenre {
 public:
  int Genre() const override { return GenreImportLiensParties; }
  void DebutImport(TOWKFichierImport& fichier) override;

 protected:
  std::string LigneIncomplete() const override;
  void ImporterLigne() override;
  std::vector<Integer> ValeursRapport() const override;

 private:
  void NoterDiplomeRencontre(Cardinal classe);
  std::uint8_t mode_ = 0;
  std::set<Cardinal> diplomesRencontres_;
};

// Whether a resource of a kind has a name equal to the text
// (MemeNomImport), through the resources' (kind, name) index, stopping at
// the first; and the count of such resources by walking the kind's.
bool ExisteRessourceDeMemeNom(Byte genre, const std::string& nom);
Integer CompterRessourcesDeMemeNomParcours(Byte genre, const std::string& nom);

// The subject a course or module line names: by identifier (never created
// then), else by name and code, created when missing (counted). False, and
// the line ignored, when the identifier designates a subject of another
// name or code.
bool TrouverOuCreerMatiereDeLigne(const std::string& code, const std::string& nom, const std::string& identifiant);
// A typology named by a line: a default typology's shown name stands for its
// stored name.
std::string NormaliserNomTypologie(const std::string& nom);

// The handlers of a kind; nullptr for a kind that is not imported.
std::unique_ptr<TImportGenre> CreerImportGenre(int genre);
