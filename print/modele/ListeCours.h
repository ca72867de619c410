// The entries of one printed resource for the timetable written as a list:
// one entry per course and per run of weeks (or per week, or one for a
// course planned by lessons) over the printed weeks, with its dates, place,
// duration and the resources shown beside it, sorted by subject or by
// place; where a new heading begins in that order, and the total duration
// of a heading's entries. Built whole by the constructor, for the building
// of one resource's rows. Logic only, no widget.
//
//   TListeCours l(TGenreImpCours::Enseignants, avecJoursFeries, options, prof);
//   l.AllerAuDebut();
//   while (l.Suivant()) { if (l.NouveauGroupe()) ...; l.EntreeCourante() ... }
//
// A course planned by lessons is a course without a place whose lessons are
// counted rather than placed (a cumulable course, or one whose number of
// lessons differs from its number of weeks).
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "print/modele/OptionsCoursDeRessource.h"

struct TEntreeCours {
  // A composite diploma or group list: the position (resource relations'
  // names index) of the resource that carries the course; else 0.
  Cardinal Groupe = 0;
  Cardinal Cours = 0;
  Cardinal Matiere = 0;
  std::string LibelleMatiere;    // 50
  std::string LibelleRessource;  // 50; diploma and group lists only
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
  TypeDomaineHebdomadaire Semaines{};
  Cardinal Creneau = 0;  // a placed course's slot in the day
  Cardinal Place = 0;
  Cardinal Duree = 0;    // slots
  // Positions in the resources' index 1.
  std::vector<Cardinal> Personnes, Salles;
  std::vector<Cardinal> Sites;  // site record numbers
  Cardinal NombreSeances = 0;   // planned by lessons only
  Cardinal NombreSemaines = 0;  // planned by lessons only
  // Of the course, for the rows.
  Byte Etat = 0;
  bool ParSeances = false;
};

class TListeCours {
 public:
  TListeCours(TGenreImpCours genre, bool avecJoursFeries, const TOptionsOWK& options, Cardinal ressource);

  const TGenreImpCours Genre;
  const Cardinal Ressource;  // a student's record number for students
  // The groups met in a teacher's courses (resources' index 1), sorted.
  std::vector<Cardinal> Groupes;
  // The printed resource stands for more than one resource.
  bool Composite = false;
  const bool AvecJoursFeries;

  // 1 by subject, 2 by place.
  Byte IndexTri() const;
  bool EstVide() const { return entrees_.empty(); }
  Cardinal Nombre() const { return Cardinal(entrees_.size()); }
  // Before the first entry: the next Suivant reads it.
  void AllerAuDebut() { rang_ = -1; }
  // The next entry in IndexTri order; false after the last.
  bool Suivant();
  const TEntreeCours& EntreeCourante() const;
  // The current entry begins a heading.
  bool NouveauGroupe() const;
  // A composite diploma or group list: the current entry is the first, or
  // carried by another resource than the previous one.
  bool ChangementDeGroupe() const;
  // Lines its resources need: the most of Personnes, Salles and Sites, at
  // least 1.
  Cardinal NombreLignesRessources() const;
  // By subject: " (<duration> : <total>)" over the current heading's
  // entries, with the weighting gap when the weighting is printed; empty
  // by place or for nothing.
  std::string TexteDureeTotale() const;

 private:
  void AjouterRessourcesRepresentees(Cardinal r, std::vector<Cardinal>& liste, Integer profondeur) const;
  void AjouterCoursDeRessource(Cardinal porteuse);
  void AjouterCours(Cardinal porteuse, Cardinal cours);
  void AjouterEntree(TEntreeCours e, Cardinal porteuse, const TypeDomaineHebdomadaire& semaines, bool place);
  void Trier();
  const TEntreeCours* Precedente() const;

  const TOptionsOWK& options_;
  std::vector<TEntreeCours> entrees_;
  std::vector<std::size_t> ordre_;  // IndexTri order
  Integer rang_ = -1;               // in ordre_
};
