// What the links display of the classes tab and the links print dialog show
// for a chosen part (the reference): the other parts of its class with
// their link state, and the parts and classes of other classes that share
// students with it. The display (or the dialog) owns a TAffichageLiens and
// makes it current while it is active; without one every operation here
// does nothing and answers false or an empty text.
//
//   TAffichageLiens liens;
//   TAffichageLiensCourant actif(liens);
//   ConstruireLiensDeLaPartie(selection);
//   for (std::size_t i = 0; i < liens.LiensDeLaPartie.size(); ++i) ... NomPartieLien(i) ...
//
// The part links display's tables: the other parts of the reference part's
// class with their link state, the resources of other classes sharing its
// students, their column texts and tests, on a TAffichageLiens the links
// display (or the links print dialog) makes current for its life
// (TAffichageLiensCourant); links made with one message whose caption tells
// one, some or none refused (a link that existed already counts as made).
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A row of the parts of the reference's class.
struct TLienDeLaPartie {
  Integer RangListe = 0;        // the part's relation line in the lists' order
  Cardinal Reference = 0;       // resource record numbers
  Cardinal Partie = 0;
  Integer ValeurPartition = 0;  // the part's partition number
  bool Lie = false;             // a part link joins the reference and the part
};
// A row of the resources of other classes sharing students with it.
struct TPartieAElevesCommuns {
  Integer RangNom = 0;      // the resource's name position
  Cardinal Ressource = 0;
  Cardinal Reference = 0;
  bool Lie = false;
};

// The two tables, each kept in its order (the parts by their place in the
// list, the others by name); a table not made is absent, not empty.
struct TAffichageLiens {
  bool AvecLiens = false, AvecEleves = false;
  std::vector<TLienDeLaPartie> LiensDeLaPartie;
  std::vector<TPartieAElevesCommuns> PartiesAElevesCommuns;
};
// The links display's record while it is active (nullptr otherwise).
extern TAffichageLiens* AffichageLiens;
// Makes a record current for a scope.
class TAffichageLiensCourant {
 public:
  explicit TAffichageLiensCourant(TAffichageLiens& liens) : avant_(AffichageLiens) { AffichageLiens = &liens; }
  ~TAffichageLiensCourant() { AffichageLiens = avant_; }
  TAffichageLiensCourant(const TAffichageLiensCourant&) = delete;
  TAffichageLiensCourant& operator=(const TAffichageLiensCourant&) = delete;

 private:
  TAffichageLiens* avant_;
};

// (Re)made empty, or freed.
void CreerLiensDeLaPartie();
void LibererLiensDeLaPartie();
void CreerPartiesAElevesCommuns();
void LibererPartiesAElevesCommuns();

// With a part current in the resources table, adds its row for the
// reference (nothing when it is the reference itself).
void AjouterLienDeLaPartie(Cardinal reference);
void AjouterPartieAElevesCommuns(Cardinal reference);

// Remade from a selection whose first element is the reference: the other
// parts of its class; the resources of the reference's students that are
// not in its class. The resources table's position is kept.
void ConstruireLiensDeLaPartie(const TypeTableIndices& ressources);
void ConstruirePartiesAElevesCommuns(const TypeTableIndices& ressources);

// The user's naming of classes and parts (the code in front, the
// parentage). Default: no code, the parentage of parts as the preferences
// say.
struct TNommageLiens {
  bool Code = false;
  bool Parente = true;
};
extern THook<TNommageLiens()> NommageLiensHook;

// Column texts of a row; empty for a row that does not exist.
std::string NomReferenceLien(std::size_t ligne);
std::string NomPartieLien(std::size_t ligne);
std::string NomReferenceEleves(std::size_t ligne);
// The row's resource with its code and its parentage.
std::string NomPartieEleves(std::size_t ligne);
// Whether the row's two resources share at least one student.
bool ElevesCommunsLien(std::size_t ligne);
bool ElevesCommunsPartie(std::size_t ligne);

// Links the resource with each of the set; when some could not be made, a
// message whose caption tells whether one link was asked, some were made
// or none. Answers how many of the links asked exist afterwards.
Integer CreerLiensAvecMessage(Cardinal ressource, const TypeTableIndices& ressources);

// A span of places over weeks, and the courses found to overlap it (the
// dialog of parts with students in common collects them).
struct TPlageCours {
  Integer Debut = 0;  // first place of the span
  Integer Fin = 0;    // the place after its last
  TypeDomaineHebdomadaire Semaines;
  std::vector<Cardinal> Cours;  // record numbers, in the walk's order
};
// A routine for course walks (PourChaqueCours), the course current: adds it
// to the span's courses when it overlaps the span's places (it starts
// before the span ends and the span starts before it ends) in one of its
// placed weeks. Answers false: the walk goes on.
bool CoursChevauchants(TPlageCours& plage);
